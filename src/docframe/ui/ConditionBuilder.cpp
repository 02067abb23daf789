/*
 * A dialog whose five-column grid holds one condition per row: a non-editable marker column, then
 * field, operator, value and connector. A delegate opens a combo box or a line edit for each cell.
 * A field choice goes through chooseField, which writes the cell and appends a row, and
 * cellChanged clears any operator the new field's type does not offer. confirm passes every row,
 * RS_Cx and the dialect to ComposeCondition and stores the result in Str_PWhere with BO_CX set.
 * RS_Cx must be filled before editing, since the field and operator lists come from it.
 */
#include "docframe/ui/ConditionBuilder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shell/ui/MessageBoxes.h"
#include "store/Twips.h"

namespace jinlv {

namespace {

// Places the field list, the operator list, the value editor or the connector list over the cell clicked.
class ConditionDelegate : public QStyledItemDelegate {
public:
    explicit ConditionDelegate(ConditionBuilder* builder) : QStyledItemDelegate(builder), builder_(builder) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        // The value editor commits on every edit, so the cell holds the typed text before the
        // editor closes.
        if (index.column() == ConditionBuilder::Value) {
            auto* edit = new QLineEdit(parent);
            edit->setObjectName(u"Text1"_qs);
            // Typing goes into the cell at once.
            connect(edit, &QLineEdit::textEdited, this,
                    [this, edit] { const_cast<ConditionDelegate*>(this)->commitData(edit); });
            return edit;
        }
        auto* combo = new QComboBox(parent);
        switch (index.column()) {
            case ConditionBuilder::Field:
                combo->setObjectName(u"Combo1"_qs);
                combo->addItems(builder_->fieldCaptions());
                break;
            case ConditionBuilder::Operator:
                combo->setObjectName(u"Combo2"_qs);
                combo->addItems(builder_->operatorsForRow(index.row()));
                break;
            case ConditionBuilder::Connector:
                combo->setObjectName(u"Combo3"_qs);
                combo->addItems(ConnectorTexts());
                break;
            // The marker column gets no editor. The combo already has a parent, so it is deleted
            // here rather than left behind.
            default:
                delete combo;
                return nullptr;
        }
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = index.data().toString();
        // findText gives -1 for a text that is not in the list, which leaves the combo with
        // nothing selected.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentIndex(combo->findText(text));
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setText(text);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // chooseField appends the next row itself and does not wait for cellChanged. Writing an
        // unchanged text into an item raises no change signal.
        if (index.column() == ConditionBuilder::Field) {
            // Every choice from the field list counts, the same field again included.
            builder_->chooseField(index.row(), static_cast<QComboBox*>(editor)->currentText());
        } else if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText());
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            model->setData(index, edit->text());
    }

private:
    ConditionBuilder* builder_;
};

}  // namespace

ConditionBuilder::ConditionBuilder(const Dialect& dialect, QWidget* parent)
    : QDialog(parent), dialect_(dialect) {
    setObjectName(u"FrmListCxxz"_qs);
    setWindowTitle(tr("查询条件"));
    grid_ = new QTableWidget(0, 5, this);
    grid_->setObjectName(u"MSFlexGrid1"_qs);
    grid_->setHorizontalHeaderLabels({QString(), tr("字段名"), tr("运算符"), tr("值"), tr("连接符")});
    grid_->verticalHeader()->hide();
    // Sizes are given in twips and converted to pixels through kTwipsPerPixel.
    grid_->horizontalHeader()->setFixedHeight(400 / kTwipsPerPixel);
    const int widths[] = {200, 2500, 1500, 2500, 800};
    for (int c = 0; c < 5; ++c) grid_->setColumnWidth(c, widths[c] / kTwipsPerPixel);
    grid_->setItemDelegate(new ConditionDelegate(this));
    // AllEditTriggers opens an editor as soon as a cell is clicked or typed into.
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    connect(grid_, &QTableWidget::cellChanged, this, &ConditionBuilder::cellChanged);

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(u"CmdOK"_qs);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(u"CmdCancel"_qs);
    connect(ok, &QPushButton::clicked, this, &ConditionBuilder::confirm);
    // Cancel clears BO_CX so the caller sees that nothing was confirmed.
    connect(cancel, &QPushButton::clicked, this, [this] {
        BO_CX = false;
        reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    resize(540, 300);
}

QStringList ConditionBuilder::fieldCaptions() const {
    QStringList out;
    for (const QueryColumn& c : RS_Cx) out << c.conditionCaption();
    return out;
}

void ConditionBuilder::IniBank() {
    BO_CX = false;
    // This clears any earlier result and every row, leaving one empty row to start with.
    Str_PWhere = {};
    grid_->setRowCount(0);
    appendRow();
}

void ConditionBuilder::appendRow() {
    // Signals are blocked while the items are created, so filling a new row does not run
    // cellChanged for each cell.
    const QSignalBlocker block(grid_);
    const int row = grid_->rowCount();
    grid_->insertRow(row);
    grid_->setRowHeight(row, 300 / kTwipsPerPixel);
    for (int c = 0; c < 5; ++c) {
        // The connector starts as "或者", and column 0 is made non-editable.
        auto* item = new QTableWidgetItem(c == Connector ? u"或者"_qs : QString());
        if (c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grid_->setItem(row, c, item);
    }
}

QStringList ConditionBuilder::operatorsForRow(int row) const {
    const QTableWidgetItem* field = grid_->item(row, Field);
    // The field is matched by caption, and the first column with that caption wins. A missing or
    // unknown field gives no operators, so the operator combo opens empty.
    for (const QueryColumn& c : RS_Cx)
        if (field && c.conditionCaption() == field->text()) return OperatorsForType(c.FieldType);
    return {};
}

void ConditionBuilder::cellChanged(int row, int column) {
    // Every row made by appendRow has items in all five columns, so the field item exists here.
    if (column != Field || grid_->item(row, Field)->text().isEmpty()) return;
    // An operator that the new field does not offer is taken away.
    QTableWidgetItem* op = grid_->item(row, Operator);
    if (op && !operatorsForRow(row).contains(op->text())) {
        // Signals are blocked so that clearing the operator does not run cellChanged again.
        const QSignalBlocker block(grid_);
        op->setText(QString());
    }
    // A field written by any other way than the field list: the row after it is there for the next one.
    if (!choosingField_ && row == grid_->rowCount() - 1) appendRow();
}

void ConditionBuilder::chooseField(int row, const QString& caption) {
    // A row outside the grid is ignored.
    if (row < 0 || row >= grid_->rowCount()) return;
    choosingField_ = true;
    grid_->item(row, Field)->setText(caption);
    choosingField_ = false;
    // Leaving the field list with a field in it appends a new row, each time.
    if (!caption.isEmpty()) appendRow();
}

QVector<ConditionRow> ConditionBuilder::rows() const {
    QVector<ConditionRow> out;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        // A cell without an item reads as empty text.
        auto text = [&](int c) { return grid_->item(r, c) ? grid_->item(r, c)->text() : QString(); };
        out << ConditionRow{text(Field), text(Operator), text(Value), text(Connector)};
    }
    return out;
}

void ConditionBuilder::confirm() {
    const ComposedCondition composed = ComposeCondition(RS_Cx, rows(), dialect_);
    // If composition fails, a message is shown and the dialog stays open with Str_PWhere and BO_CX
    // left unchanged.
    if (!composed.ok()) {
        ShowMessage(this, NoticeIcon::Information, composed.error);
        return;
    }
    Str_PWhere = composed;
    BO_CX = true;
    accept();
}

}  // namespace jinlv
