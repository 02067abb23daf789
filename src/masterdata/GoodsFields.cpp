/*
 * Builds the BOMPM column values for new and edited styles from one shared set; the two differ
 * only in how the name is cut and in the colour value.
 */
#include "masterdata/GoodsFields.h"

namespace jinlv {

namespace {

// Prices go through LeadingNumberOf, and the category is always written as "(全部)", whatever the
// entry holds.
FieldValues commonFields(const GoodsEntry& e, const QString& name) {
    return {{u"PartName"_qs, name},
            {u"SPSB"_qs, e.brand},
            {u"SPBZ"_qs, e.picturePath},
            {u"PartSM"_qs, e.remarks},
            {u"JG1"_qs, LeadingNumberOf(e.salesPrice)},
            {u"JG2"_qs, LeadingNumberOf(e.purchasePrice)},
            {u"PartUnit"_qs, e.unit},
            {u"SPLB"_qs, u"(全部)"_qs}};
}

}  // namespace

FieldValues GoodsFieldsForNew(const GoodsEntry& entry) {
    FieldValues v = commonFields(entry, CutText(entry.name, kGoodsNameLength));
    v.append({u"SPYS"_qs, u"全部"_qs});
    return v;
}

FieldValues GoodsFieldsForEdit(const GoodsEntry& entry) {
    FieldValues v = commonFields(entry, entry.name);
    v.append({u"SPYS"_qs, u"(全部)"_qs});
    return v;
}

}  // namespace jinlv
