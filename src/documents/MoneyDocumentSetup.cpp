/*
 * Holds two setups, built on first use: one for customer receipts and one for supplier payments.
 * Both share the column list kColumns, whose %1 takes the partner name column of the joined master
 * table. Each setup also carries its FROM clause with that join, the ordering, the conditions of
 * the entered and approved lists, the amount column and the screen captions.
 */
#include "documents/MoneyDocumentSetup.h"

namespace jinlv {

namespace {

// Only the %1 slot differs between the two kinds; it takes the partner name column, e.g.
// JcxxKH.KHMC for receipts.
const QString kColumns =
    u" SELECT FzCw_Pzk.SYH, FzCw_Pzk.PZLX, FzCw_Pzk.PZXZ, FzCw_Pzk.RQ, FzCw_Pzk.JSFS, FzCw_Pzk.JSPH, "
    u"FzCw_Pzk.YWDH, FzCw_Pzk.KHBH, %1, FzCw_Pzk.GZBH, FzCw_Pzk.JBRY, FzCw_Pzk.BMMC, FzCw_Pzk.SH, "
    u"FzCw_Pzk.GZ, "
    u"FzCw_Pzk.PZZY, FzCw_Pzk.JFHJ, FzCw_Pzk.DFHJ, FzCw_Pzk.FDJ, FzCw_Pzk.SRY, FzCw_Pzk.SHY, FzCw_Pzk.GZY"_qs;

}  // namespace

// Receipts join the customer table; the approved list also takes rows of other PZLX types whose
// PZXZ is '收款凭证', while the entered list holds only unapproved receipts. The amount goes into
// JFHJ.
const MoneyDocumentSetup& ReceiptSetup() {
    static const MoneyDocumentSetup s{
        DocumentKind::CustomerReceipt,
        u"FrmXs_Skd"_qs,
        u"收款单"_qs,
        u"SK"_qs,
        u"收款单主表"_qs,
        u"收款单"_qs,
        u"SK"_qs,
        kColumns.arg(u"JcxxKH.KHMC"_qs) +
            u" FROM FzCw_Pzk LEFT JOIN JcxxKH ON FzCw_Pzk.KHBH = JcxxKH.KHBH"_qs,
        u"  ORDER BY Fzcw_Pzk.SYH"_qs,
        u"  WHERE (((FzCw_Pzk.PZLX)='收款单') And (FzCw_Pzk.SH)= False )"_qs,
        u"  WHERE (((FzCw_Pzk.PZLX <>'收款单') And (FzCw_Pzk.PZXZ ='收款凭证')) OR  "
        u"((FzCw_Pzk.PZLX='收款单') And "
        u"(FzCw_Pzk.SH = True )))"_qs,
        u"收款单"_qs,
        u"应收凭证"_qs,
        u"销售结算"_qs,
        u"KHMC"_qs,
        u"JFHJ"_qs,
        false,
        u"今收到:"_qs,
        u"客户编号"_qs,
        u"客户名称"_qs,
        u"交来:"_qs,
        u"销售单号"_qs,
        u"收款金额:"_qs,
    };
    return s;
}

// Payments join the supplier table on Csbh; both lists hold only PZLX '付款单' and differ only by SH.
// The amount goes into DFHJ.
const MoneyDocumentSetup& PaymentSetup() {
    static const MoneyDocumentSetup s{
        DocumentKind::SupplierPayment,
        u"FrmCg_Fkd"_qs,
        u"付款单"_qs,
        u"FK"_qs,
        u"付款单主表"_qs,
        u"付款单"_qs,
        u"FK"_qs,
        kColumns.arg(u"JcxxCS.CSMC"_qs) +
            u" FROM FzCw_Pzk LEFT JOIN JcxxCs ON FzCw_Pzk.KHBH = JcxxCs.Csbh"_qs,
        u"  ORDER BY Fzcw_Pzk.SYH"_qs,
        u"  WHERE (((FzCw_Pzk.PZLX)='付款单') And (FzCw_Pzk.SH)= False )"_qs,
        u"  WHERE (((FzCw_Pzk.PZLX)='付款单') And (FzCw_Pzk.SH)= True )"_qs,
        u"付款单"_qs,
        u"应付凭证"_qs,
        u"进货结算"_qs,
        u"CSMC"_qs,
        u"DFHJ"_qs,
        true,
        u"现支付:"_qs,
        u"厂商编号"_qs,
        u"厂商名称"_qs,
        u"关于:"_qs,
        u"进货单号"_qs,
        u"支付金额:"_qs,
    };
    return s;
}

}  // namespace jinlv
