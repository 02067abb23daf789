#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace jinlv {

class Database;

enum class LedgerMovement {
    Receipt,  // LRSL and LRJE
    Issue,    // LCSL alone: an issue carries no amount
};

// The one form of a ledger key's text, for every statement that writes or matches a ledger key: Null and
// text made only of blanks are the empty text, any other text is kept as it is. `expr` is an SQL expression
// of text; so is the result.
QString LedgerKeyText(const QString& expr);

// The one rounding of ledger figures, for approval and the rebuild alike: a line's quantity or amount is
// kept to four decimals (Null counts as 0) before anything is summed, and sums are of such figures. A sum
// of lines is then the same however the lines are grouped, so a ledger posted document by document equals
// one rebuilt from all lines at once and equals the sum of the journal rows built from the same lines.
// LedgerFigure is one figure to four decimals; LedgerSum the SUM aggregate of the lines' figures, itself
// kept to four decimals (which changes nothing but the last bit of an engine's floating-point sum).
QString LedgerFigure(const QString& expr);
QString LedgerSum(const QString& expr);

// How lines are summed into the open period's stock ledger (Kc_Kczz rows with QJ = 0), the one rule for
// approval and the ledger rebuild: a SELECT of one row per ledger key with the columns HWMC, SPBH, SPGG,
// SPYS, SPPC, ZYDH (each in its LedgerKeyText form) and the figures it carries: LRSL and LRJE when
// `receipts`, LCSL when `issues`, each a LedgerSum. sign +1 posts, -1 takes the posting out.
//
// `movementsSelect` is a SELECT yielding one row per line with the columns HWMC, SPBH, SPGG, SPYS, SPPC,
// ZYDH and RSL (received quantity), RJE (received amount), ISL (issued quantity), and the columns named in
// `moreSums`, which are summed per key as they are under their own names.
QString StockLedgerFiguresSql(const QString& movementsSelect, bool receipts, bool issues, int sign,
                              const QStringList& moreSums = {});

// The ledger key's columns in the order of the ledger's unique index, for ordering rows by key.
QString StockLedgerKeyColumns();

// Those figures added to the ledger with one set-based upsert: an existing row is added to, a missing one is
// created with the key and the posted figures (every other figure and QJ take the table's defaults, 0). An
// added figure is kept to four decimals, so it is the one a rebuild computes for the same lines.
// Rows are written in key order, so two copies posting the same goods at once take the rows' locks in the
// same order.
QString StockLedgerUpsertSql(const QString& movementsSelect, bool receipts, bool issues, int sign);

// Posts the lines of one movement with that upsert. `linesSelect` is a SELECT yielding one row per line with
// the columns HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH, SL and JE; `params` are its bound values. Returns the
// number of ledger rows written. Runs inside the caller's transaction when one is open.
int PostToStockLedger(Database& db, LedgerMovement movement, int sign, const QString& linesSelect,
                      const QVariantList& params = {});

}  // namespace jinlv
