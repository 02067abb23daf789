#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace jinlv {

class Dialect;

// A WHERE condition with its bound values, and the values the operator typed or picked, in the order the
// condition caption lists them.
struct BoundCondition {
    QString sql;  // "a = ? AND b LIKE ? ESCAPE '\'" …; "1 = 1" when empty
    QVariantList params;
    QStringList shownValues;

    // Appends " AND (part)" with its values.
    void add(const QString& part, const QVariantList& values = {});
    // The operator's pattern ('*', '?' wildcards) against a column; shown in the caption.
    void addPattern(const Dialect& dialect, const QString& column, const QString& typed);
    // Code and name patterns of one record kind, joined by AND, or by OR when `either`; empty ones are left
    // out.
    void addCodeAndName(const Dialect& dialect, const QString& codeColumn, const QString& code,
                        const QString& nameColumn, const QString& name, bool either);
    // column = value, shown in the caption, unless value is empty or "(全部)".
    void addChoice(const QString& column, const QString& value);

    QString where() const { return sql.isEmpty() ? u"1 = 1"_qs : sql; }
    // "查询条件:" followed by each shown value and ";".
    QString caption() const;
};

}  // namespace jinlv
