// Approving a sales document, beside the plain SQL that does the same ledger upserts, status and voucher
// writes in one transaction.
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "posting/ApprovalService.h"
#include "posting/DocumentPosting.h"
#include "store/Database.h"
#include "store/DeliveredDatabase.h"

namespace {

using namespace jinlv;

// A delivered database (SQLite, WAL) with 20,000 open-period ledger rows and two unapproved sales documents
// of 100 and 5,000 lines, each line its own goods, size and colour.
Database& shopDb() {
    // Both statics are built on the first call and shared by every benchmark in the process. The
    // directory is constructed first, so it is destroyed after the database.
    static QTemporaryDir dir;
    static std::unique_ptr<Database> db = [] {
        auto d = Database::open(u"sqlite:"_qs + dir.path() + u"/LanxDb.db"_qs, Database::OpenMode::Create);
        CreateDeliveredDatabase(*d);
        d->transaction([&] {
            // The i-th ledger row gets goods G(i/10), size S(i%5) and colour C((i/5)%2); for
            // example, i = 17 gives G1, S2 and C1. Within one goods, the ten values of i % 10 give
            // ten different size and colour pairs.
            d->exec(
                u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19999) "
                u"INSERT INTO Kc_Kczz (HWMC, SPBH, SPGG, SPYS, QCSL) "
                u"SELECT '门店', 'G' || (i / 10), 'S' || (i % 5), 'C' || ((i / 5) % 2), 10 FROM n"_qs);
            // Each pair gives a document number and its line count.
            for (const auto& [number, lines] : {std::pair{u"XS100"_qs, 100}, std::pair{u"XS5000"_qs, 5000}}) {
                d->exec(
                    u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ, HWMC, JSHJ) "
                    u"VALUES (?, 0, 0, '001', '2026-12-10', '门店', 1000)"_qs,
                    {number});
                d->exec(
                    u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                    u"INSERT INTO Xs_xsdmx (XSDH, FLH, JS, SPBH, SPGG, SPYS, HWMC, SL, SJSL, DJ, JE, HSDJ, "
                    u"SAV, ZK) "
                    u"SELECT ?, i / 10 + 1, i % 10 + 1, 'G' || (i / 10), 'S' || (i % 5), 'C' || ((i / 5) % "
                    u"2), "
                    u"'门店', 1, 1, 10, 10, 11.7, 17, 100 FROM n"_qs,
                    {lines - 1, number});
            }
        });
        return d;
    }();
    return *db;
}

// Only approve is timed. The unapprove runs outside the timing and returns the document to its
// unapproved state, so every iteration approves the same document again. The result of unapprove
// is ignored.
void approveBench(benchmark::State& state, const QString& number) {
    Database& db = shopDb();
    ApprovalService service(db);
    for (auto _ : state) {
        if (!service.approve(DocumentKind::Sale, number, u"System"_qs)) state.SkipWithError("refused");
        state.PauseTiming();
        (void)service.unapprove(DocumentKind::Sale, number, u"System"_qs);
        state.ResumeTiming();
    }
}

void BM_Approve100Lines(benchmark::State& state) {
    approveBench(state, u"XS100"_qs);
}
BENCHMARK(BM_Approve100Lines)->Unit(benchmark::kMillisecond);

void BM_Approve5000Lines(benchmark::State& state) {
    approveBench(state, u"XS5000"_qs);
}
BENCHMARK(BM_Approve5000Lines)->Unit(benchmark::kMillisecond);

// The same writes as plain SQL: the lines read, one prepared upsert per line, the status, the warehouse copy,
// the voucher and the remembered prices, in one transaction.
void BM_Approve100Lines_PlainSql(benchmark::State& state) {
    Database& db = shopDb();
    QSqlDatabase& c = db.connection();
    const QString number = u"XS100"_qs;
    for (auto _ : state) {
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the transaction's writes do not
        // have to acquire it partway through.
        QSqlQuery(u"BEGIN IMMEDIATE"_qs, c);
        QSqlQuery lines(c);
        lines.setForwardOnly(true);
        lines.prepare(
            u"SELECT h.HWMC, l.SPBH, l.SPGG, l.SPYS, l.SPPC, l.ZYDH, l.SL FROM Xs_xsd h "
            u"JOIN Xs_xsdmx l ON h.XSDH = l.XSDH WHERE l.XSDH = ? ORDER BY l.SPBH"_qs);
        lines.addBindValue(number);
        lines.exec();
        QSqlQuery up(c);
        // A key that has no ledger row yet is inserted with the line's SL as LCSL. A key that
        // already has a row has the quantity added to its existing LCSL.
        up.prepare(
            u"INSERT INTO Kc_Kczz (HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH, LCSL) VALUES (?, ?, ?, ?, ?, ?, ?) "
            u"ON CONFLICT (QJ, HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH) DO UPDATE SET LCSL = LCSL + excluded.LCSL"_qs);
        while (lines.next()) {
            // The six key texts are bound, and a NULL is bound as the empty text instead. In a
            // unique conflict target NULLs never match each other, so a NULL key would insert a
            // new row on every run instead of updating the existing one.
            for (int i = 0; i < 6; ++i)
                up.bindValue(i, lines.value(i).isNull() ? u""_qs : lines.value(i).toString());
            up.bindValue(6, lines.value(6));
            up.exec();
        }
        QSqlQuery q(c);
        // The `XSZT = 0` condition means the status changes only while the document is still
        // unapproved.
        q.prepare(u"UPDATE Xs_xsd SET XSZT = 1, SHRY = 'System' WHERE XSDH = ? AND XSZT = 0"_qs);
        q.addBindValue(number);
        q.exec();
        q.prepare(u"UPDATE Xs_xsdmx SET HWMC = '门店' WHERE XSDH = ?"_qs);
        q.addBindValue(number);
        q.exec();
        // The voucher details are deleted first and then the voucher with this SYH, so the insert
        // below never leaves two vouchers for one document.
        q.prepare(u"DELETE FROM FzCw_Pzkmx WHERE SYH = ?"_qs);
        q.addBindValue(number);
        q.exec();
        q.prepare(u"DELETE FROM FzCw_Pzk WHERE SYH = ?"_qs);
        q.addBindValue(number);
        q.exec();
        // The three placeholders take the same number, for SYH, JSPH and YWDH.
        q.prepare(
            u"INSERT INTO FzCw_Pzk (SYH, QJ, PZLX, PZXZ, RQ, JSFS, JSPH, YWDH, KHBH, SH, GZ, PZZY, JFHJ, "
            u"DFHJ) "
            u"VALUES (?, 0, '销售单', '应收凭证', '2026-12-10', ' ', ?, ?, '001', TRUE, FALSE, '销售给[]', 0, 1000)"_qs);
        q.addBindValue(number);
        q.addBindValue(number);
        q.addBindValue(number);
        q.exec();
        q.prepare(
            u"INSERT INTO Xs_Khbj (KHBH, SPBH, SL, DJ, SAV, HSDJ, ZK) SELECT '001', SPBH, SJSL, DJ, SAV, "
            u"HSDJ, ZK "
            u"FROM Xs_xsdmx WHERE XSDH = ? AND JS = 1 ON CONFLICT (KHBH, SPBH) DO UPDATE SET SL = "
            u"excluded.SL, "
            u"DJ = excluded.DJ, SAV = excluded.SAV, HSDJ = excluded.HSDJ, ZK = excluded.ZK"_qs);
        q.addBindValue(number);
        q.exec();
        // The unapprove after the commit, outside the timing, resets the document for the next
        // iteration.
        QSqlQuery(u"COMMIT"_qs, c);
        state.PauseTiming();
        (void)ApprovalService(db).unapprove(DocumentKind::Sale, number, u"System"_qs);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Approve100Lines_PlainSql)->Unit(benchmark::kMillisecond);

}  // namespace
