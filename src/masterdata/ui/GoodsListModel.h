#pragma once

#include <QAbstractTableModel>

#include "store/RowSet.h"

namespace jinlv {

// The catalogue's goods list over the rows of a search, made into text only when shown: a hidden column 0,
// then code, name, unit, price and stock.
class GoodsListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(RowSet rows, int amountDecimals);
    const RowSet& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_.size();
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 6; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    RowSet rows_;
    int amountDecimals_ = 0;
};

}  // namespace jinlv
