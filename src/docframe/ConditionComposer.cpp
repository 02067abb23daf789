/*
 * Turns the condition builder's rows into a SQL condition with bound parameters. Each row's field
 * caption is matched to one of the query's columns, and its operator is checked against those
 * offered for the column's type. The typed value is then parsed into a parameter rather than into
 * the text. The helpers map operator words to SQL operators and parse numbers, dates and yes/no
 * words. The first refused row stops composing and leaves its reason in error.
 */
#include "docframe/ConditionComposer.h"

#include <QDate>
#include <QRegularExpression>
#include <optional>

#include "store/Dialect.h"

namespace jinlv {

namespace {

const QStringList& comparisons() {
    static const QStringList ops{u"等于"_qs, u"不等于"_qs,   u"大于"_qs,
                                 u"小于"_qs, u"大于等于"_qs, u"小于等于"_qs};
    return ops;
}

// The two lists run in parallel: "大于等于" at index 4 gives ">=". A word outside comparisons gives
// index −1, for which value() returns an empty string.
QString sqlOperator(const QString& op) {
    static const QStringList sql{u"="_qs, u"<>"_qs, u">"_qs, u"<"_qs, u">="_qs, u"<="_qs};
    return sql.value(comparisons().indexOf(op));
}

std::optional<double> parseNumber(const QString& typed) {
    QString t = typed.trimmed();
    // Thousands separators are dropped, so "1,234.5" gives 1234.5.
    t.remove(u',');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

QDate parseDate(QString t) {
    t = t.trimmed();
    // "#2004/1/5#" and "'2004-01-05'" both give 5 Jan 2004; "20040105" fits the last format.
    t.remove(u'#');
    t.remove(u'\'');
    t = t.trimmed();
    for (const QString& format : {u"yyyy/M/d"_qs, u"yyyy-M-d"_qs, u"yyyy.M.d"_qs, u"yyyyMMdd"_qs}) {
        const QDate d = QDate::fromString(t, format);
        if (d.isValid()) return d;
    }
    return {};
}

std::optional<bool> parseYesNo(const QString& typed) {
    // Lowering first makes "YES" and "True" count. Any other word gives nullopt, and the caller
    // refuses the row.
    const QString t = typed.trimmed().toLower();
    if (t == u"是"_qs || t == u"1"_qs || t == u"true"_qs || t == u"yes"_qs) return true;
    if (t == u"否"_qs || t == u"0"_qs || t == u"false"_qs || t == u"no"_qs) return false;
    return std::nullopt;
}

}  // namespace

QStringList OperatorsForType(int fieldType) {
    switch (fieldType) {
        case FieldText:
            return {u"类似"_qs};
        case FieldNumber:
        case FieldCurrency:
            return comparisons();
        case FieldDate:
            return {u"在...期间"_qs};
        case FieldYesNo:
            return {u"等于"_qs, u"不等于"_qs};
        default:
            return {};
    }
}

QStringList ConnectorTexts() {
    return {u"或者"_qs, u"并且"_qs};
}

ComposedCondition ComposeCondition(const QVector<QueryColumn>& columns, const QVector<ConditionRow>& rows,
                                   const Dialect& dialect) {
    ComposedCondition out;
    QString previousConnector;
    for (const ConditionRow& row : rows) {
        // An incomplete row is skipped whole, and its connector is not used.
        if (!row.isComplete()) continue;
        const QueryColumn* column = nullptr;
        // There is no break, so when two columns share a caption the last one is used.
        for (const QueryColumn& c : columns)
            if (c.conditionCaption() == row.field) column = &c;
        if (!column) {
            out.error = u"“%1”不是本查询的字段"_qs.arg(row.field);
            return out;
        }
        if (!OperatorsForType(column->FieldType).contains(row.op)) {
            out.error = u"字段“%1”不能使用运算符“%2”"_qs.arg(row.field, row.op);
            return out;
        }
        QString part;
        const QString name = column->qualifiedName();
        if (row.op == u"类似"_qs) {
            part = dialect.likeClause(name);
            out.params << Dialect::toLikePattern(row.value);
        } else if (row.op == u"在...期间"_qs) {
            // Splits "2004/01/01 AND 2004/12/31", "2004/1/1~2004/12/31" or "2004/1/1 至
            // 2004/12/31". Exactly two parts must result, or both dates count as invalid.
            static const QRegularExpression between(u"\\s+AND\\s+|\\s*(?:~|至|—|--)\\s*"_qs,
                                                    QRegularExpression::CaseInsensitiveOption);
            const QStringList bounds = row.value.trimmed().split(between);
            const QDate from = bounds.size() == 2 ? parseDate(bounds.at(0)) : QDate();
            const QDate to = bounds.size() == 2 ? parseDate(bounds.at(1)) : QDate();
            if (!from.isValid() || !to.isValid()) {
                out.error = u"字段“%1”的值应为两个日期，例如 2004/01/01 AND 2004/12/31"_qs.arg(row.field);
                return out;
            }
            part = name + u" BETWEEN ? AND ?"_qs;
            out.params << from << to;
        } else if (column->FieldType == FieldYesNo) {
            const auto yes = parseYesNo(row.value);
            if (!yes) {
                out.error = u"字段“%1”的值应为“是”或“否”"_qs.arg(row.field);
                return out;
            }
            part = name + u' ' + sqlOperator(row.op) + u" ?"_qs;
            out.params << *yes;
        } else {
            const auto number = parseNumber(row.value);
            if (!number) {
                out.error = u"字段“%1”的值应为数字"_qs.arg(row.field);
                return out;
            }
            part = name + u' ' + sqlOperator(row.op) + u" ?"_qs;
            out.params << *number;
        }
        // The connector comes from the previous kept row. Rows A (并且), B (或者) and C give "( A )
        // AND ( B ) OR ( C )"; the last row's connector is never used.
        if (!out.text.isEmpty()) out.text += previousConnector == u"并且"_qs ? u" AND"_qs : u" OR"_qs;
        out.text += u" ( "_qs + part + u')';
        previousConnector = row.connector;
    }
    // Removes the leading space that the first " ( " left.
    out.text = out.text.trimmed();
    return out;
}

}  // namespace jinlv
