/*
 * A dialog that edits one group's rights as a grid and either creates a new group from it or saves
 * it back. fillGrid loads the rows of the group it was given into rows_ and one text cell per
 * right; double clicks and keys change only the cell texts, and gridRows reads them back into a
 * copy of rows_ for AddGroup or SaveGroupRights to write. Edit mode fixes the name to the group
 * and enables "保存"; add mode starts with an empty, editable name.
 */
#include "security/ui/GroupRightsDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "security/UserAdministration.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ReportFailures.h"

namespace jinlv {

namespace {
// Grid columns: 0 hidden, 1 the function, 2 query, 3 "全部" (hidden), 4–9 add, edit, delete, print, approve,
// cost.
constexpr int kColumns = 10;
// The columns before this one hold the hidden order number and the function name.
constexpr int kFirstRightColumn = 2;

// Returns the field behind a right column; the function, hidden and "全部" columns give nullptr,
// which callers use to skip them.
int* valueOf(GroupRightsRow& r, int column) {
    switch (column) {
        case 2:
            return &r.SecCX;
        case 4:
            return &r.SecAdd;
        case 5:
            return &r.SecEdit;
        case 6:
            return &r.SecDel;
        case 7:
            return &r.SecPrint;
        case 8:
            return &r.SecSH;
        case 9:
            return &r.SecCB;
    }
    return nullptr;
}
}  // namespace

GroupRightsDialog::GroupRightsDialog(Database& db, Mode mode, const QString& group, QWidget* parent)
    : QDialog(parent), db_(db), mode_(mode), group_(group) {
    setObjectName(u"FrmFzUser"_qs);
    setWindowTitle(tr("用户管理"));
    // No control box: the editor is left through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    name_ = new QLineEdit(this);
    name_->setObjectName(u"Text1"_qs);
    add_ = new QPushButton(tr("添加"), this);
    add_->setObjectName(u"cmdAdd"_qs);
    save_ = new QPushButton(tr("保存"), this);
    save_->setObjectName(u"cmdSave"_qs);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(u"cmdCancel"_qs);
    // With auto-default off, Enter does not press a button through the dialog's default-button
    // handling.
    for (QPushButton* b : {add_, save_, cancel}) b->setAutoDefault(false);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(u"MSFlexGrid2"_qs);
    grid_->setColumnCount(kColumns);
    grid_->setHorizontalHeaderLabels({QString(), tr("系统模块名称"), tr("查询"), tr("全部"), tr("添加"),
                                      tr("修改"), tr("删除"), tr("打印"), tr("审核"), tr("成本")});
    grid_->setColumnHidden(0, true);
    grid_->setColumnHidden(3, true);
    // Widths are integer quotients: 2500 / 15 gives 166 px for the function column and 700 / 15
    // gives 46 px for each right.
    grid_->setColumnWidth(1, 2500 / 15);
    for (int c = 4; c < kColumns; ++c) grid_->setColumnWidth(c, 700 / 15);
    grid_->setColumnWidth(2, 700 / 15);
    grid_->verticalHeader()->setDefaultSectionSize(270 / 15);
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("用户组名："), this));
    top->addWidget(name_, 1);
    top->addWidget(add_);
    top->addWidget(save_);
    top->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    // The width evaluates left to right as 166 + 4900 / 15 + 60 = 166 + 326 + 60 = 552.
    resize(2500 / 15 + 7 * 700 / 15 + 60, 520);

    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& text) { add_->setEnabled(!text.trimmed().isEmpty()); });
    connect(add_, &QPushButton::clicked, this,
            [this] { RunReportingFailures(this, [this] { addGroup(); }); });
    connect(save_, &QPushButton::clicked, this,
            [this] { RunReportingFailures(this, [this] { saveGroup(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &GroupRightsDialog::toggleCell);
    // The keyboard toggles the current right as a double click does.
    grid_->installEventFilter(this);

    if (mode_ == Mode::Edit) {
        name_->setText(group_);
        name_->setReadOnly(true);
    }
    // Sets the starting state for both modes, since in add mode textChanged has not fired; an
    // empty name leaves the button disabled.
    add_->setEnabled(!name_->text().trimmed().isEmpty());
    // Saving writes into an existing group; before "添加" there is none.
    save_->setEnabled(mode_ == Mode::Edit);
    fillGrid();
}

void GroupRightsDialog::fillGrid() {
    // rows_ keeps the loaded rows, with their function names, order and heading marks, which
    // gridRows carries over unchanged.
    rows_ = LoadGroupRights(db_, group_);
    grid_->setRowCount(int(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        GroupRightsRow& row = rows_[r];
        // Every row gets items in columns 0, 1 and 3 and in each right column, so gridRows and
        // toggleCell always find an item in a right column.
        grid_->setItem(r, 0, new QTableWidgetItem(QString::number(row.SXH)));
        grid_->setItem(r, 1, new QTableWidgetItem(row.caption()));
        grid_->setItem(r, 3, new QTableWidgetItem());
        for (int c = kFirstRightColumn; c < kColumns; ++c) {
            if (const int* v = valueOf(row, c)) {
                auto* cell = new QTableWidgetItem(RightsValueText(*v));
                cell->setTextAlignment(Qt::AlignCenter);
                grid_->setItem(r, c, cell);
            }
        }
    }
}

bool GroupRightsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Space, Return and Enter toggle the current cell and are consumed; other keys go on to
        // the base handling.
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            toggleCell(grid_->currentRow(), grid_->currentColumn());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GroupRightsDialog::toggleCell(int row, int column) {
    // A click on a non-right column or outside the rows does nothing; the current row is -1 when
    // there is none.
    if (row < 0 || row >= rows_.size() || !valueOf(rows_[row], column)) return;
    QTableWidgetItem* cell = grid_->item(row, column);
    cell->setText(ToggledRightsText(cell->text()));
}

QVector<GroupRightsRow> GroupRightsDialog::gridRows() const {
    // Starts from rows_ so names, order and heading marks come through, then overwrites each right
    // from its cell text: "可用" gives 1, "*" gives 2, anything else 0.
    QVector<GroupRightsRow> out = rows_;
    for (int r = 0; r < out.size(); ++r)
        for (int c = kFirstRightColumn; c < kColumns; ++c)
            if (int* v = valueOf(out[r], c)) *v = RightsValueOf(grid_->item(r, c)->text());
    return out;
}

void GroupRightsDialog::addGroup() {
    const UserAdminResult result = AddGroup(db_, name_->text(), gridRows());
    if (result != UserAdminResult::Done) {
        ShowMessage(this, NoticeIcon::Information, UserAdminMessage(result), windowTitle());
        return;
    }
    // The dialog closes only on Done; the trimmed name is kept as the created group.
    created_ = name_->text().trimmed();
    accept();
}

void GroupRightsDialog::saveGroup() {
    if (mode_ != Mode::Edit) return;
    const UserAdminResult result = SaveGroupRights(db_, group_, gridRows());
    // On success nothing is shown and the dialog stays open for more edits; only a refusal shows a
    // message.
    if (result != UserAdminResult::Done)
        ShowMessage(this, NoticeIcon::Information, UserAdminMessage(result), windowTitle());
}

}  // namespace jinlv
