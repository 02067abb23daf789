#pragma once

#include <QString>
#include <array>

#include "docframe/SizeMatrixColumns.h"

namespace jinlv {

class Database;
class SizeGroupTables;

// How one grid column is shown: caption, width in twips (0 = hidden) and whether Enter stops in it.
struct MatrixColumnLayout {
    QString caption;
    int widthTwips = 0;
    bool enterStop = false;
};

// The columns of a document kind's line grid: captions, widths and Enter stops from the column settings
// (SysFzLM, row LM = k describes column k), the size columns headed by the sizes of "(全部)". Column 0 is
// 100 twips wide with no caption; the last column is hidden.
class SizeMatrixLayout {
public:
    static constexpr int kSizeColumnTwips = 400;

    SizeMatrixLayout();
    // Reads the column settings of the kind; the size header comes from the size tables.
    void load(const Database& db, const QString& kind, const SizeGroupTables& sizes);
    void setColumn(int column, MatrixColumnLayout layout) { columns_[column] = std::move(layout); }
    // Heads columns 5–28 with the size names of "(全部)": 400 twips when the slot is in use, hidden when not.
    void applySizeHeader(const SizeGroupTables& sizes);

    const MatrixColumnLayout& column(int c) const { return columns_[c]; }
    bool isVisible(int c) const { return c >= 0 && c < MatrixColumn::Count && columns_[c].widthTwips > 0; }

    // The column Enter moves to after column c: the next visible size column or, outside the sizes, the next
    // column that is an Enter stop; -1 when none is left in the row (the cursor goes to the next row).
    int nextEnterStop(int c) const;
    // Ctrl+Right and Ctrl+Left: the next or previous visible column, wrapping to column 1 when none is left.
    int nextVisible(int c) const;
    int previousVisible(int c) const;

private:
    std::array<MatrixColumnLayout, MatrixColumn::Count> columns_;
};

}  // namespace jinlv
