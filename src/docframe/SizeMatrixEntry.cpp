// Entry into the size matrix: leaving cells, goods codes, bar codes, catalogue picks, deleting rows, size
// runs.
#include "docframe/SizeMatrix.h"
#include "docframe/SizeRun.h"
#include "store/CommonRoutines.h"
#include "store/SizeGroupTables.h"

namespace jinlv {

namespace {

// An empty cell reads as 0, so the first piece in a slot shows as "1".
void addPiece(SizeMatrixRow& row, int slot) {
    QString& cell = row[SizeColumnOfSlot(slot)];
    cell = PlainNumberText(CellNumber(cell) + Money::fromInteger(1));
}

}  // namespace

// `before` is the cell text from before editing; the column decides which recompute runs.
void SizeMatrix::leaveCell(int r, int c, const QString& before) {
    if (r < 0 || r >= rows_.size()) return;
    SizeMatrixRow& row = rows_[r];
    if (c == MatrixColumn::Code) {
        enterGoods(r, before);
    } else if (IsSizeColumn(c)) {
        // Size edits recompute the row even when the text did not change.
        recomputeRow(r);
        Q_EMIT rowChanged(r);
        recomputeTotals();
    } else if (IsPriceColumn(c)) {
        // Price steps run only on a changed text, so moving through a price cell does not derive
        // or round the prices again.
        if (row[c] == before) return;
        RecomputePrices(row, c, options_.amountDecimals, options_.roundDiscountPrice);
        RecomputeRowAmounts(row, options_.amountDecimals);
        Q_EMIT rowChanged(r);
        recomputeTotals();
    } else if (c == MatrixColumn::Allowance || c == MatrixColumn::CostPrice ||
               c == MatrixColumn::CostAmount) {
        // These columns feed only the document totals, not the row's own figures.
        recomputeTotals();
    }
}

bool SizeMatrix::enterGoods(int r, const QString& before) {
    if (r < 0 || r >= rows_.size()) return false;
    SizeMatrixRow& row = rows_[r];
    const LineGoods* goods = goods_.find(row.code());
    // An unknown code clears the whole row and returns false.
    if (!goods) {
        clearRow(r);
        recomputeTotals();
        return false;
    }
    const bool newGoods = before.trimmed() != goods->code;
    fillFromGoods(row, *goods);
    // A partner's price is proposed for goods new to the row, so that passing through the code column of a
    // priced row does not undo the prices typed there.
    if (newGoods) applyPartnerPrice(row);
    recomputeRow(r);
    Q_EMIT rowChanged(r);
    recomputeTotals();
    return true;
}

ScanOutcome SizeMatrix::scan(int r, const QString& scanned) {
    ScanOutcome out;
    out.row = out.currentRow = r;
    if (r < 0 || r >= rows_.size()) return out;
    // Both codes are cut from the trimmed scan, using the goods and size segments from the login
    // options.
    const QString goodsCode = GoodsCodeOf(scanned.trimmed(), options_.goodsCodeSegment).trimmed();
    const QString sizeCode = SizeCodeOf(scanned.trimmed(), options_.sizeCodeSegment).trimmed();
    // The goods code is written into row r before the search, so the search always finds a match
    // at or before r.
    rows_[r][MatrixColumn::Code] = goodsCode;

    bool accepted = false;
    int first = r;
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_[i].code() == goodsCode) {
            first = i;
            break;
        }
    }
    if (goodsCode.isEmpty()) {
        accepted = false;
    } else if (first != r) {
        // Goods already in the document: one more piece in their first row; this row waits for the next scan.
        SizeMatrixRow& target = rows_[first];
        // The size slot is resolved in the size group of the existing row's category.
        const int slot = sizes_ ? sizes_->SizeSlotOf(sizeCode, sizeGroupOf(target[MatrixColumn::Category]))
                                : SizeGroupTables::kCatchAllSlot;
        // If the size code does not resolve to a named slot, the scan is rejected and row r is
        // cleared below.
        if (slot != SizeGroupTables::kCatchAllSlot) {
            addPiece(target, slot);
            recomputeRow(first);
            Q_EMIT rowChanged(first);
            // The scanned row is cleared and the cursor stays on it; out.row points at the row
            // that took the piece.
            rows_[r][MatrixColumn::Code].clear();
            Q_EMIT rowChanged(r);
            out.row = first;
            accepted = true;
        }
    } else if (const LineGoods* goods = goods_.find(goodsCode)) {
        SizeMatrixRow& row = rows_[r];
        fillFromGoods(row, *goods);
        applyPartnerPrice(row);
        const int slot = sizes_ ? sizes_->SizeSlotOf(sizeCode, sizeGroupOf(goods->category))
                                : SizeGroupTables::kCatchAllSlot;
        if (slot != SizeGroupTables::kCatchAllSlot) {
            addPiece(row, slot);
            recomputeRow(r);
            Q_EMIT rowChanged(r);
            // Scanning into the last row appends a blank row, so the next scan has somewhere to
            // go.
            if (r == rows_.size() - 1) appendRow();
            out.currentRow = r + 1;
            accepted = true;
        }
    }
    if (!accepted) clearRow(r);
    out.accepted = accepted;
    recomputeTotals();
    return out;
}

// Fills rows from r onward and appends a new row whenever the target already holds goods; unknown
// codes are skipped. Returns the last row filled, or r if none was filled.
int SizeMatrix::pick(int r, const QVector<PickedGoods>& picked) {
    if (r < 0 || r >= rows_.size()) return r;
    int target = r;
    int last = r;
    for (const PickedGoods& p : picked) {
        const LineGoods* goods = goods_.find(p.code.trimmed());
        if (!goods) continue;
        if (rows_[target].holdsGoods()) target = appendRow();
        SizeMatrixRow& row = rows_[target];
        fillFromGoods(row, *goods);
        applyPartnerPrice(row);
        row[MatrixColumn::Spare] = p.location;
        recomputeRow(target);
        Q_EMIT rowChanged(target);
        last = target;
    }
    recomputeTotals();
    return last;
}

int SizeMatrix::deleteRow(int r) {
    // An out-of-range row returns 0 and changes nothing.
    if (r < 0 || r >= rows_.size()) return 0;
    int current = r;
    if (rows_.size() < 2) {
        // The only row is emptied; the document keeps its partner.
        rows_[0].clear();
        current = 0;
    } else {
        rows_.removeAt(r);
        // Removing the last row moves the cursor up to the new last row; otherwise the cursor
        // stays at the same index.
        if (current >= rows_.size()) current = rows_.size() - 1;
    }
    Q_EMIT rowsReset();
    recomputeTotals();
    return current;
}

bool SizeMatrix::fillSizeRun(int r, int quantity, const SizeRun& run) {
    if (r < 0 || r >= rows_.size() || !rows_[r].holdsGoods()) return false;
    // The spread is indexed by slot, with index 0 unused, matching the loops from 1.
    const std::array<int, 26> pieces = SpreadSizeRun(quantity, run);
    int total = 0;
    for (int slot = 1; slot <= kSizeSlots; ++slot) total += pieces[slot];
    // A run that places no pieces leaves the row untouched and returns false.
    if (total == 0) return false;
    SizeMatrixRow& row = rows_[r];
    for (int slot = 1; slot <= kSizeSlots; ++slot)
        row[SizeColumnOfSlot(slot)] = pieces[slot] > 0 ? QString::number(pieces[slot]) : QString();
    recomputeRow(r);
    Q_EMIT rowChanged(r);
    recomputeTotals();
    return true;
}

bool SizeMatrix::rowHoldsKnownGoods(int r) const {
    return r >= 0 && r < rows_.size() && goods_.find(rows_[r].code()) != nullptr;
}

void SizeMatrix::fillFromGoods(SizeMatrixRow& row, const LineGoods& goods) {
    row[MatrixColumn::Category] = goods.category;
    row[MatrixColumn::ColourGroup] = goods.colourGroup;
    row[MatrixColumn::Code] = goods.code;
    row[MatrixColumn::Name] = goods.name;
    row[MatrixColumn::Unit] = goods.unit;
    // The colour cell is left as it is, and ProposePrices writes prices only into a row whose
    // price cells are empty.
    ProposePrices(row, goods, parameters_, options_.amountDecimals);
}

void SizeMatrix::applyPartnerPrice(SizeMatrixRow& row) {
    // Proposing a partner price needs the option on and a partner set; codes without a stored
    // price keep the proposed prices.
    if (!options_.useLastDealPrice || partner_.isEmpty()) return;
    const auto it = partnerPrices_.constFind(row.code());
    if (it != partnerPrices_.cend()) ApplyPartnerPrice(row, *it, options_.amountDecimals);
}

void SizeMatrix::clearRow(int r) {
    rows_[r].clear();
    Q_EMIT rowChanged(r);
}

}  // namespace jinlv
