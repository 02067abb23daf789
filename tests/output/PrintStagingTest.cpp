/*
 * Checks the print-staging rows and the template data built for a document. Staging gives one row
 * per grid row, with quantities spread over size slots. The template data holds header, partner,
 * line and total values formatted for printing. Neither path may leave rows in SysPrintTemp, and
 * neither may wait on or see another connection's uncommitted write.
 */
#include <gtest/gtest.h>

#include "OutputTestSupport.h"
#include "TestDatabase.h"
#include "output/PrintStaging.h"
#include "output/TemplateData.h"
#include "store/AmountInWords.h"
#include "store/SizeGroupTables.h"

namespace jinlv {
namespace {

using test::AddGoods;
using test::AddSalesDocument;
using test::StoreTest;

class PrintStagingTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Size groups load before any staging call, since the size slots depend on them.
        sizes.LoadSizeGroups(db());
        AddGoods(db(), u"A001"_qs, u"女式衬衫"_qs, u"上衣"_qs);
        // Grid row 1: S 2, M 3 and two sizes the category does not name (both go to the catch-all slot);
        // grid row 2: L 4.
        AddSalesDocument(
            db(), u"XS0000001"_qs, u"A001"_qs,
            {{1, u"S"_qs, 2}, {1, u"M"_qs, 3}, {1, u"XXXL"_qs, 1}, {1, u"5XL"_qs, 2}, {2, u"L"_qs, 4}}, 100,
            117, 1404);
    }
    SizeGroupTables sizes;
};

TEST_F(PrintStagingTest, OneRowPerGridRowWithQuantitiesBySizeSlot) {
    const auto staged = PrintStagingRows(db(), sizes, u"XS"_qs, u"XS0000001"_qs);
    ASSERT_TRUE(staged);
    const RowSet& rows = *staged;
    ASSERT_EQ(rows.size(), 2);
    const Row& first = rows.at(0);
    EXPECT_EQ(first.text(u"DH"_qs), u"XS0000001"_qs);
    EXPECT_EQ(first.integer(u"FLH"_qs), 1);
    EXPECT_EQ(first.number(u"SL"_qs), 8);  // the grid row's total quantity
    EXPECT_EQ(first.number(u"SJSL"_qs), 8);
    // S, M and L take slots 1 to 3 for this category; the unnamed XXXL and 5XL add 1 + 2 into slot
    // 25.
    EXPECT_EQ(first.number(u"SPGG1"_qs), 2);
    EXPECT_EQ(first.number(u"SPGG2"_qs), 3);
    EXPECT_EQ(first.number(u"SPGG3"_qs), 0);
    EXPECT_EQ(first.number(u"SPGG25"_qs), 3);  // the catch-all slot adds up
    // BZFS lists every size with its quantity in document order, each pair led by two spaces.
    EXPECT_EQ(first.text(u"BZFS"_qs), u"  S 2  M 3  XXXL 1  5XL 2"_qs);
    // 2 + 3 + 1 + 2 = 8 pieces, so JE = 8 × 100 = 800, SE = 8 × 17 = 136 and JSHJ = 8 × 117 = 936.
    EXPECT_EQ(first.number(u"JE"_qs), 800);
    EXPECT_EQ(first.number(u"SE"_qs), 136);
    EXPECT_EQ(first.number(u"JSHJ"_qs), 936);
    EXPECT_EQ(first.money(u"HSDJ"_qs), Money::fromUnits(1170000));
    // DX spells the header total, not the row's 936.
    EXPECT_EQ(first.text(u"DX"_qs), AmountInWords(u"1404.00"_qs));
    EXPECT_EQ(first.text(u"PartName"_qs), u"女式衬衫"_qs);
    EXPECT_EQ(rows.at(1).number(u"SPGG3"_qs), 4);
    EXPECT_EQ(rows.at(1).text(u"BZFS"_qs), u"  L 4"_qs);

    // Built in memory: the shared database is not written.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SysPrintTemp"_qs).toInt(), 0);
    // Asking kind SK for a sales number yields no result at all, while an unknown number of a
    // valid kind yields an empty set.
    EXPECT_FALSE(PrintStagingRows(db(), sizes, u"SK"_qs, u"XS0000001"_qs));
    EXPECT_TRUE(PrintStagingRows(db(), sizes, u"XS"_qs, u"XS9999999"_qs)->isEmpty());
}

// Printing reads only: it goes ahead while another copy of the program holds the write lock, and it sees the
// document as committed, not the other's half-done change.
TEST_F(PrintStagingTest, PrintingNeitherWaitsForNorSeesAnotherWriter) {
    auto other = fresh().openAnother();
    // The other connection holds an open write transaction whose change to the L line is not
    // committed.
    Transaction writing(*other);
    other->exec(u"UPDATE Xs_xsdmx SET SL = 100, SJSL = 100 WHERE XSDH = 'XS0000001' AND SPGG = 'L'"_qs);
    const auto data = CollectTemplateData(db(), sizes, *SelectionForKind(u"XS"_qs, u"XS0000001"_qs), {});
    ASSERT_TRUE(data);
    // Committed quantities sum to 2 + 3 + 1 + 2 + 4 = 12; the uncommitted 100 would have made 108.
    EXPECT_EQ(data->value(u"totals"_qs).toMap().value(u"SL"_qs).toString(), u"12"_qs);
    // Commit only after the read, so the read ran while the write lock was held.
    writing.commit();
}

TEST_F(PrintStagingTest, TemplateDataHoldsHeaderPartnerLinesAndTotals) {
    TemplateDataOptions options;
    options.printDate = QDate(2026, 12, 6);
    const auto data = CollectTemplateData(db(), sizes, *SelectionForKind(u"XS"_qs, u"XS0000001"_qs), options);
    ASSERT_TRUE(data);
    const QVariantMap record = data->value(u"record"_qs).toMap();
    EXPECT_EQ(record.value(u"XSDH"_qs).toString(), u"XS0000001"_qs);
    EXPECT_EQ(record.value(u"KPRQ"_qs).toString(), u"2026/12/05"_qs);
    // Money in the record carries a thousands separator and two decimals.
    EXPECT_EQ(record.value(u"JSHJ"_qs).toString(), u"1,404.00"_qs);
    EXPECT_EQ(data->value(u"title"_qs).toString(), u"销售单"_qs);
    EXPECT_EQ(data->value(u"printed"_qs).toString(), u"2026/12/06"_qs);
    // The customer is found from the '001' code that AddSalesDocument writes into the header.
    EXPECT_EQ(data->value(u"customer"_qs).toMap().value(u"KHMC"_qs).toString(), u"零售客户"_qs);
    EXPECT_EQ(data->value(u"amount_words"_qs).toString(), AmountInWords(u"1404"_qs));

    QStringList columns;
    for (const QVariant& c : data->value(u"size_columns"_qs).toList())
        columns << c.toMap().value(u"NAME"_qs).toString();
    // Size columns are the category's named sizes in slot order, followed by one catch-all column.
    EXPECT_EQ(columns, (QStringList{u"S"_qs, u"M"_qs, u"L"_qs, u"其它"_qs}));
    const QVariantList lines = data->value(u"lines"_qs).toList();
    ASSERT_EQ(lines.size(), 2);
    const QVariantMap line = lines[0].toMap();
    EXPECT_EQ(line.value(u"PARTNAME"_qs).toString(), u"女式衬衫"_qs);
    EXPECT_EQ(line.value(u"JSHJ"_qs).toString(), u"936.00"_qs);
    QStringList quantities;
    for (const QVariant& q : line.value(u"SIZES"_qs).toList())
        quantities << q.toMap().value(u"QTY"_qs).toString();
    // Row 1 has no L, so its L cell is empty rather than 0; the catch-all shows 1 + 2 = 3.
    EXPECT_EQ(quantities, (QStringList{u"2"_qs, u"3"_qs, QString(), u"3"_qs}));
    const QVariantMap totals = data->value(u"totals"_qs).toMap();
    EXPECT_EQ(totals.value(u"SL"_qs).toString(), u"12"_qs);
    EXPECT_EQ(totals.value(u"JSHJ"_qs).toString(), u"1,404.00"_qs);
    // The staging rows live only while the data is collected.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SysPrintTemp"_qs).toInt(), 0);
}

TEST_F(PrintStagingTest, ReturnsAndVouchersTakeTheirOwnCaptionsAndPartners) {
    AddSalesDocument(db(), u"XT0000001"_qs, u"A001"_qs, {{1, u"S"_qs, 1}}, 100, 117, 117, 1);
    auto data = CollectTemplateData(db(), sizes, *SelectionForKind(u"XT"_qs, u"XT0000001"_qs), {});
    ASSERT_TRUE(data);
    // A kind 1 document prints under the return title.
    EXPECT_EQ(data->value(u"title"_qs).toString(), u"销退单"_qs);

    db().exec(u"INSERT INTO JcxxCs (CSBH, CSMC) VALUES ('C01', '华南面料')"_qs);
    db().exec(
        u"INSERT INTO FzCw_Pzk (SYH, PZLX, RQ, KHBH, JFHJ, DFHJ) VALUES ('FK0000001', '付款单', ?, 'C01', 0, 250.5)"_qs,
        {QDate(2026, 12, 7)});
    data = CollectTemplateData(db(), sizes, *SelectionForKind(u"FK"_qs, u"FK0000001"_qs), {});
    ASSERT_TRUE(data);
    EXPECT_EQ(data->value(u"title"_qs).toString(), u"付款单"_qs);
    EXPECT_EQ(data->value(u"supplier"_qs).toMap().value(u"CSMC"_qs).toString(), u"华南面料"_qs);
    EXPECT_EQ(data->value(u"totals"_qs).toMap().value(u"JE"_qs).toString(), u"250.50"_qs);
    EXPECT_EQ(data->value(u"amount_words"_qs).toString(), AmountInWords(u"250.50"_qs));

    EXPECT_FALSE(CollectTemplateData(db(), sizes, *SelectionForKind(u"XS"_qs, u"XS9999999"_qs), {}));
    const auto list = CollectTemplateData(db(), sizes, SupplierListSelection(), {});
    ASSERT_TRUE(list);
    // The list holds the one supplier just inserted.
    EXPECT_EQ(list->value(u"rows"_qs).toList().size(), 1);
    // Only the fixed tables and key fields can be selected.
    EXPECT_FALSE(
        CollectTemplateData(db(), sizes, PrintSelection{u"FZUSE"_qs, u"USENAME"_qs, u"System"_qs}, {}));
}

}  // namespace
}  // namespace jinlv
