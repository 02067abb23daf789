/*
 * Reads a data row's size cells back from a finished grid: it finds the subtotal caption in the
 * header and takes the sizeColumns columns before it.
 */
#include "reports/SizeRun.h"

#include "output/ReportTable.h"
#include "reports/ReportCells.h"
#include "store/SizeGroupTables.h"

namespace jinlv {

QVector<SizeQuantity> SizeQuantitiesOfRow(const ReportTable& table, int row, int sizeColumns) {
    QVector<SizeQuantity> out;
    if (row <= 0 || row >= table.rowCount() || table.rowBackground(row).isValid() || sizeColumns <= 0)
        return out;
    int end = -1;
    for (const QString& subtotal : {u"结存小计"_qs, u"小计"_qs})
        for (int c = 0; c < table.columnCount() && end < 0; ++c)
            if (table.text(0, c) == subtotal) end = c;
    // The column just before the subtotal must be the other-sizes heading; otherwise the grid is
    // not size-spread and nothing is returned.
    if (end - sizeColumns < 0 || table.text(0, end - 1) != SizeGroupTables::kOtherSizeName) return out;
    for (int c = end - sizeColumns; c < end; ++c)
        out.append({table.text(0, c), NumberOf(table.text(row, c))});
    return out;
}

}  // namespace jinlv
