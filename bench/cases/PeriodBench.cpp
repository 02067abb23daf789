// Period processing on the generator's shop (bench/generate: 100,000 documents, 1,000,000 lines), each beside
// the plain SQL doing the same work in the same run:
//   BM_LedgerRebuild          the whole rebuild (ledgers, journal, vouchers, line groups) in one transaction
//   BM_LedgerRebuild_PlainSql the Kc_Kczz and Kc_Sljezz figures alone, written into those ledgers by plain
//   SQL BM_MonthEndClosing        closing with 200,000 ledger rows (the state is restored between runs)
//   BM_Backup                 a consistent copy of the database file
// The shop database is named by JINLV_BENCH_SHOP (a SQLite file made by jinlv-generate); it is copied first
// and never changed. JINLV_BENCH_BACKUP may name a larger database for the backup case.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "posting/LedgerRebuild.h"
#include "posting/MonthEndClosing.h"
#include "posting/ReverseClosing.h"
#include "store/BackupWriter.h"
#include "store/BulkWorkMemory.h"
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

// The plain SQL that computes the same Kc_Kczz and Kc_Sljezz figures and writes them where the rebuild does,
// in one transaction: the open period's movements are cleared, then per key of Kc_Kczz the received quantity
// and amount and the issued quantity, and per goods the received quantity and value and the issued quantity,
// of the approved purchases and sales of the open period (the only documents the generator makes) are
// written by one INSERT ... SELECT ... GROUP BY ... ON CONFLICT per table, quantities and amounts kept to
// four decimals line by line and then summed (a purchase received into Kc_Sljezz at quantity × price, a sales
// return at its amount), key texts made only of blanks taken as the empty text. It runs on the same working
// copy after the rebuild's repetitions, so, like the rebuild's second and third runs, it finds the ledgers
// full and rewrites every open row. It writes no journal, no vouchers and no line groups, reads no other
// document tables and builds no SQL from the rebuild's own code. It runs with the same working memory as the
// rebuild (BulkWorkMemory).
QString ledgerTotals(Database& db) {
    QStringList out;
    for (const QString& table : {u"Kc_Kczz"_qs, u"Kc_Sljezz"_qs}) {
        const Row r = *db.queryOne(
            u"SELECT count(*) AS N, SUM(LRSL) AS R, SUM(LRJE) AS J, SUM(LCSL) AS I, "
            "SUM(LRSL * LRJE + LCSL * LCSL) AS P FROM %1 WHERE QJ = 0"_qs.arg(table));
        for (const QString& c : {u"N"_qs, u"R"_qs, u"J"_qs, u"I"_qs, u"P"_qs}) out << r.text(c);
    }
    return out.join(u' ');
}

QString sourcesOf(const QString& columns) {
    const QString period = u"BETWEEN '2026-12-01' AND '2026-12-31'"_qs;
    return u"SELECT %1 FROM Cg_Jhd h JOIN Cg_Jhdmx m ON m.JHDH = h.JHDH WHERE h.JHZT = 1 AND h.KPRQ %2 "
           "UNION ALL SELECT %3 FROM Xs_xsd h JOIN Xs_xsdmx m ON m.XSDH = h.XSDH WHERE h.XSZT = 1 AND h.KPRQ %2"_qs
               .arg(QString(columns)
                        .replace(u"$IN"_qs, u"(h.JHLB = 0)"_qs)
                        .replace(u"$AMOUNT"_qs, u"m.SL * m.DJ"_qs),
                    period,
                    QString(columns)
                        .replace(u"$IN"_qs, u"(h.XSLB = 1)"_qs)
                        .replace(u"$AMOUNT"_qs, u"m.JE"_qs));
}

void BM_LedgerRebuild_PlainSql(benchmark::State& state) {
    Database* db = shop();
    if (!db) return state.SkipWithError("JINLV_BENCH_SHOP names no generated shop");
    const QString byKey = sourcesOf(
        u"m.HWMC, m.SPBH, m.SPGG, m.SPYS, m.SPPC, m.ZYDH, "
        "CASE WHEN $IN THEN ROUND(CAST(COALESCE(m.SL, 0) AS NUMERIC), 4) ELSE 0 END AS R, "
        "CASE WHEN $IN THEN ROUND(CAST(COALESCE(m.JE, 0) AS NUMERIC), 4) ELSE 0 END AS J, "
        "CASE WHEN $IN THEN 0 ELSE ROUND(CAST(COALESCE(m.SL, 0) AS NUMERIC), 4) END AS I"_qs);
    const QString byGoods = sourcesOf(
        u"CASE WHEN TRIM(m.SPBH) <> '' THEN m.SPBH ELSE '' END AS SPBH, "
        "CASE WHEN $IN THEN ROUND(CAST(COALESCE(m.SL, 0) AS NUMERIC), 4) ELSE 0 END AS R, "
        "CASE WHEN $IN THEN ROUND(CAST(COALESCE($AMOUNT, 0) AS NUMERIC), 4) ELSE 0 END AS J, "
        "CASE WHEN $IN THEN 0 ELSE ROUND(CAST(COALESCE(m.SL, 0) AS NUMERIC), 4) END AS I"_qs);
    auto keyText = [](const char* column) {
        return u"CASE WHEN TRIM(%1) <> '' THEN %1 ELSE '' END"_qs.arg(QString::fromLatin1(column));
    };
    QStringList keyList, groupList;
    for (const char* c : {"HWMC", "SPBH", "SPGG", "SPYS", "SPPC", "ZYDH"}) keyList << keyText(c);
    // Grouped in the order that sorts fastest, as the rebuild groups.
    for (const char* c : {"SPBH", "SPGG", "SPYS", "HWMC", "SPPC", "ZYDH"}) groupList << keyText(c);
    const QString keys = keyList.join(u", "_qs);
    const QString grouping = groupList.join(u", "_qs);
    // The figures the rebuild left, to see that the plain SQL writes the same.
    const QString totals = ledgerTotals(*db);
    for (auto _ : state) {
        const BulkWorkMemory memory(*db);  // the same working memory the rebuild takes
        db->transaction([&] {
            db->exec(u"UPDATE Kc_Kczz SET LRSL = 0, LRJE = 0, LCSL = 0, LCJE = 0, FPSL = 0 WHERE QJ = 0"_qs);
            db->exec(
                u"UPDATE Kc_Sljezz SET LRSL = 0, LRDJ = 0, LRJE = 0, LCSL = 0, LCDJ = 0, LCJE = 0, JYSL = 0, "
                "JYDJ = 0, JYJE = 0, JHDJ = 0, JCSL = 0, JRSL = 0, FPSL = 0 WHERE QJ = 0"_qs);
            db->exec(
                u"INSERT INTO Kc_Kczz (HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH, LRSL, LRJE, LCSL) SELECT "_qs +
                keys +
                u", ROUND(CAST(SUM(R) AS NUMERIC), 4), ROUND(CAST(SUM(J) AS NUMERIC), 4), "
                "ROUND(CAST(SUM(I) AS NUMERIC), 4) FROM ("_qs +
                byKey + u") x WHERE 1 = 1 GROUP BY "_qs + grouping +
                u" ON CONFLICT (QJ, HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH) DO UPDATE SET LRSL = excluded.LRSL, "
                "LRJE = excluded.LRJE, LCSL = excluded.LCSL"_qs);
            db->exec(
                u"INSERT INTO Kc_Sljezz (QJ, SPBH, LRSL, LRJE, LCSL) SELECT 0, SPBH, "
                "ROUND(CAST(SUM(R) AS NUMERIC), 4), ROUND(CAST(SUM(J) AS NUMERIC), 4), "
                "ROUND(CAST(SUM(I) AS NUMERIC), 4) FROM ("_qs +
                byGoods +
                u") x WHERE 1 = 1 GROUP BY SPBH ON CONFLICT (QJ, SPBH) DO UPDATE SET LRSL = excluded.LRSL, "
                "LRJE = excluded.LRJE, LCSL = excluded.LCSL"_qs);
        });
    }
    if (ledgerTotals(*db) != totals)
        state.SkipWithError("the plain SQL wrote other figures than the rebuild");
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
