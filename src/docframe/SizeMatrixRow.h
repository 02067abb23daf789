#pragma once

#include <QString>
#include <array>

#include "docframe/SizeMatrixColumns.h"

namespace jinlv {

// One grid row of the size matrix: one goods and colour of a document, every figure held as the text its
// cell shows. Amounts and prices are written by FormatMoney and read back by ParseMoney, so each figure is
// cut to the shown decimals as soon as it is written.
struct SizeMatrixRow {
    std::array<QString, MatrixColumn::Count> cells;

    QString& operator[](int column) { return cells[column]; }
    const QString& operator[](int column) const { return cells[column]; }
    // The goods code as typed or stored, trimmed.
    QString code() const { return cells[MatrixColumn::Code].trimmed(); }
    bool holdsGoods() const { return !code().isEmpty(); }
    void clear() { cells.fill(QString()); }
};

}  // namespace jinlv
