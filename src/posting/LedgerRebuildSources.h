#pragma once

#include <QList>
#include <QString>

#include "posting/StockLedgerPosting.h"

namespace jinlv {

// One step of the ledger rebuild: the approved documents of one kind dated in the open period, and how their
// lines move stock. The steps run in this order; a transfer is two steps (out of DCHW, then into HWMC).
// Every text here is the system's own SQL fragment (table and column names, fixed texts), never input.
struct RebuildSource {
    enum class Voucher { None, Trade, StockHeader };

    QString header;                                     // header table, alias h
    QString lines;                                      // line table, alias m
    QString number;                                     // document number column of both
    QString date;                                       // document date column of the header
    QString selection;                                  // approved and of this kind, on h
    LedgerMovement movement = LedgerMovement::Receipt;  // receipt (LRSL, LRJE) or issue (LCSL)
    QString warehouse;                                  // the ledger key's warehouse
    QString stockAmount;  // Kc_Sljezz's received amount per line; empty: the step does not touch Kc_Sljezz
    bool quantityOnly = false;  // an issue that still posts its quantity to Kc_Sljezz
    QString renumbered;  // which documents get their line groups renumbered: "TRUE" (all) or a condition on h
    bool transfer = false;
    QString movementKind;  // Kc_Kcmx.DJXZ
    QString marker;        // Kc_Kcmx.SYH
    QString summary;       // Kc_Kcmx.ZY and Kc_KcPzd.ZY, on h and p
    QString partnerJoin;   // LEFT JOIN of the partner table as p, or empty
    Voucher voucher = Voucher::None;
    int voucherClass = 0;  // Kc_KcPzd.DJLB of a trade or production document
    QString voucherKind;   // Kc_KcPzd.DJLX of a trade or production document
    QString handler;       // Kc_KcPzd.JBR of a trade or production document

    bool postsStockByGoods() const { return !stockAmount.isEmpty() || quantityOnly; }
};

// The eight sources of the rebuild in their order (nine steps).
const QList<RebuildSource>& RebuildSources();

}  // namespace jinlv
