/*
 * Maps short kind codes to the table, key field and caption of a printable record and builds
 * PrintSelection values from them. Every lookup walks kSources in order, so the first matching
 * entry wins. SelectionForKind and KindCaption search by kind; IsKnownSelection and
 * SelectionCaption search by table, with supplier and employee lists, whose key field is empty,
 * treated apart.
 */
#include "output/PrintSelection.h"

#include <QHash>
#include <array>

namespace jinlv {

namespace {
struct Source {
    const char16_t* kind;
    const char16_t* table;
    const char16_t* keyField;
    const char16_t* caption;
};

// Several kinds share a table, XS and XT for instance, so a lookup by table finds the first entry:
// an Xs_xsd selection is captioned "销售单", never "销退单".
constexpr std::array kSources = {
    Source{u"XS", u"Xs_xsd", u"XSDH", u"销售单"},        Source{u"XT", u"Xs_xsd", u"XSDH", u"销退单"},
    Source{u"JH", u"Cg_Jhd", u"JHDH", u"进货单"},        Source{u"JT", u"Cg_Jhd", u"JHDH", u"进退单"},
    Source{u"SK", u"FzCw_Pzk", u"SYH", u"收款单"},       Source{u"FK", u"FzCw_Pzk", u"SYH", u"付款单"},
    Source{u"SP", u"BOMPM", u"PartNumber", u"商品档案"}, Source{u"KH", u"JcxxKh", u"KHBH", u"客户档案"},
    Source{u"CS", u"JcxxCs", u"CSBH", u"供应商档案"},    Source{u"ZY", u"JcxxZY", u"GZBH", u"职员档案"},
    Source{u"CARD", u"XsPos_Card", u"Card", u"VIP卡"},
};

QString text(const char16_t* s) {
    return QString::fromUtf16(s);
}
}  // namespace

std::optional<PrintSelection> SelectionForKind(const QString& kind, const QString& key) {
    for (const Source& s : kSources)
        if (kind == text(s.kind)) return PrintSelection{text(s.table), text(s.keyField), key};
    return std::nullopt;
}

PrintSelection VipCardSelection(const QString& card) {
    return {u"XsPos_Card"_qs, u"Card"_qs, card};
}
PrintSelection SupplierListSelection() {
    // An empty key field and key make a whole-table selection.
    return {u"JcxxCs"_qs, {}, {}};
}
PrintSelection EmployeeListSelection() {
    return {u"JcxxZY"_qs, {}, {}};
}

bool IsKnownSelection(const PrintSelection& selection) {
    for (const Source& s : kSources) {
        if (selection.table != text(s.table)) continue;
        // The key field must match that of an entry for the same table.
        if (selection.keyField == text(s.keyField)) return true;
        // An empty key field is accepted only for the tables of the CS and ZY entries.
        if (selection.keyField.isEmpty() &&
            (s.kind == std::u16string_view(u"CS") || s.kind == std::u16string_view(u"ZY")))
            return true;
    }
    return false;
}

QString SelectionCaption(const PrintSelection& selection) {
    // Supplier and employee list selections get list captions; any other selection takes the
    // caption of the first entry with its table.
    if (selection.isList()) {
        if (selection.table == u"JcxxCs"_qs) return u"供应商列表"_qs;
        if (selection.table == u"JcxxZY"_qs) return u"职员列表"_qs;
    }
    for (const Source& s : kSources)
        if (selection.table == text(s.table)) return text(s.caption);
    // A table with no entry gives an empty caption.
    return {};
}

QString KindCaption(const QString& kind) {
    for (const Source& s : kSources)
        if (kind == text(s.kind)) return text(s.caption);
    return {};
}

}  // namespace jinlv
