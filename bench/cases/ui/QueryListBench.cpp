// The record query list on screen: from opening the dialog until its first 100,000-row page is painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include "DocFrameShop.h"
#include "docframe/ui/RecordQueryList.h"
#include "store/Database.h"

namespace {

using namespace jinlv;

// Each iteration builds a fresh list over the shared shop, so the timing covers construction, the
// query, loading the rows and the first paint, with nothing kept from the previous run.
void BM_QueryListShow_100kRows(benchmark::State& state) {
    Database& db = bench::DocFrameShop();
    for (auto _ : state) {
        RecordQueryList list(db);
        list.CXMC = u"销售发货主表"_qs;
        list.Cur_WHERE = WhereClause(u" WHERE Xs_xsd.XSLB = 0 "_qs);
        list.Old_Where = list.Cur_WHERE;
        list.F_Order = u"  ORDER BY Xs_xsd.XSDH "_qs;
        list.mode = RecordQueryList::Mode::RaiseBrushCx;
        list.load();
        list.show();
        // The grid's viewport is repainted at once rather than left to the event loop, so painting
        // the first visible rows falls inside the timed iteration.
        list.findChild<QTableView*>(u"MSFlexGrid1"_qs)->viewport()->repaint();
        QApplication::processEvents();
        if (list.RS_SC().size() != 100000) state.SkipWithError("expected 100,000 rows");
    }
}
BENCHMARK(BM_QueryListShow_100kRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The platform must be set before QApplication is constructed, since the platform plugin is
    // chosen then; widgets can then be shown and painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::DocFrameShop();  // generated before the clock runs
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
