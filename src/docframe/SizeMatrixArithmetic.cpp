/*
 * Row arithmetic for the size-matrix grid: each function reads its figures back from the row's
 * cell texts, computes with Money, and writes the results back as formatted text. The quantity is
 * the sum of the size cells, and the amounts multiply that quantity by the before-tax and taxed
 * prices. RecomputePrices carries an edit in one price column over to the others through the tax
 * rate and the discount. ProposePrices and ApplyPartnerPrice fill the price cells of a newly
 * filled row, from a price level or from a partner's last price. A discount of 0 is read as 100,
 * so dividing by the discount stays defined.
 */
#include "docframe/SizeMatrixArithmetic.h"

#include "docframe/LineGoodsList.h"
#include "settings/DocumentParameters.h"
#include "store/CommonRoutines.h"

namespace jinlv {

namespace {

// The percent base that every tax and discount formula below multiplies or divides by.
const Money kHundred = Money::fromInteger(100);

// Every price and amount written into a cell goes through here, so each one is cut to the row's
// decimal setting.
QString money(Money value, int amountDecimals) {
    return FormatMoney(QVariant::fromValue(value), amountDecimals);
}

// The discount of a price step: a cell holding 0 is set to "100" first.
Money stepDiscount(SizeMatrixRow& row) {
    // CellNumber also gives 0 for an empty or non-numeric cell, so those cells are rewritten as
    // "100" as well.
    Money discount = CellNumber(row[MatrixColumn::Discount]);
    if (discount.isZero()) {
        // The cell itself is rewritten, so the grid, later price steps and the save path all read
        // the same 100.
        row[MatrixColumn::Discount] = u"100"_qs;
        discount = kHundred;
    }
    return discount;
}

// price × (1 + rate / 100)
Money withTax(Money price, Money rate) {
    // Example: price 100 at rate 13 gives 100 × 113 / 100 = 113.
    return price.mulDiv(kHundred + rate, kHundred);
}

// price / (1 + rate / 100)
Money withoutTax(Money price, Money rate) {
    // Example: taxed price 113 at rate 13 gives 113 × 100 / 113 = 100.
    return price.mulDiv(kHundred, kHundred + rate);
}

}  // namespace

QString PlainNumberText(Money value) {
    QString text = value.toPlainText(4);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    // A tiny negative value prints as "-0.0000" and trims down to "-0", so it is shown as "0".
    return text == u"-0"_qs ? u"0"_qs : text;
}

Money CellNumber(const QString& text) {
    return ParseMoney(text);
}

Money WholeTaxRate(const QString& taxRateCell) {
    return CellNumber(taxRateCell).rounded(0, Rounding::HalfToEven);
}

void RecomputeRowQuantity(SizeMatrixRow& row) {
    Money sum;
    // The range runs up to CatchAllSize inclusive, so the catch-all slot counts toward the
    // quantity; empty cells are skipped rather than parsed.
    for (int c = MatrixColumn::FirstSize; c <= MatrixColumn::CatchAllSize; ++c)
        if (!row[c].isEmpty()) sum += CellNumber(row[c]);
    // A row whose size cells are all empty shows "0" here, not a blank cell.
    row[MatrixColumn::Quantity] = PlainNumberText(sum);
}

void RecomputeRowAmounts(SizeMatrixRow& row, int amountDecimals) {
    const Money quantity = CellNumber(row[MatrixColumn::Quantity]);
    const Money price = ParseMoney(row[MatrixColumn::Price]);
    const Money taxedPrice = ParseMoney(row[MatrixColumn::TaxedPrice]);
    row[MatrixColumn::Amount] = money(price.times(quantity), amountDecimals);
    // Tax is taken as (taxed − price) × quantity. Example: price 100, taxed price 113 and quantity
    // 3 give an amount of 300, tax of 39 and a total of 339.
    row[MatrixColumn::Tax] = money((taxedPrice - price).times(quantity), amountDecimals);
    row[MatrixColumn::Total] = money(taxedPrice.times(quantity), amountDecimals);
}

void RecomputePrices(SizeMatrixRow& row, int column, int amountDecimals, bool roundDiscountPrice) {
    // This runs before the switch, so any price-column edit, even a tax-rate edit, also normalises
    // a zero discount cell.
    const Money discount = stepDiscount(row);
    const Money rate = WholeTaxRate(row[MatrixColumn::TaxRate]);
    switch (column) {
        // A before-tax price edit rewrites the taxed price and the list price. Example: price 90
        // at discount 90 gives a list price of 90 × 100 / 90 = 100.
        case MatrixColumn::Price: {
            const Money price = ParseMoney(row[MatrixColumn::Price]);
            row[MatrixColumn::TaxedPrice] = money(withTax(price, rate), amountDecimals);
            row[MatrixColumn::ListPrice] = money(price.mulDiv(kHundred, discount), amountDecimals);
            break;
        }
        // The list price is before tax, so a rate change only moves the taxed price.
        case MatrixColumn::TaxRate: {
            const Money price = ParseMoney(row[MatrixColumn::Price]);
            row[MatrixColumn::TaxedPrice] = money(withTax(price, rate), amountDecimals);
            break;
        }
        case MatrixColumn::TaxedPrice: {
            // The before-tax price is backed out of the edited taxed price, and the list price is
            // derived from that unformatted price.
            const Money price = withoutTax(ParseMoney(row[MatrixColumn::TaxedPrice]), rate);
            row[MatrixColumn::Price] = money(price, amountDecimals);
            row[MatrixColumn::ListPrice] = money(price.mulDiv(kHundred, discount), amountDecimals);
            break;
        }
        case MatrixColumn::Discount:
        case MatrixColumn::ListPrice: {
            // Example: a list price of 100 at discount 85 gives a price of 85, and the taxed price
            // is then derived from that price.
            Money price = ParseMoney(row[MatrixColumn::ListPrice]).mulDiv(discount, kHundred);
            if (roundDiscountPrice) price = RoundWhole(price);
            Money taxedPrice = withTax(price, rate);
            // The taxed price is derived from the already rounded price and is then rounded on its
            // own.
            if (roundDiscountPrice) taxedPrice = RoundWhole(taxedPrice);
            row[MatrixColumn::Price] = money(price, amountDecimals);
            row[MatrixColumn::TaxedPrice] = money(taxedPrice, amountDecimals);
            break;
        }
        // Any other column leaves the prices as they are, apart from the discount normalisation
        // done above.
        default:
            break;
    }
}

void ProposePrices(SizeMatrixRow& row, const LineGoods& goods, const DocumentParameters& parameters,
                   int amountDecimals) {
    // If either price cell has text, the function returns, so prices that were typed or applied
    // earlier are kept when a row is filled again.
    if (!row[MatrixColumn::Price].trimmed().isEmpty() || !row[MatrixColumn::TaxedPrice].trimmed().isEmpty())
        return;
    const int level = parameters.priceLevel;
    // Levels 1 to 5 index goods.prices[0] to [4]; any other level leaves the row without prices.
    if (level < 1 || level > 5) return;
    const Money price = Money::fromDouble(goods.prices[level - 1]);
    const Money rate = Money::fromDouble(parameters.taxRate);
    const Money discount = Money::fromDouble(parameters.discount);
    const Money discounted = price.percent(discount);
    // When tax is included, the level price counts as a taxed figure: the discounted price becomes
    // the taxed price and the before-tax prices are backed out of it.
    if (parameters.taxIncluded) {
        row[MatrixColumn::Price] = money(withoutTax(discounted, rate), amountDecimals);
        row[MatrixColumn::TaxedPrice] = money(discounted, amountDecimals);
        row[MatrixColumn::ListPrice] = money(withoutTax(price, rate), amountDecimals);
    } else {
        row[MatrixColumn::Price] = money(discounted, amountDecimals);
        row[MatrixColumn::TaxedPrice] = money(withTax(discounted, rate), amountDecimals);
        row[MatrixColumn::ListPrice] = money(price, amountDecimals);
    }
    // A zero rate or zero discount leaves its cell as it was; a discount left empty still counts
    // as 100 in later price steps.
    if (!rate.isZero()) row[MatrixColumn::TaxRate] = PlainNumberText(rate);
    if (!discount.isZero()) row[MatrixColumn::Discount] = PlainNumberText(discount);
}

void ApplyPartnerPrice(SizeMatrixRow& row, const PartnerPrice& last, int amountDecimals) {
    // The stored price is the one the partner paid (after discount, as approval remembers a line), so the
    // proposed price is that price and the price before discount is worked back from the discount.
    const Money rate = Money::fromDouble(last.taxRate);
    Money discount = Money::fromDouble(last.discount);
    // With no stored discount the list price comes out equal to the paid price.
    if (discount.isZero()) discount = kHundred;
    // A stored taxed price of zero is rebuilt from the paid price and the rate.
    const Money taxedPrice = last.taxedPrice.isZero() ? withTax(last.price, rate) : last.taxedPrice;
    row[MatrixColumn::Price] = money(last.price, amountDecimals);
    row[MatrixColumn::TaxRate] = PlainNumberText(rate);
    row[MatrixColumn::TaxedPrice] = money(taxedPrice, amountDecimals);
    row[MatrixColumn::Discount] = PlainNumberText(discount);
    // Example: paid 90 at discount 90 gives a list price of 100.
    row[MatrixColumn::ListPrice] = money(last.price.mulDiv(kHundred, discount), amountDecimals);
}

}  // namespace jinlv
