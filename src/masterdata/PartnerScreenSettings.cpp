/*
 * Builds the fixed settings for the customer and supplier partner screens from one shared table of
 * boxes. The table's prefixed column names are filled in per screen, and the labels are chosen per
 * screen. Each settings object is built on its first request and handed out by reference from then
 * on. PartnerFieldsToWrite turns the boxes' texts, keyed by object name, into column/value pairs
 * in box order. It leaves out the number column and cuts each text to its box's limit.
 */
#include "masterdata/PartnerScreenSettings.h"

namespace jinlv {

namespace {

using K = PartnerBoxKind;

// The boxes in screen order; %1 is the table's prefix ("KH" or "CS"), the labels customer first.
struct BoxRow {
    const char16_t* objectName;
    const char16_t* column;
    const char16_t* customerLabel;
    const char16_t* supplierLabel;
    K kind;
    int limit;
};

// Screen order is kept by boxesFor, so Text1 stays first in every settings object. A limit of 0
// means CutText leaves the text whole.
const BoxRow kBoxes[] = {
    {u"Text1", u"%1BH", u"客户编号", u"供应商号", K::Text, 0},
    {u"Text2", u"%1JC", u"客户简称", u"简称", K::Text, 5},
    {u"Text3", u"%1MC", u"客户名称", u"供应商名", K::Text, 20},
    {u"Text4", u"%1DZ", u"客户地址", u"地址", K::Text, 30},
    {u"ComBoXz1", u"XZQM", u"行政区名", u"行政区名", K::Lookup, 0},
    {u"Text13", u"YZBM", u"邮    编", u"邮编", K::Postal, 0},
    {u"Text6", u"YWMC", u"传    真", u"传真", K::Text, 20},
    {u"Text8", u"TEL", u"联系电话", u"电话", K::Text, 30},
    {u"Text7", u"YWDZ", u"电话2", u"电话1", K::Text, 30},
    {u"Text10", u"LXR", u"联 系 人", u"联系人", K::Text, 5},
    {u"Text9", u"FAX", u"联系人1", u"联系人1", K::TypedLimit, 10},
    {u"Text11", u"EMAIL", u"电子邮箱", u"电子邮箱", K::Text, 25},
    {u"Text12", u"NETA", u"网    址", u"网址", K::Text, 25},
    {u"Text16", u"YHZH", u"银行帐号", u"银行帐号", K::TypedLimit, 25},
    {u"Text17", u"NSRH", u"纳税人号", u"纳税人号", K::Text, 25},
    {u"Text15", u"FRDB", u"法人代表", u"法人代表", K::Text, 5},
    {u"Text14", u"ZJL", u"总 经 理", u"总 经 理", K::Text, 5},
    {u"Text18", u"BZ", u"备注", u"备注", K::Remarks, 0},
};

QVector<PartnerBox> boxesFor(const QString& prefix, bool customer) {
    QVector<PartnerBox> out;
    for (const BoxRow& r : kBoxes) {
        QString column = QString::fromUtf16(r.column);
        // Only the four prefixed entries carry the placeholder. For example "%1BH" with "KH"
        // becomes "KHBH", the customer numberColumn. Unprefixed columns such as "XZQM" are kept as
        // written.
        if (column.contains(u"%1"_qs)) column = column.arg(prefix);
        out.append({QString::fromUtf16(r.objectName), column,
                    QString::fromUtf16(customer ? r.customerLabel : r.supplierLabel), r.kind, r.limit});
    }
    return out;
}

PartnerScreenSettings makeCustomer() {
    // Positional aggregate initialisation, so the values must follow the member order of
    // PartnerScreenSettings: kind, formName, caption, rightsFunction, selectFrom, order,
    // numberingKind, queryTitle, banner, printKind, table, numberColumn, boxes.
    return {MasterRecordKind::Customer,
            u"frmJcxxKS"_qs,
            u"客户管理"_qs,
            u"客户"_qs,
            u"select * from  jcxxKh"_qs,
            u"  ORDER BY JCXXKH.KHBH "_qs,
            u"KH"_qs,
            u"客户信息查询"_qs,
            u"客户档案管理"_qs,
            u"KH"_qs,
            u"JcxxKh"_qs,
            u"KHBH"_qs,
            boxesFor(u"KH"_qs, true)};
}

PartnerScreenSettings makeSupplier() {
    return {MasterRecordKind::Supplier,
            u"frmJcxxCS"_qs,
            u"供应商管理"_qs,
            u"供应商"_qs,
            u"select * from  jcxxcs"_qs,
            u"  ORDER BY JCXXCS.CSBH "_qs,
            u"CS"_qs,
            u"厂商信息查询"_qs,
            u"供应商档案管理"_qs,
            u"CS"_qs,
            u"JcxxCs"_qs,
            u"CSBH"_qs,
            boxesFor(u"CS"_qs, false)};
}

}  // namespace

// A linear search by object name that gives nullptr for an unknown name. The pointer points into
// `boxes`, so it stays valid as long as the settings object; for the two statics below, that is
// until program exit.
const PartnerBox* PartnerScreenSettings::box(const QString& objectName) const {
    for (const PartnerBox& b : boxes)
        if (b.objectName == objectName) return &b;
    return nullptr;
}

const PartnerScreenSettings& CustomerScreenSettings() {
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe.
    static const PartnerScreenSettings s = makeCustomer();
    return s;
}

const PartnerScreenSettings& SupplierScreenSettings() {
    static const PartnerScreenSettings s = makeSupplier();
    return s;
}

FieldValues PartnerFieldsToWrite(const PartnerScreenSettings& settings,
                                 const QHash<QString, QString>& texts) {
    FieldValues out;
    for (const PartnerBox& b : settings.boxes) {
        // Text1's substituted column equals numberColumn (e.g. "KHBH" for customers), so 17 of the
        // 18 boxes are written.
        if (b.column == settings.numberColumn) continue;
        // A box missing from `texts` gives an empty string, so its column is still written, as
        // empty. Example: Text2 with limit 5 and "ABCDEFG" writes "ABCDE".
        out.append({b.column, CutText(texts.value(b.objectName), b.limit)});
    }
    return out;
}

}  // namespace jinlv
