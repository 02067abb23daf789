// A keystroke that leaves a size cell of a 500-row document (the digit typed and Enter), with the repaint it
// causes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include "SizeMatrixDocument.h"
#include "docframe/ui/SizeMatrixGrid.h"

namespace {

using namespace jinlv;

// A key press and release delivered to the widget as the window system would.
void key(QWidget* to, int code, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QApplication::sendEvent(to, &release);
}

void BM_SizeMatrixGridEnterInSizeCell_500Rows(benchmark::State& state) {
    SizeMatrixGrid grid;
    grid.setUp(bench::SizeMatrixShop(), u"XS"_qs, SizeMatrixOptions{}, bench::SizeMatrixShopSizes());
    bench::FillFiveHundredRows(grid.matrix());
    grid.resize(1400, 600);
    grid.show();
    grid.setGridEdit(true);
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        grid.setCurrentCell(250, SizeColumnOfSlot(2));
        QApplication::processEvents();
        state.ResumeTiming();
        const int digit = 1 + (++i % 7);
        key(grid.editor(), Qt::Key_0 + digit, QString::number(digit));
        key(grid.editor(), Qt::Key_Return);  // leaves the cell: row, totals, next stop
        QApplication::processEvents();       // paints what changed
    }
    if (grid.currentColumn() != SizeColumnOfSlot(3)) state.SkipWithError("Enter did not move on");
}
BENCHMARK(BM_SizeMatrixGridEnterInSizeCell_500Rows)->Unit(benchmark::kMillisecond);

}  // namespace
