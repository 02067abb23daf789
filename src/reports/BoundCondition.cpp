/*
 * Builds a WHERE clause one piece at a time. Every adder goes through add, which joins the parts
 * with AND and appends each part's bound values to params. Because the values are appended in the
 * same order as the parts, they line up with the parts' "?" placeholders. The pattern and choice
 * adders also record what the operator entered, for caption().
 */
#include "reports/BoundCondition.h"

#include "reports/ReportRequest.h"
#include "store/Dialect.h"

namespace jinlv {

void BoundCondition::add(const QString& part, const QVariantList& values) {
    if (!sql.isEmpty()) sql += u" AND "_qs;
    // The parentheses keep an OR inside one part, such as addCodeAndName with `either` set, from
    // binding across the AND joins.
    sql += u'(' + part + u')';
    params += values;
}

void BoundCondition::addPattern(const Dialect& dialect, const QString& column, const QString& typed) {
    add(dialect.likeClause(column), {Dialect::toLikePattern(typed)});
    shownValues << typed;
}

void BoundCondition::addCodeAndName(const Dialect& dialect, const QString& codeColumn, const QString& code,
                                    const QString& nameColumn, const QString& name, bool either) {
    // Input that is only whitespace counts as empty. For example, code "A*" with name " " adds
    // just one LIKE, on the code column.
    const bool hasCode = !code.trimmed().isEmpty();
    const bool hasName = !name.trimmed().isEmpty();
    if (hasCode && hasName) {
        add(dialect.likeClause(codeColumn) + (either ? u" OR "_qs : u" AND "_qs) +
                dialect.likeClause(nameColumn),
            {Dialect::toLikePattern(code), Dialect::toLikePattern(name)});
        shownValues << code << name;
    } else if (hasCode) {
        addPattern(dialect, codeColumn, code);
    } else if (hasName) {
        addPattern(dialect, nameColumn, name);
    }
}

void BoundCondition::addChoice(const QString& column, const QString& value) {
    // The kAll choice adds no filter and no caption entry.
    if (value.trimmed().isEmpty() || value == ReportRequest::kAll) return;
    add(column + u" = ?"_qs, {value});
    shownValues << value;
}

QString BoundCondition::caption() const {
    QString text = u"查询条件:"_qs;
    for (const QString& v : shownValues) text += v + u';';
    return text;
}

}  // namespace jinlv
