// Opening the till over a shop of 20,000 styles, beside the plain SQL reads the till makes when it opens.
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

#include "ShopGenerator.h"
#include "pos/ui/TillWindow.h"
#include "store/Database.h"
#include "store/DeliveredDatabase.h"
#include "store/Session.h"

namespace {

using namespace jinlv;

Session& counterSession() {
    static QTemporaryDir dir;
    static std::unique_ptr<Database> db = [] {
        auto d = Database::open(u"sqlite:"_qs + dir.path() + u"/LanxDb.db"_qs, Database::OpenMode::Create);
        CreateDeliveredDatabase(*d);
        bench::ShopSize size;
        size.styles = 20000;
        size.documents = 2000;
        size.lines = 20000;
        bench::GenerateShop(*d, size);
        d->exec(u"ANALYZE"_qs);
        return d;
    }();
    static Session session = [] {
        Session s(*db, DefaultStartOptions(dir.path()));
        s.context.LoggedIn = true;
        s.context.OperatorName = u"System"_qs;
        LoadLoginContext(s);
        return s;
    }();
    return session;
}

void BM_OpenTill_20kStyles(benchmark::State& state) {
    Session& session = counterSession();
    for (auto _ : state) {
        TillWindow till(session);
        benchmark::DoNotOptimize(till.receipt().isEmpty());
    }
    state.counters["styles"] = session.db().scalar(u"SELECT count(*) FROM BOMPM"_qs).toDouble();
}
BENCHMARK(BM_OpenTill_20kStyles)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The reads the till makes when it opens: five rights, currencies, colours and the number preview.
void BM_OpenTill_20kStyles_PlainSql(benchmark::State& state) {
    Session& session = counterSession();
    for (auto _ : state) {
        QSqlQuery q(session.db().connection());
        int rows = 0;
        for (int i = 0; i < 5; ++i) {
            q.exec(
                u"SELECT FzUserQx.SecCX FROM FZUSE LEFT JOIN FzUserQx ON FZUSE.GroupName = "
                u"FzUserQx.GroupName "
                u"WHERE FZUSE.USENAME = 'System' AND FzUserQx.XTMC = '零售退货'"_qs);
            while (q.next()) ++rows;
        }
        for (const char* sql :
             {"SELECT HBDM, HBMC, HL FROM XSPOS_HB ORDER BY HBDM", "SELECT SPYS FROM FzSpys ORDER BY SPYS",
              "SELECT QZMC, BHZ FROM SysFzBh WHERE QZ = 'XS'"}) {
            q.exec(QString::fromLatin1(sql));
            while (q.next()) ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_OpenTill_20kStyles_PlainSql)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
