/*
 * Builds the display layout of a document kind's line grid. load resets every column, copies the
 * kind's column settings into columns 1 onward in LM order, and then heads the size columns from
 * the size tables. The navigation methods walk that layout and treat a column as visible when its
 * width is above zero.
 */
#include "docframe/SizeMatrixLayout.h"

#include "store/Database.h"
#include "store/SizeGroupTables.h"

namespace jinlv {

SizeMatrixLayout::SizeMatrixLayout() {
    columns_[MatrixColumn::Category].widthTwips = 100;
}

void SizeMatrixLayout::load(const Database& db, const QString& kind, const SizeGroupTables& sizes) {
    columns_.fill(MatrixColumnLayout{});
    columns_[MatrixColumn::Category].widthTwips = 100;
    const RowSet rows =
        db.query(u"SELECT LM, LMMC, SHOW, ENTR, Width FROM SysFzLM WHERE LX = ? ORDER BY LM"_qs, {kind});
    // Row k of the settings describes column k, whatever its LM number says.
    int column = 1;
    for (const Row& r : rows) {
        if (column >= MatrixColumn::ColourGroup) break;
        MatrixColumnLayout& c = columns_[column++];
        c.caption = r.trimmed(u"LMMC"_qs);
        c.widthTwips = r.flag(u"SHOW"_qs) ? static_cast<int>(r.integer(u"Width"_qs)) : 0;
        c.enterStop = r.flag(u"ENTR"_qs);
    }
    applySizeHeader(sizes);
}

void SizeMatrixLayout::applySizeHeader(const SizeGroupTables& sizes) {
    const SizeCategory* all = sizes.category(SizeGroupTables::kAllSizesCategory);
    // `slot < kSizeSlots` stops at slot 24, so the catch-all column keeps the width its settings
    // row gave it.
    for (int slot = 1; slot < kSizeSlots; ++slot) {
        MatrixColumnLayout& c = columns_[SizeColumnOfSlot(slot)];
        const bool inUse = all && all->slots[slot].inUse;
        c.caption = all ? all->slots[slot].name.trimmed() : QString();
        c.widthTwips = inUse ? kSizeColumnTwips : 0;
    }
}

int SizeMatrixLayout::nextEnterStop(int c) const {
    for (int next = c + 1; next < MatrixColumn::ColourGroup; ++next) {
        if (isVisible(next) && (IsSizeColumn(next) || columns_[next].enterStop)) return next;
    }
    return -1;
}

int SizeMatrixLayout::nextVisible(int c) const {
    for (int next = c + 1; next < MatrixColumn::Count; ++next)
        if (isVisible(next)) return next;
    return MatrixColumn::Code;
}

int SizeMatrixLayout::previousVisible(int c) const {
    for (int previous = c - 1; previous >= MatrixColumn::Code; --previous)
        if (isVisible(previous)) return previous;
    return MatrixColumn::Code;
}

}  // namespace jinlv
