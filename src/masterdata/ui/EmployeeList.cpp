/*
 * A dialog that lists employees (work number, name, department) in a three-column read-only grid,
 * loaded once on construction. Clicking a row stores its three texts in chosen_ if it has a work
 * number, then accepts the dialog either way. A mouse press on the dialog outside the grid rejects
 * it. Load errors become a warning notice and leave the grid with one blank row.
 */
#include "masterdata/ui/EmployeeList.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "masterdata/PartnerLookup.h"
#include "store/Database.h"
#include "store/Notice.h"
#include "store/Twips.h"

namespace jinlv {

namespace {}

EmployeeList::EmployeeList(Database& db, QWidget* parent) : QDialog(parent) {
    setObjectName(u"FrmlistZY"_qs);
    setWindowTitle(tr("职员列表"));
    grid_ = new QTableWidget(0, 3, this);
    grid_->setObjectName(u"MSFlexGrid1"_qs);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Column widths given in twips and converted to pixels through kTwipsPerPixel; row height
    // below likewise.
    const int widths[] = {1000, 1200, 1200};
    auto* layout = new QGridLayout(this);
    const QStringList captions{tr("工作编号"), tr("职员姓名"), tr("所属部门")};
    for (int c = 0; c < 3; ++c) {
        grid_->setColumnWidth(c, widths[c] / kTwipsPerPixel);
        layout->addWidget(new QLabel(captions[c], this), 0, c);
    }
    layout->addWidget(grid_, 1, 0, 1, 3);
    grid_->verticalHeader()->setDefaultSectionSize(260 / kTwipsPerPixel);

    RowSet rows;
    try {
        rows = LoadEmployeeList(db);
    } catch (const DbError& e) {
        // After a load error `rows` stays empty and the grid keeps its single blank row.
        notify(NoticeIcon::Warning, e.fullText());
    }
    // At least one row is kept, so a click on an empty list reads blank cells.
    grid_->setRowCount(std::max(1, rows.size()));
    const QStringList fields{u"GZBH"_qs, u"ZYXM"_qs, u"BMMC"_qs};
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c) grid_->setItem(r, c, new QTableWidgetItem(rows.at(r).text(fields[c])));
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { chooseRow(row); });
    resize(260, 320);
}

void EmployeeList::chooseRow(int row) {
    QStringList values;
    for (int c = 0; c < 3; ++c) values << (grid_->item(row, c) ? grid_->item(row, c)->text() : QString());
    // The first column is the work number. A blank one leaves chosen_ as it was, yet the dialog is
    // still accepted.
    if (!values.first().isEmpty()) {
        grid_->selectRow(row);
        chosen_ = values;
    }
    accept();
}

void EmployeeList::mousePressEvent(QMouseEvent* event) {
    // Presses on the grid go to the grid itself; a press that reaches the dialog closes it as
    // rejected.
    QDialog::mousePressEvent(event);
    reject();
}

}  // namespace jinlv
