/*
 * Tests the till: PosReceipt's line arithmetic and selection, ReceiptCompletion storing a receipt
 * as an approved sale with its lines and ledger postings, catalogue lookups, and the printed
 * receipt's layout and bar code. The arithmetic tests use a bare PosReceipt. TillStore tests run
 * complete against a test database on a day inside the open period, then read back Xs_xsd,
 * Xs_xsdmx, Kc_Kczz, Xs_Khbj and the next XS number. Several check that a refused or failed
 * completion leaves no rows, consumes no number and keeps the receipt's lines for another try. Two
 * use a second connection: one holding its own transaction, one on another thread during a
 * month-end closing.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QThread>
#include <thread>

#include "TestDatabase.h"
#include "pos/PosCatalogue.h"
#include "pos/PosReceipt.h"
#include "pos/ReceiptBarcode.h"
#include "pos/ReceiptCompletion.h"
#include "pos/ReceiptLayout.h"
#include "posting/ApprovalPeriod.h"
#include "posting/MonthEndClosing.h"
#include "store/Database.h"
#include "store/Numbering.h"
#include "store/OpenPeriod.h"
#include "store/PosSettingsRows.h"

namespace jinlv {
namespace {

using test::StoreTest;

// Builds Money from decimal text, so expected amounts are exact.
Money M(const char* text) {
    return Money::fromDecimalText(QString::fromLatin1(text));
}

// --- The receipt's arithmetic ---------------------------------------------------------------------------

struct LineCase {
    // name labels the case; price and discount (a percentage) go in; unit is the discounted unit
    // price, amount the net, gross the price × quantity, and discountAmount their difference.
    const char* name;
    const char* price;
    const char* discount;
    qint64 quantity;
    const char* unit;
    const char* amount;
    const char* gross;
    const char* discountAmount;
};

class ReceiptArithmetic : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReceiptArithmetic, RoundsTheDiscountedUnitPriceAndTotals) {
    const LineCase& c = GetParam();
    PosReceipt r;
    r.addPiece(u"A1"_qs, u"衬衫"_qs, u"红"_qs, u"M"_qs, M(c.price));
    r.setAllDiscounts(M(c.discount));
    r.setQuantity(c.quantity);
    EXPECT_EQ(r.lines()[0].unitPrice(), M(c.unit)) << c.name;
    EXPECT_EQ(r.net(), M(c.amount)) << c.name;
    EXPECT_EQ(r.gross(), M(c.gross)) << c.name;
    EXPECT_EQ(r.discountAmount(), M(c.discountAmount)) << c.name;
}

// Worked cases: 99 × 85 % = 84.15 → 84, and × 3 = 252 of 297; 5 × 50 % = 2.5 → 3 and −2.5 → −3, so
// halves round away from zero; quantity 0 is taken as 1.
INSTANTIATE_TEST_SUITE_P(
    Till, ReceiptArithmetic,
    ::testing::Values(LineCase{"99 at 85 %", "99", "85", 3, "84", "252", "297", "45"},
                      LineCase{"2.5 rounds up", "5", "50", 1, "3", "3", "5", "2"},
                      LineCase{"-2.5 rounds away from zero", "-5", "50", 1, "-3", "-3", "-5", "-2"},
                      LineCase{"no discount", "120", "100", 2, "120", "240", "240", "0"},
                      LineCase{"quantity 0 gives 1", "10", "100", 0, "10", "10", "10", "0"}));

TEST(Till, SameStyleColourAndSizeTwiceGivesOneLineOfTwoWithoutDiscount) {
    PosReceipt r;
    r.addPiece(u"A1"_qs, u"衬衫"_qs, u"红"_qs, u"M"_qs, M("99"));
    r.setLineDiscount(M("85"));
    r.addPiece(u"a1"_qs, u"衬衫"_qs, u"红"_qs, u"m"_qs, M("100"));
    ASSERT_EQ(r.lines().size(), 1);
    EXPECT_EQ(r.lines()[0].quantity, 2);
    EXPECT_EQ(r.lines()[0].discount, M("100"));
    EXPECT_EQ(r.lines()[0].price, M("100"));
    // Another size makes another line.
    r.addPiece(u"A1"_qs, u"衬衫"_qs, u"红"_qs, u"L"_qs, M("100"));
    EXPECT_EQ(r.lines().size(), 2);
    EXPECT_EQ(r.totalQuantity(), 3);
}

TEST(Till, LineDiscountRoundsHalvesToEvenAndSelectionStopsAtTheEnds) {
    PosReceipt r;
    for (const char* size : {"S", "M", "L"}) r.addPiece(u"A1"_qs, {}, {}, QString::fromLatin1(size), M("10"));
    EXPECT_EQ(r.selected(), 2);
    // The line discount rounds half to even, 84.5 → 84, unlike the unit price above.
    r.setLineDiscount(M("84.5"));
    EXPECT_EQ(r.lines()[2].discount, M("84"));
    for (int i = 0; i < 5; ++i) r.selectUp();
    EXPECT_EQ(r.selected(), 0);
    r.selectLast();
    EXPECT_EQ(r.selected(), 2);
    r.removeSelected();
    r.removeSelected();
    r.removeSelected();
    EXPECT_TRUE(r.isEmpty());
    // An empty receipt has no selection: −1.
    EXPECT_EQ(r.selected(), -1);
}

TEST(Till, PaymentIsSignedByTheMode) {
    PosReceipt r;
    r.addPiece(u"A1"_qs, {}, {}, u"M"_qs, M("84"));
    r.setQuantity(2);
    // 84 × 2 = 168 due, 200 paid, 32 change.
    PosReceipt::Payment p = r.payment(M("200"));
    EXPECT_EQ(p.due, M("168"));
    EXPECT_EQ(p.change, M("32"));
    // In the other mode all three amounts change sign.
    r.toggleMode();
    p = r.payment(M("200"));
    EXPECT_EQ(p.due, M("-168"));
    EXPECT_EQ(p.paid, M("-200"));
    EXPECT_EQ(p.change, M("-32"));
}

// --- Completing a receipt -------------------------------------------------------------------------------

class TillStore : public StoreTest {
protected:
    // A day of the open period, whatever today's date.
    QDate today() { return ReadApprovalPeriod(db()).start.addDays(3); }
    int count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toInt();
    }
    // Sums QCSL + LRSL − LCSL over the rows with QJ = 0 for warehouse 门店; COALESCE gives 0 when no
    // row exists.
    double stock(const QString& SPBH, const QString& SPGG, const QString& SPYS) {
        return db()
            .scalar(
                u"SELECT COALESCE(SUM(QCSL + LRSL - LCSL), 0) FROM Kc_Kczz WHERE QJ = 0 AND HWMC = '门店' "
                u"AND SPBH = ? AND SPGG = ? AND SPYS = ?"_qs,
                {SPBH, SPGG, SPYS})
            .toDouble();
    }
};

TEST_F(TillStore, ASaleIsStoredApprovedGroupedAndPostedUnderTheCounterWarehouse) {
    PosReceipt r;
    r.addPiece(u"B2"_qs, u"裤"_qs, u"蓝"_qs, u"L"_qs, M("50"));
    r.addPiece(u"A1"_qs, u"衬衫"_qs, u"红"_qs, u"M"_qs, M("99"));
    r.addPiece(u"A1"_qs, u"衬衫"_qs, u"红"_qs, u"L"_qs, M("99"));
    r.setAllDiscounts(M("85"));
    r.salespersonCode = u"007"_qs;
    r.salespersonName = u"张三"_qs;
    // The number the completion should take, read without consuming it.
    const QString expected = PeekNumber(db(), u"XS"_qs);

    const CompletionResult result = ReceiptCompletion(db()).complete(r, u"收银甲"_qs, today());
    ASSERT_TRUE(result.stored) << result.message.toStdString();
    EXPECT_EQ(result.number, expected);
    const auto h = db().queryOne(u"SELECT * FROM Xs_xsd WHERE XSDH = ?"_qs, {result.number});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->integer(u"XSZT"_qs), 1);
    EXPECT_EQ(h->trimmed(u"KHBH"_qs), u"001"_qs);  // no card
    EXPECT_EQ(h->trimmed(u"HWMC"_qs), u"门店"_qs);
    EXPECT_EQ(h->trimmed(u"GZBH"_qs), u"007"_qs);
    EXPECT_EQ(h->trimmed(u"CZRY"_qs), u"收银甲"_qs);
    EXPECT_DOUBLE_EQ(h->number(u"JSHJ"_qs), 43 + 84 + 84);  // 50 at 85 % is 42.5, rounded to 43
    EXPECT_EQ(h->date(u"KPRQ"_qs), today());
    EXPECT_EQ(h->integer(u"ROWVER"_qs), 0);  // a new header; a screen that reads it later counts from here

    // Both sizes of A1 share a line number; B2 comes after.
    const RowSet lines = db().query(
        u"SELECT SPBH, SPGG, FLH, DJ, ZK, SL, JE, HWMC FROM Xs_xsdmx WHERE XSDH = ? ORDER BY SPBH, SPGG"_qs,
        {result.number});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0).integer(u"FLH"_qs), 1);
    EXPECT_EQ(lines.at(1).integer(u"FLH"_qs), 1);
    EXPECT_EQ(lines.at(2).integer(u"FLH"_qs), 2);
    EXPECT_EQ(lines.at(0).money(u"DJ"_qs), M("84"));
    EXPECT_DOUBLE_EQ(lines.at(2).number(u"JE"_qs), 43);
    for (const Row& l : lines) EXPECT_EQ(l.trimmed(u"HWMC"_qs), u"门店"_qs);
    // Selling one A1 M in 红 from no stock leaves −1.
    EXPECT_DOUBLE_EQ(stock(u"A1"_qs, u"M"_qs, u"红"_qs), -1);
    // The number was consumed.
    EXPECT_NE(PeekNumber(db(), u"XS"_qs), expected);
}

TEST_F(TillStore, AReturnStoresNegativeQuantitiesAndAmountsAndRaisesStock) {
    PosReceipt r;
    r.addPiece(u"A1"_qs, u"衬衫"_qs, {}, u"M"_qs, M("99"));  // "色码" unticked: no colour
    r.setLineDiscount(M("85"));
    r.setQuantity(2);
    // Return mode: quantities and amounts are stored negative, while the unit prices stay
    // positive.
    r.toggleMode();
    r.card = u"K01"_qs;
    const CompletionResult result = ReceiptCompletion(db()).complete(r, {}, today());
    ASSERT_TRUE(result.stored) << result.message.toStdString();
    const auto l = db().queryOne(u"SELECT SL, SJSL, JE, JSHJ, DJ, HSDJ, SPYS FROM Xs_xsdmx WHERE XSDH = ?"_qs,
                                 {result.number});
    ASSERT_TRUE(l);
    EXPECT_DOUBLE_EQ(l->number(u"SL"_qs), -2);
    EXPECT_DOUBLE_EQ(l->number(u"SJSL"_qs), -2);
    EXPECT_DOUBLE_EQ(l->number(u"JE"_qs), -168);
    EXPECT_DOUBLE_EQ(l->number(u"JSHJ"_qs), -168);
    EXPECT_EQ(l->money(u"DJ"_qs), M("84"));
    EXPECT_EQ(l->money(u"HSDJ"_qs), M("84"));
    EXPECT_FALSE(l->isNull(u"SPYS"_qs));
    EXPECT_EQ(l->text(u"SPYS"_qs), u""_qs);  // no colour: the empty text, as every path stores it
    const auto h =
        db().queryOne(u"SELECT JSHJ, HKHJ, KHBH, CZRY FROM Xs_xsd WHERE XSDH = ?"_qs, {result.number});
    EXPECT_DOUBLE_EQ(h->number(u"JSHJ"_qs), -168);
    EXPECT_DOUBLE_EQ(h->number(u"HKHJ"_qs), -168);
    EXPECT_EQ(h->trimmed(u"KHBH"_qs), u"K01"_qs);
    // The empty operator passed above is stored as a single blank.
    EXPECT_EQ(h->text(u"CZRY"_qs), u" "_qs);
    // Stock rises by 2 under an empty SPYS.
    EXPECT_DOUBLE_EQ(stock(u"A1"_qs, u"M"_qs, u""_qs), 2);
}

// With "记录交易价格" on, the customer's price of each goods is its last grid line's, as approval keeps it;
// with it off nothing is remembered.
TEST_F(TillStore, CompletionRemembersTheCustomersDealPricesWhenTheOptionIsOn) {
    db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC) VALUES ('K01', '王五')"_qs);
    // Runs with the option on, then off; the price table is emptied and the option set before each
    // pass.
    for (int option : {1, 0}) {
        db().exec(u"DELETE FROM Xs_Khbj"_qs);
        db().exec(u"UPDATE SYSFZXX SET SYSVAL = ? WHERE SYSID = ?"_qs, {option, u"记录交易价格"_qs});
        PosReceipt r;
        r.addPiece(u"B2"_qs, u"裤"_qs, u"蓝"_qs, u"L"_qs, M("50"));
        r.addPiece(u"A1"_qs, u"衬衫"_qs, u"红"_qs, u"M"_qs, M("99"));
        r.setLineDiscount(M("85"));
        r.addPiece(u"A1"_qs, u"衬衫"_qs, u"红"_qs, u"L"_qs, M("120"));
        // Quantity 3 goes to the selected line, the A1 L piece added last.
        r.setQuantity(3);
        r.card = u"K01"_qs;
        const CompletionResult result = ReceiptCompletion(db()).complete(r, u"收银甲"_qs, today());
        ASSERT_TRUE(result.stored) << result.message.toStdString();
        const RowSet kept =
            db().query(u"SELECT KHBH, SPBH, SL, DJ, HSDJ, ZK FROM Xs_Khbj ORDER BY KHBH, SPBH"_qs);
        if (option == 0) {
            EXPECT_EQ(kept.size(), 0);
            continue;
        }
        ASSERT_EQ(kept.size(), 2);
        // A1 has two groups (84 at 85 % and 120 at 100 %); the later line number wins.
        EXPECT_EQ(kept.at(0).trimmed(u"KHBH"_qs), u"K01"_qs);
        EXPECT_EQ(kept.at(0).trimmed(u"SPBH"_qs), u"A1"_qs);
        EXPECT_DOUBLE_EQ(kept.at(0).number(u"SL"_qs), 3);
        EXPECT_EQ(kept.at(0).money(u"DJ"_qs), M("120"));
        EXPECT_EQ(kept.at(0).money(u"HSDJ"_qs), M("120"));
        EXPECT_DOUBLE_EQ(kept.at(0).number(u"ZK"_qs), 100);
        EXPECT_EQ(kept.at(1).trimmed(u"SPBH"_qs), u"B2"_qs);
        // B2 keeps its one line's price, 50.
        EXPECT_EQ(kept.at(1).money(u"DJ"_qs), M("50"));
    }
}

TEST_F(TillStore, AFailureWhilePostingStoresNothingAndKeepsTheReceipt) {
    PosReceipt r;
    r.addPiece(u"A1"_qs, u"衬衫"_qs, u"红"_qs, u"M"_qs, M("99"));
    const QString before = PeekNumber(db(), u"XS"_qs);
    db().exec(u"DROP TABLE Kc_Kczz"_qs);  // the posting step fails after header and lines were written
    const CompletionResult result = ReceiptCompletion(db()).complete(r, u"收银甲"_qs, today());
    // Not busy, so this is a failure rather than a lock: the whole write is undone, and the number
    // is not consumed.
    EXPECT_FALSE(result.stored);
    EXPECT_FALSE(result.busy);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsd"_qs), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsdmx"_qs), 0);
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), before);
    EXPECT_EQ(r.lines().size(), 1);
}

// Another PC holds the open period as a closing does (SQLite: its write transaction holds the database; the
// server: the period row is locked, and this till gives up after a short lock timeout instead of waiting).
TEST_F(TillStore, ABusyDatabaseKeepsTheReceiptAndASecondTryCompletesIt) {
    // Server lock waits are set so the blocked completion returns instead of waiting on the other
    // transaction.
    db().setServerTimeouts({200, 5000});
    PosReceipt r;
    r.addPiece(u"A1"_qs, u"衬衫"_qs, u"红"_qs, u"M"_qs, M("99"));
    const QString before = PeekNumber(db(), u"XS"_qs);
    {
        std::unique_ptr<Database> other = fresh().openAnother();
        // The transaction stays open to the end of the block, holding the period row and a write.
        Transaction t(*other);
        other->exec(u"UPDATE SYSFZXX SET SYSTEXT = SYSTEXT WHERE SYSID = ?"_qs, {u"当前会计期"_qs});
        other->exec(u"INSERT INTO FzSpys (SPYS) VALUES ('锁')"_qs);
        const CompletionResult busy = ReceiptCompletion(db()).complete(r, u"收银甲"_qs, today());
        EXPECT_FALSE(busy.stored);
        EXPECT_TRUE(busy.busy);
        EXPECT_FALSE(busy.message.isEmpty());
    }  // the other copy gives up its write
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsd"_qs), 0);
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), before);
    EXPECT_EQ(r.lines().size(), 1);
    // Once the other transaction is gone, the same receipt completes and takes the number that was
    // next before, so the busy try consumed none.
    const CompletionResult again = ReceiptCompletion(db()).complete(r, u"收银甲"_qs, today());
    ASSERT_TRUE(again.stored) << again.message.toStdString();
    EXPECT_EQ(again.number, before);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsdmx WHERE XSDH = ?"_qs, {again.number}), 1);
}

// A day after the open period is refused in the counter's words (close the month first); a day before it with
// approval's message, which gives the period's range.
TEST_F(TillStore, ADateOutsideTheOpenPeriodIsRefusedAndAfterItTheTillSaysToCloseTheMonthFirst) {
    PosReceipt r;
    r.addPiece(u"A1"_qs, u"衬衫"_qs, u"红"_qs, u"M"_qs, M("99"));
    const ApprovalPeriod period = ReadApprovalPeriod(db());
    ASSERT_TRUE(period.start.isValid());
    const OpenPeriod open = ReadOpenPeriod(db());
    const QString ended =
        u"当前会计期间 %1/%2 已结束，请先做每月结转，再开零售单"_qs.arg(open.year, open.monthText());
    const QString before = PeekNumber(db(), u"XS"_qs);
    struct Case {
        QDate date;
        bool stored;
        QString message;
    };
    // A day before the period gets approval's message, days after it get the counter's, and the
    // period's first and last days are stored.
    for (const Case& c :
         {Case{period.start.addDays(-1), false, period.outsideMessage()},
          Case{period.end.addDays(1), false, ended}, Case{period.end.addDays(40), false, ended},
          Case{period.start, true}, Case{period.end, true}}) {
        const CompletionResult result = ReceiptCompletion(db()).complete(r, u"收银甲"_qs, c.date);
        EXPECT_EQ(result.stored, c.stored) << c.date.toString(Qt::ISODate).toStdString();
        if (c.stored) continue;
        EXPECT_FALSE(result.busy);
        EXPECT_EQ(result.message, c.message);
    }
    // Only the two days inside the period stored a sale, and the first of them took the number
    // that was next before the refusals.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsd"_qs), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsd WHERE KPRQ < ? OR KPRQ > ?"_qs, {period.start, period.end}),
              0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsd WHERE XSDH = ?"_qs, {before}), 1);  // no number was lost
}

// A closing and a till completion on two PCs at once: the till waits for the closing, then finds its date
// outside the new open period and stores nothing.
TEST_F(TillStore, AReceiptWaitingForAClosingOnAnotherPcIsRefusedAndNothingIsStored) {
    PosReceipt r;
    r.addPiece(u"A1"_qs, u"衬衫"_qs, u"红"_qs, u"M"_qs, M("99"));
    const QDate date = today();
    const QString before = PeekNumber(db(), u"XS"_qs);
    CompletionResult completion;
    std::thread till;
    MonthEndClosing closing(db());
    // At 10 % of the closing, a till starts on its own connection in another thread; the 300 ms
    // pause lets it reach the period while the closing still holds it.
    closing.setProgress([&](int percent) {
        if (percent != 10) return;
        // The closing holds the period; the till completes now and has to wait for it.
        till = std::thread([&, url = fresh().url()] {
            auto pc = Database::open(url, Database::OpenMode::Any);
            // r, completion and date are captured by reference; they stay alive because the thread
            // is joined before the test reads the result.
            completion = ReceiptCompletion(*pc).complete(r, u"收银甲"_qs, date);
        });
        QThread::msleep(300);
    });
    const Outcome closed = closing.run();
    till.join();
    ASSERT_TRUE(closed) << closed.text().toStdString();
    // The till waited rather than timing out, then found its date outside the period the closing
    // left open, so it gets that period's outside message.
    EXPECT_FALSE(completion.stored);
    EXPECT_FALSE(completion.busy) << completion.message.toStdString();
    EXPECT_EQ(completion.message, ReadApprovalPeriod(db()).outsideMessage());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsd"_qs), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsdmx"_qs), 0);
    // No stock movement was written either.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Kc_Kcmx"_qs), 0);
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), before);
    EXPECT_EQ(r.lines().size(), 1);
}

TEST_F(TillStore, LooksUpGoodsSizesColoursAndPeople) {
    // The new goods take the lowest SPLB among FzSpgg rows with ZT true, so they have sizes to
    // look up.
    db().exec(u"INSERT INTO BOMPM (PartNumber, PartName, SPLB, JG1) VALUES ('P9', '外套', ?, 99)"_qs,
              {db().scalar(u"SELECT MIN(SPLB) FROM FzSpgg WHERE ZT = ?"_qs, {true})});
    db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC) VALUES ('K01', '王五')"_qs);
    PosCatalogue c(db());
    const auto g = c.goods(u"P9"_qs);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->JG1, M("99"));
    // A code that does not exist gives nothing.
    EXPECT_FALSE(c.goods(u"p9x"_qs));
    const QStringList sizes = c.sizes(g->SPLB);
    ASSERT_FALSE(sizes.isEmpty());
    // match finds a size whatever its case and returns the list's spelling; an unknown size gives
    // an empty string.
    EXPECT_EQ(PosCatalogue::match(sizes, sizes.first().toLower()), sizes.first());
    EXPECT_TRUE(PosCatalogue::match(sizes, u"不存在"_qs).isEmpty());
    EXPECT_EQ(c.customer(u"K01"_qs)->name, u"王五"_qs);
    EXPECT_FALSE(c.customer(u"K02"_qs));
}

// --- The printed receipt --------------------------------------------------------------------------------

TEST_F(TillStore, TheReceiptIsLaidOutInMillimetresAtTheCountersPaperSize) {
    // Only these settings rows exist: the width stored as a blank with SYSVAL 0, and the length as
    // 80.
    db().exec(u"DELETE FROM XSPOS_Sysxx"_qs);
    db().exec(
        u"INSERT INTO XSPOS_Sysxx (SYSID, ID, SYSVAL, SYSTEXT) VALUES ('问候语', 1, 0, '欢迎光临  '), "
        u"('分店名称', 2, 0, '一店'), ('结束语1', 3, 0, '谢谢'), ('打印宽度', 4, 0, ' '), "
        u"('打印长度', 5, 80, ' ')"_qs);
    PosSettingsRows rows;
    rows.load(db());
    const ReceiptSettings s = ReceiptSettings::from(rows);
    EXPECT_EQ(s.widthMm, 100);  // 0 falls back
    EXPECT_EQ(s.lengthMm, 80);

    PosReceipt r;
    r.addPiece(u"A1"_qs, {}, {}, u"M"_qs, M("99"));
    r.setLineDiscount(M("85"));
    r.setQuantity(3);
    r.paid = M("300");
    const QDateTime when(QDate(2026, 12, 5), QTime(9, 5, 7));
    // Returns the first text starting with prefix, or one at x −1, y −1 when none does.
    auto find = [](const ReceiptLayout& l, const QString& prefix) {
        for (const ReceiptText& t : l.texts)
            if (t.text.startsWith(prefix)) return t;
        return ReceiptText{-1, -1, 0, {}};
    };
    // A1 at 99 with 85 %: 84 × 3 = 252, with 300 paid.
    const ReceiptLayout sale = LayOutReceipt(r, u"XS0001"_qs, u"甲"_qs, when, s, 0);
    EXPECT_EQ(sale.widthMm, 100);
    EXPECT_EQ(sale.barcodeText, u"XS0001"_qs);
    ReceiptText t = find(sale, u"欢迎光临"_qs);
    // The greeting sits 10 mm in and 16 mm down, at 18 points.
    EXPECT_EQ(t.x, 10);
    EXPECT_EQ(t.y, 16);
    EXPECT_EQ(t.pointSize, 18);
    // The bar code fits between the greeting's row and 28 mm.
    EXPECT_GT(sale.barcodeY, 16);
    EXPECT_LT(sale.barcodeY + sale.barcodeHeightMm, 28);
    EXPECT_EQ(find(sale, u"一店"_qs).x, 0);
    // Hours, minutes and seconds are not zero-padded.
    EXPECT_EQ(find(sale, u"时间:"_qs).text, u"时间:2026/12/05 9:5:7"_qs);
    t = find(sale, u"A1"_qs);
    EXPECT_EQ(t.y, 56);
    EXPECT_EQ(find(sale, u"合计："_qs).y, 64);
    EXPECT_EQ(find(sale, u"找赎："_qs).y, 78);
    t = find(sale, u"谢谢"_qs);
    EXPECT_EQ(t.x, 5);
    EXPECT_EQ(t.y, 90);
    bool amountFound = false;
    for (const ReceiptText& x : sale.texts)
        if (x.y == 56 && x.x == 38) amountFound = x.text == u"  252.00"_qs;
    EXPECT_TRUE(amountFound);

    // In return mode the greeting gains a suffix and moves to x 20, the branch name moves to x 1,
    // and the closing text is replaced by the return note at the same y, 90.
    r.toggleMode();
    const ReceiptLayout ret = LayOutReceipt(r, u"XS0002"_qs, u"甲"_qs, when, s, 0);
    t = find(ret, u"欢迎光临"_qs);
    EXPECT_EQ(t.text, u"欢迎光临 (退单)"_qs);
    EXPECT_EQ(t.x, 20);
    EXPECT_EQ(find(ret, u"一店"_qs).x, 1);
    EXPECT_EQ(find(ret, u"  **此单做退货处理"_qs).y, 90);
    // x −1 is find's sentinel, meaning no closing text.
    EXPECT_EQ(find(ret, u"谢谢"_qs).x, -1);
}

TEST(Till, TheReceiptNumbersBarCodeFillsItsAreaWithBars) {
    const QRectF area(0, 22.5, 45, 5);
    // An area of 45 × 5 at y 22.5, in the receipt's millimetres.
    const QVector<QRectF> bars = Code128Bars(u"XS20261200001"_qs, area);
    ASSERT_GT(bars.size(), 20);
    double left = 1e9, right = -1e9;
    for (const QRectF& b : bars) {
        // The 1e−6 margin allows for floating-point rounding at the edges.
        EXPECT_TRUE(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(b));
        left = std::min(left, b.left());
        right = std::max(right, b.right());
    }
    EXPECT_GT(right - left, 40);  // spread over the width, not bunched
    // A shorter text gives a different number of bars, and an empty text draws none.
    EXPECT_NE(Code128Bars(u"XS1"_qs, area).size(), Code128Bars(u"XS20261200001"_qs, area).size());
    EXPECT_TRUE(Code128Bars({}, area).isEmpty());
}

}  // namespace
}  // namespace jinlv
