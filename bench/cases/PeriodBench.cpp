// Period processing on the generator's shop (bench/generate: 100,000 documents, 1,000,000 lines), each beside
// the plain SQL doing the same work in the same run:
//   BM_LedgerRebuild          the whole rebuild (ledgers, journal, vouchers, line groups) in one transaction
//   BM_LedgerRebuild_PlainSql the Kc_Kczz and Kc_Sljezz figures alone, summed by plain SQL into work tables
//   BM_MonthEndClosing        closing with 200,000 ledger rows (the state is restored between runs)
//   BM_Backup                 a consistent copy of the database file
// The shop database is named by JINLV_BENCH_SHOP (a SQLite file made by jinlv-generate); it is copied first
// and never changed. JINLV_BENCH_BACKUP may name a larger database for the backup case.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "posting/BackupWriter.h"
#include "posting/LedgerRebuild.h"
#include "posting/MonthEndClosing.h"
#include "posting/ReverseClosing.h"
#include "store/Database.h"
#include "store/DeliveredDatabase.h"

namespace {

using namespace jinlv;

QTemporaryDir& workDir() {
    static QTemporaryDir dir(QDir::tempPath() + u"/jinlv-period-bench-XXXXXX"_qs);
    return dir;
}

// A working copy of the shop; nullptr when none is named.
Database* shop() {
    static std::unique_ptr<Database> db = []() -> std::unique_ptr<Database> {
        const QString source = qEnvironmentVariable("JINLV_BENCH_SHOP");
        if (source.isEmpty() || !QFile::exists(source)) return nullptr;
        const QString copy = workDir().path() + u"/shop.db"_qs;
        if (!QFile::copy(source, copy)) return nullptr;
        return Database::open(u"sqlite:"_qs + copy);
    }();
    return db.get();
}

void BM_LedgerRebuild(benchmark::State& state) {
    Database* db = shop();
    if (!db) return state.SkipWithError("JINLV_BENCH_SHOP names no generated shop");
    for (auto _ : state) {
        if (!LedgerRebuild(*db).run()) return state.SkipWithError("rebuild refused");
    }
    state.counters["Kc_Kczz rows"] = db->scalar(u"SELECT count(*) FROM Kc_Kczz"_qs).toDouble();
}
BENCHMARK(BM_LedgerRebuild)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// The same figures: per key of Kc_Kczz the received quantity and amount and the issued quantity, per goods
// the received quantity and value and the issued quantity, of the approved documents of the open period.
QString sourcesOf(const QString& columns) {
    const QString period = u"BETWEEN '2026-12-01' AND '2026-12-31'"_qs;
    return u"SELECT %1 FROM Cg_Jhd h JOIN Cg_Jhdmx m ON m.JHDH = h.JHDH WHERE h.JHZT = 1 AND h.KPRQ %2 "
           "UNION ALL SELECT %3 FROM Xs_xsd h JOIN Xs_xsdmx m ON m.XSDH = h.XSDH WHERE h.XSZT = 1 AND h.KPRQ %2"_qs
               .arg(QString(columns).replace(u"$IN"_qs, u"(h.JHLB = 0)"_qs), period,
                    QString(columns).replace(u"$IN"_qs, u"(h.XSLB = 1)"_qs));
}

void BM_LedgerRebuild_PlainSql(benchmark::State& state) {
    Database* db = shop();
    if (!db) return state.SkipWithError("JINLV_BENCH_SHOP names no generated shop");
    const QString byKey = sourcesOf(
        u"COALESCE(m.HWMC, '') AS HWMC, COALESCE(m.SPBH, '') AS SPBH, COALESCE(m.SPGG, '') AS SPGG, "
        "COALESCE(m.SPYS, '') AS SPYS, COALESCE(m.SPPC, '') AS SPPC, COALESCE(m.ZYDH, '') AS ZYDH, "
        "CASE WHEN $IN THEN m.SL ELSE 0 END AS R, CASE WHEN $IN THEN m.JE ELSE 0 END AS J, "
        "CASE WHEN $IN THEN 0 ELSE m.SL END AS I"_qs);
    const QString byGoods = sourcesOf(
        u"m.SPBH AS SPBH, CASE WHEN $IN THEN m.SL ELSE 0 END AS R, "
        "CASE WHEN $IN THEN m.SL * m.DJ ELSE 0 END AS J, CASE WHEN $IN THEN 0 ELSE m.SL END AS I"_qs);
    for (auto _ : state) {
        db->transaction([&] {
            db->exec(
                u"CREATE TEMP TABLE plain_kczz AS SELECT HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH, SUM(R) AS LRSL, "
                "SUM(J) AS LRJE, SUM(I) AS LCSL FROM ("_qs +
                byKey + u") GROUP BY HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH"_qs);
            db->exec(
                u"CREATE TEMP TABLE plain_sljezz AS SELECT SPBH, SUM(R) AS LRSL, SUM(J) AS LRJE, "
                "SUM(I) AS LCSL FROM ("_qs +
                byGoods + u") GROUP BY SPBH"_qs);
            db->exec(u"DROP TABLE plain_kczz"_qs);
            db->exec(u"DROP TABLE plain_sljezz"_qs);
        });
    }
}
BENCHMARK(BM_LedgerRebuild_PlainSql)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// A delivered database with 200,000 open ledger rows: 198,000 stock rows and 2,000 goods rows.
Database* ledgerBook() {
    static std::unique_ptr<Database> db = [] {
        auto d =
            Database::open(u"sqlite:"_qs + workDir().path() + u"/ledger.db"_qs, Database::OpenMode::Create);
        CreateDeliveredDatabase(*d);
        d->transaction([&] {
            d->exec(
                u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 197999) "
                "INSERT INTO Kc_Kczz (HWMC, SPBH, SPGG, SPYS, QCSL, QCDJ, QCJE, LRSL, LRJE, LCSL) "
                "SELECT '门店', 'K' || (i / 99), 'S' || (i % 11), 'C' || (i % 9), i % 7, 10, (i % 7) * 10, "
                "i % 5, (i % 5) * 10, i % 3 FROM n"_qs);
            d->exec(
                u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
                "INSERT INTO Kc_Sljezz (SPBH, QCSL, QCJE, LRSL, LRJE, LCSL) "
                "SELECT 'K' || i, i % 50, (i % 50) * 10, i % 20, (i % 20) * 12, i % 30 FROM n"_qs);
        });
        return d;
    }();
    return db.get();
}

void BM_MonthEndClosing(benchmark::State& state) {
    Database& db = *ledgerBook();
    for (auto _ : state) {
        if (!MonthEndClosing(db).run()) return state.SkipWithError("closing refused");
        state.PauseTiming();
        if (!ReverseClosing(db).run()) return state.SkipWithError("reverse closing refused");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MonthEndClosing)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

void BM_Backup(benchmark::State& state) {
    const QString named = qEnvironmentVariable("JINLV_BENCH_BACKUP");
    std::unique_ptr<Database> own;
    Database* db = nullptr;
    if (!named.isEmpty() && QFile::exists(named)) {
        own = Database::open(u"sqlite:"_qs + named);
        db = own.get();
    } else {
        db = shop();
    }
    if (!db) return state.SkipWithError("JINLV_BENCH_SHOP names no generated shop");
    int n = 0;
    for (auto _ : state) {
        const QString target = workDir().path() + u"/backup-%1.db"_qs.arg(++n);
        if (!BackupWriter(*db).writeTo(target)) return state.SkipWithError("backup refused");
        state.counters["MB"] = QFileInfo(target).size() / 1e6;
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Backup)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();

}  // namespace
