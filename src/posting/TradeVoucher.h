#pragma once

#include <QDate>
#include <QString>

#include "documents/DocumentKind.h"
#include "store/Money.h"

namespace jinlv {

class Database;

// The receivable or payable voucher row (FzCw_Pzk) that approval writes for a trade document.
struct TradeVoucher {
    QString SYH;
    QString PZLX;  // "销售单", "销退单", "进货单", "进退单" (the purchase kinds without a trailing blank)
    QString PZXZ;  // "应收凭证" or "应付凭证"
    QDate RQ;
    QString JSFS;
    QString JSPH;
    QString YWDH;
    QString KHBH;
    QString GZBH;  // without a trailing blank, also on purchase receipts
    QString JBRY;
    QString BMMC;
    QString PZZY;
    Money JFHJ;
    Money DFHJ;
};

// The header figures a voucher is made of.
struct TradeVoucherSource {
    QString number;
    QDate KPRQ;
    QString GZBH;
    QString handler;  // XSRY or JHRY
    QString BMMC;
    QString partnerCode;  // KHBH or CSBH
    QString partnerName;  // KHMC or CSMC; empty when the partner is missing
    Money JSJE;           // the header total JSHJ
};

// The voucher of a trade document; blank texts become a single blank, the summary names the partner by the
// first six characters of its name.
TradeVoucher MakeTradeVoucher(DocumentKind kind, const TradeVoucherSource& source);

// The voucher step of approval: deletes the voucher and its detail rows of the number, and on approval writes
// the voucher made from the document's header. Runs inside the caller's transaction when one is open.
void WriteTradeVoucher(Database& db, DocumentKind kind, const QString& number, bool approve);

}  // namespace jinlv
