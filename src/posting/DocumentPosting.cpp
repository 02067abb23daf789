/*
 * Posts each of a document's line movements to the stock ledger inside one transaction, then runs
 * the trade-voucher step when any line was posted.
 */
#include "posting/DocumentPosting.h"

#include "posting/DocumentLineSource.h"
#include "posting/StockLedgerPosting.h"
#include "posting/TradeVoucher.h"
#include "store/Database.h"

namespace jinlv {

bool PostDocument(Database& db, DocumentKind kind, const QString& number, PostingDirection direction) {
    const QVector<LineMovement> movements = LineMovementsOf(kind);
    if (movements.isEmpty()) return false;
    bool posted = false;
    db.transaction([&] {
        posted = false;
        // Un-approval posts the same lines with sign -1, taking back what approval added.
        const int sign = direction == PostingDirection::Approve ? 1 : -1;
        for (const LineMovement& m : movements)
            if (PostToStockLedger(db, m.movement, sign, m.linesSelect, {number}) > 0) posted = true;
        // Skipped when no movement posted a line; the flag tells the voucher step whether to write
        // a new voucher.
        if (posted) WriteTradeVoucher(db, kind, number, direction == PostingDirection::Approve);
    });
    return posted;
}

}  // namespace jinlv
