/*
 * Builds the four tables of values the goods document screen runs on and hands them out by
 * document kind. The sales and purchase builders each take whether the document is a return and
 * derive from it the kind, the codes, the captions and the discriminator 0 or 1 that goes into the
 * list filters. TradeSetupFor builds each table once, on its first call, as a function-local
 * static, so the references it returns stay valid for the rest of the program.
 */
#include "documents/TradeDocumentSetup.h"

namespace jinlv {

namespace {

// The sales header columns plus the customer's name, contact, phone and address from JcxxKH; the
// LEFT JOIN keeps a document whose customer code has no match, with those joined columns then
// null.
const QString kSalesColumns =
    u" SELECT Xs_xsd.XSDH, Xs_xsd.XSLB, Xs_xsd.XSZT, Xs_xsd.KHBH, Xs_xsd.KPRQ, Xs_xsd.GZBH, Xs_xsd.XSRY, "
    u"Xs_xsd.BMMC, Xs_xsd.HWMC, Xs_xsd.FPHM, Xs_xsd.HKHJ, Xs_xsd.SKHJ, Xs_xsd.JSHJ, Xs_xsd.ZRHJ, Xs_xsd.BZ, "
    u"Xs_xsd.CZRY, Xs_xsd.SHRY, Xs_xsd.XSHT, Xs_xsd.FHRQ, Xs_xsd.FHFS, Xs_xsd.CYSH, Xs_xsd.CYSM, "
    u"Xs_xsd.FHDZ, "
    u"Xs_xsd.SAV, Xs_xsd.YSHJ, JcxxKH.KHMC, JcxxKH.LXR, JcxxKH.TEL, JcxxKH.KHDZ "
    u" FROM Xs_xsd LEFT JOIN JcxxKH ON Xs_xsd.KHBH = JcxxKH.KHBH "_qs;

// The purchase counterpart with the supplier's columns from JcxxCS; it ends without a trailing
// space, so the order and filter strings appended to it start with one.
const QString kPurchaseColumns =
    u" SELECT Cg_Jhd.JHDH, Cg_Jhd.JHLB, Cg_Jhd.JHZT, Cg_Jhd.CSBH, Cg_Jhd.KPRQ, Cg_Jhd.GZBH, Cg_Jhd.JHRY, "
    u"Cg_Jhd.BMMC, Cg_Jhd.HWMC, Cg_Jhd.FPHM, Cg_Jhd.HKHJ, Cg_Jhd.SKHJ, Cg_Jhd.JSHJ, Cg_Jhd.ZRHJ, Cg_Jhd.BZ, "
    u"Cg_Jhd.CZRY, Cg_Jhd.SHRY, Cg_Jhd.JHHT, Cg_Jhd.FHRQ, Cg_Jhd.FHFS, Cg_Jhd.CYSH, Cg_Jhd.CYSM, "
    u"Cg_Jhd.FHDZ, "
    u"Cg_Jhd.SAV, Cg_Jhd.YFHJ, JcxxCS.CSMC, JcxxCS.LXR, JcxxCS.TEL, JcxxCS.CSDZ "
    u" FROM Cg_Jhd LEFT JOIN JcxxCS ON Cg_Jhd.CSBH = JcxxCS.CSBH"_qs;

// The braces fill TradeDocumentSetup by position, in the struct's declaration order, so a field
// added or moved there must be matched here. Example: isReturn true gives lb "1" and the approved
// filter " WHERE Xs_xsd.xszt =1 AND XS_XSD.XSLB =1 ".
TradeDocumentSetup sales(bool isReturn) {
    const QString lb = isReturn ? u"1"_qs : u"0"_qs;
    return {isReturn ? DocumentKind::SalesReturn : DocumentKind::Sale,
            isReturn ? u"XT"_qs : u"XS"_qs,
            isReturn ? u"FrmXs_Thd"_qs : u"frmXs_xsd"_qs,
            isReturn ? u"销售退货单"_qs : u"销售单"_qs,
            isReturn ? u"客户退货单"_qs : u"销售出货单"_qs,
            isReturn ? u"销退单"_qs : u"销售单"_qs,
            isReturn ? u"销退单"_qs : u"销货单"_qs,
            isReturn ? u"销售退货主表"_qs : u"销售发货主表"_qs,
            kSalesColumns,
            u"  ORDER BY Xs_xsd.xsdh "_qs,
            isReturn ? u" WHERE Xs_xsd.xszt =0 AND XS_XSD.XSLB = 1 "_qs
                     : u" WHERE Xs_xsd.xszt =0 AND XS_XSD.XSLB =0 "_qs,
            u" WHERE Xs_xsd.xszt =0 AND XS_XSD.XSLB ="_qs + lb + u" "_qs,
            u" WHERE Xs_xsd.xszt =1 AND XS_XSD.XSLB ="_qs + lb + u" "_qs,
            u"Xs_xsd"_qs,
            u"XSDH"_qs,
            u"XSZT"_qs,
            u"XSLB"_qs,
            isReturn ? 1 : 0,
            u"KHBH"_qs,
            u"KHMC"_qs,
            u"XSRY"_qs,
            u"客户编号不能为空"_qs,
            NoticeIcon::Warning,
            isReturn,
            u"自编单号"_qs,
            u"客户编号"_qs,
            u"客户名称"_qs,
            u"销售人员"_qs,
            u"备    注"_qs};
}

// Unlike the sales builder, bannerAfterSwitch is empty for both purchase kinds, so switching lists
// keeps the banner, and keepsEnteringOperatorOnEdit is true for both; the unapproved filter at
// load and the later one are the same string.
TradeDocumentSetup purchases(bool isReturn) {
    const QString lb = isReturn ? u"1"_qs : u"0"_qs;
    return {isReturn ? DocumentKind::PurchaseReturn : DocumentKind::PurchaseReceipt,
            isReturn ? u"JT"_qs : u"JH"_qs,
            isReturn ? u"FrmCg_Thd"_qs : u"Frmcg_jhd"_qs,
            isReturn ? u"采购退货单"_qs : u"进货单"_qs,
            isReturn ? u"店铺退仓单"_qs : u"店铺收货单"_qs,
            QString(),
            isReturn ? u"进退单"_qs : u"进货单"_qs,
            isReturn ? u"采购退货主表"_qs : u"采购进货主表"_qs,
            kPurchaseColumns,
            u" ORDER BY Cg_Jhd.JHDH "_qs,
            u" Where (((Cg_Jhd.JHZT) = 0) And ((Cg_Jhd.JHLB) = "_qs + lb + u"))"_qs,
            u" Where (((Cg_Jhd.JHZT) = 0) And ((Cg_Jhd.JHLB) = "_qs + lb + u"))"_qs,
            u" Where (((Cg_Jhd.JHZT) = 1) And ((Cg_Jhd.JHLB) = "_qs + lb + u"))"_qs,
            u"Cg_Jhd"_qs,
            u"JHDH"_qs,
            u"JHZT"_qs,
            u"JHLB"_qs,
            isReturn ? 1 : 0,
            u"CSBH"_qs,
            u"CSMC"_qs,
            u"JHRY"_qs,
            u"厂商编号不能为空"_qs,
            NoticeIcon::Information,
            true,
            u"发票号码"_qs,
            u"供应商号"_qs,
            u"供应商名"_qs,
            u"进货人员"_qs,
            isReturn ? u"备    注"_qs : u"备注"_qs};
}

}  // namespace

// Only SalesReturn, PurchaseReceipt and PurchaseReturn are matched; every other kind, a money
// document kind included, falls through to the sale table.
const TradeDocumentSetup& TradeSetupFor(DocumentKind kind) {
    static const TradeDocumentSetup sale = sales(false);
    static const TradeDocumentSetup salesReturn = sales(true);
    static const TradeDocumentSetup receipt = purchases(false);
    static const TradeDocumentSetup purchaseReturn = purchases(true);
    switch (kind) {
        case DocumentKind::SalesReturn:
            return salesReturn;
        case DocumentKind::PurchaseReceipt:
            return receipt;
        case DocumentKind::PurchaseReturn:
            return purchaseReturn;
        default:
            return sale;
    }
}

}  // namespace jinlv
