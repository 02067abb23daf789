#pragma once

#include <QString>
#include <QVariantList>

namespace jinlv {

class Database;

enum class LedgerMovement {
    Receipt,  // LRSL and LRJE
    Issue,    // LCSL alone: an issue carries no amount
};

// Posts lines into the open period's stock ledger (Kc_Kczz rows with QJ = 0) with one set-based upsert:
// lines of one key are summed, an existing row is added to, a missing one is created with the key and the
// posted figures (every other figure and QJ take the table's defaults, 0).
//
// `linesSelect` is a SELECT yielding one row per line with the columns HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH,
// SL and JE; `params` are its bound values. A Null key field posts as the empty text, a quantity is kept to
// four decimals. sign +1 posts (approval), -1 takes the posting out (un-approval). Returns the number of
// ledger rows written. Rows are written in key order, so two copies posting the same goods at once take the
// rows' locks in the same order. Runs inside the caller's transaction when one is open.
int PostToStockLedger(Database& db, LedgerMovement movement, int sign, const QString& linesSelect,
                      const QVariantList& params = {});

}  // namespace jinlv
