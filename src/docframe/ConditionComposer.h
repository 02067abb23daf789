#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include "docframe/QueryColumn.h"

namespace jinlv {

class Dialect;

// One row of the condition builder as the operator filled it in.
struct ConditionRow {
    QString field;                               // a column's condition caption ("销售单.单据编号")
    QString op;                                  // "类似", "等于", ... "在...期间"
    QString value;                               // as typed
    QString connector = QStringLiteral("或者");  // joins this row to the next: "或者" or "并且"

    bool isComplete() const { return !field.isEmpty() && !op.isEmpty() && !value.isEmpty(); }
};

// The composed condition (without the keyword WHERE) and its bound values, or the reason it was refused.
struct ComposedCondition {
    QString text;
    QVariantList params;
    QString error;  // names the field whose value does not fit; empty when composed
    bool ok() const { return error.isEmpty(); }
};

// The operators offered for a column of the given type; empty for a type that has none.
QStringList OperatorsForType(int fieldType);
QStringList ConnectorTexts();

// Composes the complete rows in order, each "( column operator ? )" joined by the connector of the row before
// ("并且" AND, anything else OR). The column comes from the query's own list and the operator from the list
// of its type; the value is bound by the column's type: a text pattern for 类似 ('*' and '?' are wildcards),
// a number for the comparisons, two dates for 在...期间 ("2004/01/01 AND 2004/12/31"), yes or no for a yes/no
// column. Nothing the operator types can become part of the statement.
ComposedCondition ComposeCondition(const QVector<QueryColumn>& columns, const QVector<ConditionRow>& rows,
                                   const Dialect& dialect);

}  // namespace jinlv
