#pragma once

#include <QString>

#include "docframe/SizeMatrixRow.h"
#include "store/Money.h"

namespace jinlv {

struct DocumentParameters;
struct LineGoods;

// A partner's last price of one goods (Xs_Khbj), as the partner paid it.
struct PartnerPrice {
    Money price;          // DJ: before tax, after discount
    double taxRate = 0;   // SAV
    Money taxedPrice;     // HSDJ
    double discount = 0;  // ZK
};

// The arithmetic of one grid row. Every price and amount is computed exactly from the figures its cells show,
// taken to 4 decimals and written through FormatMoney, which cuts it to the shown decimals.

// Quantities and percentages as their cells show them: "5", "2.5", "17"; "0" for zero.
QString PlainNumberText(Money value);
// The number a quantity, percentage or price cell holds: its leading number, separators ignored; 0 for none.
Money CellNumber(const QString& text);
// The tax rate of the price steps: the rate taken to a whole percent, halves to even (16.5 → 16, 17.5 → 18).
Money WholeTaxRate(const QString& taxRateCell);

// Column 30 ← the sum of the size columns 5–29.
void RecomputeRowQuantity(SizeMatrixRow& row);
// Columns 36–38 from the row quantity, the price (31) and the price including tax (33).
void RecomputeRowAmounts(SizeMatrixRow& row, int amountDecimals);
// The price step run when a price column (31–35) was left with a changed text; a discount of 0 becomes "100"
// first. With roundDiscountPrice, prices from a discount (34, 35) are whole units.
void RecomputePrices(SizeMatrixRow& row, int column, int amountDecimals, bool roundDiscountPrice);
// Prices of a new row from the document parameters: price level, tax rate, whether the price includes tax
// and the default discount. Only when columns 31 and 33 are both empty.
void ProposePrices(SizeMatrixRow& row, const LineGoods& goods, const DocumentParameters& parameters,
                   int amountDecimals);
// Prices of a row from the partner's last price.
void ApplyPartnerPrice(SizeMatrixRow& row, const PartnerPrice& last, int amountDecimals);

}  // namespace jinlv
