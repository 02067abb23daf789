/*
 * Holds a search's rows and the amount decimals given together by setRows, which replaces them
 * inside a model reset. data() formats a cell's text only when the view asks for it.
 */
#include "masterdata/ui/GoodsListModel.h"

#include "masterdata/GoodsCatalogue.h"
#include "store/CommonRoutines.h"

namespace jinlv {

void GoodsListModel::setRows(RowSet rows, int amountDecimals) {
    beginResetModel();
    rows_ = std::move(rows);
    amountDecimals_ = amountDecimals;
    endResetModel();
}

QVariant GoodsListModel::data(const QModelIndex& index, int role) const {
    // Only display text is given; any other role gives an empty value.
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const Row& r = rows_.at(index.row());
    switch (index.column()) {
        case 1:
            return r.text(u"PartNumber"_qs);
        case 2:
            return r.text(u"PartName"_qs);
        case 3:
            return r.text(u"PartUnit"_qs);
        case 4:
            // The price uses the decimals passed with the rows.
            return FormatMoney(r.value(u"JG1"_qs), amountDecimals_);
        case 5:
            return StockText(r.value(u"KYKC"_qs));
        default:
            // Column 0 and any other column show nothing.
            return {};
    }
}

}  // namespace jinlv
