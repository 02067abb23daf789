/*
 * Builds the SQL that sums lines into open-period Kc_Kczz rows. PostToStockLedger maps a line
 * select to received or issued figures. StockLedgerFiguresSql groups them per normalised key into
 * rounded sums, and StockLedgerUpsertSql inserts or adds those sums.
 */
#include "posting/StockLedgerPosting.h"

#include <QStringList>

#include "store/Database.h"

namespace jinlv {

namespace {

const QStringList kKeyColumns = {u"HWMC"_qs, u"SPBH"_qs, u"SPGG"_qs, u"SPYS"_qs, u"SPPC"_qs, u"ZYDH"_qs};
// The same fields in the order lines are grouped: the ones with the most values first, so that sorting the
// lines of a whole period compares few fields.
const QStringList kGroupingOrder = {u"SPBH"_qs, u"SPGG"_qs, u"SPYS"_qs, u"HWMC"_qs, u"SPPC"_qs, u"ZYDH"_qs};

// The INSERT column list; it must name the figures in the order StockLedgerFiguresSql emits them
// for the same flags.
QStringList figureColumns(bool receipts, bool issues) {
    QStringList columns;
    if (receipts) columns << u"LRSL"_qs << u"LRJE"_qs;
    if (issues) columns << u"LCSL"_qs;
    return columns;
}

}  // namespace

QString StockLedgerKeyColumns() {
    return kKeyColumns.join(u", "_qs);
}

QString LedgerKeyText(const QString& expr) {
    // TRIM takes blanks off both engines' text alike; Null compares as not true and gives the empty text.
    return u"CASE WHEN TRIM(%1) <> '' THEN %1 ELSE '' END"_qs.arg(expr);
}

QString LedgerFigure(const QString& expr) {
    return u"ROUND(CAST(COALESCE(%1, 0) AS NUMERIC), 4)"_qs.arg(expr);
}

QString LedgerSum(const QString& expr) {
    // Lines are rounded before summing, so two lines of 0.00004 sum to 0, not to the 0.0001 that
    // rounding the raw sum gives.
    return LedgerFigure(u"SUM("_qs + LedgerFigure(expr) + u')');
}

QString StockLedgerFiguresSql(const QString& movementsSelect, bool receipts, bool issues, int sign,
                              const QStringList& moreSums) {
    const QString factor = sign < 0 ? u"-1"_qs : u"1"_qs;
    auto figure = [&](const QString& column) { return factor + u" * "_qs + LedgerSum(u"p."_qs + column); };
    auto key = [](const QString& column) { return LedgerKeyText(u"p."_qs + column); };
    QStringList keys, columns;
    for (const QString& column : kKeyColumns) columns << key(column) + u" AS "_qs + column;
    // SELECT and GROUP BY use the same key expressions, so each output row is one normalised key.
    for (const QString& column : kGroupingOrder) keys << key(column);
    if (receipts) columns << figure(u"RSL"_qs) + u" AS LRSL"_qs << figure(u"RJE"_qs) + u" AS LRJE"_qs;
    if (issues) columns << figure(u"ISL"_qs) + u" AS LCSL"_qs;
    // These extra columns are summed as they are, without LedgerFigure.
    for (const QString& column : moreSums) columns << u"SUM(p.%1) AS %1"_qs.arg(column);
    return u"SELECT "_qs + columns.join(u", "_qs) + u" FROM ("_qs + movementsSelect +
           u") p WHERE 1 = 1 GROUP BY "_qs + keys.join(u", "_qs);
}

QString StockLedgerUpsertSql(const QString& movementsSelect, bool receipts, bool issues, int sign) {
    QStringList sets;
    for (const QString& column : figureColumns(receipts, issues))
        sets << column + u" = "_qs + LedgerFigure(u"COALESCE(Kc_Kczz.%1, 0) + excluded.%1"_qs.arg(column));
    return u"INSERT INTO Kc_Kczz (%1, %2) %3 ORDER BY %1 ON CONFLICT (QJ, %1) DO UPDATE SET %4"_qs.arg(
        StockLedgerKeyColumns(), figureColumns(receipts, issues).join(u", "_qs),
        StockLedgerFiguresSql(movementsSelect, receipts, issues, sign), sets.join(u", "_qs));
}

int PostToStockLedger(Database& db, LedgerMovement movement, int sign, const QString& linesSelect,
                      const QVariantList& params) {
    const bool receipt = movement == LedgerMovement::Receipt;
    const QString figures =
        receipt ? u"l.SL AS RSL, l.JE AS RJE, 0 AS ISL"_qs : u"0 AS RSL, 0 AS RJE, l.SL AS ISL"_qs;
    const QString movements = u"SELECT l.HWMC, l.SPBH, l.SPGG, l.SPYS, l.SPPC, l.ZYDH, "_qs + figures +
                              u" FROM ("_qs + linesSelect + u") l"_qs;
    return db.exec(StockLedgerUpsertSql(movements, receipt, !receipt, sign), params);
}

}  // namespace jinlv
