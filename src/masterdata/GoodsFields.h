#pragma once

#include <QString>

#include "masterdata/RecordFields.h"

namespace jinlv {

// What the goods screen holds for one style, as typed.
struct GoodsEntry {
    QString name;
    QString unit;
    QString brand;
    QString salesPrice;     // read as its leading number
    QString purchasePrice;  // read as its leading number
    QString remarks;
    QString picturePath;  // the file's full path; the picture itself is not stored
};

constexpr int kGoodsNameLength = 30;  // the name box
constexpr int kGoodsBoxLength = 25;   // the two price boxes and the remarks

// The BOMPM columns of a new style, the style number aside: the name cut to 30 characters, category
// "(全部)" and colour "全部".
FieldValues GoodsFieldsForNew(const GoodsEntry& entry);
// The columns of an edited style: the name as it stands, category and colour "(全部)". The style number is
// never rewritten by an edit.
FieldValues GoodsFieldsForEdit(const GoodsEntry& entry);

}  // namespace jinlv
