/*
 * Tests month-end closing and its reversal on ledgers keyed by period, where QJ 0 holds the open
 * period's rows. Closing files the open rows under the closed period's number, such as 200412,
 * writes the rolled-forward opening balances into QJ 0 and advances the period records in SYSFZXX.
 * Reversing must bring back exactly the earlier state, as compared through test::PeriodState. The
 * fixture's close() and reverse() run without an expected period. The last cases check that a
 * failure mid-run, or a period already moved by another connection, leaves the state as it was.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PeriodFixture.h"
#include "TestDatabase.h"
#include "posting/MonthEndClosing.h"
#include "posting/ReverseClosing.h"
#include "store/Database.h"

namespace jinlv {
namespace {

using test::StoreTest;

class ClosingTest : public StoreTest {
protected:
    // Fetches the stock ledger row for one period, goods code and warehouse; the warehouse
    // defaults to the shop used by every case here.
    std::optional<Row> stock(int qj, const QString& goods, const QString& warehouse = u"门店"_qs) {
        return db().queryOne(u"SELECT * FROM Kc_Kczz WHERE QJ = ? AND SPBH = ? AND HWMC = ?"_qs,
                             {qj, goods, warehouse});
    }
    std::optional<Row> goods(int qj, const QString& code) {
        return db().queryOne(u"SELECT * FROM Kc_Sljezz WHERE QJ = ? AND SPBH = ?"_qs, {qj, code});
    }
    Outcome close() { return MonthEndClosing(db()).run(); }
    Outcome reverse() { return ReverseClosing(db()).run(); }
};

TEST_F(ClosingTest, Closing200412Opens200501AndFilesTheRowsUnderTheClosedPeriod) {
    test::SetUpBook(db(), 2004, 12);
    // The stock row starts with 10 on hand at unit cost 20, with 5 received for 100 and 3 issued.
    test::AddStockRow(db(), 0, u"门店"_qs, u"A"_qs, 10, 20, 5, 100, 3);
    db().exec(
        u"INSERT INTO Xs_Yszz (QJ, KHBH, QCYE, XHJE, YSJE, YSJS, YSZK) VALUES (0, 'C1', 7, 50, 80, 30, 5)"_qs);
    db().exec(u"INSERT INTO Kc_Kcmx (KCDH, SPBH, SL, QJ) VALUES ('XS1', 'A', 3, 0)"_qs);

    MonthEndClosing closing(db());
    // The argument is the period the caller expects to close; the closing's accessors then report
    // the closed period and the next one, so December rolls over into January of the next year.
    ASSERT_TRUE(closing.run(200412));
    EXPECT_EQ(closing.closedPeriod(), 200412);
    EXPECT_EQ(closing.openedPeriod(), 200501);

    const auto period = db().queryOne(u"SELECT * FROM SYSFZXX WHERE SYSID = ?"_qs, {u"当前会计期"_qs});
    EXPECT_EQ(period->trimmed(u"SYSTEXT"_qs), u"2005"_qs);
    EXPECT_EQ(period->integer(u"SYSVAL"_qs), 1);
    EXPECT_EQ(period->date(u"SYSDATE"_qs), QDate(2005, 1, 1));
    // The stock posting sequence record moves to the new period and its counter restarts at 0.
    const auto sequence = db().queryOne(u"SELECT * FROM SYSFZXX WHERE SYSID = ?"_qs, {u"库存记帐顺序"_qs});
    EXPECT_EQ(sequence->trimmed(u"SYSTEXT"_qs), u"200501"_qs);
    EXPECT_EQ(sequence->integer(u"SYSVAL"_qs), 0);

    // Filed unchanged; the open copy carries the closing balance at the kept unit cost.
    const auto filed = stock(200412, u"A"_qs);
    ASSERT_TRUE(filed);
    EXPECT_DOUBLE_EQ(filed->number(u"QCSL"_qs), 10);
    EXPECT_DOUBLE_EQ(filed->number(u"LRSL"_qs), 5);
    EXPECT_DOUBLE_EQ(filed->number(u"LCSL"_qs), 3);
    EXPECT_DOUBLE_EQ(filed->number(u"LRJE"_qs), 100);
    const auto open = stock(0, u"A"_qs);
    ASSERT_TRUE(open);
    // The opening quantity is 10 + 5 − 3 = 12, valued at the kept unit cost 20: 12 × 20 = 240. The
    // received amount of 100 does not change the cost.
    EXPECT_DOUBLE_EQ(open->number(u"QCSL"_qs), 12);
    EXPECT_DOUBLE_EQ(open->number(u"QCDJ"_qs), 20);
    EXPECT_DOUBLE_EQ(open->number(u"QCJE"_qs), 240);
    for (const QString& c : {u"LRSL"_qs, u"LRJE"_qs, u"LCSL"_qs, u"LCJE"_qs})
        EXPECT_DOUBLE_EQ(open->number(c), 0);

    const auto receivable = db().queryOne(u"SELECT * FROM Xs_Yszz WHERE QJ = 0"_qs);
    EXPECT_DOUBLE_EQ(receivable->number(u"QCYE"_qs), 45);
    EXPECT_DOUBLE_EQ(receivable->number(u"XHJE"_qs), 0);
    EXPECT_DOUBLE_EQ(receivable->number(u"YSJE"_qs), 0);
    EXPECT_DOUBLE_EQ(db().queryOne(u"SELECT * FROM Xs_Yszz WHERE QJ = 200412"_qs)->number(u"YSJE"_qs), 80);
    // The movement row written under QJ 0 is filed under 200412, and none is left in the open
    // period.
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kcmx WHERE QJ = 200412"_qs).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kcmx WHERE QJ = 0"_qs).toInt(), 0);
}

TEST_F(ClosingTest, GoodsLedgerRollsForwardAndAnEmptyOpeningHasNoUnitCost) {
    struct Case {
        double qcsl, qcje, lrsl, lrje, lcsl;
        double newQcsl, newQcje, newQcdj;
    };
    // Expected openings: quantity qcsl + lrsl − lcsl, amount qcje + lrje, and unit cost amount ÷
    // quantity. The first case gives 20, 220 and 11. The second case issues everything, so
    // quantity is 0 and the unit cost is 0. The fourth gives −1 and 10 ÷ −1 = −10.
    const QList<Case> cases = {
        {10, 100, 10, 120, 0, 20, 220, 11},  // the worked example
        {5, 50, 0, 0, 5, 0, 50, 0},          // all issued: no division by zero, unit cost 0
        {0, 0, 3, 30, 1, 2, 30, 15},
        {2, 10, 0, 0, 3, -1, 10, -10},  // negative stock keeps its arithmetic
    };
    test::SetUpBook(db(), 2004, 12);
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        test::AddGoodsRow(db(), 0, u"G%1"_qs.arg(i), c.qcsl, c.qcje, c.lrsl, c.lrje, c.lcsl);
    }
    ASSERT_TRUE(close());
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const auto open = goods(0, u"G%1"_qs.arg(i));
        ASSERT_TRUE(open) << i;
        EXPECT_DOUBLE_EQ(open->number(u"QCSL"_qs), c.newQcsl) << i;
        EXPECT_DOUBLE_EQ(open->number(u"QCJE"_qs), c.newQcje) << i;
        EXPECT_DOUBLE_EQ(open->number(u"QCDJ"_qs), c.newQcdj) << i;
        // The new open row carries no movements of its own.
        EXPECT_DOUBLE_EQ(open->number(u"LRSL"_qs) + open->number(u"LRJE"_qs) + open->number(u"LCSL"_qs), 0)
            << i;
        const auto filed = goods(200412, u"G%1"_qs.arg(i));
        ASSERT_TRUE(filed) << i;
        // The filed row keeps the period's received amount unchanged.
        EXPECT_DOUBLE_EQ(filed->number(u"LRJE"_qs), c.lrje) << i;
    }
}

TEST_F(ClosingTest, ReverseClosingReopensTheFiledRowsAndStopsAtTheFirstPeriod) {
    test::SetUpBook(db(), 2004, 12);
    test::AddStockRow(db(), 0, u"门店"_qs, u"A"_qs, 10, 20, 5, 100, 3);
    test::AddGoodsRow(db(), 0, u"A"_qs, 10, 200, 5, 100, 3);
    db().exec(u"INSERT INTO Xs_Yszz (QJ, KHBH, QCYE, YSJE) VALUES (0, 'C1', 7, 80)"_qs);
    const QStringList before = test::PeriodState(db());
    ASSERT_TRUE(close());

    // What January brings: an approval's new row, a journal row and a stock voucher of the month.
    test::AddStockRow(db(), 0, u"门店"_qs, u"B"_qs, 0, 0, 0, 0, 4);
    db().exec(u"INSERT INTO Kc_Kcmx (KCDH, SPBH, SL) VALUES ('XS9', 'B', 4)"_qs);
    db().exec(u"INSERT INTO Kc_KcPzd (KCDH, RQ) VALUES ('XS9', ?), ('XS8', ?)"_qs,
              {QDate(2005, 1, 20), QDate(2004, 12, 20)});

    ReverseClosing reverse(db());
    // Reversing from 200501 reopens 200412. It drops the B row and January's voucher but leaves
    // the December-dated XS8.
    ASSERT_TRUE(reverse.run(200501));
    EXPECT_FALSE(reverse.stoppedAtFirstPeriod());
    EXPECT_EQ(reverse.reopenedPeriod(), 200412);
    EXPECT_EQ(test::OpenPeriodNumber(db()), 200412);
    EXPECT_FALSE(stock(0, u"B"_qs));
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_KcPzd WHERE KCDH = 'XS9'"_qs).toInt(), 0);
    // XS8 was added after the snapshot, so it is removed before comparing the state with the one
    // taken before the closing.
    db().exec(u"DELETE FROM Kc_KcPzd WHERE KCDH = 'XS8'"_qs);  // December's voucher was not the closing's
    EXPECT_EQ(test::PeriodState(db()), before);

    // At the first period nothing changes.
    const QStringList atFirst = test::PeriodState(db());
    // The book began at 200412, so a second reversal finds no earlier period, reports it, and
    // changes nothing.
    ASSERT_TRUE(reverse.run());
    EXPECT_TRUE(reverse.stoppedAtFirstPeriod());
    EXPECT_EQ(test::PeriodState(db()), atFirst);
}

TEST_F(ClosingTest, ClosingTwiceFilesTwoPeriodsAndReversingTwiceReopensThemInReverseOrder) {
    test::SetUpBook(db(), 2004, 11);
    test::AddStockRow(db(), 0, u"门店"_qs, u"A"_qs, 10, 20, 5, 100, 3);
    test::AddGoodsRow(db(), 0, u"A"_qs, 10, 200, 5, 100, 3);
    db().exec(u"INSERT INTO Xs_Yszz (QJ, KHBH, QCYE, YSJE, YSJS) VALUES (0, 'C1', 7, 80, 20)"_qs);
    const QStringList november = test::PeriodState(db());
    ASSERT_TRUE(close());
    // Stands in for December's movements in the reopened book, so the second filing differs from
    // the first.
    db().exec(u"UPDATE Kc_Kczz SET LRSL = 6 WHERE QJ = 0"_qs);  // December's movements
    const QStringList december = test::PeriodState(db());
    ASSERT_TRUE(close());
    EXPECT_EQ(test::OpenPeriodNumber(db()), 200501);
    EXPECT_TRUE(stock(200411, u"A"_qs));
    EXPECT_DOUBLE_EQ(stock(200412, u"A"_qs)->number(u"LRSL"_qs), 6);
    // The second opening is 12 left by November's close, plus December's 6 received, minus nothing
    // issued: 18.
    EXPECT_DOUBLE_EQ(stock(0, u"A"_qs)->number(u"QCSL"_qs), 18);

    ASSERT_TRUE(reverse());
    EXPECT_EQ(test::PeriodState(db()), december);
    // Each reversal undoes the latest closing, first back to December's state, then to November's.
    ASSERT_TRUE(reverse());
    EXPECT_EQ(test::PeriodState(db()), november);

    // A reversed period closes again and is filed once.
    ASSERT_TRUE(close());
    // Closing again after a reversal must not leave a second filed row under 200411.
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Xs_Yszz WHERE QJ = 200411"_qs).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kczz WHERE QJ = 200411"_qs).toInt(), 1);
}

TEST_F(ClosingTest, AFailureMidClosingLeavesTheDatabaseAsBefore) {
    test::SetUpBook(db(), 2004, 12);
    test::AddStockRow(db(), 0, u"门店"_qs, u"A"_qs, 10, 20, 5, 100, 3);
    test::AddGoodsRow(db(), 0, u"A"_qs, 10, 200, 5, 100, 3);
    db().exec(u"INSERT INTO Xs_Yszz (QJ, KHBH, QCYE, YSJE) VALUES (0, 'C1', 7, 80)"_qs);
    db().exec(u"INSERT INTO Kc_Kcmx (KCDH, SPBH, SL) VALUES ('XS1', 'A', 3)"_qs);
    const QStringList before = test::PeriodState(db());
    for (int failAt : {10, 30, 70, 90, 100}) {
        MonthEndClosing closing(db());
        // The progress callback throws at the given percentage. The exception must reach the
        // caller, and the state must match the snapshot, so no partial closing remains.
        closing.setProgress([failAt](int percent) {
            if (percent == failAt) throw std::runtime_error("power cut");
        });
        EXPECT_THROW((void)closing.run(), std::runtime_error) << failAt;
        EXPECT_EQ(test::PeriodState(db()), before) << failAt;
    }
    // A failure of the engine itself: the filed copy collides with rows already filed under that period.
    test::AddGoodsRow(db(), 200412, u"A"_qs, 1, 1, 0, 0, 0);
    const QStringList collided = test::PeriodState(db());
    const Outcome o = close();
    EXPECT_FALSE(o);
    EXPECT_TRUE(o.text().contains(u"月结没有完成"_qs));
    EXPECT_EQ(test::PeriodState(db()), collided);
}

TEST_F(ClosingTest, APeriodChangedOnAnotherPcIsNotClosedAgain) {
    test::SetUpBook(db(), 2004, 12);
    auto other = fresh().openAnother();
    // Another connection closes 200412 first, so this connection's closing and reversal, both
    // expecting 200412, must refuse and name 200501, the period now open.
    ASSERT_TRUE(MonthEndClosing(*other).run(200412));
    const QStringList after = test::PeriodState(db());
    for (const Outcome& o : {MonthEndClosing(db()).run(200412), ReverseClosing(db()).run(200412)}) {
        EXPECT_FALSE(o);
        EXPECT_TRUE(o.text().contains(u"200501"_qs)) << o.text().toStdString();
    }
    EXPECT_EQ(test::PeriodState(db()), after);
}

}  // namespace
}  // namespace jinlv
