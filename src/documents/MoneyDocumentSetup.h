#pragma once

#include <QString>

#include "documents/DocumentKind.h"

namespace jinlv {

// What tells the receipt screen (FrmXs_Skd) and the payment screen (FrmCg_Fkd) apart: one screen class, two
// tables of values.
struct MoneyDocumentSetup {
    DocumentKind kind;
    QString objectName;      // "FrmXs_Skd" / "FrmCg_Fkd"
    QString title;           // window caption and banner: "收款单" / "付款单"
    QString numberingKind;   // "SK" / "FK"
    QString queryTitle;      // "收款单主表" / "付款单主表"
    QString rightsFunction;  // "收款单" / "付款单"
    QString printKind;       // "SK" / "FK"
    QString selectFrom;
    QString order;
    QString unapprovedWhere;  // WHDJ and at load
    QString approvedWhere;    // YHDJ, read-only
    QString PZLX;
    QString PZXZ;
    QString JSFS;
    QString partnerNameField;  // "KHMC" / "CSMC"
    QString amountField;       // "JFHJ" / "DFHJ"
    bool blankSummaryAsBlank;  // the payment stores an empty summary as one blank; the receipt as typed
    // Captions of the controls.
    QString partnerCaption;  // "今收到:" / "现支付:"
    QString partnerLabel;    // "客户编号" / "厂商编号"
    QString nameLabel;       // "客户名称" / "厂商名称"
    QString summaryCaption;  // "交来:" / "关于:"
    QString referenceLabel;  // "销售单号" / "进货单号"
    QString amountCaption;   // "收款金额:" / "支付金额:"
};

const MoneyDocumentSetup& ReceiptSetup();
const MoneyDocumentSetup& PaymentSetup();

}  // namespace jinlv
