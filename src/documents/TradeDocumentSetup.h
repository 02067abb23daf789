#pragma once

#include <QString>

#include "documents/DocumentKind.h"
#include "store/Notice.h"

namespace jinlv {

// What tells the four goods document screens apart — sale (frmXs_xsd), sales return (FrmXs_Thd), purchase
// receipt (Frmcg_jhd) and purchase return (FrmCg_Thd): one screen class, four tables of values.
struct TradeDocumentSetup {
    DocumentKind kind;
    QString code;               // "XS": grid, approval, print templates and numbering
    QString objectName;         // "frmXs_xsd"
    QString windowTitle;        // "销售单"
    QString bannerAtLoad;       // "销售出货单"
    QString bannerAfterSwitch;  // "销售单"; empty: switching lists keeps the banner
    QString rightsFunction;     // "销货单"
    QString queryTitle;         // "销售发货主表"
    QString selectFrom;
    QString order;
    QString unapprovedAtLoad;
    QString unapprovedWhere;   // WHDJ
    QString approvedWhere;     // YHDJ, read-only
    QString headerTable;       // "Xs_xsd"
    QString numberField;       // "XSDH"
    QString statusField;       // "XSZT"
    QString kindField;         // "XSLB"
    int kindValue;             // 0 or 1
    QString partnerField;      // "KHBH" / "CSBH"
    QString partnerNameField;  // "KHMC" / "CSMC"
    QString handlerField;      // "XSRY" / "JHRY"
    QString missingPartnerMessage;
    NoticeIcon missingPartnerIcon;
    // An edited document keeps its stored entering operator (all but the sale, which shows the operator).
    bool keepsEnteringOperatorOnEdit;
    // Captions of the controls.
    QString referenceLabel;    // Text7: "自编单号" / "发票号码"
    QString partnerLabel;      // "客户编号" / "供应商号"
    QString partnerNameLabel;  // Text9: "客户名称" / "供应商名"
    QString handlerLabel;      // UC_ZY1: "销售人员" / "进货人员"
    QString remarkLabel;       // Text21
};

const TradeDocumentSetup& TradeSetupFor(
    DocumentKind kind);  // Sale, SalesReturn, PurchaseReceipt, PurchaseReturn

}  // namespace jinlv
