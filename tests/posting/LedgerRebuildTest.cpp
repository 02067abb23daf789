/*
 * Sets up a book opening in December 2004 with one customer and one supplier, inserts documents
 * and ledger rows directly through the period fixture, and runs the ledger rebuild. It checks the
 * open-period stock ledger Kc_Kczz, the goods ledger Kc_Sljezz, the journal Kc_Kcmx, the stock
 * vouchers Kc_KcPzd and the renumbered line groups. The helpers stock and byGoods read one
 * open-period (QJ = 0) row back as a list of figures, so a missing row compares as an empty list.
 * A last test runs the ledger tidy, which removes rows without quantities from every period and
 * reports progress.
 */
#include <gtest/gtest.h>

#include "PeriodFixture.h"
#include "TestDatabase.h"
#include "posting/LedgerRebuild.h"
#include "posting/LedgerTidy.h"
#include "store/Database.h"

namespace jinlv {
namespace {

using test::LineSpec;
using test::StoreTest;

// Every in-period document is dated here; 30 November 2004 and 1 January 2005 serve below as dates
// before and after the period.
const QDate kDay(2004, 12, 10);

class LedgerRebuildTest : public StoreTest {
protected:
    // The book must exist before the rebuild runs; the customer and supplier names are what the
    // sale and purchase summaries later quote.
    void SetUp() override {
        StoreTest::SetUp();
        test::SetUpBook(db(), 2004, 12);
        db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC) VALUES ('C1', '东方红服饰有限公司')"_qs);
        db().exec(u"INSERT INTO JcxxCs (CSBH, CSMC) VALUES ('S1', '南山制衣')"_qs);
    }
    // An ASSERT inside a helper returns only from the helper, so the calling test goes on after a
    // failed rebuild.
    void rebuild() {
        const Outcome o = LedgerRebuild(db()).run();
        ASSERT_TRUE(o) << o.text().toStdString();
    }
    // LRSL, LRJE, LCSL of the open row; an absent row gives nothing.
    QList<double> stock(const QString& goods, const QString& warehouse = u"门店"_qs,
                        const QString& size = u"M"_qs) {
        // Size defaults to M, and the warehouse to 门店.
        const auto r = db().queryOne(
            u"SELECT LRSL, LRJE, LCSL, QCSL FROM Kc_Kczz WHERE QJ = 0 AND SPBH = ? AND HWMC = ? AND SPGG = ?"_qs,
            {goods, warehouse, size});
        // No matching row gives an empty list, which the tests use to show a row was never
        // created.
        if (!r) return {};
        // The figures come in the order LRSL, LRJE, LCSL, QCSL.
        return {r->number(u"LRSL"_qs), r->number(u"LRJE"_qs), r->number(u"LCSL"_qs), r->number(u"QCSL"_qs)};
    }
    // The goods ledger is keyed by goods alone, with no warehouse or size, and returns the same
    // four figures in the same order.
    QList<double> byGoods(const QString& goods) {
        const auto r = db().queryOne(
            u"SELECT LRSL, LRJE, LCSL, QCSL FROM Kc_Sljezz WHERE QJ = 0 AND SPBH = ?"_qs, {goods});
        if (!r) return {};
        return {r->number(u"LRSL"_qs), r->number(u"LRJE"_qs), r->number(u"LCSL"_qs), r->number(u"QCSL"_qs)};
    }
};

TEST_F(LedgerRebuildTest, EverySourcePostsInItsDirectionAndOpeningBalancesStay) {
    // Opening balances stay; movements already in the ledger are replaced.
    test::AddStockRow(db(), 0, u"门店"_qs, u"A"_qs, 50, 10, 999, 999, 999);
    // The 999 movement figures are there to be replaced: after the rebuild only the opening
    // quantity 50 of A is left of them in both ledgers.
    test::AddGoodsRow(db(), 0, u"A"_qs, 50, 500, 999, 999, 999);
    test::AddStockRow(db(), 200411, u"门店"_qs, u"A"_qs, 1, 1, 1, 1, 1);  // a filed row is never touched
    test::AddStockRow(db(), 0, u"门店"_qs, u"GONE"_qs, 7, 1, 9, 9, 9);    // movements no document explains

    test::AddPurchase(db(), u"JH1"_qs, 0, kDay, true, {{u"A"_qs, 3, 10, 28}});  // JE 28, quantity × price 30
    // Kind 1 reverses a sale or purchase: XT1 receives 2 and JT1 issues 1. Of the stock documents,
    // RK1 (kind 0) receives and CK1 (kind 1) issues, while ZP1 receives.
    test::AddSale(db(), u"XT1"_qs, 1, kDay, true, {{u"A"_qs, 2, 12, 25}});
    test::AddStockDocument(db(), u"RK1"_qs, 0, kDay, u"盘盈"_qs, {{u"A"_qs, 4, 5}});
    test::AddSale(db(), u"XS1"_qs, 0, kDay, true, {{u"A"_qs, 7, 20}});
    test::AddPurchase(db(), u"JT1"_qs, 1, kDay, true, {{u"A"_qs, 1, 10}});
    test::AddStockDocument(db(), u"CK1"_qs, 1, kDay, u"领用"_qs, {{u"A"_qs, 2, 5}});
    test::AddProductionTransfer(db(), u"ZP1"_qs, kDay, {{u"A"_qs, 6, 8}});
    // Not taking part: unapproved, dated before the period, dated after it.
    test::AddSale(db(), u"XS2"_qs, 0, kDay, false, {{u"A"_qs, 100, 1}});
    // Lines of 100 make any wrongly included document show at once in the figures.
    test::AddSale(db(), u"XS3"_qs, 0, QDate(2004, 11, 30), true, {{u"A"_qs, 100, 1}});
    test::AddPurchase(db(), u"JH2"_qs, 0, QDate(2005, 1, 1), true, {{u"A"_qs, 100, 1}});

    rebuild();
    // Received 3 + 2 + 4 + 6, amounts 28 + 25 + 20 + 48 from the lines; issued 7 + 1 + 2.
    EXPECT_EQ(stock(u"A"_qs), (QList<double>{15, 121, 10, 50}));
    // By goods the purchase and stock receipts are valued at quantity × price: 30 + 25 + 20 + 48.
    EXPECT_EQ(byGoods(u"A"_qs), (QList<double>{15, 123, 10, 50}));
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT LRSL FROM Kc_Kczz WHERE QJ = 200411"_qs).toDouble(), 1);
    // GONE has no document, so its movements drop to zero while the row and its opening quantity 7
    // stay.
    EXPECT_EQ(stock(u"GONE"_qs), (QList<double>{0, 0, 0, 7}));

    // Running it again gives the same ledgers.
    const QStringList once = test::PeriodState(db());
    // PeriodState snapshots six tables as sorted rows at four decimals, so the second run must
    // reproduce every row, not just the two ledgers.
    rebuild();
    EXPECT_EQ(test::PeriodState(db()), once);
}

// The stored JE is 28 while 3 × 10 = 30: the stock ledger takes the stored 28 and the goods ledger
// the product 30.
TEST_F(LedgerRebuildTest, ThePurchaseLineAmountGoesToTheStockLedgerAndQuantityTimesPriceToTheGoodsLedger) {
    test::AddPurchase(db(), u"JH1"_qs, 0, kDay, true, {{u"P"_qs, 3, 10, 28}});
    rebuild();
    EXPECT_EQ(stock(u"P"_qs), (QList<double>{3, 28, 0, 0}));
    EXPECT_EQ(byGoods(u"P"_qs), (QList<double>{3, 30, 0, 0}));
}

TEST_F(LedgerRebuildTest, ATransferMovesStockBetweenWarehousesAndLeavesTheGoodsLedger) {
    LineSpec line{u"T"_qs, 5, 9};
    line.warehouse = u"别处"_qs;  // transfers take their warehouses from the header
    // DB1 (kind 0) moves stock from 总仓 into 门店, DC1 (kind 1) only issues from 总仓, and DR1 (kind 2)
    // only receives into 门店. Amounts are quantity × price, 5 × 9 = 45 for T and 3 × 1 = 3 for V.
    test::AddTransfer(db(), u"DB1"_qs, 0, kDay, u"总仓"_qs, u"门店"_qs, {line});
    test::AddTransfer(db(), u"DC1"_qs, 1, kDay, u"总仓"_qs, u"门店"_qs, {{u"U"_qs, 2, 1}});
    test::AddTransfer(db(), u"DR1"_qs, 2, kDay, u"总仓"_qs, u"门店"_qs, {{u"V"_qs, 3, 1}});
    rebuild();
    EXPECT_EQ(stock(u"T"_qs, u"总仓"_qs), (QList<double>{0, 0, 5, 0}));
    EXPECT_EQ(stock(u"T"_qs, u"门店"_qs), (QList<double>{5, 45, 0, 0}));
    EXPECT_TRUE(stock(u"T"_qs, u"别处"_qs).isEmpty());
    EXPECT_EQ(stock(u"U"_qs, u"总仓"_qs), (QList<double>{0, 0, 2, 0}));
    EXPECT_TRUE(stock(u"U"_qs, u"门店"_qs).isEmpty());
    EXPECT_EQ(stock(u"V"_qs, u"门店"_qs), (QList<double>{3, 3, 0, 0}));
    EXPECT_TRUE(stock(u"V"_qs, u"总仓"_qs).isEmpty());
    // Transfers touch neither the goods ledger nor the stock vouchers, so both stay empty.
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Sljezz"_qs).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_KcPzd"_qs).toInt(), 0);
    // DB1 writes two journal rows: the receipt into 门店, then the issue from 总仓 with SYH 1,
    // carrying the quantity but a Null group and size.
    const RowSet journal = db().query(
        u"SELECT DJXZ, ZY, SYH, HWMC, SL, FLH, SPGG FROM Kc_Kcmx WHERE KCDH = 'DB1' ORDER BY SYH"_qs);
    ASSERT_EQ(journal.size(), 2);
    EXPECT_EQ(journal.at(0).text(u"DJXZ"_qs), u"调入"_qs);
    EXPECT_EQ(journal.at(0).text(u"ZY"_qs), u"[调拨]调拨入库"_qs);
    EXPECT_EQ(journal.at(0).text(u"HWMC"_qs), u"门店"_qs);
    EXPECT_EQ(journal.at(1).text(u"ZY"_qs), u"[调拨]调拨出库"_qs);
    EXPECT_EQ(journal.at(1).text(u"SYH"_qs), u"1"_qs);
    EXPECT_EQ(journal.at(1).text(u"HWMC"_qs), u"总仓"_qs);
    EXPECT_DOUBLE_EQ(journal.at(1).number(u"SL"_qs), 5);
    EXPECT_TRUE(journal.at(1).isNull(u"FLH"_qs));
    EXPECT_TRUE(journal.at(1).isNull(u"SPGG"_qs));
}

TEST_F(LedgerRebuildTest, LineGroupsAreRenumberedByStoredGroupAndStyle) {
    // Each line has quantity 1 at price 10; group is the stored FLH and slot the JS size slot.
    auto line = [](const QString& goods, int group, const QString& size, int slot) {
        LineSpec l{goods, 1, 10};
        l.group = group;
        l.size = size;
        l.slot = slot;
        return l;
    };
    // A-M, A-S and B-M are all stored in group 1 and A-L in group 2. Renumbering by stored group
    // and goods gives A in group 1, B in group 2 and the old group 2 in group 3.
    test::AddSale(db(), u"XS1"_qs, 0, kDay, true,
                  {line(u"A"_qs, 1, u"M"_qs, 2), line(u"A"_qs, 1, u"S"_qs, 1), line(u"B"_qs, 1, u"M"_qs, 2),
                   line(u"A"_qs, 2, u"L"_qs, 3)});
    // A one-sided transfer keeps its stored groups.
    test::AddTransfer(db(), u"DC1"_qs, 1, kDay, u"总仓"_qs, u"门店"_qs,
                      {line(u"A"_qs, 5, u"M"_qs, 2), line(u"B"_qs, 5, u"M"_qs, 2)});
    rebuild();
    // Ordering by JS within a group puts slot 1 (S) before slot 2 (M).
    const RowSet lines =
        db().query(u"SELECT SPBH, SPGG, FLH FROM Xs_xsdmx WHERE XSDH = 'XS1' ORDER BY FLH, JS"_qs);
    QStringList numbered;
    for (const Row& r : lines) numbered << r.text(u"SPBH"_qs) + r.text(u"SPGG"_qs) + r.text(u"FLH"_qs);
    EXPECT_EQ(numbered, (QStringList{u"AS1"_qs, u"AM1"_qs, u"BM2"_qs, u"AL3"_qs}));
    // DC1's lines keep their stored FLH 5.
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Dbdmx WHERE FLH = 5"_qs).toInt(), 2);

    // One journal row per group: sums, and the first line (lowest size slot) for its size.
    const RowSet journal = db().query(
        u"SELECT FLH, SPBH, SPGG, SL, JE, DJXZ, SYH, ZY, RQ, CBJE FROM Kc_Kcmx WHERE KCDH = 'XS1' ORDER BY FLH"_qs);
    // Group 1 sums A-S and A-M to quantity 2 and amount 20, and takes size S from slot 1, the
    // lowest.
    ASSERT_EQ(journal.size(), 3);
    EXPECT_EQ(journal.at(0).integer(u"FLH"_qs), 1);
    EXPECT_EQ(journal.at(0).text(u"SPGG"_qs), u"S"_qs);
    EXPECT_DOUBLE_EQ(journal.at(0).number(u"SL"_qs), 2);
    EXPECT_DOUBLE_EQ(journal.at(0).number(u"JE"_qs), 20);
    EXPECT_EQ(journal.at(1).text(u"SPBH"_qs), u"B"_qs);
    EXPECT_EQ(journal.at(2).integer(u"FLH"_qs), 3);
    EXPECT_EQ(journal.at(0).text(u"DJXZ"_qs), u"销售"_qs);
    EXPECT_EQ(journal.at(0).text(u"SYH"_qs), u"1"_qs);
    // The summary quotes only the first six characters of the customer name 东方红服饰有限公司.
    EXPECT_EQ(journal.at(0).text(u"ZY"_qs), u"销售给[东方红服饰有]"_qs);
    EXPECT_EQ(journal.at(0).date(u"RQ"_qs), kDay);
    EXPECT_DOUBLE_EQ(journal.at(0).number(u"CBJE"_qs), 0);
    // The one-sided DC1 writes a single journal row, where DB1 wrote two.
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kcmx WHERE KCDH = 'DC1'"_qs).toInt(), 1);
}

TEST_F(LedgerRebuildTest, StockVouchersCarryEveryColumn) {
    test::AddPurchase(db(), u"JH1"_qs, 0, kDay, true, {{u"A"_qs, 1, 10}});
    test::AddStockDocument(db(), u"RK1"_qs, 0, kDay, u"盘盈"_qs, {{u"A"_qs, 1, 10}});
    // Of the hand-inserted OLD, dated in the period, and KEEP, dated 2 November, exactly one must
    // be left after the rebuild.
    db().exec(u"INSERT INTO Kc_KcPzd (KCDH, RQ) VALUES ('OLD', ?), ('KEEP', ?)"_qs,
              {kDay, QDate(2004, 11, 2)});
    rebuild();
    // The purchase voucher takes warehouse, clerk, handler, department and users from the Cg_Jhd
    // header, with type 进货, a summary naming supplier S1, and JE 0.
    const auto trade = db().queryOne(u"SELECT * FROM Kc_KcPzd WHERE KCDH = 'JH1'"_qs);
    ASSERT_TRUE(trade);
    const QList<QPair<QString, QString>> expected = {{u"HWMC"_qs, u"门店"_qs},
                                                     {u"DJZT"_qs, u"1"_qs},
                                                     {u"DJLB"_qs, u"0"_qs},
                                                     {u"DJLX"_qs, u"进货"_qs},
                                                     {u"ZY"_qs, u"从[南山制衣]进货"_qs},
                                                     {u"GZBH"_qs, u"E2"_qs},
                                                     {u"JBR"_qs, u"李四"_qs},
                                                     {u"BMMC"_qs, u"采购部"_qs},
                                                     {u"CZRY"_qs, u"录入员"_qs},
                                                     {u"SHRY"_qs, u"审核员"_qs}};
    // trimmed ignores any padding the columns store.
    for (const auto& [column, value] : expected)
        EXPECT_EQ(trade->trimmed(column), value) << column.toStdString();
    EXPECT_EQ(trade->date(u"RQ"_qs), kDay);
    EXPECT_DOUBLE_EQ(trade->number(u"JE"_qs), 0);
    // The stock document's voucher takes type, summary, remark and JE 12.5 from the Kc_DJ header
    // as AddStockDocument wrote them.
    const auto copy = db().queryOne(u"SELECT * FROM Kc_KcPzd WHERE KCDH = 'RK1'"_qs);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text(u"DJLX"_qs), u"盘盈"_qs);
    EXPECT_EQ(copy->text(u"ZY"_qs), u"盘盈"_qs);
    EXPECT_EQ(copy->text(u"BZ"_qs), u"备注"_qs);
    EXPECT_DOUBLE_EQ(copy->number(u"JE"_qs), 12.5);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_KcPzd WHERE KCDH IN ('OLD', 'KEEP')"_qs).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT ZY FROM Kc_Kcmx WHERE KCDH = 'RK1'"_qs).toString(), u"[盘盈]入库"_qs);
}

// Rows are judged by quantities alone. ZERO has amounts but no quantities, so it goes from both
// periods and both ledgers, three rows in all. KEPT has 2 received and issued in the stock ledger
// and an opening 1 in the goods ledger, so it stays.
TEST_F(LedgerRebuildTest, TidyUpRemovesRowsWithoutQuantitiesInEveryPeriod) {
    test::AddStockRow(db(), 0, u"门店"_qs, u"ZERO"_qs, 0, 5, 0, 30, 0);  // amounts do not matter
    test::AddStockRow(db(), 200411, u"门店"_qs, u"ZERO"_qs, 0, 0, 0, 0, 0);
    test::AddStockRow(db(), 0, u"门店"_qs, u"KEPT"_qs, 0, 0, 2, 0, 2);
    test::AddGoodsRow(db(), 200410, u"ZERO"_qs, 0, 10, 0, 0, 0);
    test::AddGoodsRow(db(), 0, u"KEPT"_qs, 1, 10, 0, 0, 0);
    LedgerTidy tidy(db());
    QList<int> progress;
    tidy.setProgress([&](int p) { progress << p; });
    ASSERT_TRUE(tidy.run());
    EXPECT_EQ(tidy.removedRows(), 3);
    EXPECT_EQ(progress, (QList<int>{25, 100}));
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kczz WHERE SPBH = 'ZERO'"_qs).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Sljezz WHERE SPBH = 'ZERO'"_qs).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kczz WHERE SPBH = 'KEPT'"_qs).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Sljezz WHERE SPBH = 'KEPT'"_qs).toInt(), 1);
}

}  // namespace
}  // namespace jinlv
