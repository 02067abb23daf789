// The record navigator, the record query and the goods catalogue over a large shop, each beside the plain SQL
// that reads the same rows.
#include <benchmark/benchmark.h>

#include <QSqlQuery>

#include "DocFrameShop.h"
#include "docframe/RecordNavigator.h"
#include "docframe/RecordQuery.h"
#include "masterdata/GoodsCatalogue.h"
#include "store/Database.h"

namespace {

using namespace jinlv;

// The three query pieces are appended straight onto each other in the plain twins, so each piece
// starts with a blank to keep its words apart from the text before it. The join to JcxxKh is what
// puts KHMC on every header row for ShowFields to read.
const QString kSalesSelect =
    u" SELECT Xs_xsd.*, JcxxKh.KHMC FROM Xs_xsd LEFT JOIN JcxxKh ON Xs_xsd.KHBH = JcxxKh.KHBH"_qs;
// The navigator, the plain twin and the RecordQuery fill all use this filter and the order below,
// so each of them reads the same rows.
const QString kSalesWhere = u" WHERE Xs_xsd.XSLB = 0 "_qs;
const QString kSalesOrder = u"  ORDER BY Xs_xsd.XSDH "_qs;

// A sales screen's navigator whose ShowFields reads the fields a header shows.
struct SalesNavigator {
    // The ShowFields callback captures `this` and writes into `shown`. It therefore reaches only
    // this object, so a SalesNavigator must stay where it was built while its navigator can still
    // call back.
    explicit SalesNavigator(Database& db) : nav(db) {
        nav.Str_SelectFrom = kSalesSelect;
        nav.setStr_Where(kSalesWhere);
        nav.Str_Order = kSalesOrder;
        nav.setNumberingKind(u"XS"_qs);
        nav.setTable(u"Xs_xsd"_qs, u"XSDH"_qs);
        // The callback reads the navigator's current row and joins four fields into one text, as a
        // header display would. The text is kept in `shown` so that the benchmark has a result it
        // can hold on to.
        nav.events.ShowFields = [this] {
            const Row& r = nav.C_RS().current();
            shown = r.text(u"XSDH"_qs) + r.text(u"KHMC"_qs) + r.date(u"KPRQ"_qs).toString() +
                    QString::number(r.number(u"JSHJ"_qs));
        };
    }
    RecordNavigator nav;
    QString shown;
};

// Every iteration builds and opens a new navigator, so the time covers the wiring and C_IniConFrm.
// If UCPageSum does not report 100,000, the case ends with an error, so a shop with a different
// header count gives no time that could mislead.
void BM_NavigatorOpen_100kHeaders(benchmark::State& state) {
    Database& db = bench::DocFrameShop();
    for (auto _ : state) {
        SalesNavigator s(db);
        s.nav.C_IniConFrm();
        benchmark::DoNotOptimize(s.shown);
        if (s.nav.UCPageSum() != 100000) state.SkipWithError("expected 100,000 sales headers");
    }
}
BENCHMARK(BM_NavigatorOpen_100kHeaders)->Unit(benchmark::kMillisecond);

// This twin reads the same rows through the same join, filter and order, but fetches only the XSDH
// key of each row.
void BM_NavigatorOpen_100kHeaders_PlainSql(benchmark::State& state) {
    Database& db = bench::DocFrameShop();
    for (auto _ : state) {
        QSqlQuery q(db.connection());
        // A forward-only query lets the Qt driver drop each row once it has been read, instead of
        // keeping rows for scrolling back.
        q.setForwardOnly(true);
        q.exec(u"SELECT Xs_xsd.XSDH FROM Xs_xsd LEFT JOIN JcxxKh ON Xs_xsd.KHBH = JcxxKh.KHBH"_qs +
               kSalesWhere + kSalesOrder);
        QVector<QVariant> keys;
        while (q.next()) keys.push_back(q.value(0));
        benchmark::DoNotOptimize(keys);
    }
}
BENCHMARK(BM_NavigatorOpen_100kHeaders_PlainSql)->Unit(benchmark::kMillisecond);

// The navigator is opened once, outside the timed loop. Starting from First, the presses alternate
// Next and Previous, so the cursor moves between the first and second records and never reaches
// either end of the set.
void BM_NavigatorMove(benchmark::State& state) {
    SalesNavigator s(bench::DocFrameShop());
    s.nav.C_IniConFrm();
    s.nav.press(RecordNavigator::First);
    bool forward = true;
    for (auto _ : state) {
        s.nav.press(forward ? RecordNavigator::Next : RecordNavigator::Previous);
        forward = !forward;
        benchmark::DoNotOptimize(s.shown);
    }
}
BENCHMARK(BM_NavigatorMove)->Unit(benchmark::kMicrosecond);

// This twin runs one prepared key lookup per iteration. The key cycles through four numbers: n = 0
// gives "1", which rightJustified pads to "0000001", so the key is "XS0000001". The key for n = 3
// is "XS0000004", and n = 4 wraps back to "XS0000001".
void BM_NavigatorMove_PlainSql(benchmark::State& state) {
    Database& db = bench::DocFrameShop();
    QSqlQuery q(db.connection());
    q.prepare(kSalesSelect + u" WHERE Xs_xsd.XSDH = ?"_qs);
    int n = 0;
    for (auto _ : state) {
        q.bindValue(0, u"XS"_qs + QString::number(1 + n++ % 4).rightJustified(7, u'0'));
        q.exec();
        q.next();
        benchmark::DoNotOptimize(q.value(0));
        // finish tells the driver that nothing more will be fetched, so the result is released
        // before the next exec.
        q.finish();
    }
}
BENCHMARK(BM_NavigatorMove_PlainSql)->Unit(benchmark::kMicrosecond);

// The query is opened on the named source, filled with the shared filter and order, and then 40
// rows of every column are read as text. A count other than 100,000 ends the case with an error.
void BM_RecordQueryFill_100kRows(benchmark::State& state) {
    Database& db = bench::DocFrameShop();
    for (auto _ : state) {
        RecordQuery q(db);
        q.open(u"销售发货主表"_qs);
        q.fill(WhereClause(kSalesWhere), kSalesOrder);
        // What a view asks for to paint its first screen.
        QString visible;
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < q.columnCount(); ++c) visible += q.cellText(r, c);
        benchmark::DoNotOptimize(visible);
        if (q.rowCount() != 100000) state.SkipWithError("expected 100,000 rows");
    }
}
BENCHMARK(BM_RecordQueryFill_100kRows)->Unit(benchmark::kMillisecond);

// The argument chooses the search. With 0 the GoodsSearch is left empty, and only in this case is
// the count checked against 20,000. Argument 1 sets a code pattern and argument 2 a name pattern.
void BM_GoodsSearch_20kStyles(benchmark::State& state) {
    Database& db = bench::DocFrameShop();
    GoodsSearch search;
    if (state.range(0) == 1) search.code = u"K12*"_qs;
    if (state.range(0) == 2) search.name = u"款式19*"_qs;
    for (auto _ : state) {
        const RowSet rows = SearchGoods(db, search);
        benchmark::DoNotOptimize(rows.size());
        if (state.range(0) == 0 && rows.size() != 20000) state.SkipWithError("expected 20,000 styles");
    }
}
// 0: every style; 1: a code beginning; 2: a name beginning.
BENCHMARK(BM_GoodsSearch_20kStyles)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// This twin is the counterpart of argument 0. It returns one row per goods with the summed QCSL +
// LRSL − LCSL − FPSL of its QJ = 0 ledger rows. Because of the LEFT JOIN, goods without ledger
// rows still appear, with a NULL sum.
void BM_GoodsSearch_20kStyles_PlainSql(benchmark::State& state) {
    Database& db = bench::DocFrameShop();
    for (auto _ : state) {
        QSqlQuery q(db.connection());
        q.setForwardOnly(true);
        q.exec(
            u"SELECT BOMPM.PartNumber, BOMPM.PartName, BOMPM.PartUnit, BOMPM.JG1, "
            "SUM(Kc_Kczz.QCSL + Kc_Kczz.LRSL - Kc_Kczz.LCSL - Kc_Kczz.FPSL) FROM BOMPM "
            "LEFT JOIN Kc_Kczz ON Kc_Kczz.SPBH = BOMPM.PartNumber AND Kc_Kczz.QJ = 0 "
            "GROUP BY BOMPM.PartNumber ORDER BY BOMPM.PartNumber"_qs);
        int n = 0;
        while (q.next()) n += q.value(0).isValid();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_GoodsSearch_20kStyles_PlainSql)->Unit(benchmark::kMillisecond);

}  // namespace
