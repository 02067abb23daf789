/*
 * IsBrokenSizeRun walks the quantities once. CategorySizeColumns asks SizeGroupTables where each
 * of a goods category's sizes falls in the report's columns, and keeps the result per category in
 * columns_.
 */
#include "reports/BrokenSizeRun.h"

#include "store/SizeGroupTables.h"

namespace jinlv {

bool IsBrokenSizeRun(const QVector<double>& stock) {
    // For example, with {2, 0, 3}: the 2 sets stockBefore, the 0 sets gap, and the 3 sees both and
    // returns true. With {0, 2, 3, 0} no stock follows a gap, so the result is false.
    bool stockBefore = false, gap = false;
    for (double q : stock) {
        if (q > 0) {
            if (stockBefore && gap) return true;
            stockBefore = true;
            gap = false;
        } else if (stockBefore) {
            gap = true;
        }
    }
    return false;
}

const QVector<int>& CategorySizeColumns::of(const QString& goodsCategory) {
    auto it = columns_.find(goodsCategory);
    if (it != columns_.end()) return it.value();
    QVector<int> columns;
    const int last = sizes_.SizeCount(reportCategory_);  // the "另计" column is no size of the run
    for (int i = 1; i <= sizes_.SizeCount(goodsCategory); ++i) {
        const int column =
            sizes_.ReportSizeColumn(sizes_.SizeName(i, goodsCategory), goodsCategory, reportCategory_);
        // Mapped columns outside 1..last are skipped, and so are repeats. The rest are stored
        // 0-based.
        if (column >= 1 && column <= last && !columns.contains(column - 1)) columns << column - 1;
    }
    return columns_.insert(goodsCategory, columns).value();
}

}  // namespace jinlv
