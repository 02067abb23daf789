/*
 * Exposes a RecordQuery as a flat table. Counts, cell texts and headers are read from the query on
 * each request, and a row's mark chooses its colours. The owner brackets any change of rows or
 * order with beginChange/endChange, and calls rowChanged after a single row's mark changes.
 */
#include "docframe/ui/RecordQueryModel.h"

#include <QColor>

#include "docframe/RecordQuery.h"

namespace jinlv {

int RecordQueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : query_.rowCount();
}

int RecordQueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : query_.columnCount();
}

QVariant RecordQueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return query_.cellText(index.row(), index.column());
        case Qt::BackgroundRole:
            // Marked rows are light cyan and Cleared rows white; other marks keep the view's
            // default background.
            if (query_.markOf(index.row()) == RecordQuery::Marked) return QColor(128, 255, 255);
            if (query_.markOf(index.row()) == RecordQuery::Cleared) return QColor(Qt::white);
            return {};
        case Qt::ForegroundRole:
            // Every mark except Numbered forces black text.
            if (query_.markOf(index.row()) != RecordQuery::Numbered) return QColor(Qt::black);
            return {};
        default:
            return {};
    }
}

QVariant RecordQueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // value() gives an empty string for a section beyond the headers.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return query_.headers().value(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

void RecordQueryModel::rowChanged(int row) {
    // Covers the whole row from column 0 to the last column.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

}  // namespace jinlv
