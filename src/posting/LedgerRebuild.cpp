#include "posting/LedgerRebuild.h"

#include <QStringList>

#include "posting/ClosingPeriod.h"
#include "posting/LedgerRebuildSources.h"
#include "posting/StockLedgerPosting.h"
#include "store/BulkWorkMemory.h"
#include "store/Database.h"

namespace jinlv {

namespace {

// The source's approved documents of the open period joined with their lines: FROM ... WHERE ..., with two
// bound values, the period's first and last day.
QString documentLines(const RebuildSource& s) {
    return u"FROM %1 h JOIN %2 m ON m.%3 = h.%3 WHERE %4 AND h.%5 BETWEEN ? AND ?"_qs.arg(
        s.header, s.lines, s.number, s.selection, s.date);
}

// The numbers of the source's approved documents of the open period, with the same two bound values.
QString selectedDocuments(const RebuildSource& s, const QString& condition = {}) {
    return u"SELECT h.%1 FROM %2 h WHERE %3%4 AND h.%5 BETWEEN ? AND ?"_qs.arg(
        s.number, s.header, s.selection, condition.isEmpty() ? QString() : u" AND "_qs + condition, s.date);
}

}  // namespace

QString LedgerRebuild::binaryOrder(const QString& expr) const {
    // Line groups are numbered by the code's characters, the same on both engines.
    return db_.engine() == Engine::Postgres ? expr + u" COLLATE \"C\""_qs : expr;
}

Outcome LedgerRebuild::run() {
    const BulkWorkMemory memory(db_);
    try {
        db_.transaction([&] {
            const ClosingPeriod period = ClosingPeriod::lockOpen(db_);
            clearOpenPeriod(period.start, period.end);
            report(10);
            const auto& sources = RebuildSources();
            for (const RebuildSource& s : sources) renumberLineGroups(s, period.start, period.end);
            report(20);
            for (int i = 0; i < sources.size(); ++i) {
                writeMovementJournal(sources[i], period.start, period.end);
                writeVoucher(sources[i], period.start, period.end);
                report(20 + 60 * (i + 1) / int(sources.size()));
            }
            postStockLedger(period.start, period.end);
            report(90);
            postStockByGoods();
            report(100);
        });
        return Outcome::done();
    } catch (const DbError& e) {
        return Outcome::refused(u"数据修正没有完成，数据保持原样：\n"_qs + e.fullText(), NoticeIcon::Warning);
    }
}

void LedgerRebuild::clearOpenPeriod(const QDate& start, const QDate& end) {
    // The open rows of Kc_Kczz are cleared where they are posted (postStockLedger).
    db_.exec(
        u"UPDATE Kc_Sljezz SET LRSL = 0, LRDJ = 0, LRJE = 0, LCSL = 0, LCDJ = 0, LCJE = 0, JYSL = 0, "
        "JYDJ = 0, JYJE = 0, JHDJ = 0, JCSL = 0, JRSL = 0, FPSL = 0 WHERE QJ = 0"_qs);
    db_.exec(u"DELETE FROM Kc_KcPzd WHERE RQ BETWEEN ? AND ?"_qs, {start, end});
    // The open period's rows are most of the journal: deleted in the order they are stored (the table read
    // through, "+QJ" keeps the engine off the index on QJ and SPBH, which would visit them out of order).
    db_.exec(u"DELETE FROM Kc_Kcmx WHERE +QJ = 0"_qs);
}

void LedgerRebuild::renumberLineGroups(const RebuildSource& s, const QDate& start, const QDate& end) {
    // A group is the lines of one stored group and style; the groups of a document are numbered 1, 2, ... in
    // the order of stored group and style. A document whose stored groups are 1, 2, ... already, each of one
    // style, keeps its numbers; that is seen from the lines in the order of their index, so only the other
    // documents are sorted, and only the lines whose number changes are written.
    const QString condition = s.renumbered == u"TRUE"_qs ? QString() : s.renumbered;
    const QString unnumbered =
        u"SELECT KCDH FROM (SELECT m.%2 AS KCDH, m.FLH AS F, CASE WHEN MIN(COALESCE(m.SPBH, '')) = "
        "MAX(COALESCE(m.SPBH, '')) THEN 0 ELSE 1 END AS MIXED FROM %1 m WHERE m.%2 IN (%3) "
        "GROUP BY m.%2, m.FLH) d GROUP BY KCDH "
        "HAVING MAX(MIXED) = 1 OR MIN(COALESCE(F, 0)) <> 1 OR MAX(F) <> COUNT(*)"_qs.arg(
            s.lines, s.number, selectedDocuments(s, condition));
    const QString group = u"COALESCE(m.FLH, 0), COALESCE(m.SPBH, '')"_qs;
    db_.exec(
        u"UPDATE %1 SET FLH = r.N FROM (SELECT * FROM (SELECT m.%2 AS KCDH, COALESCE(m.FLH, 0) AS F, "
        "COALESCE(m.SPBH, '') AS S, "
        "ROW_NUMBER() OVER (PARTITION BY m.%2 ORDER BY COALESCE(m.FLH, 0), %3) AS N "
        "FROM %1 m WHERE m.%2 IN (%4) GROUP BY m.%2, %5) g WHERE N <> F) r "
        "WHERE %1.%2 = r.KCDH AND COALESCE(%1.FLH, 0) = r.F AND COALESCE(%1.SPBH, '') = r.S"_qs.arg(
            s.lines, s.number, binaryOrder(u"COALESCE(m.SPBH, '')"_qs), unnumbered, group),
        {start, end});
}

void LedgerRebuild::writeMovementJournal(const RebuildSource& s, const QDate& start, const QDate& end) {
    // One row per document and line group, in the order of documents and groups; the groups are numbered
    // already, and a transfer that is not renumbered keeps its stored groups. The first line of a group is
    // the one of the lowest size slot; the values every line of a grid row shares (price, tax rate, colour,
    // ...) are taken as the smallest, which is that one value. Transfers carry no group number and none of
    // the trade columns, and take their warehouse from the header. Key texts take the ledgers' form and the
    // quantity and amount are summed by the ledgers' rule, so the journal adds up to the ledgers.
    const bool t = s.transfer;
    struct Column {
        QString name, aggregate, type;
        bool trade;  // a Null of `type` on a transfer's row
    };
    const QList<Column> columns = {
        {u"SPBH"_qs, u"MIN(m.SPBH)"_qs, {}, false},
        {u"SL"_qs, LedgerSum(u"m.SL"_qs), {}, false},
        {u"BZFS"_qs, u"MIN(m.BZFS)"_qs, u"TEXT"_qs, true},
        {u"JS"_qs, u"MIN(m.JS)"_qs, u"INTEGER"_qs, true},
        {u"SJSL"_qs, u"MIN(m.SJSL)"_qs, u"DOUBLE PRECISION"_qs, true},
        {u"DJ"_qs, u"MIN(m.DJ)"_qs, {}, false},
        {u"SAV"_qs, u"MIN(m.SAV)"_qs, u"DOUBLE PRECISION"_qs, true},
        {u"HSDJ"_qs, u"MIN(m.HSDJ)"_qs, u"NUMERIC"_qs, true},
        {u"ZK"_qs, u"MIN(m.ZK)"_qs, u"DOUBLE PRECISION"_qs, true},
        {u"JE"_qs, LedgerSum(u"m.JE"_qs), {}, false},
        {u"SE"_qs, u"SUM(m.SE)"_qs, u"DOUBLE PRECISION"_qs, true},
        {u"JSHJ"_qs, u"SUM(m.JSHJ)"_qs, u"DOUBLE PRECISION"_qs, true},
        {u"ZRJE"_qs, u"MIN(m.ZRJE)"_qs, u"NUMERIC"_qs, true},
        {u"HWMC"_qs, u"MIN(%1)"_qs.arg(LedgerKeyText(s.warehouse)), {}, false},
        {u"SPGG"_qs,
         LedgerKeyText(u"SUBSTR(MIN(CAST(100 + COALESCE(m.JS, 0) AS TEXT) || COALESCE(m.SPGG, '')), 4)"_qs),
         u"TEXT"_qs, true},
        {u"SPYS"_qs, LedgerKeyText(u"MIN(m.SPYS)"_qs), {}, false},
        {u"SPPC"_qs, LedgerKeyText(u"MIN(m.SPPC)"_qs), {}, false},
        {u"ZYDH"_qs, LedgerKeyText(u"MIN(m.ZYDH)"_qs), u"TEXT"_qs, true},
    };
    QStringList names, inner, values;
    for (const Column& c : columns) {
        names << c.name;
        if (t && c.trade) {
            values << u"CAST(NULL AS %1)"_qs.arg(c.type);
        } else if (t && c.name == u"HWMC"_qs) {
            values << LedgerKeyText(s.warehouse);
        } else {
            inner << c.aggregate + u" AS "_qs + c.name;
            values << u"g."_qs + c.name;
        }
    }
    const QString cost = t ? u"CAST(NULL AS DOUBLE PRECISION)"_qs : u"0"_qs;
    values << cost << cost;
    // Renumbered documents carry a number on every line now, so their groups follow the lines' index on
    // document and group.
    const QString storedGroup = s.renumbered == u"TRUE"_qs ? u"m.FLH"_qs : u"COALESCE(m.FLH, 0)"_qs;
    db_.exec(
        u"INSERT INTO Kc_Kcmx (RQ, SYH, ZY, DJXZ, KCDH, FLH, %1, CBDJ, CBJE) "
        "SELECT h.%2, '%3', %4, '%5', g.KCDH, %6, %7 "
        "FROM (SELECT m.%8 AS KCDH, %9 AS F, %10 FROM %11 m WHERE m.%8 IN (%12) GROUP BY m.%8, %9) g "
        "JOIN %13 h ON h.%8 = g.KCDH %14 ORDER BY %15, g.F"_qs
            .arg(names.join(u", "_qs), s.date, s.marker, s.summary, s.movementKind,
                 t ? u"CAST(NULL AS INTEGER)"_qs : u"g.F"_qs, values.join(u", "_qs), s.number, storedGroup)
            .arg(inner.join(u", "_qs), s.lines, selectedDocuments(s), s.header, s.partnerJoin,
                 binaryOrder(u"g.KCDH"_qs)),
        {start, end});
}

void LedgerRebuild::writeVoucher(const RebuildSource& s, const QDate& start, const QDate& end) {
    if (s.voucher == RebuildSource::Voucher::StockHeader) {
        db_.exec(
            u"INSERT INTO Kc_KcPzd (KCDH, HWMC, RQ, DJZT, DJLB, DJLX, ZY, GZBH, JBR, BMMC, JE, CZRY, SHRY, "
            u"BZ) "
            "SELECT KCDH, HWMC, RQ, DJZT, DJLB, DJLX, ZY, GZBH, JBR, BMMC, JE, CZRY, SHRY, BZ "
            "FROM %1 h WHERE %2 AND h.RQ BETWEEN ? AND ?"_qs.arg(s.header, s.selection),
            {start, end});
    } else if (s.voucher == RebuildSource::Voucher::Trade) {
        db_.exec(
            u"INSERT INTO Kc_KcPzd (KCDH, HWMC, RQ, DJZT, DJLB, DJLX, ZY, GZBH, JBR, BMMC, JE, CZRY, SHRY) "
            "SELECT h.%1, h.HWMC, h.%2, 1, ?, ?, %3, h.GZBH, %4, h.BMMC, 0, h.CZRY, h.SHRY "
            "FROM %5 h %6 WHERE %7 AND h.%2 BETWEEN ? AND ?"_qs.arg(s.number, s.date, s.summary, s.handler,
                                                                    s.header, s.partnerJoin, s.selection),
            {s.voucherClass, s.voucherKind, start, end});
    }
}

void LedgerRebuild::postStockLedger(const QDate& start, const QDate& end) {
    // The lines of every source are summed by approval's own rule (key, rounding): receipts give quantity
    // and line amount, issues the quantity. The open rows then hold exactly those figures, as if cleared and
    // posted: a row no line posts to has its movements cleared, a posted row takes the sums, a missing one is
    // added. Rows that already hold their figures are not written. The same pass sums, per key, what the
    // per-goods ledger takes (GRSL, GRJE, GCSL; GN counts its lines), so that it is summed from these rows.
    QStringList parts;
    QVariantList params;
    for (const RebuildSource& s : RebuildSources()) {
        const bool receipt = s.movement == LedgerMovement::Receipt;
        const QString figures =
            receipt ? u"m.SL AS RSL, m.JE AS RJE, 0 AS ISL"_qs : u"0 AS RSL, 0 AS RJE, m.SL AS ISL"_qs;
        QString byGoods = u"0 AS GRSL, 0 AS GRJE, 0 AS GCSL, 0 AS GN"_qs;
        if (s.postsStockByGoods()) {
            // Rounded line by line as the ledger figures are.
            const QString quantity = LedgerFigure(u"m.SL"_qs);
            const QString amount = s.stockAmount.isEmpty() ? u"0"_qs : LedgerFigure(s.stockAmount);
            byGoods = receipt ? u"%1 AS GRSL, %2 AS GRJE, 0 AS GCSL, 1 AS GN"_qs.arg(quantity, amount)
                              : u"0 AS GRSL, 0 AS GRJE, %1 AS GCSL, 1 AS GN"_qs.arg(quantity);
        }
        parts << u"SELECT %1 AS HWMC, m.SPBH, m.SPGG, m.SPYS, m.SPPC, m.ZYDH, %2, %3 %4"_qs.arg(
            s.warehouse, figures, byGoods, documentLines(s));
        params << start << end;
    }
    const QString keys = StockLedgerKeyColumns();
    db_.exec(
        u"CREATE TEMP TABLE IF NOT EXISTS jinlv_rebuild_stock (HWMC TEXT NOT NULL, SPBH TEXT NOT NULL, "
        "SPGG TEXT NOT NULL, SPYS TEXT NOT NULL, SPPC TEXT NOT NULL, ZYDH TEXT NOT NULL, "
        "LRSL DOUBLE PRECISION, LRJE NUMERIC(19,4), LCSL DOUBLE PRECISION, GRSL DOUBLE PRECISION, "
        "GRJE DOUBLE PRECISION, GCSL DOUBLE PRECISION, GN INTEGER, PRIMARY KEY (%1))"_qs.arg(keys));
    db_.exec(u"DELETE FROM jinlv_rebuild_stock"_qs);
    db_.exec(u"INSERT INTO jinlv_rebuild_stock (%1, LRSL, LRJE, LCSL, GRSL, GRJE, GCSL, GN) "_qs.arg(keys) +
                 StockLedgerFiguresSql(parts.join(u" UNION ALL "_qs), true, true, 1,
                                       {u"GRSL"_qs, u"GRJE"_qs, u"GCSL"_qs, u"GN"_qs}),
             params);
    const QString moved =
        u"LRSL IS DISTINCT FROM 0 OR LRJE IS DISTINCT FROM 0 OR LCSL IS DISTINCT FROM 0 OR "
        "LCJE IS DISTINCT FROM 0 OR FPSL IS DISTINCT FROM 0"_qs;
    db_.exec(
        u"UPDATE Kc_Kczz SET LRSL = 0, LRJE = 0, LCSL = 0, LCJE = 0, FPSL = 0 WHERE QJ = 0 AND (%1) AND "
        "NOT EXISTS (SELECT 1 FROM jinlv_rebuild_stock t WHERE t.HWMC = Kc_Kczz.HWMC AND t.SPBH = "
        "Kc_Kczz.SPBH "
        "AND t.SPGG = Kc_Kczz.SPGG AND t.SPYS = Kc_Kczz.SPYS AND t.SPPC = Kc_Kczz.SPPC "
        "AND t.ZYDH = Kc_Kczz.ZYDH)"_qs.arg(moved));
    db_.exec(
        u"INSERT INTO Kc_Kczz (%1, LRSL, LRJE, LCSL) SELECT %1, LRSL, LRJE, LCSL FROM jinlv_rebuild_stock "
        "WHERE 1 = 1 ORDER BY %1 ON CONFLICT (QJ, %1) DO UPDATE SET LRSL = excluded.LRSL, "
        "LRJE = excluded.LRJE, LCSL = excluded.LCSL, LCJE = 0, FPSL = 0 "
        "WHERE Kc_Kczz.LRSL IS DISTINCT FROM excluded.LRSL OR Kc_Kczz.LRJE IS DISTINCT FROM excluded.LRJE "
        "OR Kc_Kczz.LCSL IS DISTINCT FROM excluded.LCSL OR Kc_Kczz.LCJE IS DISTINCT FROM 0 "
        "OR Kc_Kczz.FPSL IS DISTINCT FROM 0"_qs.arg(keys));
}

void LedgerRebuild::postStockByGoods() {
    // Per goods, from the sums per key of the lines that touch this ledger: receipts add quantity and the
    // source's amount, issues the quantity. Goods only transfers move get no row.
    db_.exec(
        u"INSERT INTO Kc_Sljezz (QJ, SPBH, LRSL, LRJE, LCSL) SELECT 0, SPBH, %1, %2, %3 "
        "FROM jinlv_rebuild_stock WHERE 1 = 1 GROUP BY SPBH HAVING SUM(GN) > 0 "
        "ON CONFLICT (QJ, SPBH) DO UPDATE SET LRSL = Kc_Sljezz.LRSL + excluded.LRSL, "
        "LRJE = Kc_Sljezz.LRJE + excluded.LRJE, LCSL = Kc_Sljezz.LCSL + excluded.LCSL"_qs.arg(
            LedgerFigure(u"SUM(GRSL)"_qs), LedgerFigure(u"SUM(GRJE)"_qs), LedgerFigure(u"SUM(GCSL)"_qs)));
    db_.exec(u"DELETE FROM jinlv_rebuild_stock"_qs);
}

}  // namespace jinlv
