/*
 * Checks that a SizeMatrix writes its rows to a document's line table and reads them back
 * unchanged. Saving writes one stored line for each filled size of each row. FLH holds the grid
 * row and JS the size slot, and the caller's transaction wraps the save. load rebuilds the rows
 * from those lines. The kind chooses the table and key: XS writes Xs_xsdmx under XSDH, and JH
 * writes Cg_Jhdmx under JHDH. A freshly set-up matrix that loads the same document must match the
 * typed one cell by cell and in every total.
 */
#include "shops/SizeMatrixFixture.h"
#include "store/CommonRoutines.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

namespace Col = MatrixColumn;
using test::SizeMatrixFixture;

// Adds a typed three-row document and a check that a reloaded matrix shows the same rows and
// totals.
class SizeMatrixStoreTest : public SizeMatrixFixture {
protected:
    // A document typed as an operator would: three rows, sizes of the master layout, of trousers and of the
    // children's group (whose slot 4 is not in use there), a typed discount, allowance, batch and cost.
    void typeDocument() {
        enterGoods(0, u"A100"_qs);
        type(0, Col::Colour, u"黑色"_qs);
        type(0, sizeColumn(u"S"_qs), u"2"_qs);
        type(0, sizeColumn(u"L"_qs), u"3"_qs);
        type(0, Col::Discount, u"85"_qs);
        type(0, Col::Allowance, u"5.50"_qs);
        type(0, Col::Batch, u"B1"_qs);
        type(0, Col::CostPrice, u"40"_qs);
        // The cost price of 40 and cost amount of 200 are stored as typed in CBDJ and CBJE.
        type(0, Col::CostAmount, u"200"_qs);
        matrix.appendRow();
        enterGoods(1, u"P200"_qs);
        type(1, sizeColumn(u"30"_qs), u"1.5"_qs);
        type(1, Col::CatchAllSize, u"2"_qs);
        matrix.appendRow();
        enterGoods(2, u"K300"_qs);
        type(2, SizeColumnOfSlot(2), u"4"_qs);  // children's 120
        type(2, SizeColumnOfSlot(4), u"1"_qs);  // XL in the header, not used by the children's group
        type(2, Col::Reference, u"R-9"_qs);
        // A warehouse is set on every row, and each stored line carries it in HWMC.
        for (int r = 0; r < 3; ++r) matrix.setCell(r, Col::Warehouse, u"门店"_qs);
    }

    // Cells are compared after trimming, so a cell holding only spaces still equals an empty one.
    void expectSameRows(const SizeMatrix& loaded) {
        ASSERT_EQ(loaded.rowCount(), matrix.rowCount());
        for (int r = 0; r < matrix.rowCount(); ++r)
            for (int c = 0; c < Col::Count; ++c) {
                if (c == Col::Spare) continue;  // not stored
                if (c == Col::Allowance) {      // an empty allowance loads as 0.00
                    EXPECT_EQ(ParseMoney(loaded.cell(r, c)), ParseMoney(matrix.cell(r, c))) << "row " << r;
                    continue;
                }
                EXPECT_EQ(loaded.cell(r, c).trimmed(), matrix.cell(r, c).trimmed())
                    << "row " << r << " col " << c;
            }
        // The money totals and the quantity total must come back equal, not just the cells.
        EXPECT_EQ(loaded.totals().amount, matrix.totals().amount);
        EXPECT_EQ(loaded.totals().total, matrix.totals().total);
        EXPECT_EQ(loaded.totals().allowance, matrix.totals().allowance);
        EXPECT_EQ(loaded.C_JsSL(), matrix.C_JsSL());
    }
};

// Three rows give six lines. A100 has S and L. P200 has 30 and the catch-all slot 25. K300 has
// children's slot 2 and slot 4. A size no group uses is stored under SPGG 另计. Prices are stored
// excluding tax. For example, 100 at discount 85 is 85 including tax, and 85 / 1.17 gives DJ
// 72.65. JE is SL × DJ, so 3 × 72.65 = 217.95, and JSHJ is 3 × 85 = 255.
TEST_F(SizeMatrixStoreTest, SavedRowsAreOneLinePerGoodsColourAndSizeAndLoadBackUnchanged) {
    typeDocument();
    db().transaction([&] { matrix.save(db(), u"XS0000001"_qs); });

    const RowSet stored = db().query(
        u"SELECT FLH, JS, SPBH, SPGG, SPYS, SL, SJSL, DJ, SAV, HSDJ, ZK, JE, SE, JSHJ, ZRJE, SPPC, HWMC, "
        u"ZYDH, "
        "CBDJ, CBJE FROM Xs_xsdmx WHERE XSDH = ? ORDER BY FLH, JS"_qs,
        {u"XS0000001"_qs});
    struct Expected {
        int flh, js;
        const char *code, *size;
        double sl, sjsl;
        const char *dj, *je, *jshj;
    };
    // SJSL repeats the row quantity on each of that row's lines: 2 + 3 = 5, 1.5 + 2 = 3.5 and 4 +
    // 1 = 5.
    const Expected expected[] = {
        {1, 1, "A100", "S", 2, 5, "72.65", "145.3", "170"},
        {1, 3, "A100", "L", 3, 5, "72.65", "217.95", "255"},
        {2, 11, "P200", "30", 1.5, 3.5, "128.21", "192.315", "225"},
        {2, 25, "P200", "另计", 2, 3.5, "128.21", "256.42",
         "300"},  // the catch-all slot of trousers is unused
        {3, 2, "K300", "120", 4, 5, "42.74", "170.96", "200"},
        {3, 4, "K300", "另计", 1, 5, "42.74", "42.74", "50"},
    };
    ASSERT_EQ(stored.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const Row& r = stored.at(i);
        const Expected& e = expected[i];
        EXPECT_EQ(r.integer(u"FLH"_qs), e.flh) << i;
        EXPECT_EQ(r.integer(u"JS"_qs), e.js) << i;
        EXPECT_EQ(r.trimmed(u"SPBH"_qs), QString::fromUtf8(e.code)) << i;
        EXPECT_EQ(r.trimmed(u"SPGG"_qs), QString::fromUtf8(e.size)) << i;
        EXPECT_EQ(r.number(u"SL"_qs), e.sl) << i;
        EXPECT_EQ(r.number(u"SJSL"_qs), e.sjsl) << i;
        EXPECT_EQ(r.money(u"DJ"_qs), Money::fromDecimalText(QString::fromUtf8(e.dj))) << i;
        EXPECT_EQ(Money::fromDouble(r.number(u"JE"_qs)), Money::fromDecimalText(QString::fromUtf8(e.je)))
            << i;
        EXPECT_EQ(Money::fromDouble(r.number(u"JSHJ"_qs)), Money::fromDecimalText(QString::fromUtf8(e.jshj)))
            << i;
        // Tax is checked as JSHJ − JE, so each line's tax is whatever brings the line to its
        // total.
        EXPECT_EQ(Money::fromDouble(r.number(u"SE"_qs)),
                  Money::fromDouble(r.number(u"JSHJ"_qs)) - Money::fromDouble(r.number(u"JE"_qs)))
            << i;
        EXPECT_EQ(r.trimmed(u"HWMC"_qs), u"门店"_qs) << i;
    }
    const Row& first = stored.at(0);
    EXPECT_EQ(first.trimmed(u"SPYS"_qs), u"黑色"_qs);
    EXPECT_EQ(first.number(u"ZK"_qs), 85);
    // The first line keeps the typed discount in ZK, the 17% rate in SAV, the 5.50 allowance in
    // ZRJE, the batch in SPPC and the cost price in CBDJ.
    EXPECT_EQ(first.number(u"SAV"_qs), 17);
    EXPECT_EQ(first.money(u"ZRJE"_qs), Money::fromDecimalText(u"5.5"_qs));
    EXPECT_EQ(first.trimmed(u"SPPC"_qs), u"B1"_qs);
    EXPECT_EQ(first.number(u"CBDJ"_qs), 40);
    EXPECT_TRUE(stored.at(2).isNull(u"CBDJ"_qs));  // an empty cost cell stores nothing
    EXPECT_EQ(stored.at(4).trimmed(u"ZYDH"_qs), u"R-9"_qs);

    // A new matrix needs setUp with the kind, options and sizes before load can place the sizes in
    // their columns.
    SizeMatrix loaded;
    loaded.setUp(db(), u"XS"_qs, options, sizes);
    loaded.load(db(), u"XS0000001"_qs);
    expectSameRows(loaded);

    // Saving what was loaded writes the same lines again, in place of the old ones.
    db().transaction([&] { loaded.save(db(), u"XS0000001"_qs); });
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Xs_xsdmx WHERE XSDH = ?"_qs, {u"XS0000001"_qs}).toInt(), 6);
    // Loading the re-saved lines shows that the round trip stays stable over repeated saves, not
    // only after the first one.
    SizeMatrix again;
    again.setUp(db(), u"XS"_qs, options, sizes);
    again.load(db(), u"XS0000001"_qs);
    expectSameRows(again);
}

// A row without colour, batch, packing or reference stores the empty text in each, never a blank; a blank
// stored by an older build, or Null, loads as the same empty cell.
TEST_F(SizeMatrixStoreTest, EmptyKeyTextsAreStoredEmptyAndBlankOnesLoadAsEmptyCells) {
    // Row 0 is typed with empty texts and row 1 with space-only texts in the four key columns.
    // Both must store as empty strings, not NULL.
    enterGoods(0, u"A100"_qs);
    for (int c : {Col::Colour, Col::Batch, Col::Packing, Col::Reference}) type(0, c, QString());
    type(0, sizeColumn(u"M"_qs), u"2"_qs);
    matrix.appendRow();
    enterGoods(1, u"P200"_qs);
    for (int c : {Col::Colour, Col::Batch, Col::Packing, Col::Reference}) type(1, c, u"  "_qs);
    type(1, sizeColumn(u"30"_qs), u"1"_qs);
    db().transaction([&] { matrix.save(db(), u"XS0000001"_qs); });
    const RowSet stored =
        db().query(u"SELECT SPYS, SPPC, BZFS, ZYDH FROM Xs_xsdmx WHERE XSDH = 'XS0000001' ORDER BY FLH"_qs);
    ASSERT_EQ(stored.size(), 2);
    for (const Row& r : stored)
        for (const QString& column : {u"SPYS"_qs, u"SPPC"_qs, u"BZFS"_qs, u"ZYDH"_qs}) {
            EXPECT_FALSE(r.isNull(column)) << column.toStdString();
            EXPECT_EQ(r.text(column), u""_qs) << column.toStdString();
        }
    // The navigator's store step writes the same values.
    const RecordLines toWrite = StoredLinesToWrite(u"XS"_qs, matrix.linesToStore());
    const qsizetype colour = toWrite.columns.indexOf(u"SPYS"_qs);
    ASSERT_GE(colour, 0);
    for (const QVariantList& row : toWrite.rows) EXPECT_EQ(row.at(colour).toString(), u""_qs);

    // Old data is imitated here: blanks of different lengths and a NULL in the second row's key
    // texts.
    db().exec(u"UPDATE Xs_xsdmx SET SPYS = ' ', SPPC = '   ', BZFS = NULL WHERE FLH = 2"_qs);
    SizeMatrix loaded;
    loaded.setUp(db(), u"XS"_qs, options, sizes);
    loaded.load(db(), u"XS0000001"_qs);
    ASSERT_EQ(loaded.rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c : {Col::Colour, Col::Batch, Col::Packing, Col::Reference})
            EXPECT_FALSE(HasText(loaded.cell(r, c))) << "row " << r << " col " << c;
}

// load starts a new grid row whenever FLH or the goods code differs from the line before. So the
// two FLH 1 lines for A100 merge into one row with quantity 3. FLH 2 starts another A100 row, and
// P200 under the same FLH starts a third row. Goods not in the list still load, with a blank name,
// and an unknown size caption lands in the catch-all column.
TEST_F(SizeMatrixStoreTest, LoadingStartsARowWhenTheGoodsOrTheGridRowChanges) {
    const QList<std::tuple<int, QString, QString, int, double>> lines = {
        {1, u"A100"_qs, u"S"_qs, 1, 2},   {1, u"A100"_qs, u"M"_qs, 2, 1},  // one row
        {2, u"A100"_qs, u"S"_qs, 1, 4},                                    // the same goods, another grid row
        {2, u"P200"_qs, u"28"_qs, 9, 1},                                   // another goods, same FLH
        {3, u"GONE"_qs, u"XXL"_qs, 5, 7},  // goods no longer in the list, a size no group names
    };
    for (const auto& [flh, code, size, js, sl] : lines)
        db().exec(
            u"INSERT INTO Xs_xsdmx (XSDH, FLH, SPBH, SPGG, JS, SL, DJ, HSDJ, ZK, SAV, SPYS) "
            "VALUES ('XS1', ?, ?, ?, ?, ?, 10, 11.7, 0, 17, NULL)"_qs,
            {flh, code, size, js, sl});
    matrix.load(db(), u"XS1"_qs);
    ASSERT_EQ(matrix.rowCount(), 4);
    EXPECT_EQ(cell(0, Col::Quantity), u"3"_qs);
    EXPECT_EQ(cell(1, Col::Code), u"A100"_qs);
    EXPECT_EQ(cell(1, sizeColumn(u"S"_qs)), u"4"_qs);
    EXPECT_EQ(cell(2, Col::Code), u"P200"_qs);
    EXPECT_EQ(cell(3, Col::CatchAllSize), u"7"_qs);
    EXPECT_EQ(cell(3, Col::Name), u" "_qs);
    // A NULL colour loads as a single space.
    EXPECT_EQ(cell(0, Col::Colour), u" "_qs);
    EXPECT_EQ(cell(0, Col::Discount), u"100"_qs);  // a stored 0 shows as 100
    EXPECT_EQ(cell(0, Col::ListPrice), u"10.00"_qs);
    // 3 pieces × DJ 10 = 30.00.
    EXPECT_EQ(cell(0, Col::Amount), u"30.00"_qs);
    // 2 + 1 + 4 + 1 + 7 = 15 pieces. At HSDJ 11.7 each, that gives 175.5 including tax.
    EXPECT_EQ(matrix.C_JsSL(), 15);
    EXPECT_EQ(matrix.C_JsJs(), Money::fromDecimalText(u"175.5"_qs));

    // A document without lines shows one blank row.
    matrix.load(db(), u"XS2"_qs);
    EXPECT_EQ(matrix.rowCount(), 1);
    EXPECT_EQ(matrix.C_JsSL(), 0);
}

// With amountDecimals 1, prices and amounts show four decimals. Kind JH shows the
// 100-including-tax price as 85.4701. Three pieces give 256.4103 + 43.5897 = 300.0000. These
// four-place values must survive a save into Cg_Jhdmx and load back equal.
TEST_F(SizeMatrixStoreTest, FourDecimalAmountsAreKeptThroughSaveAndLoad) {
    options.amountDecimals = 1;
    // Rebuilds the matrix so the changed options apply to it.
    setUpMatrix();
    matrix.setKind(u"JH"_qs);
    enterGoods(0, u"A100"_qs);
    EXPECT_EQ(cell(0, Col::Price), u"85.4701"_qs);
    type(0, sizeColumn(u"M"_qs), u"3"_qs);
    EXPECT_EQ(cell(0, Col::Amount), u"256.4103"_qs);
    EXPECT_EQ(cell(0, Col::Tax), u"43.5897"_qs);
    EXPECT_EQ(cell(0, Col::Total), u"300.0000"_qs);
    type(0, Col::Discount, u"95"_qs);  // 85.4701 × 0.95 = 81.196595
    EXPECT_EQ(cell(0, Col::Price), u"81.1966"_qs);
    matrix.setCell(0, Col::Warehouse, u"门店"_qs);  // every stored line has it
    db().transaction([&] { matrix.save(db(), u"JH0000001"_qs); });
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Cg_Jhdmx WHERE JHDH = ?"_qs, {u"JH0000001"_qs}).toInt(), 1);
    SizeMatrix loaded;
    loaded.setUp(db(), u"JH"_qs, options, sizes);
    loaded.load(db(), u"JH0000001"_qs);
    expectSameRows(loaded);
}

// The second save runs after row 0 is deleted, but its transaction then throws. The whole save is
// rolled back, and the six lines of the first save remain. A matrix that was never set up has no
// kind, so its save throws DbError.
TEST_F(SizeMatrixStoreTest, AFailedSaveLeavesTheStoredLinesAsTheyWere) {
    typeDocument();
    db().transaction([&] { matrix.save(db(), u"XS0000001"_qs); });
    matrix.deleteRow(0);
    EXPECT_THROW(db().transaction([&] {
        matrix.save(db(), u"XS0000001"_qs);
        db().exec(u"INSERT INTO no_such_table VALUES (1)"_qs);
    }),
                 DbError);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Xs_xsdmx WHERE XSDH = ?"_qs, {u"XS0000001"_qs}).toInt(), 6);
    SizeMatrix withoutKind;
    EXPECT_THROW(withoutKind.save(db(), u"X"_qs), DbError);
}

}  // namespace
}  // namespace jinlv
