// Loading stored lines into the size matrix and saving its rows as stored lines.
#include "docframe/SizeMatrix.h"
#include "store/CommonRoutines.h"
#include "store/SizeGroupTables.h"

namespace jinlv {

namespace {

const Money kHundred = Money::fromInteger(100);

QString storedNumberText(const QVariant& value) {
    // A null stored value shows as an empty cell.
    return value.isNull() ? QString() : PlainNumberText(Money::fromDouble(value.toDouble()));
}

QVariant numberOrNull(const QString& cell) {
    // The reverse of storedNumberText: a cell without text is saved as null.
    return HasText(cell) ? QVariant(CellNumber(cell).toDouble()) : QVariant();
}

}  // namespace

void SizeMatrix::load(const Database& db, const QString& number) {
    showLines(ReadStoredLines(db, kind_, number));
}

// A new row starts whenever the trimmed code or FLH differs from the previous line, so only
// consecutive lines merge into one row.
void SizeMatrix::showLines(const QVector<StoredLine>& lines) {
    const int decimals = options_.amountDecimals;
    rows_.clear();
    rows_.reserve(lines.size());
    // The quantities of the row being filled, written into its size cells when the row is complete.
    std::array<Money, kSizeSlots + 1> quantities{};
    QString group;
    // Writes only the nonzero slot totals into the last row, resets the totals for the next row
    // and recomputes the row's quantity.
    auto finishRow = [&] {
        if (rows_.isEmpty()) return;
        SizeMatrixRow& row = rows_.last();
        for (int slot = 1; slot <= kSizeSlots; ++slot)
            if (!quantities[slot].isZero()) row[SizeColumnOfSlot(slot)] = PlainNumberText(quantities[slot]);
        quantities.fill(Money{});
        recomputeRow(rows_.size() - 1);
    };
    QString previousCode;
    int previousRow = 0;
    for (const StoredLine& l : lines) {
        const QString code = l.SPBH.trimmed();
        if (rows_.isEmpty() || code != previousCode || l.FLH != previousRow) {
            finishRow();
            previousCode = code;
            previousRow = l.FLH;
            SizeMatrixRow& row = rows_.emplace_back();
            // The category stays with a loaded row, so scans and saves name its sizes in its own group.
            row[MatrixColumn::Category] = l.SPLB.trimmed();
            group = sizeGroupOf(row[MatrixColumn::Category]);
            row[MatrixColumn::ColourGroup] = NzText(l.YSLB);
            row[MatrixColumn::Code] = code;
            row[MatrixColumn::Name] = NzText(l.PartName);
            row[MatrixColumn::Unit] = NzText(l.PartUnit);
            row[MatrixColumn::Colour] = NzText(l.SPYS);
            row[MatrixColumn::Price] = FormatMoney(QVariant::fromValue(l.DJ), decimals);
            row[MatrixColumn::TaxRate] = PlainNumberText(Money::fromDouble(l.SAV));
            row[MatrixColumn::TaxedPrice] = FormatMoney(QVariant::fromValue(l.HSDJ), decimals);
            const Money discount = Money::fromDouble(l.ZK);
            // A zero stored discount shows as 100 with a list price equal to the price. Otherwise,
            // for example, price 90 at discount 90 shows a list price of 100.
            row[MatrixColumn::Discount] = discount.isZero() ? u"100"_qs : PlainNumberText(discount);
            row[MatrixColumn::ListPrice] = FormatMoney(
                QVariant::fromValue(discount.isZero() ? l.DJ : l.DJ.mulDiv(kHundred, discount)), decimals);
            row[MatrixColumn::Allowance] = FormatMoney(QVariant::fromValue(l.ZRJE), decimals);
            row[MatrixColumn::Batch] = NzText(l.SPPC);
            row[MatrixColumn::Packing] = NzText(l.BZFS);
            row[MatrixColumn::Warehouse] = NzText(l.HWMC);
            row[MatrixColumn::Reference] = NzText(l.ZYDH);
            row[MatrixColumn::CostPrice] = storedNumberText(l.CBDJ);
            row[MatrixColumn::CostAmount] = storedNumberText(l.CBJE);
        }
        const QString size = l.SPGG.trimmed();
        // The size name is mapped to a slot in the row's group; a name the group does not know
        // lands in the catch-all slot.
        int slot = sizes_ ? sizes_->SizeSlotOf(size, group) : SizeGroupTables::kCatchAllSlot;
        // A slot the group does not use is stored as "另计" with its slot number: it goes back to that slot.
        if (slot == SizeGroupTables::kCatchAllSlot && size == SizeGroupTables::kOtherSizeName && l.JS >= 1 &&
            l.JS < kSizeSlots && sizes_ &&
            sizes_->SizeSlotName(l.JS, group) == SizeGroupTables::kOtherSizeName)
            slot = l.JS;
        // Lines that map to the same slot add up.
        quantities[slot] += Money::fromQuantity(l.SL);
    }
    finishRow();
    // An empty document still shows one blank row.
    if (rows_.isEmpty()) rows_.resize(1);
    Q_EMIT rowsReset();
    recomputeTotals();
}

void SizeMatrix::save(Database& db, const QString& number) const {
    WriteStoredLines(db, kind_, number, linesToStore());
}

QVector<StoredLine> SizeMatrix::linesToStore() const {
    // Writes one stored line per nonzero size cell of each row that holds goods.
    QVector<StoredLine> lines;
    for (int r = 0; r < rows_.size(); ++r) {
        const SizeMatrixRow& row = rows_[r];
        if (!row.holdsGoods()) continue;
        const QString group = sizeGroupOf(row[MatrixColumn::Category]);
        const Money price = ParseMoney(row[MatrixColumn::Price]);
        const Money taxedPrice = ParseMoney(row[MatrixColumn::TaxedPrice]);
        Money discount = CellNumber(row[MatrixColumn::Discount]);
        if (discount.isZero()) discount = kHundred;
        const double rowQuantity = CellNumber(row[MatrixColumn::Quantity]).toDouble();
        for (int slot = 1; slot <= kSizeSlots; ++slot) {
            const Money quantity = CellNumber(row[SizeColumnOfSlot(slot)]);
            if (quantity.isZero()) continue;
            StoredLine l;
            // FLH numbers the grid row, so the lines of one row merge again when they are loaded.
            l.FLH = r + 1;
            l.JS = slot;
            l.SPBH = row.code();
            // A slot the group does not use is saved under the catch-all name with its slot number
            // in JS, which showLines maps back to that slot.
            l.SPGG = sizes_ ? sizes_->SizeSlotName(slot, group) : SizeGroupTables::kOtherSizeName;
            l.SPYS = StoredKeyText(row[MatrixColumn::Colour]);
            l.SL = quantity.toDouble();
            // The row quantity is repeated on each of the row's lines.
            l.SJSL = rowQuantity;
            l.DJ = price;
            l.SAV = CellNumber(row[MatrixColumn::TaxRate]).toDouble();
            l.HSDJ = taxedPrice;
            l.ZK = discount.toDouble();
            // Amounts are recomputed per slot rather than copied from the row cells. Example:
            // price 100, taxed price 113 and quantity 2 give JE 200, JSHJ 226 and SE 26.
            const Money amount = price.times(quantity);
            const Money total = taxedPrice.times(quantity);
            l.JE = amount.toDouble();
            l.JSHJ = total.toDouble();
            l.SE = (total - amount).toDouble();
            // The row's whole allowance is copied onto each of its lines.
            l.ZRJE = ParseMoney(row[MatrixColumn::Allowance]);
            l.SPPC = StoredKeyText(row[MatrixColumn::Batch]);
            l.BZFS = StoredKeyText(row[MatrixColumn::Packing]);
            // HWMC is written as a fixed text on every line; the Warehouse cell is shown in the
            // grid but not saved.
            l.HWMC = u"门店"_qs;
            l.ZYDH = StoredKeyText(row[MatrixColumn::Reference]);
            l.CBDJ = numberOrNull(row[MatrixColumn::CostPrice]);
            l.CBJE = numberOrNull(row[MatrixColumn::CostAmount]);
            lines.append(std::move(l));
        }
    }
    return lines;
}

}  // namespace jinlv
