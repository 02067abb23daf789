// Opening the goods screen over a large catalogue and saving one record through it.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTemporaryDir>

#include "DocFrameShop.h"
#include "masterdata/ui/GoodsScreen.h"
#include "store/Database.h"
#include "store/Session.h"

namespace {

using namespace jinlv;

// A session over the shared record-screen shop (20,000 styles), logged in as System.
Session& shopSession() {
    static QTemporaryDir dir;
    static Session session = [] {
        Session s(bench::DocFrameShop(), DefaultStartOptions(dir.path()));
        s.context.OperatorName = u"System"_qs;
        return s;
    }();
    return session;
}

void BM_OpenGoodsScreen(benchmark::State& state) {
    Session& session = shopSession();
    for (auto _ : state) {
        GoodsScreen screen(session);
        screen.loadScreen();
        benchmark::DoNotOptimize(screen.navigator().C_RS().count());
    }
    state.counters["styles"] = session.db().scalar(u"SELECT count(*) FROM BOMPM"_qs).toDouble();
}
BENCHMARK(BM_OpenGoodsScreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// An edit-and-save of the shown style: the event, the field writes and the stored row in one transaction.
void BM_SaveGoodsRecord(benchmark::State& state) {
    Session& session = shopSession();
    GoodsScreen screen(session);
    screen.loadScreen();
    auto* name = screen.body()->findChild<QLineEdit*>(u"Text7"_qs);
    int n = 0;
    for (auto _ : state) {
        screen.bar()->press(RecordNavigator::Edit);
        name->setText(u"款式%1"_qs.arg(++n));
        screen.bar()->press(RecordNavigator::Add);
    }
}
BENCHMARK(BM_SaveGoodsRecord)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Adding a new style with the counter's number.
void BM_AddGoodsRecord(benchmark::State& state) {
    Session& session = shopSession();
    GoodsScreen screen(session);
    screen.loadScreen();
    auto* name = screen.body()->findChild<QLineEdit*>(u"Text7"_qs);
    for (auto _ : state) {
        screen.bar()->press(RecordNavigator::Add);
        name->setText(u"新款"_qs);
        screen.bar()->press(RecordNavigator::Add);
    }
}
BENCHMARK(BM_AddGoodsRecord)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
