// The size-matrix line grid over a 500-row document with 10 sizes a row: totals, leaving a cell, saving and
// loading, the last two beside the plain SQL that writes or reads the same 5,000 lines.
#include <benchmark/benchmark.h>

#include <QSqlQuery>

#include "SizeMatrixDocument.h"
#include "docframe/SizeMatrix.h"
#include "store/Database.h"

namespace {

using namespace jinlv;

// Builds the same 500-row matrix for every case: set up against the shop database for kind "XS"
// with default options and the shop's sizes, then filled by FillFiveHundredRows. All of this runs
// before the timed loop.
struct Document {
    Document() {
        matrix.setUp(bench::SizeMatrixShop(), u"XS"_qs, SizeMatrixOptions{}, bench::SizeMatrixShopSizes());
        bench::FillFiveHundredRows(matrix);
    }
    SizeMatrix matrix;
};

// Times only the totals pass over the whole filled grid. DoNotOptimize on totals() keeps the
// result in use, so the recomputation is not dropped.
void BM_SizeMatrixTotals_500Rows(benchmark::State& state) {
    Document d;
    for (auto _ : state) {
        d.matrix.recomputeTotals();
        benchmark::DoNotOptimize(d.matrix.totals());
    }
}
BENCHMARK(BM_SizeMatrixTotals_500Rows)->Unit(benchmark::kMicrosecond);

void BM_SizeMatrixLeaveSizeCell_500Rows(benchmark::State& state) {
    Document d;
    // Edits the size column of slot 3 in row 250, the middle of the 500 rows.
    const int column = SizeColumnOfSlot(3);
    int i = 0;
    for (auto _ : state) {
        const QString before = d.matrix.cell(250, column);
        // The new text cycles because i is incremented before the modulo: i = 1 gives "2", i = 6
        // gives "7", i = 7 gives "1". Two passes in a row never write the same value.
        d.matrix.setCell(250, column, QString::number(1 + (++i % 7)));
        // leaveCell is given the text the cell held before setCell, read at the top of the same
        // pass.
        d.matrix.leaveCell(250, column, before);
    }
}
BENCHMARK(BM_SizeMatrixLeaveSizeCell_500Rows)->Unit(benchmark::kMicrosecond);

void BM_SizeMatrixSave_500x10(benchmark::State& state) {
    Document d;
    Database& db = bench::SizeMatrixShop();
    // Each save runs inside db.transaction, so the timed cost covers the transaction as well as
    // the writes.
    for (auto _ : state) db.transaction([&] { d.matrix.save(db, bench::kBenchDocument); });
}
BENCHMARK(BM_SizeMatrixSave_500x10)->Unit(benchmark::kMillisecond);

// The same 5,000 lines written by one prepared single-row insert, the least a save must do.
void BM_SizeMatrixSave_500x10_PlainSql(benchmark::State& state) {
    Document d;
    // The lines are taken from the matrix once, outside the loop, so only the SQL is timed.
    const QVector<StoredLine> lines = d.matrix.linesToStore();
    Database& db = bench::SizeMatrixShop();
    for (auto _ : state) {
        // The delete and the inserts share one transaction, and the delete runs first. Each
        // iteration therefore writes into an emptied document instead of adding another 5,000 rows
        // for the same number.
        db.transaction([&] {
            QSqlQuery del(db.connection());
            del.prepare(u"DELETE FROM Xs_xsdmx WHERE XSDH = ?"_qs);
            del.addBindValue(u"XS9000002"_qs);
            del.exec();
            QSqlQuery q(db.connection());
            // Prepared once per iteration, then rebound and executed for each line. The 22
            // placeholders match the 22 listed columns.
            q.prepare(
                u"INSERT INTO Xs_xsdmx (XSDH, FLH, SPBH, SPYS, SPGG, SPPC, HWMC, SL, JS, SJSL, DJ, SAV, "
                u"HSDJ, "
                "ZK, JE, SE, JSHJ, ZRJE, BZFS, ZYDH, CBDJ, CBJE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?)"_qs);
            for (const StoredLine& l : lines) {
                const QVariantList values{u"XS9000002"_qs,
                                          l.FLH,
                                          l.SPBH,
                                          l.SPYS,
                                          l.SPGG,
                                          l.SPPC,
                                          l.HWMC,
                                          l.SL,
                                          l.JS,
                                          l.SJSL,
                                          l.DJ.toDouble(),
                                          l.SAV,
                                          l.HSDJ.toDouble(),
                                          l.ZK,
                                          l.JE,
                                          l.SE,
                                          l.JSHJ,
                                          l.ZRJE.toDouble(),
                                          l.BZFS,
                                          l.ZYDH,
                                          l.CBDJ,
                                          l.CBJE};
                // Binding by position depends on values lining up one to one with the
                // placeholders.
                for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
                q.exec();
            }
        });
    }
}
BENCHMARK(BM_SizeMatrixSave_500x10_PlainSql)->Unit(benchmark::kMillisecond);

void BM_SizeMatrixLoad_500x10(benchmark::State& state) {
    Document d;
    Database& db = bench::SizeMatrixShop();
    // One save before the loop gives load something to read, and every iteration reloads that same
    // stored document.
    db.transaction([&] { d.matrix.save(db, bench::kBenchDocument); });
    SizeMatrix loaded;
    // A second matrix, set up the same way, so load fills it from the database instead of reusing
    // the rows of d.
    loaded.setUp(db, u"XS"_qs, SizeMatrixOptions{}, bench::SizeMatrixShopSizes());
    for (auto _ : state) {
        loaded.load(db, bench::kBenchDocument);
        // A short read is reported as an error instead of being counted as a fast time.
        if (loaded.rowCount() != 500) state.SkipWithError("expected 500 rows");
    }
}
BENCHMARK(BM_SizeMatrixLoad_500x10)->Unit(benchmark::kMillisecond);

// Reading the same 5,000 lines with their goods, every value fetched.
void BM_SizeMatrixLoad_500x10_PlainSql(benchmark::State& state) {
    Document d;
    Database& db = bench::SizeMatrixShop();
    db.transaction([&] { d.matrix.save(db, bench::kBenchDocument); });
    for (auto _ : state) {
        QSqlQuery q(db.connection());
        q.setForwardOnly(true);
        // The left join fetches goods fields alongside each line. Results are ordered by FLH, then
        // JS.
        q.prepare(
            u"SELECT m.*, b.PartName, b.PartUnit, b.SPLB, b.SPYS AS YSLB FROM Xs_xsdmx m LEFT JOIN BOMPM b "
            "ON b.PartNumber = m.SPBH WHERE m.XSDH = ? ORDER BY m.FLH, m.JS"_qs);
        q.addBindValue(bench::kBenchDocument);
        q.exec();
        int n = 0;
        QVariant v;
        while (q.next()) {
            // Reads the first 26 columns of every row so each value is actually fetched.
            // DoNotOptimize on the last value keeps the loop from being dropped.
            for (int i = 0; i < 26; ++i) v = q.value(i);
            ++n;
        }
        benchmark::DoNotOptimize(v);
        // 5,000 is 500 rows times 10 sizes.
        if (n != 5000) state.SkipWithError("expected 5,000 lines");
    }
}
BENCHMARK(BM_SizeMatrixLoad_500x10_PlainSql)->Unit(benchmark::kMillisecond);

}  // namespace
