/*
 * Tests the checks ApprovalService makes before it posts anything: operator rights, document
 * state, the open period, available stock, and the narrower rules for receipts and payments. Each
 * test creates documents through the PostingTest fixture, calls approve or unapprove, and reads
 * the Outcome's text, icon and refusal state. The fixture's status, ledger and ledgerRows then
 * confirm that a refused call changed neither the document nor the stock ledger.
 */
#include <gtest/gtest.h>

#include "PostingFixture.h"
#include "posting/ApprovalService.h"
#include "store/Database.h"

// Lets gtest print QString values in failure messages as quoted UTF-8 text instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

using test::PostingTest;
using test::TestLine;

// One sale number shared by the tests that need only a single document.
const QString kSale = u"XS0000001"_qs;

TEST_F(PostingTest, AnOperatorWithoutTheApprovalRightIsRefused) {
    // Adds an operator without the approval right for this form. The loop below then acts as 小王
    // and as the unknown 無此人; all three calls, unapprove included, get the same rights refusal
    // with the Information icon.
    addClerkWithoutApproval(u"销货单"_qs);
    addDocument(DocumentKind::Sale, kSale, {TestLine{}});
    ApprovalService service(db());
    for (const Outcome& o : {service.approve(DocumentKind::Sale, kSale, u"小王"_qs),
                             service.unapprove(DocumentKind::Sale, kSale, u"小王"_qs),
                             service.approve(DocumentKind::Sale, kSale, u"无此人"_qs)}) {
        EXPECT_EQ(o.text(), u"当前操作员无此权限"_qs);
        EXPECT_EQ(o.icon(), NoticeIcon::Information);
    }
    // Status 0 and no ledger rows show that the refusal came before any posting.
    EXPECT_EQ(status(DocumentKind::Sale, kSale), 0);
    EXPECT_EQ(ledgerRows(), 0);
}

TEST_F(PostingTest, TheStateDecidesWhatMayHappenAndASecondApprovalPostsNothing) {
    addDocument(DocumentKind::Sale, kSale, {TestLine{}});
    ApprovalService service(db());
    // A document still at status 0 cannot be unapproved, and the refusal carries its own message.
    EXPECT_EQ(service.unapprove(DocumentKind::Sale, kSale, u"System"_qs).text(), u"单据还未审核无须退单"_qs);
    ASSERT_TRUE(service.approve(DocumentKind::Sale, kSale, u"System"_qs).ok());

    // A second approval is refused and mentions 已审核; LCSL staying at 5 shows the sale's quantity
    // was posted only once.
    const Outcome again = service.approve(DocumentKind::Sale, kSale, u"System"_qs);
    EXPECT_TRUE(again.isRefused());
    EXPECT_TRUE(again.text().contains(u"已审核"_qs)) << again.text().toStdString();
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, 5);

    // For a number that does not exist, the refusal text names that number.
    EXPECT_TRUE(
        service.approve(DocumentKind::Sale, u"XS9999999"_qs, u"System"_qs).text().contains(u"XS9999999"_qs));
    // A return is not a sale: the sale's number does not name a return.
    EXPECT_TRUE(service.unapprove(DocumentKind::SalesReturn, kSale, u"System"_qs).isRefused());
    EXPECT_EQ(status(DocumentKind::Sale, kSale), 1);
}

TEST_F(PostingTest, TheDateMustLieInTheOpenPeriod) {
    // The delivered open period is December 2026.
    addDocument(DocumentKind::Sale, u"XS1"_qs, {TestLine{}}, QDate(2026, 11, 30));
    // XS1 and XS3 lie one day before and one day after December 2026; XS2 is on the last day and
    // must pass.
    addDocument(DocumentKind::Sale, u"XS2"_qs, {TestLine{}}, QDate(2026, 12, 31));
    addDocument(DocumentKind::Sale, u"XS3"_qs, {TestLine{}}, QDate(2027, 1, 1));
    ApprovalService service(db());
    // The message gives the month number of the current period and its first and last day.
    const QString message =
        u"开票日期不在当前的会计期间内 \n\n当前会计期间（12）的范围：\n2026/12/01 至 2026/12/31"_qs;
    EXPECT_EQ(service.approve(DocumentKind::Sale, u"XS1"_qs, u"System"_qs).text(), message);
    EXPECT_EQ(service.approve(DocumentKind::Sale, u"XS3"_qs, u"System"_qs).text(), message);
    ASSERT_TRUE(service.approve(DocumentKind::Sale, u"XS2"_qs, u"System"_qs).ok());
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, 5);

    // The month is closed on another PC: the approved document can no longer be un-approved here.
    db().exec(u"UPDATE SYSFZXX SET SYSDATE = ?, SYSVAL = 1, SYSTEXT = '2027' WHERE SYSID = '当前会计期'"_qs,
              {QDate(2027, 1, 1)});
    EXPECT_EQ(service.unapprove(DocumentKind::Sale, u"XS2"_qs, u"System"_qs).text(),
              u"只有在会计期间的单据才可退单"_qs);
    EXPECT_EQ(status(DocumentKind::Sale, u"XS2"_qs), 1);
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, 5);
}

TEST_F(PostingTest, TheStockCheckNamesTheFirstGroupWithoutStock) {
    // With negative stock not allowed, approval checks each line against the ledger before
    // posting.
    setOption(u"允许负库存"_qs, 0);
    TestLine red;  // 5 of A1 M 红
    TestLine blue;
    blue.SPYS = u"蓝"_qs;
    blue.SL = 4;
    // The red line asks for 5 and the blue line for 4 of A1 size M; neither has a ledger row yet.
    addDocument(DocumentKind::Sale, kSale, {red, blue});
    ApprovalService service(db());

    // The first group short of stock is reported: code, size and colour separated by two spaces,
    // then the warehouse.
    Outcome o = service.approve(DocumentKind::Sale, kSale, u"System"_qs);
    EXPECT_EQ(o.text(), u"【A1  M  红】门店 库存无此商品，不允许审核"_qs);
    EXPECT_EQ(o.icon(), NoticeIcon::Information);

    // Red now has an opening of 5, enough for its 5. Blue has 3 against the 4 it needs, so blue is
    // named with 库存量不足, and nothing is posted.
    setOpening(u"门店"_qs, 5);
    setOpening(u"门店"_qs, 3, u"A1"_qs, u"M"_qs, u"蓝"_qs);
    EXPECT_EQ(service.approve(DocumentKind::Sale, kSale, u"System"_qs).text(),
              u"【A1  M  蓝】门店 库存量不足，不允许审核"_qs);
    EXPECT_EQ(status(DocumentKind::Sale, kSale), 0);
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, 0);

    db().exec(u"UPDATE Kc_Kczz SET LRSL = 1 WHERE SPYS = '蓝'"_qs);  // 3 + 1 = 4: exactly enough
    ASSERT_TRUE(service.approve(DocumentKind::Sale, kSale, u"System"_qs).ok());
    // Approval succeeds and blue's issued quantity becomes 4.
    EXPECT_EQ(ledger(u"门店"_qs, u"A1"_qs, u"M"_qs, u"蓝"_qs)->LCSL, 4);
}

// A sales return meets the same stock refusal as a sale, while a purchase return is approved with
// no stock at all and posts its issue of 5.
TEST_F(PostingTest, AReturnIsCheckedLikeASaleAndPurchasesAreNotChecked) {
    setOption(u"允许负库存"_qs, 0);
    addDocument(DocumentKind::SalesReturn, u"XT1"_qs, {TestLine{}});
    addDocument(DocumentKind::PurchaseReturn, u"JT1"_qs, {TestLine{}});
    ApprovalService service(db());
    EXPECT_EQ(service.approve(DocumentKind::SalesReturn, u"XT1"_qs, u"System"_qs).text(),
              u"【A1  M  红】门店 库存无此商品，不允许审核"_qs);
    ASSERT_TRUE(service.approve(DocumentKind::PurchaseReturn, u"JT1"_qs, u"System"_qs).ok());
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, 5);
}

TEST_F(PostingTest, ReceiptsAndPaymentsOnlyChangeTheirApprovedFlag) {
    // Both documents are dated 2020, far outside the open period, with partner and amount 100 and
    // no lines.
    addDocument(DocumentKind::CustomerReceipt, u"SK1"_qs, {}, QDate(2020, 1, 1), u"001"_qs, 100);
    addDocument(DocumentKind::SupplierPayment, u"FK1"_qs, {}, QDate(2020, 1, 1), u"S1"_qs, 100);
    ApprovalService service(db());
    for (const auto& [kind, number] : {std::pair{DocumentKind::CustomerReceipt, u"SK1"_qs},
                                       std::pair{DocumentKind::SupplierPayment, u"FK1"_qs}}) {
        // Outside the open period: receipts and payments do not look at it.
        ASSERT_TRUE(service.approve(kind, number, u"System"_qs).ok());
        // Approval writes the approver into SHY of the FzCw_Pzk row for the number; unapproval
        // blanks it again but keeps the row.
        EXPECT_EQ(db().scalar(u"SELECT SHY FROM FzCw_Pzk WHERE SYH = ?"_qs, {number}).toString(),
                  u"System"_qs);
        EXPECT_EQ(status(kind, number), 1);
        EXPECT_TRUE(service.approve(kind, number, u"System"_qs).isRefused());
        ASSERT_TRUE(service.unapprove(kind, number, u"System"_qs).ok());
        EXPECT_EQ(status(kind, number), 0);
        EXPECT_EQ(db().scalar(u"SELECT SHY FROM FzCw_Pzk WHERE SYH = ?"_qs, {number}).toString(), u""_qs);
    }
    // A receipt's number is not a payment.
    EXPECT_TRUE(service.approve(DocumentKind::SupplierPayment, u"SK1"_qs, u"System"_qs).isRefused());
    // Receipts and payments leave no ledger rows, and exactly the two FzCw_Pzk rows they started
    // with remain.
    EXPECT_EQ(ledgerRows(), 0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FzCw_Pzk"_qs).toInt(), 2);
}

}  // namespace
}  // namespace jinlv
