// Opening the sales document screen over 100,000 documents and saving a sale of 100 grid rows through it.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "DocFrameShop.h"
#include "docframe/SizeMatrixColumns.h"
#include "docframe/ui/SizeMatrixGrid.h"
#include "documents/ui/TradeDocumentScreen.h"
#include "masterdata/ui/CustomerPicker.h"
#include "store/Database.h"
#include "store/Session.h"

namespace {

using namespace jinlv;

Session& shopSession() {
    static QTemporaryDir dir;
    // Built once over the DocFrameShop database. The operator name is set and size groups are
    // loaded before any screen opens.
    static Session session = [] {
        Session s(bench::DocFrameShop(), DefaultStartOptions(dir.path()));
        s.context.OperatorName = u"System"_qs;
        s.sizeGroups.LoadSizeGroups(s.db());
        return s;
    }();
    return session;
}

void BM_OpenSalesDocumentScreen(benchmark::State& state) {
    Session& session = shopSession();
    for (auto _ : state) {
        // Each iteration builds and loads a fresh screen. Reading UCPageSum keeps the navigator's
        // result in use.
        TradeDocumentScreen screen(session, TradeSetupFor(DocumentKind::Sale));
        screen.loadScreen();
        benchmark::DoNotOptimize(screen.navigator().UCPageSum());
    }
    // Records how many documents the screen was opened over.
    state.counters["documents"] = session.db().scalar(u"SELECT count(*) FROM Xs_xsd"_qs).toDouble();
}
BENCHMARK(BM_OpenSalesDocumentScreen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The save of a new sale of 100 grid rows (one size each): header, number and lines in one transaction.
void BM_SaveHundredRowSale(benchmark::State& state) {
    Session& session = shopSession();
    QStringList goods;
    // The first 100 goods codes in code order, one for each grid row.
    for (const Row& r : session.db().query(u"SELECT PartNumber FROM BOMPM ORDER BY PartNumber LIMIT 100"_qs))
        goods << r.text(u"PartNumber"_qs);
    TradeDocumentScreen screen(session, TradeSetupFor(DocumentKind::Sale));
    screen.loadScreen();
    // The second size column, one past FirstSize.
    const int size = MatrixColumn::FirstSize + 1;
    for (auto _ : state) {
        // The first Add press, the customer and the grid filling are all left out of the time.
        state.PauseTiming();
        screen.bar()->press(RecordNavigator::Add);
        screen.findChild<CustomerPicker*>(u"UC_KH1"_qs)->setUCKH(u"001"_qs);
        SizeMatrix& m = screen.grid()->matrix();
        for (int r = 0; r < goods.size(); ++r) {
            // Rows are appended only when the grid has fewer rows than goods.
            if (r >= m.rowCount()) m.appendRow();
            m.setCell(r, MatrixColumn::Code, goods[r]);
            // enterGoods follows setting the code, and leaveCell follows setting the quantity.
            // Both are given an empty previous text.
            m.enterGoods(r, QString());
            m.setCell(r, size, u"2"_qs);
            m.leaveCell(r, size, QString());
        }
        state.ResumeTiming();
        // The only timed step is this second press of Add, on the filled document.
        screen.bar()->press(RecordNavigator::Add);
    }
}
BENCHMARK(BM_SaveHundredRowSale)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
