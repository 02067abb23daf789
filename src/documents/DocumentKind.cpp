/*
 * Describes the 13 document kinds in one table built on first use: for each kind, its header
 * table, number field, kind condition, status field with its approved and entered values, approver
 * and date fields, rights function and line table. trade, stock and money fill the three common
 * shapes, and ProductionTransfer is spelled out in full. KindInfo indexes the table by the enum's
 * value, so the entries must stay in the enum's order. DocumentKindFromCode finds a kind by its
 * code.
 */
#include "documents/DocumentKind.h"

#include <array>

namespace jinlv {

namespace {

// The sales flag picks Xs_xsd with XSDH, XSLB and XSZT, or Cg_Jhd with JHDH, JHLB and JHZT; lb
// becomes the condition, e.g. SalesReturn (true, 1) gives "XSLB = 1". The line table's number
// field is the header's number field.
DocumentKindInfo trade(DocumentKind kind, const char16_t* code, bool sales, int lb,
                       const char16_t* function) {
    const QString header = sales ? u"Xs_xsd"_qs : u"Cg_Jhd"_qs;
    const QString number = sales ? u"XSDH"_qs : u"JHDH"_qs;
    const QString lbField = sales ? u"XSLB"_qs : u"JHLB"_qs;
    return {kind,
            QString::fromUtf16(code),
            header,
            number,
            lbField + u" = "_qs + QString::number(lb),
            sales ? u"XSZT"_qs : u"JHZT"_qs,
            u"1"_qs,
            u"0"_qs,
            u"SHRY"_qs,
            u"KPRQ"_qs,
            QString::fromUtf16(function),
            sales ? u"Xs_xsdmx"_qs : u"Cg_Jhdmx"_qs,
            number};
}

// Every stock kind is numbered by KCDH, keeps its state in DJZT as "1"/"0" and its date in RQ; an
// empty condition, as for Stocktake, means the header table is not filtered by kind.
DocumentKindInfo stock(DocumentKind kind, const char16_t* code, const QString& header,
                       const QString& condition, const QString& lineTable) {
    // The stock kinds have no screen of their own; approving them is a right of the stock ledger function.
    return {kind,           QString::fromUtf16(code),
            header,         u"KCDH"_qs,
            condition,      u"DJZT"_qs,
            u"1"_qs,        u"0"_qs,
            u"SHRY"_qs,     u"RQ"_qs,
            u"库存总帐"_qs, lineTable,
            u"KCDH"_qs};
}

// Both money kinds share FzCw_Pzk and differ only by PZLX, e.g. "PZLX = '收款单'"; SH is written as
// TRUE/FALSE, there is no date field or line table, and the PZLX text also serves as the rights
// function.
DocumentKindInfo money(DocumentKind kind, const char16_t* code, const char16_t* pzlx) {
    return {kind,
            QString::fromUtf16(code),
            u"FzCw_Pzk"_qs,
            u"SYH"_qs,
            u"PZLX = '"_qs + QString::fromUtf16(pzlx) + u"'"_qs,
            u"SH"_qs,
            u"TRUE"_qs,
            u"FALSE"_qs,
            u"SHY"_qs,
            QString(),
            QString::fromUtf16(pzlx),
            QString(),
            QString()};
}

// A function-local static, built on the first call; position i must hold the kind whose enum value
// is i, because KindInfo looks entries up by that value.
const std::array<DocumentKindInfo, 13>& table() {
    static const std::array<DocumentKindInfo, 13> kinds = {
        trade(DocumentKind::Sale, u"XS", true, 0, u"销货单"),
        trade(DocumentKind::SalesReturn, u"XT", true, 1, u"销退单"),
        trade(DocumentKind::PurchaseReceipt, u"JH", false, 0, u"进货单"),
        trade(DocumentKind::PurchaseReturn, u"JT", false, 1, u"进退单"),
        stock(DocumentKind::StockReceipt, u"RK", u"Kc_DJ"_qs, u"DJLB = 0"_qs, u"KC_DJMX"_qs),
        stock(DocumentKind::StockIssue, u"CK", u"Kc_DJ"_qs, u"DJLB = 1"_qs, u"KC_DJMX"_qs),
        stock(DocumentKind::Stocktake, u"PD", u"Kc_DJ"_qs, QString(), u"KC_DJMX"_qs),
        stock(DocumentKind::Transfer, u"DB", u"Kc_Dbd"_qs, u"DJLB = 0"_qs, u"Kc_Dbdmx"_qs),
        stock(DocumentKind::TransferOut, u"DC", u"Kc_Dbd"_qs, u"DJLB = 1"_qs, u"Kc_Dbdmx"_qs),
        stock(DocumentKind::TransferIn, u"DR", u"Kc_Dbd"_qs, u"DJLB = 2"_qs, u"Kc_Dbdmx"_qs),
        DocumentKindInfo{DocumentKind::ProductionTransfer, u"ZP"_qs, u"Sc_Zyd"_qs, u"JHDH"_qs, u"JHLB = 1"_qs,
                         u"JHZT"_qs, u"1"_qs, u"0"_qs, u"SHRY"_qs, u"KPRQ"_qs, u"库存总帐"_qs, u"Sc_Zydmx"_qs,
                         u"JHDH"_qs},
        money(DocumentKind::CustomerReceipt, u"SK", u"收款单"),
        money(DocumentKind::SupplierPayment, u"FK", u"付款单"),
    };
    return kinds;
}

}  // namespace

const DocumentKindInfo& KindInfo(DocumentKind kind) {
    // The enum's underlying value is used directly as the array position.
    return table()[static_cast<size_t>(kind)];
}

std::optional<DocumentKind> DocumentKindFromCode(const QString& code) {
    // The code is trimmed and upper-cased first, so " xs" finds Sale; the search walks all 13
    // entries and gives nullopt when none matches.
    const QString wanted = code.trimmed().toUpper();
    for (const DocumentKindInfo& info : table())
        if (info.code == wanted) return info.kind;
    return std::nullopt;
}

bool MovesStock(DocumentKind kind) {
    // True for every goods kind, including the stock kinds and ProductionTransfer; only the two
    // money kinds are excluded.
    return kind != DocumentKind::CustomerReceipt && kind != DocumentKind::SupplierPayment;
}

bool IsTradeKind(DocumentKind kind) {
    return kind == DocumentKind::Sale || kind == DocumentKind::SalesReturn ||
           kind == DocumentKind::PurchaseReceipt || kind == DocumentKind::PurchaseReturn;
}

}  // namespace jinlv
