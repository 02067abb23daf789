#pragma once

#include <QDialog>
#include <QVector>

#include "docframe/ConditionComposer.h"
#include "docframe/QueryColumn.h"

class QTableWidget;

namespace jinlv {

class Dialect;

// The condition builder "查询条件" (objectName "FrmListCxxz"): rows of field, operator, value and connector.
// Set RS_Cx, call IniBank() and exec(); afterwards BO_CX tells whether the operator confirmed and Str_PWhere
// holds the composed condition with its bound values.
class ConditionBuilder : public QDialog {
    Q_OBJECT
public:
    enum Column { Field = 1, Operator = 2, Value = 3, Connector = 4 };

    explicit ConditionBuilder(const Dialect& dialect, QWidget* parent = nullptr);

    QVector<QueryColumn> RS_Cx;
    ComposedCondition Str_PWhere;
    bool BO_CX = false;

    void IniBank();
    QTableWidget* grid() const { return grid_; }
    // The rows as filled in (the header not counted).
    QVector<ConditionRow> rows() const;
    // Operators offered in a row, by the type of the row's field.
    QStringList operatorsForRow(int row) const;
    QStringList fieldCaptions() const;

    // "确定": a value that does not fit its field is refused with a message naming the field.
    void confirm();
    // The field list left with `caption` chosen in `row`: the field is written and a new row appended.
    void chooseField(int row, const QString& caption);

private:
    void appendRow();
    void cellChanged(int row, int column);

    bool choosingField_ = false;
    const Dialect& dialect_;
    QTableWidget* grid_;
};

}  // namespace jinlv
