/*
 * Checks the size matrix grid as an operator edits it. Entering goods proposes prices from the
 * document parameters or from the partner's last deal. Typing sizes updates the row quantity, the
 * amounts and the C_Js totals, and leaving a price column recomputes the linked prices. The tests
 * also cover which rows are stored, barcode scans, deleting rows, catalogue picks, column moves
 * and size runs. Options, parameters and the partner are changed before goods are entered, because
 * prices are proposed when a code is entered.
 */
#include "docframe/SizeRun.h"
#include "shops/SizeMatrixFixture.h"
#include "store/CommonRoutines.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

namespace Col = MatrixColumn;
using test::SizeMatrixFixture;

// A100 costs 100 including tax at level 1. With tax included at 17%, the price is 100 / 1.17 =
// 85.47. With tax not included, it is 100, or 117 with tax. At discount 90, the taxed price is 90
// and the price 76.92, while the list price stays 85.47. Level 2 with rate 0 gives 80 and an empty
// rate cell. Levels 0 and 6 propose nothing.
TEST_F(SizeMatrixFixture, NewRowProposesPricesFromTheDocumentParameters) {
    struct Case {
        int level;
        double taxRate;
        bool taxIncluded;
        double discount;
        int decimals;
        const char *price, *taxedPrice, *listPrice, *rate, *discountText;
    };
    const Case cases[] = {
        {1, 17, true, 100, 0, "85.47", "100.00", "85.47", "17", "100"},
        {1, 17, false, 100, 0, "100.00", "117.00", "100.00", "17", "100"},
        {1, 17, true, 90, 0, "76.92", "90.00", "85.47", "17", "90"},
        {1, 17, true, 100, 1, "85.4701", "100.0000", "85.4701", "17", "100"},
        {2, 0, false, 100, 0, "80.00", "80.00", "80.00", "", "100"},
        {0, 17, true, 100, 0, "", "", "", "", ""},  // no price level proposes nothing
        {6, 17, true, 100, 0, "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        options.amountDecimals = c.decimals;
        matrix.setOptions(options);
        DocumentParameters p;
        p.priceLevel = c.level;
        p.taxRate = c.taxRate;
        p.taxIncluded = c.taxIncluded;
        p.discount = c.discount;
        matrix.setParameters(p);
        // Resets the grid so each case enters its goods into an empty row 0.
        matrix.blank();
        enterGoods(0, u"A100"_qs);
        const QString at = QString::number(c.level) + u' ' + QString::number(c.discount);
        EXPECT_EQ(cell(0, Col::Price), QString::fromUtf8(c.price)) << at.toStdString();
        EXPECT_EQ(cell(0, Col::TaxedPrice), QString::fromUtf8(c.taxedPrice)) << at.toStdString();
        EXPECT_EQ(cell(0, Col::ListPrice), QString::fromUtf8(c.listPrice)) << at.toStdString();
        EXPECT_EQ(cell(0, Col::TaxRate), QString::fromUtf8(c.rate)) << at.toStdString();
        EXPECT_EQ(cell(0, Col::Discount), QString::fromUtf8(c.discountText)) << at.toStdString();
    }
    // The goods' names and category come with the code; a code not in the goods list clears the row.
    EXPECT_EQ(cell(0, Col::Name), u"衬衫"_qs);
    EXPECT_EQ(cell(0, Col::Unit), u"件"_qs);
    EXPECT_EQ(cell(0, Col::Category), u"上衣"_qs);
    EXPECT_EQ(cell(0, Col::ColourGroup), u"基本色"_qs);
    type(0, sizeColumn(u"M"_qs), u"2"_qs);
    // A code not in the list clears every cell of the row, sizes included, so the quantity total
    // falls to 0.
    enterGoods(0, u"NOPE"_qs);
    for (int c = 0; c < Col::Count; ++c) EXPECT_TRUE(cell(0, c).isEmpty()) << c;
    EXPECT_EQ(matrix.C_JsSL(), 0);
}

// The row quantity is the sum of its size cells. Amount, tax and total are that quantity times the
// shown prices.
TEST_F(SizeMatrixFixture, SizesMakeTheRowQuantityAmountsAndTotals) {
    enterGoods(0, u"A100"_qs);
    type(0, sizeColumn(u"S"_qs), u"2"_qs);
    EXPECT_EQ(cell(0, Col::Quantity), u"2"_qs);
    type(0, sizeColumn(u"L"_qs), u"3"_qs);
    EXPECT_EQ(cell(0, Col::Quantity), u"5"_qs);
    EXPECT_EQ(cell(0, Col::Amount), u"427.35"_qs);  // 5 × 85.47
    EXPECT_EQ(cell(0, Col::Tax), u"72.65"_qs);      // 5 × (100.00 − 85.47)
    EXPECT_EQ(cell(0, Col::Total), u"500.00"_qs);
    EXPECT_EQ(matrix.C_JsJe(), Money::fromDecimalText(u"427.35"_qs));
    EXPECT_EQ(matrix.C_JsSe(), Money::fromDecimalText(u"72.65"_qs));
    EXPECT_EQ(matrix.C_JsJs(), Money::fromDecimalText(u"500"_qs));
    EXPECT_EQ(matrix.C_JsSL(), 5);

    // A second row adds to the totals; text that is not a number counts as 0; the allowance is summed.
    matrix.appendRow();
    enterGoods(1, u"P200"_qs);  // 150 including tax → 128.21
    type(1, sizeColumn(u"30"_qs), u"1.5"_qs);
    // x adds nothing, so the quantity stays at 1.5.
    type(1, sizeColumn(u"31"_qs), u"x"_qs);
    type(1, Col::Allowance, u"10.00"_qs);
    EXPECT_EQ(cell(1, Col::Quantity), u"1.5"_qs);
    EXPECT_EQ(cell(1, Col::Amount), u"192.32"_qs);  // 1.5 × 128.21 = 192.315
    EXPECT_EQ(cell(1, Col::Total), u"225.00"_qs);
    EXPECT_EQ(matrix.C_JsJe(), Money::fromDecimalText(u"619.67"_qs));
    EXPECT_EQ(matrix.C_JsZr(), Money::fromDecimalText(u"10"_qs));
    EXPECT_EQ(matrix.C_JsSL(), 6.5);

    // Editing one size cell emits totalsChanged exactly once. After the edit the total quantity is
    // 5 + 2 = 7.
    int signals = 0;
    QObject::connect(&matrix, &SizeMatrix::totalsChanged, [&] { ++signals; });
    type(1, sizeColumn(u"30"_qs), u"2"_qs);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(matrix.C_JsSL(), 7);
}

// Each case types one value into a price column and checks all five price cells. A discount of 0
// reads as 100. The tax cell keeps the typed rate, but the taxed price uses the rate rounded half
// to even. So 16.5 acts as 16 (85.47 × 1.16 = 99.15) and 17.5 acts as 18 (100.85). A typed price
// keeps its own text, while the other cells are reformatted. The rounding option turns the
// discounted price 72.65 into 73.00.
TEST_F(SizeMatrixFixture, LeavingAPriceColumnRunsItsPriceStep) {
    struct Case {
        const char* what;
        bool roundDiscountPrice;
        int column;
        const char* typed;
        const char *price, *rate, *taxedPrice, *discount, *listPrice;
    };
    // Each case starts from JG1 100 including 17% tax, discount 100: 85.47 / 17 / 100.00 / 100 / 85.47.
    const Case cases[] = {
        {"discount 0 counts as 100", false, Col::Discount, "0", "85.47", "17", "100.00", "100", "85.47"},
        {"tax 16.5 is 16", false, Col::TaxRate, "16.5", "85.47", "16.5", "99.15", "100", "85.47"},
        {"tax 17.5 is 18", false, Col::TaxRate, "17.5", "85.47", "17.5", "100.85", "100", "85.47"},
        {"price", false, Col::Price, "90", "90", "17", "105.30", "100", "90.00"},
        {"price with separators", false, Col::Price, "1,000.5", "1,000.5", "17", "1,170.59", "100",
         "1,000.50"},
        {"price including tax", false, Col::TaxedPrice, "117", "100.00", "17", "117", "100", "100.00"},
        {"discount", false, Col::Discount, "85", "72.65", "17", "85.00", "85", "85.47"},
        {"price before discount", false, Col::ListPrice, "200", "200.00", "17", "234.00", "100", "200"},
        {"discount rounded", true, Col::Discount, "85", "73.00", "17", "85.00", "85", "85.47"},
        {"unchanged text", false, Col::Price, "85.47", "85.47", "17", "100.00", "100", "85.47"},
    };
    // Options are applied and the grid is reset before every case, so no case starts from the
    // previous case's prices.
    for (const Case& c : cases) {
        options.roundDiscountPrice = c.roundDiscountPrice;
        matrix.setOptions(options);
        matrix.blank();
        enterGoods(0, u"A100"_qs);
        type(0, sizeColumn(u"M"_qs), u"2"_qs);
        type(0, c.column, QString::fromUtf8(c.typed));
        EXPECT_EQ(cell(0, Col::Price), QString::fromUtf8(c.price)) << c.what;
        EXPECT_EQ(cell(0, Col::TaxRate), QString::fromUtf8(c.rate)) << c.what;
        EXPECT_EQ(cell(0, Col::TaxedPrice), QString::fromUtf8(c.taxedPrice)) << c.what;
        EXPECT_EQ(cell(0, Col::Discount), QString::fromUtf8(c.discount)) << c.what;
        EXPECT_EQ(cell(0, Col::ListPrice), QString::fromUtf8(c.listPrice)) << c.what;
        // The amounts follow the prices the cells show.
        const Money price = ParseMoney(cell(0, Col::Price));
        // Two pieces times the shown price, rounded to two places. For example, 73.00 gives
        // 146.00.
        EXPECT_EQ(ParseMoney(cell(0, Col::Amount)), price.times(int64_t{2}).rounded(2)) << c.what;
    }
}

// A discount of 0 becomes 100 once another price column's step runs. linesToStore also stores a 0
// left in the cell as ZK 100.
TEST_F(SizeMatrixFixture, DiscountZeroIsShownAndStoredAs100) {
    enterGoods(0, u"A100"_qs);
    type(0, sizeColumn(u"M"_qs), u"1"_qs);
    matrix.setCell(0, Col::Discount, u"0"_qs);  // typed, not yet left
    type(0, Col::Price, u"80"_qs);
    EXPECT_EQ(cell(0, Col::Discount), u"100"_qs);
    matrix.setCell(0, Col::Discount, u"0"_qs);
    const QVector<StoredLine> lines = matrix.linesToStore();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].ZK, 100);
}

// No lines are stored for a row with goods but no sizes, a row with sizes but no code, or a row
// whose only size is 0.
TEST_F(SizeMatrixFixture, RowsWithoutSizesOrCodeStoreNothing) {
    enterGoods(0, u"A100"_qs);  // goods, no sizes
    matrix.appendRow();
    matrix.setCell(1, sizeColumn(u"S"_qs), u"4"_qs);  // sizes, no goods
    matrix.setCell(1, Col::Price, u"10"_qs);
    matrix.appendRow();
    enterGoods(2, u"P200"_qs);
    type(2, sizeColumn(u"28"_qs), u"0"_qs);
    EXPECT_TRUE(matrix.linesToStore().isEmpty());
}

// A scan is split by 1-based start and length, so A10001M gives goods A100 and size M. New goods
// fill the row and move the cursor to a fresh row. The same goods in any colour add a piece to
// their first row. A rejected scan leaves the code cell empty.
TEST_F(SizeMatrixFixture, ScannedCodesAddPiecesToTheFirstRowOfTheirGoods) {
    // Goods code in characters 1–4, colour in 5–6 (not used), size from 7 on.
    options.goodsCodeSegment = {1, 4};
    options.sizeCodeSegment = {7, 3};
    setUpMatrix();
    struct Step {
        int row;
        const char* code;
        bool accepted;
        int currentRow;
    };
    const Step steps[] = {
        {0, "A10001M", true, 1},  // new goods: row 0 filled, the cursor goes to a new row
        {1, "A10001M", true, 1},  // the same code again adds to row 0
        {1, "A10002M", true, 1},  // a second colour of the same goods adds to row 0 as well
        {1, "A10001L", true, 1},  {1, "A10001Q", false, 1},   // a size the goods' group does not have
        {1, "ZZZZ01M", false, 1},                             // goods that do not exist
        {1, "P2000130", true, 2}, {2, "K30001120", true, 3},  // children's 120 is slot 2 of its own group
    };
    for (const Step& s : steps) {
        const ScanOutcome out = matrix.scan(s.row, QString::fromUtf8(s.code));
        EXPECT_EQ(out.accepted, s.accepted) << s.code;
        EXPECT_EQ(out.currentRow, s.currentRow) << s.code;
        if (!s.accepted) {
            EXPECT_TRUE(cell(s.row, Col::Code).isEmpty()) << s.code;
        }
    }
    // Three rows of goods plus the empty row the cursor moved to.
    EXPECT_EQ(matrix.rowCount(), 4);
    EXPECT_EQ(cell(0, sizeColumn(u"M"_qs)), u"3"_qs);
    EXPECT_EQ(cell(0, sizeColumn(u"L"_qs)), u"1"_qs);
    EXPECT_EQ(cell(0, Col::Quantity), u"4"_qs);
    // M was scanned three times and L once, so 4 × 85.47 = 341.88.
    EXPECT_EQ(cell(0, Col::Amount), u"341.88"_qs);
    EXPECT_EQ(cell(1, sizeColumn(u"30"_qs)), u"1"_qs);
    EXPECT_EQ(cell(2, SizeColumnOfSlot(2)), u"1"_qs);
    EXPECT_EQ(matrix.C_JsSL(), 6);
}

// deleteRow returns the row that becomes current.
TEST_F(SizeMatrixFixture, DeletingRows) {
    enterGoods(0, u"A100"_qs);
    type(0, sizeColumn(u"S"_qs), u"2"_qs);
    EXPECT_EQ(matrix.deleteRow(0), 0);  // the only row: one blank row and zero totals
    EXPECT_EQ(matrix.rowCount(), 1);
    EXPECT_TRUE(cell(0, Col::Code).isEmpty());
    EXPECT_TRUE(cell(0, sizeColumn(u"S"_qs)).isEmpty());
    EXPECT_EQ(matrix.C_JsJs(), Money{});
    EXPECT_EQ(matrix.C_JsSL(), 0);

    for (int r = 0; r < 3; ++r) {
        if (r > 0) matrix.appendRow();
        enterGoods(r, r == 1 ? u"P200"_qs : u"A100"_qs);
        type(r, sizeColumn(r == 1 ? u"30"_qs : u"S"_qs), QString::number(r + 1));
    }
    // The rows start as A100 S=1, P200 30=2 and A100 S=3. Deleting row 1 moves the S=3 row up into
    // its place.
    EXPECT_EQ(matrix.deleteRow(1), 1);  // a middle row: the next takes its place
    EXPECT_EQ(cell(1, sizeColumn(u"S"_qs)), u"3"_qs);
    EXPECT_EQ(matrix.deleteRow(1), 0);  // the last row: the one above becomes current
    EXPECT_EQ(matrix.rowCount(), 1);
    // Only the first row's single piece is left.
    EXPECT_EQ(matrix.C_JsSL(), 1);
}

// With useLastDealPrice on and a partner set, A100 takes the partner's Xs_Khbj price, rate, taxed
// price and discount. The list price still comes from the goods.
TEST_F(SizeMatrixFixture, ThePartnersLastPriceGivesBackThePriceThePartnerPaid) {
    db().exec(
        u"INSERT INTO Xs_Khbj (KHBH, SPBH, SL, DJ, SAV, HSDJ, ZK) VALUES ('K01', 'A100', 3, 76.92, 17, "
        "90, 90)"_qs);
    options.useLastDealPrice = true;
    setUpMatrix();
    matrix.setPartner(db(), u"K01"_qs);
    enterGoods(0, u"A100"_qs);
    EXPECT_EQ(cell(0, Col::Price), u"76.92"_qs);
    EXPECT_EQ(cell(0, Col::TaxRate), u"17"_qs);
    EXPECT_EQ(cell(0, Col::TaxedPrice), u"90.00"_qs);
    EXPECT_EQ(cell(0, Col::Discount), u"90"_qs);
    EXPECT_EQ(cell(0, Col::ListPrice), u"85.47"_qs);
    // A price typed afterwards stays when the cursor passes through the code column again.
    type(0, Col::Price, u"80"_qs);
    type(0, Col::Code, u"A100"_qs);
    EXPECT_EQ(cell(0, Col::Price), u"80"_qs);
    // Goods the partner never bought get the parameters' prices; without the option nothing is looked up.
    matrix.appendRow();
    enterGoods(1, u"P200"_qs);
    EXPECT_EQ(cell(1, Col::TaxedPrice), u"150.00"_qs);
    // Once setOptions turns the option off, the next entered row takes the parameters' price
    // again.
    options.useLastDealPrice = false;
    matrix.setOptions(options);
    matrix.appendRow();
    enterGoods(2, u"A100"_qs);
    EXPECT_EQ(cell(2, Col::Price), u"85.47"_qs);
}

// pick fills the current row if it is empty and appends a row for each later code. Codes not in
// the list and empty codes are skipped. The second text of a pick goes to Spare. pick returns the
// last row it filled.
TEST_F(SizeMatrixFixture, CataloguePicksFillTheCurrentRowThenNewRows) {
    const int last =
        matrix.pick(0, {{u"A100"_qs, u"A-1"_qs}, {u"NOPE"_qs, {}}, {u""_qs, {}}, {u"P200"_qs, {}}});
    EXPECT_EQ(last, 1);
    EXPECT_EQ(matrix.rowCount(), 2);
    EXPECT_EQ(cell(0, Col::Code), u"A100"_qs);
    EXPECT_EQ(cell(0, Col::Spare), u"A-1"_qs);
    EXPECT_EQ(cell(1, Col::Code), u"P200"_qs);
    EXPECT_EQ(matrix.pick(1, {{u"K300"_qs, {}}}), 2);  // the current row holds goods: a row is appended
    EXPECT_EQ(cell(2, Col::TaxedPrice), u"50.00"_qs);
}

// A width of 0 means the column is hidden. nextEnterStop returns the next column Enter stops at,
// or -1 when none is left. nextVisible and previousVisible skip hidden columns, and moving right
// from the last visible column wraps back to the code.
TEST_F(SizeMatrixFixture, EnterStopsAndColumnMovesFollowTheColumnSettings) {
    const SizeMatrixLayout& layout = matrix.layout();
    EXPECT_EQ(layout.column(Col::Code).caption, u"货品编号"_qs);
    EXPECT_EQ(layout.column(sizeColumn(u"M"_qs)).caption, u"M"_qs);
    EXPECT_EQ(layout.column(SizeColumnOfSlot(24)).widthTwips, 0);  // slot 24 of "(全部)" is not in use
    EXPECT_EQ(layout.column(Col::Batch).widthTwips, 0);            // not shown
    EXPECT_EQ(layout.column(0).widthTwips, 100);
    EXPECT_EQ(layout.column(Col::ColourGroup).widthTwips, 0);
    struct Case {
        int from, enter, right, left;
    };
    const Case cases[] = {
        {Col::Code, Col::Colour, Col::Name, Col::Code},
        {Col::Colour, Col::FirstSize, Col::FirstSize, Col::Unit},
        {SizeColumnOfSlot(23), Col::CatchAllSize, Col::CatchAllSize, SizeColumnOfSlot(22)},  // 24 is hidden
        {Col::CatchAllSize, Col::Price, Col::Quantity, SizeColumnOfSlot(23)},
        {Col::Price, Col::TaxedPrice, Col::TaxRate, Col::Quantity},
        {Col::TaxedPrice, Col::Discount, Col::Discount, Col::TaxRate},
        {Col::Discount, -1, Col::ListPrice, Col::TaxedPrice},
        {Col::Allowance, -1, Col::Code, Col::Total},  // nothing visible is left: back to the code
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout.nextEnterStop(c.from), c.enter) << c.from;
        EXPECT_EQ(layout.nextVisible(c.from), c.right) << c.from;
        EXPECT_EQ(layout.previousVisible(c.from), c.left) << c.from;
    }
}

// Only the runs of the 上衣 category are kept. SpreadSizeRun divides a quantity over slots 1 to 25
// in the run's 1-2-2-1 ratio for S, M, L and XL. Twelve pieces split exactly as 2-4-4-2. Seven
// puts the extra piece on M, and one piece goes to M alone. In every case the pieces add up to the
// quantity.
TEST_F(SizeMatrixFixture, ASizeRunSpreadsARowQuantityByItsRatio) {
    const QVector<SizeRun> runs = SizeRunsOf(LoadSizeRuns(db()), u"上衣"_qs);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].name, u"1-1-1-1-1-1"_qs);
    const SizeRun& run = runs[1];
    EXPECT_EQ(run.name, u"1-2-2-1"_qs);
    struct Case {
        int quantity;
        std::array<int, 4> pieces;  // S M L XL
    };
    const Case cases[] = {
        {12, {2, 4, 4, 2}}, {6, {1, 2, 2, 1}}, {7, {1, 3, 2, 1}}, {1, {0, 1, 0, 0}}, {0, {}}};
    for (const Case& c : cases) {
        const std::array<int, 26> spread = SpreadSizeRun(c.quantity, run);
        for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(spread[slot], c.pieces[slot - 1]) << c.quantity;
        int sum = 0;
        for (int slot = 1; slot <= 25; ++slot) sum += spread[slot];
        EXPECT_EQ(sum, c.quantity);
    }
    // fillSizeRun refuses a row that has no goods. On a row with goods it replaces every size
    // cell, so the 5 typed under 3XL is cleared.
    EXPECT_FALSE(matrix.fillSizeRun(0, 12, run));  // no goods in the row yet
    enterGoods(0, u"A100"_qs);
    type(0, sizeColumn(u"3XL"_qs), u"5"_qs);
    ASSERT_TRUE(matrix.fillSizeRun(0, 12, run));
    EXPECT_EQ(cell(0, sizeColumn(u"M"_qs)), u"4"_qs);
    EXPECT_TRUE(cell(0, sizeColumn(u"3XL"_qs)).isEmpty());  // the run replaces the sizes
    EXPECT_EQ(cell(0, Col::Quantity), u"12"_qs);
    EXPECT_EQ(matrix.C_JsSL(), 12);
}

}  // namespace
}  // namespace jinlv
