/*
 * Loads a document kind's column rows with LoadGridColumns and shows one per table row, with
 * number, name, shown tick, Enter tick and width in read-only cells. A click on the shown or Enter
 * column flips the in-memory row through ToggleColumnShown or ToggleColumnEnter and redraws that
 * row's two ticks. Nothing reaches the database until OK passes the edited rows to
 * SaveGridColumns. saved_ tells the caller whether OK closed the dialog.
 */
#include "settings/ui/GridColumnsDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "store/Twips.h"

namespace jinlv {

namespace {
const QString kTick = u"√"_qs;

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // With only ItemIsEnabled, cells can be neither selected nor edited, so the grid changes only
    // through clicked().
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}
}  // namespace

GridColumnsDialog::GridColumnsDialog(Database& db, const QString& kind, QWidget* parent)
    : QDialog(parent), db_(db), kind_(kind), columns_(LoadGridColumns(db, kind)) {
    setObjectName(u"FrmfzConMx"_qs);
    setWindowTitle(tr("商品信息栏设置"));
    grid_ = new QTableWidget(columns_.size(), 5, this);
    grid_->setObjectName(u"MSFlexGrid1"_qs);
    grid_->setHorizontalHeaderLabels({tr("序号"), tr("栏目名称"), tr("显示"), tr("回车"), tr("栏宽")});
    grid_->verticalHeader()->hide();
    // Row height and column widths are given in twips and converted through kTwipsPerPixel; each
    // column also gets 16 extra pixels.
    grid_->verticalHeader()->setDefaultSectionSize(300 / kTwipsPerPixel);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    const int widths[] = {500, 1000, 500, 500, 1000};
    for (int c = 0; c < 5; ++c) grid_->setColumnWidth(c, widths[c] / kTwipsPerPixel + 16);
    for (int r = 0; r < columns_.size(); ++r) {
        grid_->setItem(r, 0, cell(QString::number(columns_[r].LM)));
        grid_->setItem(r, 1, cell(columns_[r].LMMC));
        grid_->setItem(r, 4, cell(QString::number(columns_[r].Width)));
        // Fills the tick columns from the row's SHOW and ENTR flags.
        showRow(r);
    }

    auto* ok = new QPushButton(tr("&O 确定"), this);
    ok->setObjectName(u"Command1"_qs);
    auto* cancel = new QPushButton(tr("&C 取消"), this);
    cancel->setObjectName(u"Command2"_qs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    setFixedSize(420, 460);

    connect(grid_, &QTableWidget::cellClicked, this, &GridColumnsDialog::clicked);
    connect(ok, &QPushButton::clicked, this, &GridColumnsDialog::save);
    connect(cancel, &QPushButton::clicked, this, [this] {
        saved_ = false;
        reject();
    });
}

void GridColumnsDialog::showRow(int row) {
    // setItem replaces the previous item, which the table deletes, so redrawing after each click
    // does not pile up items.
    grid_->setItem(row, kShowColumn, cell(columns_[row].SHOW ? kTick : QString()));
    grid_->setItem(row, kEnterColumn, cell(columns_[row].ENTR ? kTick : QString()));
}

// Clicks on the number, name or width column return before anything changes or is redrawn.
void GridColumnsDialog::clicked(int row, int column) {
    if (column == kShowColumn)
        ToggleColumnShown(columns_, row);
    else if (column == kEnterColumn)
        ToggleColumnEnter(columns_, row);
    else
        return;
    // Only the clicked row is redrawn from columns_.
    showRow(row);
}

void GridColumnsDialog::save() {
    saved_ = true;
    // columns_ holds every toggle made since opening, and all of them are written in one call.
    SaveGridColumns(db_, kind_, columns_);
    accept();
}

}  // namespace jinlv
