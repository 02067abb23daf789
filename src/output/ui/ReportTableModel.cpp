/*
 * Adapts a ReportTable to a Qt table model by shifting rows: table row 0 feeds the horizontal
 * header, and table rows 1 to n appear as view rows 0 to n-1. The model holds only a pointer it
 * does not own, so setTable and refresh both reset the whole model instead of signalling single
 * changes. The model roles carry text, background, font and alignment; widths, hidden columns and
 * row height reach the view only when applyLayout is called on it.
 */
#include "output/ui/ReportTableModel.h"

#include <QHeaderView>
#include <QTableView>

#include "output/ReportTable.h"
#include "store/Twips.h"

namespace jinlv {

namespace {}

ReportTableModel::ReportTableModel(const ReportTable* table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

void ReportTableModel::setTable(const ReportTable* table) {
    beginResetModel();
    table_ = table;
    endResetModel();
}

void ReportTableModel::refresh() {
    beginResetModel();
    endResetModel();
}

int ReportTableModel::rowCount(const QModelIndex& parent) const {
    // The header row is subtracted, and a table with 0 or 1 rows gives 0 data rows, never -1.
    return parent.isValid() || !table_ ? 0 : std::max(table_->rowCount() - 1, 0);
}

int ReportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !table_ ? 0 : table_->columnCount();
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
    if (!table_ || !index.isValid()) return {};
    // View row 0 reads table row 1, because table row 0 is the header.
    const int row = index.row() + 1;
    switch (role) {
        case Qt::DisplayRole:
            return table_->text(row, index.column());
        case Qt::BackgroundRole: {
            const QColor colour = table_->rowBackground(row);
            // An invalid colour returns no value, so plain rows keep the view's default
            // background.
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        case Qt::FontRole:
            return table_->font();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(table_->columnAlignment(index.column()) | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!table_) return {};
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole) return table_->text(0, section);
        if (role == Qt::FontRole) return table_->font();
        return {};
    }
    // Vertical header labels count from 1, e.g. section 0 shows "1".
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
}

void ReportTableModel::applyLayout(QTableView* view) const {
    if (!table_ || !view) return;
    view->setFont(table_->font());
    view->horizontalHeader()->setFont(table_->font());
    // Twips become pixels by integer division; at 15 twips a pixel, 300 twips gives 20 px. The
    // floor of 1 keeps rows visible when the height is 0 or under one pixel.
    view->verticalHeader()->setDefaultSectionSize(std::max(table_->rowHeight() / kTwipsPerPixel, 1));
    for (int c = 0; c < table_->columnCount(); ++c) {
        view->setColumnHidden(c, table_->isColumnHidden(c));
        // Only visible columns get a width; a hidden column keeps whatever width it had.
        if (!table_->isColumnHidden(c)) view->setColumnWidth(c, table_->columnWidth(c) / kTwipsPerPixel);
    }
}

}  // namespace jinlv
