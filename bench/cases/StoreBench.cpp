// Numbering and login-context loading, each beside the plain SQL that does the same work.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include "store/Database.h"
#include "store/DeliveredDatabase.h"
#include "store/Numbering.h"
#include "store/Session.h"

namespace {

using namespace jinlv;

// One delivered database (SQLite, WAL) shared by the cases of this file.
Database& deliveredDb() {
    // The static locals keep the folder and the database for the whole run, and the lambda creates
    // the delivered schema on the first call only. dir is constructed before db, so it is
    // destroyed after it and the file outlives the connection.
    static QTemporaryDir dir;
    static std::unique_ptr<Database> db = [] {
        auto d = Database::open(u"sqlite:"_qs + dir.path() + u"/LanxDb.db"_qs, Database::OpenMode::Create);
        CreateDeliveredDatabase(*d);
        return d;
    }();
    return *db;
}

void BM_TakeNumber(benchmark::State& state) {
    Database& db = deliveredDb();
    // Each call takes the next number for "XS". The counter in the shared database keeps growing
    // across iterations and across the plain case.
    for (auto _ : state) benchmark::DoNotOptimize(TakeNumber(db, u"XS"_qs));
}
BENCHMARK(BM_TakeNumber);

void BM_TakeNumber_PlainSql(benchmark::State& state) {
    Database& db = deliveredDb();
    QSqlQuery q(db.connection());
    // A single statement bumps BHZ and returns it with QZMC through RETURNING. It is prepared
    // once, outside the loop.
    q.prepare(u"UPDATE SysFzBh SET BHZ = BHZ + 1 WHERE QZ = ? RETURNING QZMC, BHZ"_qs);
    for (auto _ : state) {
        q.bindValue(0, u"XS"_qs);
        q.exec();
        q.next();
        benchmark::DoNotOptimize(q.value(0).toString() + q.value(1).toString());
        // finish releases the result set, so the next exec of the same prepared query starts from
        // a clean state.
        q.finish();
    }
}
BENCHMARK(BM_TakeNumber_PlainSql);

void BM_LoadLoginContext(benchmark::State& state) {
    Database& db = deliveredDb();
    Session session(db, DefaultStartOptions(u"/tmp"_qs));
    // LoggedIn is set directly, without any login step, before the context is loaded.
    session.context.LoggedIn = true;
    for (auto _ : state) {
        LoadLoginContext(session);
        benchmark::DoNotOptimize(session.context.PeriodEnd);
    }
}
BENCHMARK(BM_LoadLoginContext)->Unit(benchmark::kMicrosecond);

void BM_LoadLoginContext_PlainSql(benchmark::State& state) {
    Database& db = deliveredDb();
    // The plain counterpart reads these four queries in full: every column of every row.
    const QStringList sqls = {
        u"SELECT SYSID, SYSDATE, SYSVAL, SYSTEXT FROM SYSFZXX"_qs,
        u"SELECT SYSID, ID, SYSDATE, SYSVAL, SYSTEXT FROM XSPOS_Sysxx"_qs,
        u"SELECT FZSPLB.SPLB, FZSPLB.QS, FzSpgg.ID, FzSpgg.SPGG, FzSpgg.ZT FROM FzSpgg INNER JOIN FZSPLB "
        "ON FzSpgg.SPLB = FZSPLB.SPLB ORDER BY FZSPLB.SPLB, FzSpgg.ID"_qs,
        u"SELECT GSMC, YWMC, GSDZ, YWDZ, TEL, FAX, LXR, YZBM, e_Mail, Net, FRDB, ZJL, SJ, YHZH, NSRH FROM FZGsXx"_qs};
    for (auto _ : state) {
        for (const QString& sql : sqls) {
            QSqlQuery q(db.connection());
            // A fresh forward-only query for each statement, so rows are not cached for backward
            // scrolling.
            q.setForwardOnly(true);
            q.exec(sql);
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i) benchmark::DoNotOptimize(q.value(i));
        }
    }
}
BENCHMARK(BM_LoadLoginContext_PlainSql)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The Qt application object exists before any case opens a database through Qt SQL.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
