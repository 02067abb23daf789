/*
 * Presents the core SizeMatrix as a Qt table model without copying any cell: data() reads each
 * cell straight from the matrix on every paint, while rows_ mirrors the matrix's row count and is
 * changed only between the matching begin/end notifications. The matrix's rowsReset, rowAppended
 * and rowChanged signals drive those notifications. Edits the matrix does not signal itself, such
 * as typing into a cell or new captions, must be announced through cellChanged and headerChanged.
 */
#include "docframe/ui/SizeMatrixModel.h"

#include "docframe/SizeMatrix.h"

namespace jinlv {

namespace {

bool rightAligned(int c) {
    return IsSizeColumn(c) || (c >= MatrixColumn::Quantity && c <= MatrixColumn::Allowance) ||
           c == MatrixColumn::CostPrice || c == MatrixColumn::CostAmount;
}

}  // namespace

SizeMatrixModel::SizeMatrixModel(SizeMatrix& matrix, QObject* parent)
    : QAbstractTableModel(parent), matrix_(matrix), rows_(matrix.rowCount()) {
    connect(&matrix_, &SizeMatrix::rowsReset, this, [this] {
        // rows_ is updated only inside the begin/end pair, so the view never sees a count that
        // disagrees with the notification it is handling.
        beginResetModel();
        rows_ = matrix_.rowCount();
        endResetModel();
    });
    connect(&matrix_, &SizeMatrix::rowAppended, this, [this](int row) {
        beginInsertRows({}, row, row);
        rows_ = matrix_.rowCount();
        endInsertRows();
    });
    connect(&matrix_, &SizeMatrix::rowChanged, this, [this](int row) {
        // A row at or past rows_ has not been announced to the view yet, so no dataChanged is sent
        // for it; otherwise columns 0 to Count-1 of the row are refreshed.
        if (row < rows_) Q_EMIT dataChanged(index(row, 0), index(row, MatrixColumn::Count - 1));
    });
}

int SizeMatrixModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int SizeMatrixModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : MatrixColumn::Count;
}

QVariant SizeMatrixModel::data(const QModelIndex& index, int role) const {
    // Checks the matrix's own count, not rows_, so a row the matrix no longer holds reads as empty
    // even before the view has been reset.
    if (!index.isValid() || index.row() >= matrix_.rowCount()) return {};
    if (role == Qt::DisplayRole) return matrix_.cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (rightAligned(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant SizeMatrixModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= MatrixColumn::Count) return {};
    // Captions are read from the matrix layout on each call, so after they change a headerChanged
    // signal is all the view needs.
    if (role == Qt::DisplayRole) return matrix_.layout().column(section).caption;
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

void SizeMatrixModel::cellChanged(int r, int c) {
    if (r < rows_) Q_EMIT dataChanged(index(r, c), index(r, c));
}

void SizeMatrixModel::headerChanged() {
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, MatrixColumn::Count - 1);
}

}  // namespace jinlv
