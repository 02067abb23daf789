#include "posting/LedgerRebuild.h"

#include <functional>

#include "posting/ClosingPeriod.h"
#include "posting/LedgerRebuildSources.h"
#include "posting/StockLedgerPosting.h"
#include "store/Database.h"

namespace jinlv {

namespace {

// The work table of one rebuild: one row per selected document and line group, where a line group is the
// lines of one stored group and style (transfers that are not renumbered: of one stored group). It carries
// the group's new number, its sums and its first line's values. Lives on the connection, empty between runs.
const QString kCreateWork =
    u"CREATE TEMP TABLE IF NOT EXISTS jinlv_rebuild_groups (STEP INTEGER, KCDH TEXT, RQ DATE, F INTEGER, S "
    u"TEXT, "
    "RENUMBER INTEGER, NEWFLH INTEGER, SL DOUBLE PRECISION, SLJE DOUBLE PRECISION, JE DOUBLE PRECISION, "
    "SE DOUBLE PRECISION, JSHJ DOUBLE PRECISION, SPBH TEXT, BZFS TEXT, JS INTEGER, SJSL DOUBLE PRECISION, "
    "DJ NUMERIC(19,4), SAV DOUBLE PRECISION, HSDJ NUMERIC(19,4), ZK DOUBLE PRECISION, ZRJE NUMERIC(19,4), "
    "HWMC TEXT, SPGG TEXT, SPYS TEXT, SPPC TEXT, ZYDH TEXT, ZY TEXT)"_qs;

// Quantities are kept to four decimals, amounts are currency (four decimals).
QString rounded(const QString& expr) {
    return u"ROUND(CAST(%1 AS NUMERIC), 4)"_qs.arg(expr);
}

QString stepsWhere(const std::function<bool(const RebuildSource&)>& test) {
    QStringList steps;
    const auto& sources = RebuildSources();
    for (int i = 0; i < sources.size(); ++i)
        if (test(sources[i])) steps << QString::number(i);
    return steps.isEmpty() ? u"(-1)"_qs : u"("_qs + steps.join(u", "_qs) + u")"_qs;
}

// CASE STEP WHEN 0 THEN '进货' ... of one text per step.
QString perStep(const std::function<QString(const RebuildSource&)>& text) {
    QString sql = u"CASE STEP"_qs;
    const auto& sources = RebuildSources();
    for (int i = 0; i < sources.size(); ++i) sql += u" WHEN %1 THEN '%2'"_qs.arg(i).arg(text(sources[i]));
    return sql + u" END"_qs;
}

QString keyText(const QString& expr) {
    return u"COALESCE(%1, '')"_qs.arg(expr);
}

}  // namespace

QString LedgerRebuild::binaryOrder(const QString& expr) const {
    // Line groups are numbered by the code's characters, the same on both engines.
    return db_.engine() == Engine::Postgres ? expr + u" COLLATE \"C\""_qs : expr;
}

Outcome LedgerRebuild::run() {
    try {
        db_.transaction([&] {
            const ClosingPeriod period = ClosingPeriod::lockOpen(db_);
            db_.exec(kCreateWork);
            db_.exec(u"DELETE FROM jinlv_rebuild_groups"_qs);
            clearOpenPeriod(period.start, period.end);
            report(10);
            const auto& sources = RebuildSources();
            for (int i = 0; i < sources.size(); ++i) {
                gather(i, sources[i], period.start, period.end);
                report(10 + 5 * (i + 1));
            }
            renumberLineGroups();
            report(60);
            postStockLedger(period.start, period.end);
            report(75);
            postStockByGoods();
            report(80);
            writeMovementJournal();
            report(90);
            writeVouchers(period.start, period.end);
            db_.exec(u"DELETE FROM jinlv_rebuild_groups"_qs);
            report(100);
        });
        return Outcome::done();
    } catch (const DbError& e) {
        return Outcome::refused(u"数据修正没有完成，数据保持原样：\n"_qs + e.fullText(), NoticeIcon::Warning);
    }
}

void LedgerRebuild::clearOpenPeriod(const QDate& start, const QDate& end) {
    db_.exec(u"UPDATE Kc_Kczz SET LRSL = 0, LRJE = 0, LCSL = 0, LCJE = 0, FPSL = 0 WHERE QJ = 0"_qs);
    db_.exec(
        u"UPDATE Kc_Sljezz SET LRSL = 0, LRDJ = 0, LRJE = 0, LCSL = 0, LCDJ = 0, LCJE = 0, JYSL = 0, "
        "JYDJ = 0, JYJE = 0, JHDJ = 0, JCSL = 0, JRSL = 0, FPSL = 0 WHERE QJ = 0"_qs);
    db_.exec(u"DELETE FROM Kc_KcPzd WHERE RQ BETWEEN ? AND ?"_qs, {start, end});
    db_.exec(u"DELETE FROM Kc_Kcmx WHERE QJ = 0"_qs);
}

void LedgerRebuild::gather(int step, const RebuildSource& s, const QDate& start, const QDate& end) {
    // A group is the lines of one stored group and style; renumbered, the groups of a document are numbered
    // 1, 2, ... in the order of stored group and style. A transfer that is not renumbered keeps its stored
    // groups. The first line of a group is the one of the lowest size slot; the values every line of a grid
    // row shares (price, tax rate, colour, ...) are taken as the smallest, which is that one value.
    const bool all = s.renumbered == u"TRUE"_qs;
    const QString renumber = all ? u"1"_qs : u"MIN(CASE WHEN %1 THEN 1 ELSE 0 END)"_qs.arg(s.renumbered);
    const QString style =
        all ? keyText(u"m.SPBH"_qs)
            : u"CASE WHEN %1 THEN %2 ELSE '' END"_qs.arg(s.renumbered, keyText(u"m.SPBH"_qs));
    // A Null of the column's type: an untyped Null in a derived table would be text on PostgreSQL.
    auto line = [&](const QString& expr, const QString& type = u"DOUBLE PRECISION"_qs) {
        return s.transfer ? u"CAST(NULL AS %1)"_qs.arg(type) : expr;
    };
    const QString sql =
        u"INSERT INTO jinlv_rebuild_groups (STEP, KCDH, RQ, F, S, RENUMBER, SL, SLJE, JE, SE, JSHJ, SPBH, "
        u"BZFS, JS, "
        "SJSL, DJ, SAV, HSDJ, ZK, ZRJE, HWMC, SPGG, SPYS, SPPC, ZYDH, ZY, NEWFLH) "
        "SELECT %1, g.*, CASE WHEN RENUMBER = 1 THEN ROW_NUMBER() OVER (PARTITION BY KCDH ORDER BY F, %2) "
        "ELSE F END "
        "FROM (SELECT h.%3 AS KCDH, MIN(h.%4) AS RQ, COALESCE(m.FLH, 0) AS F, %5 AS S, %6 AS RENUMBER, "
        "SUM(COALESCE(m.SL, 0)), %7, SUM(COALESCE(m.JE, 0)), %8, %9, MIN(m.SPBH), %10, %11, %12, MIN(m.DJ), "
        "%13, "
        "%14, %15, %16, MIN(%17), %18, MIN(m.SPYS), MIN(m.SPPC), %19, MIN(%20) "
        "FROM %21 h JOIN %22 m ON m.%3 = h.%3 %23 WHERE %24 AND h.%4 BETWEEN ? AND ? "
        "GROUP BY h.%3, COALESCE(m.FLH, 0), %5) g"_qs
            .arg(QString::number(step), binaryOrder(u"S"_qs), s.number, s.date, style, renumber,
                 s.stockAmount.isEmpty() ? u"0"_qs : u"SUM(COALESCE(%1, 0))"_qs.arg(s.stockAmount),
                 line(u"SUM(m.SE)"_qs), line(u"SUM(m.JSHJ)"_qs))
            .arg(line(u"MIN(m.BZFS)"_qs, u"TEXT"_qs), line(u"MIN(m.JS)"_qs, u"INTEGER"_qs),
                 line(u"MIN(m.SJSL)"_qs), line(u"MIN(m.SAV)"_qs), line(u"MIN(m.HSDJ)"_qs, u"NUMERIC"_qs),
                 line(u"MIN(m.ZK)"_qs), line(u"MIN(m.ZRJE)"_qs, u"NUMERIC"_qs), keyText(s.warehouse),
                 line(u"SUBSTR(MIN(CAST(100 + COALESCE(m.JS, 0) AS TEXT) || COALESCE(m.SPGG, '')), 4)"_qs,
                      u"TEXT"_qs))
            .arg(line(u"MIN(m.ZYDH)"_qs, u"TEXT"_qs), s.summary, s.header, s.lines, s.partnerJoin,
                 s.selection);
    db_.exec(sql, {start, end});
}

void LedgerRebuild::renumberLineGroups() {
    // Only the groups whose number changes are written back.
    QStringList tables;
    for (const RebuildSource& s : RebuildSources())
        if (!tables.contains(s.lines)) tables << s.lines;
    for (const QString& table : tables) {
        QString number;
        const QString steps = stepsWhere([&](const RebuildSource& s) {
            if (s.lines == table) number = s.number;
            return s.lines == table;
        });
        db_.exec(
            u"UPDATE %1 SET FLH = r.NEWFLH FROM (SELECT DISTINCT KCDH, F, S, NEWFLH FROM "
            u"jinlv_rebuild_groups "
            "WHERE STEP IN %2 AND RENUMBER = 1 AND NEWFLH <> F) r "
            "WHERE %1.%3 = r.KCDH AND COALESCE(%1.FLH, 0) = r.F AND COALESCE(%1.SPBH, '') = r.S"_qs.arg(
                table, steps, number));
    }
}

void LedgerRebuild::postStockLedger(const QDate& start, const QDate& end) {
    // The lines of every step are posted as approval posts them: receipts add quantity and line amount,
    // issues the quantity, one upsert per movement over all steps at once.
    for (const LedgerMovement movement : {LedgerMovement::Receipt, LedgerMovement::Issue}) {
        QStringList parts;
        QVariantList params;
        for (const RebuildSource& s : RebuildSources()) {
            if (s.movement != movement) continue;
            parts << u"SELECT %1 AS HWMC, m.SPBH, m.SPGG, m.SPYS, m.SPPC, m.ZYDH, m.SL, m.JE FROM %2 h "
                     "JOIN %3 m ON m.%4 = h.%4 WHERE %5 AND h.%6 BETWEEN ? AND ?"_qs.arg(
                         s.warehouse, s.header, s.lines, s.number, s.selection, s.date);
            params << start << end;
        }
        PostToStockLedger(db_, movement, 1, parts.join(u" UNION ALL "_qs), params);
    }
}

void LedgerRebuild::postStockByGoods() {
    const QString receipts =
        stepsWhere([](const RebuildSource& s) { return s.movement == LedgerMovement::Receipt; });
    const QString steps = stepsWhere([](const RebuildSource& s) { return s.postsStockByGoods(); });
    db_.exec(
        u"INSERT INTO Kc_Sljezz (QJ, SPBH, LRSL, LRJE, LCSL) "
        "SELECT 0, S, %1, %2, %3 FROM jinlv_rebuild_groups WHERE STEP IN %4 GROUP BY S "
        "ON CONFLICT (QJ, SPBH) DO UPDATE SET LRSL = Kc_Sljezz.LRSL + excluded.LRSL, "
        "LRJE = Kc_Sljezz.LRJE + excluded.LRJE, LCSL = Kc_Sljezz.LCSL + excluded.LCSL"_qs.arg(
            rounded(u"SUM(CASE WHEN STEP IN %1 THEN SL ELSE 0 END)"_qs.arg(receipts)),
            rounded(u"SUM(CASE WHEN STEP IN %1 THEN SLJE ELSE 0 END)"_qs.arg(receipts)),
            rounded(u"SUM(CASE WHEN STEP IN %1 THEN 0 ELSE SL END)"_qs.arg(receipts)), steps));
}

void LedgerRebuild::writeMovementJournal() {
    // One row per document and line group, in the order of the steps, documents and groups. Transfers carry
    // no group number.
    const QString transfers = stepsWhere([](const RebuildSource& s) { return s.transfer; });
    db_.exec(
        u"INSERT INTO Kc_Kcmx (RQ, SYH, ZY, DJXZ, KCDH, FLH, SPBH, SL, BZFS, JS, SJSL, DJ, SAV, HSDJ, ZK, "
        u"JE, "
        "SE, JSHJ, ZRJE, HWMC, SPGG, SPYS, SPPC, ZYDH, CBDJ, CBJE) "
        "SELECT RQ, %1, ZY, %2, KCDH, CASE WHEN STEP IN %3 THEN NULL ELSE NEWFLH END, SPBH, %4, BZFS, JS, "
        "SJSL, "
        "DJ, SAV, HSDJ, ZK, JE, SE, JSHJ, ZRJE, HWMC, SPGG, SPYS, SPPC, ZYDH, "
        "CASE WHEN STEP IN %3 THEN NULL ELSE 0 END, CASE WHEN STEP IN %3 THEN NULL ELSE 0 END "
        "FROM jinlv_rebuild_groups ORDER BY STEP, %5, NEWFLH"_qs.arg(
            perStep([](const RebuildSource& s) { return s.marker; }),
            perStep([](const RebuildSource& s) { return s.movementKind; }), transfers, rounded(u"SL"_qs),
            binaryOrder(u"KCDH"_qs)));
}

void LedgerRebuild::writeVouchers(const QDate& start, const QDate& end) {
    for (const RebuildSource& s : RebuildSources()) {
        if (s.voucher == RebuildSource::Voucher::StockHeader) {
            db_.exec(
                u"INSERT INTO Kc_KcPzd (KCDH, HWMC, RQ, DJZT, DJLB, DJLX, ZY, GZBH, JBR, BMMC, JE, CZRY, "
                u"SHRY, BZ) "
                "SELECT KCDH, HWMC, RQ, DJZT, DJLB, DJLX, ZY, GZBH, JBR, BMMC, JE, CZRY, SHRY, BZ "
                "FROM %1 h WHERE %2 AND h.RQ BETWEEN ? AND ?"_qs.arg(s.header, s.selection),
                {start, end});
        } else if (s.voucher == RebuildSource::Voucher::Trade) {
            db_.exec(
                u"INSERT INTO Kc_KcPzd (KCDH, HWMC, RQ, DJZT, DJLB, DJLX, ZY, GZBH, JBR, BMMC, JE, CZRY, "
                u"SHRY) "
                "SELECT h.%1, h.HWMC, h.%2, 1, ?, ?, %3, h.GZBH, %4, h.BMMC, 0, h.CZRY, h.SHRY "
                "FROM %5 h %6 WHERE %7 AND h.%2 BETWEEN ? AND ?"_qs.arg(
                    s.number, s.date, s.summary, s.handler, s.header, s.partnerJoin, s.selection),
                {s.voucherClass, s.voucherKind, start, end});
        }
    }
}

}  // namespace jinlv
