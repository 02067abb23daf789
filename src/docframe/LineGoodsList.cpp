/*
 * Loads the goods table into a vector with a code-to-position index, so a document line can find a
 * goods by its exact code. load replaces everything read before, and add keeps only the first
 * goods of each code.
 */
#include "docframe/LineGoodsList.h"

#include "store/Database.h"

namespace jinlv {

void LineGoodsList::load(const Database& db) {
    goods_.clear();
    indexByCode_.clear();
    const RowSet rows = db.query(
        u"SELECT PartNumber, PartName, PartUnit, SPLB, SPYS AS YSLB, JG1, JG2, JG3, JG4, JG5 FROM BOMPM "
        "ORDER BY PartNumber"_qs);
    goods_.reserve(rows.size());
    for (const Row& r : rows) {
        LineGoods g;
        g.code = r.trimmed(u"PartNumber"_qs);
        g.name = r.text(u"PartName"_qs);
        g.unit = r.text(u"PartUnit"_qs);
        g.category = r.trimmed(u"SPLB"_qs);
        g.colourGroup = r.text(u"YSLB"_qs);
        for (int i = 0; i < 5; ++i) g.prices[i] = r.number(u"JG"_qs + QString::number(i + 1));
        add(std::move(g));
    }
}

void LineGoodsList::add(LineGoods goods) {
    // Empty and repeated codes are dropped, so the first goods read for a code wins. The index
    // records the position the goods is about to take.
    if (goods.code.isEmpty() || indexByCode_.contains(goods.code)) return;
    indexByCode_.insert(goods.code, goods_.size());
    goods_.append(std::move(goods));
}

const LineGoods* LineGoodsList::find(const QString& code) const {
    const auto it = indexByCode_.constFind(code);
    // The pointer points into goods_, so it stays valid only until the next add or load.
    return it == indexByCode_.cend() ? nullptr : &goods_[*it];
}

}  // namespace jinlv
