/*
 * Tests what approval writes. It checks the stock ledger rows in Kc_Kczz for every document kind
 * and how lines with one key add up. It checks how unapproval reverses the figures, the voucher
 * row in FzCw_Pzk for trade kinds, the warehouse and price handling of sales, and that nothing is
 * left behind when a statement fails part-way. The per-kind test is driven by the kKindCases
 * table, with one ExpectedRow per warehouse the kind touches. Other tests call ApprovalService, or
 * PostDocument directly for the edge cases the service would refuse first, and read the results
 * back through the PostingTest fixture.
 */
#include <gtest/gtest.h>

#include "PostingFixture.h"
#include "posting/ApprovalService.h"
#include "posting/DocumentPosting.h"
#include "store/Database.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

using test::LedgerFigures;
using test::PostingTest;
using test::TestDatabase;
using test::TestLine;

// Ledger figures expected for one warehouse after approving the default line: quantity and amount
// received, and quantity issued, from a line of 5 at amount 50.
struct ExpectedRow {
    QString HWMC;
    double LRSL;
    double LRJE;
    double LCSL;
};

// One document kind with the one or two ledger rows its approval must produce.
struct KindCase {
    DocumentKind kind;
    QVector<ExpectedRow> rows;
};

// Lines carry the warehouse "L": trade kinds post to the header's "门店", stock documents to the line's own,
// transfers from "A" and into "B".
const QVector<KindCase> kKindCases = {
    {DocumentKind::Sale, {{u"门店"_qs, 0, 0, 5}}},
    {DocumentKind::SalesReturn, {{u"门店"_qs, 5, 50, 0}}},
    {DocumentKind::PurchaseReceipt, {{u"门店"_qs, 5, 50, 0}}},
    {DocumentKind::PurchaseReturn, {{u"门店"_qs, 0, 0, 5}}},
    {DocumentKind::StockReceipt, {{u"L"_qs, 5, 50, 0}}},
    {DocumentKind::StockIssue, {{u"L"_qs, 0, 0, 5}}},
    {DocumentKind::Stocktake, {{u"L"_qs, 5, 50, 0}}},
    {DocumentKind::Transfer, {{u"A"_qs, 0, 0, 5}, {u"B"_qs, 5, 50, 0}}},
    {DocumentKind::TransferOut, {{u"A"_qs, 0, 0, 5}}},
    {DocumentKind::TransferIn, {{u"B"_qs, 5, 50, 0}}},
    {DocumentKind::ProductionTransfer, {{u"L"_qs, 5, 50, 0}}},
};

// Builds the default test line with its own warehouse set, so the table shows which kinds use the
// line's warehouse rather than the header's.
TestLine lineIn(const QString& hwmc) {
    TestLine l;
    l.HWMC = hwmc;
    return l;
}

TEST_F(PostingTest, EveryKindPostsANewRowWithOnlyItsFiguresAndUnapprovalLeavesItAtZero) {
    ApprovalService service(db());
    for (const KindCase& c : kKindCases) {
        // Tags every failure in the pass with the kind's code.
        SCOPED_TRACE(KindInfo(c.kind).code.toStdString());
        // Clearing the ledger makes the row count after approval exactly the number of expected
        // rows for this kind.
        db().exec(u"DELETE FROM Kc_Kczz"_qs);
        // The document number is the kind's code followed by 0000001, for example XS0000001.
        const QString number = KindInfo(c.kind).code + u"0000001"_qs;
        addDocument(c.kind, number, {lineIn(u"L"_qs)});

        ASSERT_TRUE(service.approve(c.kind, number, u"System"_qs).ok());
        EXPECT_EQ(status(c.kind, number), 1);
        EXPECT_EQ(ledgerRows(), c.rows.size());
        for (const ExpectedRow& e : c.rows) {
            const auto f = ledger(e.HWMC);
            ASSERT_TRUE(f) << e.HWMC.toStdString();
            // Approval touches only the figures in the table; opening quantity and issue amount
            // stay 0 for every kind.
            EXPECT_EQ(f->QCSL, 0);
            EXPECT_EQ(f->LRSL, e.LRSL);
            EXPECT_EQ(f->LRJE, e.LRJE);
            EXPECT_EQ(f->LCSL, e.LCSL);
            EXPECT_EQ(f->LCJE, 0);
        }
        // The approver goes into SHRY of the kind's own header table, found through the kind's
        // number field.
        EXPECT_EQ(db().scalar(u"SELECT SHRY FROM "_qs + KindInfo(c.kind).headerTable + u" WHERE "_qs +
                                  KindInfo(c.kind).numberField + u" = ?"_qs,
                              {number})
                      .toString(),
                  u"System"_qs);

        // Unapproval subtracts the same figures: the rows remain with zero receipts and issues,
        // and no voucher row for the number is left.
        ASSERT_TRUE(service.unapprove(c.kind, number, u"System"_qs).ok());
        EXPECT_EQ(status(c.kind, number), 0);
        EXPECT_EQ(ledgerRows(), c.rows.size());
        for (const ExpectedRow& e : c.rows) {
            const auto f = ledger(e.HWMC);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->LRSL, 0);
            EXPECT_EQ(f->LRJE, 0);
            EXPECT_EQ(f->LCSL, 0);
        }
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FzCw_Pzk WHERE SYH = ?"_qs, {number}).toInt(), 0);
    }
}

TEST_F(PostingTest, LinesOfOneKeyAddUpAndEmptyKeyFieldsPostAsEmptyText) {
    // Line a is the default; b has the same key with 2.5 at 25 and its own line number; other
    // differs in size and reference, so it forms a second row.
    TestLine a;  // batch and reference Null
    TestLine b;
    b.SL = 2.5;
    b.JE = 25;
    b.FLH = 2;
    TestLine other;
    other.SPGG = u"L"_qs;
    other.SL = 1;
    other.ZYDH = u"R9"_qs;
    addDocument(DocumentKind::PurchaseReceipt, u"JH0000001"_qs, {a, b, other});
    // The opening of 10 is kept, and the two lines of one key add up: 5 + 2.5 = 7.5 received at 50
    // + 25 = 75.
    setOpening(u"门店"_qs, 10);

    ASSERT_TRUE(
        ApprovalService(db()).approve(DocumentKind::PurchaseReceipt, u"JH0000001"_qs, u"System"_qs).ok());
    const auto m = ledger(u"门店"_qs);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->QCSL, 10);
    EXPECT_DOUBLE_EQ(m->LRSL, 7.5);
    EXPECT_DOUBLE_EQ(m->LRJE, 75);
    // The key is warehouse, code, size, colour, batch and reference; the null batch is found as
    // empty text.
    const auto l = ledger(u"门店"_qs, u"A1"_qs, u"L"_qs, u"红"_qs, u""_qs, u"R9"_qs);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->LRSL, 1);
    // Two keys give exactly two rows, so the lines of the first key were not posted separately.
    EXPECT_EQ(ledgerRows(), 2);
}

TEST_F(PostingTest, UnapprovingWithoutALedgerRowCreatesTheNegativeRow) {
    addDocument(DocumentKind::PurchaseReceipt, u"JH0000001"_qs, {TestLine{}});
    // Unapproving a document that was never posted still subtracts its figures, creating the row
    // with -5 and -50.
    ASSERT_TRUE(
        PostDocument(db(), DocumentKind::PurchaseReceipt, u"JH0000001"_qs, PostingDirection::Unapprove));
    const auto f = ledger(u"门店"_qs);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->LRSL, -5);
    EXPECT_EQ(f->LRJE, -50);
}

TEST_F(PostingTest, ADocumentWithoutLinesChangesNothing) {
    addDocument(DocumentKind::Sale, u"XS0000001"_qs, {});
    // A voucher row exists beforehand, so the checks after the calls show that posting without
    // lines removes nothing.
    db().exec(u"INSERT INTO FzCw_Pzk (SYH, PZLX) VALUES ('XS0000001', '销售单')"_qs);
    // PostDocument returns false in both directions for a document without lines, and writes no
    // ledger rows.
    EXPECT_FALSE(PostDocument(db(), DocumentKind::Sale, u"XS0000001"_qs, PostingDirection::Approve));
    EXPECT_FALSE(PostDocument(db(), DocumentKind::Sale, u"XS0000001"_qs, PostingDirection::Unapprove));
    EXPECT_EQ(ledgerRows(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FzCw_Pzk WHERE SYH = 'XS0000001'"_qs).toInt(), 1);

    // The service turns the empty document into 没有明细记录 with the Warning icon and leaves it
    // unapproved.
    const Outcome o = ApprovalService(db()).approve(DocumentKind::Sale, u"XS0000001"_qs, u"System"_qs);
    EXPECT_EQ(o.text(), u"没有明细记录"_qs);
    EXPECT_EQ(o.icon(), NoticeIcon::Warning);
    EXPECT_EQ(status(DocumentKind::Sale, u"XS0000001"_qs), 0);
}

// Expected voucher columns for one trade kind: type, nature, clerk, handler, department, summary,
// and debit and credit totals.
struct VoucherCase {
    DocumentKind kind;
    QString PZLX;
    QString PZXZ;
    QString GZBH;
    QString JBRY;
    QString BMMC;
    QString PZZY;
    double JFHJ;
    double DFHJ;
};

TEST_F(PostingTest, TheVoucherOfEachTradeKindCarriesItsColumns) {
    // The same code K7 exists as a customer and as a supplier with different names, so each
    // summary shows which table its kind reads. The expected summary holds 上海锦绣服饰 rather than the
    // full stored customer name.
    db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC) VALUES ('K7', '上海锦绣服饰有限公司')"_qs);
    db().exec(u"INSERT INTO JcxxCs (CSBH, CSMC) VALUES ('K7', '广州鞋业')"_qs);
    const QVector<VoucherCase> cases = {
        {DocumentKind::Sale, u"销售单"_qs, u"应收凭证"_qs, u"007"_qs, u"张三"_qs, u"门市部"_qs,
         u"销售给[上海锦绣服饰]"_qs, 0, 123.45},
        {DocumentKind::SalesReturn, u"销退单"_qs, u"应收凭证"_qs, u"007"_qs, u"张三"_qs, u"门市部"_qs,
         u"[上海锦绣服饰]退货"_qs, 0, 123.45},
        {DocumentKind::PurchaseReceipt, u"进货单"_qs, u"应付凭证"_qs, u"008"_qs, u"李四"_qs, u"采购部"_qs,
         u"从[广州鞋业]进货"_qs, 123.45, 0},
        {DocumentKind::PurchaseReturn, u"进退单"_qs, u"应付凭证"_qs, u"008"_qs, u"李四"_qs, u"采购部"_qs,
         u"退货给[广州鞋业]"_qs, 123.45, 0},
    };
    // Negative stock is allowed so sales and purchase returns pass without any opening stock.
    setOption(u"允许负库存"_qs, 1);
    for (const VoucherCase& c : cases) {
        SCOPED_TRACE(KindInfo(c.kind).code.toStdString());
        const QString number = KindInfo(c.kind).code + u"0000001"_qs;
        addDocument(c.kind, number, {TestLine{}}, QDate(2026, 12, 31), u"K7"_qs, 123.45);
        // A leftover voucher detail row for the number is planted; after approval there are none,
        // so approval removes detail rows for the number.
        db().exec(u"INSERT INTO FzCw_Pzkmx (SYH, XH) VALUES (?, 1)"_qs, {number});

        ASSERT_TRUE(ApprovalService(db()).approve(c.kind, number, u"System"_qs).ok());
        const RowSet rows = db().query(u"SELECT * FROM FzCw_Pzk WHERE SYH = ?"_qs, {number});
        ASSERT_EQ(rows.size(), 1);
        const Row& v = rows.first();
        // Period 0, the document's date, a single space as payment method, the document number as
        // both references, approved and not filed.
        EXPECT_EQ(v.integer(u"QJ"_qs), 0);
        EXPECT_EQ(v.text(u"PZLX"_qs), c.PZLX);
        EXPECT_EQ(v.text(u"PZXZ"_qs), c.PZXZ);
        EXPECT_EQ(v.date(u"RQ"_qs), QDate(2026, 12, 31));
        EXPECT_EQ(v.text(u"JSFS"_qs), u" "_qs);
        EXPECT_EQ(v.text(u"JSPH"_qs), number);
        EXPECT_EQ(v.text(u"YWDH"_qs), number);
        EXPECT_EQ(v.text(u"KHBH"_qs), u"K7"_qs);
        EXPECT_EQ(v.text(u"GZBH"_qs), c.GZBH);
        EXPECT_EQ(v.text(u"JBRY"_qs), c.JBRY);
        EXPECT_EQ(v.text(u"BMMC"_qs), c.BMMC);
        EXPECT_TRUE(v.flag(u"SH"_qs));
        EXPECT_FALSE(v.flag(u"GZ"_qs));
        EXPECT_EQ(v.text(u"PZZY"_qs), c.PZZY);
        // The document total of 123.45 is a credit on sales-side vouchers and a debit on
        // purchase-side ones.
        EXPECT_DOUBLE_EQ(v.number(u"JFHJ"_qs), c.JFHJ);
        EXPECT_DOUBLE_EQ(v.number(u"DFHJ"_qs), c.DFHJ);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FzCw_Pzkmx WHERE SYH = ?"_qs, {number}).toInt(), 0);
    }
}

TEST_F(PostingTest, AVoucherOfAMissingPartnerNamesNobody) {
    // The partner code matches no customer, so the summary keeps its brackets around an empty
    // name.
    addDocument(DocumentKind::Sale, u"XS0000001"_qs, {TestLine{}}, inPeriod(), u"无此客户"_qs);
    ASSERT_TRUE(ApprovalService(db()).approve(DocumentKind::Sale, u"XS0000001"_qs, u"System"_qs).ok());
    EXPECT_EQ(db().scalar(u"SELECT PZZY FROM FzCw_Pzk WHERE SYH = 'XS0000001'"_qs).toString(),
              u"销售给[]"_qs);
}

TEST_F(PostingTest, ASaleCopiesTheHeaderWarehouseIntoItsLinesAndRemembersTheLastPriceOfEachGoods) {
    TestLine first;
    first.HWMC = u"旧仓"_qs;
    first.JE = 50;  // price 10
    TestLine later = first;
    later.FLH = 2;
    later.SPGG = u"L"_qs;
    later.JE = 60;  // price 12
    // Both lines are goods A1 for the same customer; the later line, with its own line number and
    // size, comes second.
    addDocument(DocumentKind::Sale, u"XS0000001"_qs, {first, later});
    // An older price row for customer 001 and A1 exists. Afterwards only one row remains, holding
    // the later line's price 12, its quantity 5 and a discount of 100.
    db().exec(u"INSERT INTO Xs_Khbj (KHBH, SPBH, DJ) VALUES ('001', 'A1', 1)"_qs);

    ASSERT_TRUE(ApprovalService(db()).approve(DocumentKind::Sale, u"XS0000001"_qs, u"System"_qs).ok());
    // Both sale lines now carry the header warehouse 门店 instead of 旧仓.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Xs_xsdmx WHERE HWMC = '门店'"_qs).toInt(), 2);
    const RowSet prices = db().query(u"SELECT * FROM Xs_Khbj"_qs);
    ASSERT_EQ(prices.size(), 1);
    EXPECT_DOUBLE_EQ(prices.first().number(u"DJ"_qs), 12);
    EXPECT_DOUBLE_EQ(prices.first().number(u"SL"_qs), 5);
    EXPECT_DOUBLE_EQ(prices.first().number(u"ZK"_qs), 100);
}

TEST_F(PostingTest, ASalesReturnRemembersPricesButKeepsItsLineWarehouse) {
    TestLine l;
    l.HWMC = u"旧仓"_qs;
    addDocument(DocumentKind::SalesReturn, u"XT0000001"_qs, {l});
    ASSERT_TRUE(ApprovalService(db()).approve(DocumentKind::SalesReturn, u"XT0000001"_qs, u"System"_qs).ok());
    // A sales return keeps its line warehouse but still records the customer's price for A1.
    EXPECT_EQ(db().scalar(u"SELECT HWMC FROM Xs_xsdmx"_qs).toString(), u"旧仓"_qs);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Xs_Khbj WHERE KHBH = '001' AND SPBH = 'A1'"_qs).toInt(), 1);

    // With 记录交易价格 set to 0, approval records no price row.
    setOption(u"记录交易价格"_qs, 0);
    db().exec(u"DELETE FROM Xs_Khbj"_qs);
    addDocument(DocumentKind::SalesReturn, u"XT0000002"_qs, {l});
    ASSERT_TRUE(ApprovalService(db()).approve(DocumentKind::SalesReturn, u"XT0000002"_qs, u"System"_qs).ok());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Xs_Khbj"_qs).toInt(), 0);
}

// A statement that fails part-way through an approval leaves ledger, voucher and document as they were.
TEST_F(PostingTest, AFailureInTheMiddleOfAnApprovalLeavesNoTrace) {
    // Each pass drops one table that approval writes to, so the approval fails after its earlier
    // statements have run.
    for (const QString& dropped : {u"Xs_Khbj"_qs, u"FzCw_Pzkmx"_qs}) {
        SCOPED_TRACE(dropped.toStdString());
        // A scratch database keeps the dropped table from affecting the fixture's own database.
        TestDatabase scratch;
        Database& d = scratch.db();
        d.exec(
            u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ, HWMC, JSHJ) "
            u"VALUES ('XS1', 0, 0, '001', ?, '门店', 50)"_qs,
            {inPeriod()});
        d.exec(
            u"INSERT INTO Xs_xsdmx (XSDH, FLH, JS, SPBH, SPGG, SPYS, HWMC, SL, JE) "
            u"VALUES ('XS1', 1, 1, 'A1', 'M', '红', '门店', 5, 50)"_qs);
        d.exec(
            u"INSERT INTO Kc_Kczz (HWMC, SPBH, SPGG, SPYS, QCSL, LCSL) VALUES ('门店', 'A1', 'M', '红', 9, 1)"_qs);
        d.exec(u"INSERT INTO FzCw_Pzk (SYH, PZLX, PZZY) VALUES ('XS1', '销售单', '旧的')"_qs);
        d.exec(u"DROP TABLE "_qs + dropped);

        // The DbError reaches the caller. The checks after it show the status, approver, ledger
        // figures, row count, old voucher summary and line warehouse all as they were before the
        // call.
        EXPECT_THROW((void)ApprovalService(d).approve(DocumentKind::Sale, u"XS1"_qs, u"System"_qs), DbError);
        EXPECT_EQ(d.scalar(u"SELECT XSZT FROM Xs_xsd"_qs).toInt(), 0);
        EXPECT_EQ(d.scalar(u"SELECT COALESCE(SHRY, '') FROM Xs_xsd"_qs).toString(), u""_qs);
        EXPECT_EQ(d.scalar(u"SELECT LCSL FROM Kc_Kczz"_qs).toDouble(), 1);
        EXPECT_EQ(d.scalar(u"SELECT COUNT(*) FROM Kc_Kczz"_qs).toInt(), 1);
        EXPECT_EQ(d.scalar(u"SELECT PZZY FROM FzCw_Pzk WHERE SYH = 'XS1'"_qs).toString(), u"旧的"_qs);
        EXPECT_EQ(d.scalar(u"SELECT HWMC FROM Xs_xsdmx"_qs).toString(), u"门店"_qs);
    }
}

}  // namespace
}  // namespace jinlv
