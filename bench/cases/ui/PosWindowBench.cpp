// Opening the till over a shop of 20,000 styles, beside the plain SQL reads the till makes when it opens; and
// a scanned line typed into the till with the window repainted, beside the same line added in core alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <memory>

#include "CounterShop.h"
#include "pos/PosCatalogue.h"
#include "pos/PosReceipt.h"
#include "pos/ui/TillWindow.h"
#include "store/Database.h"
#include "store/DeliveredDatabase.h"
#include "store/Session.h"

namespace {

using namespace jinlv;

Session& counterSession() {
    static Session session = [] {
        Session s(bench::CounterShop(), DefaultStartOptions(bench::CounterShopFolder()));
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

// A key press and release delivered to the widget as the window system (or a bar-code scanner) would.
void key(QWidget* to, int code, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QApplication::sendEvent(to, &release);
}

void typeAndEnter(QWidget* to, const QString& text) {
    for (QChar c : text) key(to, c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode() : 0, c);
    key(to, Qt::Key_Return);
}

// Twenty lines of a receipt: style codes with a size of their category each.
struct ScannedLine {
    QString code;
    QString size;
};

QVector<ScannedLine> twentyScans(Database& db) {
    PosCatalogue catalogue(db);
    QVector<ScannedLine> out;
    for (const Row& r :
         db.query(u"SELECT PartNumber FROM BOMPM ORDER BY PartNumber LIMIT 20 OFFSET 12000"_qs)) {
        const QString code = r.text(u"PartNumber"_qs);
        const QStringList sizes = catalogue.sizes(catalogue.goods(code)->SPLB);
        out.append({code, sizes.value(1, sizes.value(0))});
    }
    return out;
}

// A scanned line at the till: the code and Enter in the input box, the colour and Enter, the size and Enter
// (goods read, colour matched, sizes of the category read, line added, totals and grid refreshed), then the
// whole window repainted at once. A receipt runs to 20 lines and is voided (F8) outside the clock.
void BM_TillScanLineAndRepaint_20kStyles(benchmark::State& state) {
    Session& session = counterSession();
    const QVector<ScannedLine> scans = twentyScans(session.db());
    TillWindow till(session);
    till.resize(1280, 800);
    till.show();
    QApplication::processEvents();
    auto* input = till.findChild<QLineEdit*>(u"Text_Sr"_qs);
    auto* colour = till.findChild<QLineEdit*>(u"Text2"_qs);
    auto* size = till.findChild<QLineEdit*>(u"Text3"_qs);
    int i = 0;
    int lines = 0;
    for (auto _ : state) {
        if (i % scans.size() == 0) {
            state.PauseTiming();
            key(input, Qt::Key_F8);
            till.repaint();
            state.ResumeTiming();
        }
        const ScannedLine& scan = scans[i++ % scans.size()];
        typeAndEnter(input, scan.code);
        typeAndEnter(colour, u"黑色"_qs);
        typeAndEnter(size, scan.size);
        till.repaint();
        lines = till.receipt().lines().size();
    }
    if (lines == 0) state.SkipWithError("no line was added");
    state.counters["lines"] = lines;
}
BENCHMARK(BM_TillScanLineAndRepaint_20kStyles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same line added in core alone: goods read, sizes of the category read, goods read again, line added.
void BM_TillScanLineCoreOnly_20kStyles(benchmark::State& state) {
    Session& session = counterSession();
    const QVector<ScannedLine> scans = twentyScans(session.db());
    PosCatalogue catalogue(session.db());
    PosReceipt receipt;
    int i = 0;
    for (auto _ : state) {
        if (i % scans.size() == 0) receipt = PosReceipt();
        const ScannedLine& scan = scans[i++ % scans.size()];
        const auto goods = catalogue.goods(scan.code);
        const QString size = PosCatalogue::match(catalogue.sizes(goods->SPLB), scan.size);
        const auto again = catalogue.goods(scan.code);
        receipt.addPiece(again->PartNumber, again->PartName, u"黑色"_qs, size, again->JG1);
        benchmark::DoNotOptimize(receipt.net());
    }
}
BENCHMARK(BM_TillScanLineCoreOnly_20kStyles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
