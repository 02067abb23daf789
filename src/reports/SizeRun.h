#pragma once

#include <QString>
#include <QVector>

namespace jinlv {

class ReportTable;

// One size of a report row and its quantity.
struct SizeQuantity {
    QString size;
    double quantity = 0;
};

// The sizes of a data row of a size-spread report, for the size chart: the `sizeColumns` columns (the sizes
// and "另计") before the block's "小计", or in the stock ledger before "结存小计". Empty for the header,
// subtotal and total rows and for a report without size columns.
QVector<SizeQuantity> SizeQuantitiesOfRow(const ReportTable& table, int row, int sizeColumns);

}  // namespace jinlv
