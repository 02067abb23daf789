/*
 * Lists the rows of a caller-supplied statement in a read-only table and lets the user mark rows,
 * then hands back the first field of each marked row. load fills the grid with a hidden leading
 * column whose item carries each row's mark flag in Qt::UserRole, so field k of a row sits in grid
 * column k + 1. toggleMark and isMarked read and write that flag, and confirm reads it top to
 * bottom before accepting. load must run before marking, since toggleMark expects an item in every
 * cell of the row.
 */
#include "masterdata/ui/RecordBrowser.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "store/Database.h"
#include "store/Notice.h"
#include "store/Twips.h"

namespace jinlv {

namespace {
// Background of every cell of a marked row; unmarked rows go back to white.
const QColor kMarked(128, 255, 255);
}  // namespace

RecordBrowser::RecordBrowser(Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName(u"FrmFindLisT"_qs);
    setWindowTitle(tr("浏览器"));
    grid_ = new QTableWidget(this);
    grid_->setObjectName(u"MSFlexGrid1"_qs);
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    // Default column width of 1500 twips, converted to pixels.
    grid_->horizontalHeader()->setDefaultSectionSize(1500 / kTwipsPerPixel);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { toggleMark(row); });
    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(u"Command1"_qs);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(u"Command2"_qs);
    connect(ok, &QPushButton::clicked, this, &RecordBrowser::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    resize(640, 420);
}

void RecordBrowser::load() {
    RowSet rows;
    try {
        rows = db_.query(C_FrmStr_Sql, C_FrmSql_Params);
    } catch (const DbError& e) {
        // A failed query only warns; the grid keeps whatever it showed before.
        notify(NoticeIcon::Warning, e.fullText());
        return;
    }
    const QStringList names = rows.columns().names();
    // One more column than fields, with an empty header label, hidden so only the fields show.
    grid_->setColumnCount(names.size() + 1);
    grid_->setHorizontalHeaderLabels(QStringList{QString()} + names);
    grid_->setColumnHidden(0, true);
    grid_->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c <= names.size(); ++c) {
            // Column 0 gets an empty item that exists only to hold the mark; a null field shows as
            // empty text rather than being passed to stored::toText.
            const QVariant v = c == 0 ? QVariant() : rows.at(r).value(c - 1);
            grid_->setItem(r, c, new QTableWidgetItem(v.isNull() ? QString() : stored::toText(v)));
        }
}

bool RecordBrowser::isMarked(int row) const {
    const QTableWidgetItem* item = grid_->item(row, 0);
    // A missing item, as for a row out of range or a grid not yet loaded, counts as unmarked.
    return item && item->data(Qt::UserRole).toBool();
}

void RecordBrowser::toggleMark(int row) {
    // Rows outside the grid, such as −1, are ignored.
    if (row < 0 || row >= grid_->rowCount()) return;
    const bool mark = !isMarked(row);
    grid_->item(row, 0)->setData(Qt::UserRole, mark);
    // Every column is recoloured, the hidden one included.
    for (int c = 0; c < grid_->columnCount(); ++c) {
        grid_->item(row, c)->setBackground(mark ? kMarked : QColor(Qt::white));
        grid_->item(row, c)->setForeground(QColor(Qt::black));
    }
}

void RecordBrowser::confirm() {
    // Cleared first, so a second confirm does not add to the first one's texts.
    chosen_.clear();
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (isMarked(r) && grid_->columnCount() > 1) chosen_ << grid_->item(r, 1)->text();
    accept();
}

}  // namespace jinlv
