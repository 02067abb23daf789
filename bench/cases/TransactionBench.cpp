// What savepoints cost: a save of 100 rows whose every row is its own inner unit of work (a savepoint),
// beside the same rows written in one transaction through the store and through plain SQL.
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "store/Database.h"
#include "store/DeliveredDatabase.h"

namespace {

using namespace jinlv;

// The number of rows each of the three cases writes per iteration.
constexpr int kRows = 100;

Database& benchDb() {
    static QTemporaryDir dir;
    // The same lazy, process-wide setup as the store cases, with its own temporary folder and
    // database file.
    static std::unique_ptr<Database> db = [] {
        auto d = Database::open(u"sqlite:"_qs + dir.path() + u"/LanxDb.db"_qs, Database::OpenMode::Create);
        CreateDeliveredDatabase(*d);
        return d;
    }();
    return *db;
}

// Every inserted name starts with "B-", so this delete removes what earlier iterations added and
// each iteration starts from the same table.
const QString kClear = u"DELETE FROM FzSpys WHERE SPYS LIKE 'B-%'"_qs;
const QString kInsert = u"INSERT INTO FzSpys (SPYS) VALUES (?)"_qs;

QString rowName(int i) {
    return u"B-%1"_qs.arg(i);
}

void BM_Save100Rows_EachInASavepoint(benchmark::State& state) {
    Database& db = benchDb();
    for (auto _ : state) {
        db.transaction([&] {
            db.exec(kClear);
            // Each insert runs in a transaction nested inside the outer one, which is what gives
            // every row its own savepoint here.
            for (int i = 0; i < kRows; ++i) db.transaction([&] { db.exec(kInsert, {rowName(i)}); });
        });
    }
}
BENCHMARK(BM_Save100Rows_EachInASavepoint)->Unit(benchmark::kMicrosecond);

void BM_Save100Rows_OneTransaction(benchmark::State& state) {
    Database& db = benchDb();
    for (auto _ : state) {
        db.transaction([&] {
            db.exec(kClear);
            for (int i = 0; i < kRows; ++i) db.exec(kInsert, {rowName(i)});
        });
    }
}
BENCHMARK(BM_Save100Rows_OneTransaction)->Unit(benchmark::kMicrosecond);

void BM_Save100Rows_PlainSql(benchmark::State& state) {
    Database& db = benchDb();
    QSqlQuery control(db.connection());
    QSqlQuery clear(db.connection());
    QSqlQuery insert(db.connection());
    clear.prepare(kClear);
    insert.prepare(kInsert);
    for (auto _ : state) {
        // BEGIN IMMEDIATE takes SQLite's write lock at the start of the transaction instead of at
        // the first write.
        bool ok = control.exec(u"BEGIN IMMEDIATE"_qs) && clear.exec();
        for (int i = 0; i < kRows; ++i) {
            insert.bindValue(0, rowName(i));
            // exec runs before the && test, so a row that failed earlier does not skip the later
            // inserts; ok only collects the failure.
            ok = insert.exec() && ok;
        }
        // Both statements are reset before COMMIT, so neither still holds a result when the
        // transaction ends.
        clear.finish();
        insert.finish();
        // The first failure ends the case instead of timing more broken iterations.
        if (!control.exec(u"COMMIT"_qs) || !ok) {
            state.SkipWithError("the plain transaction failed");
            break;
        }
    }
}
BENCHMARK(BM_Save100Rows_PlainSql)->Unit(benchmark::kMicrosecond);

}  // namespace
