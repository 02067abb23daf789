#include <gtest/gtest.h>

#include "pos/PosReceipt.h"
#include "pos/ReceiptCompletion.h"
#include "posting/ApprovalPeriod.h"
#include "posting/ApprovalService.h"
#include "shops/SizeMatrixFixture.h"
#include "store/Database.h"

namespace jinlv {
namespace {

namespace Col = MatrixColumn;

class GridAndTillLedgerKeyTest : public test::SizeMatrixFixture {};

// Goods received through the size grid without colour or batch, then sold at the till, which has no batch
// and here no colour: both post to one ledger row, so stock by colour shows the goods once.
TEST_F(GridAndTillLedgerKeyTest, AGridReceiptAndATillSaleOfTheSameItemPostToOneLedgerRow) {
    const QDate day = ReadApprovalPeriod(db()).start.addDays(3);
    matrix.setUp(db(), u"JH"_qs, options, sizes);
    enterGoods(0, u"A100"_qs);
    type(0, Col::Colour, QString());
    type(0, Col::Batch, QString());
    type(0, sizeColumn(u"M"_qs), u"5"_qs);
    db().exec(
        u"INSERT INTO Cg_Jhd (JHDH, JHLB, JHZT, CSBH, KPRQ, HWMC, JSHJ) VALUES ('JH1', 0, 0, '001', ?, '门店', 0)"_qs,
        {day});
    db().transaction([&] { matrix.save(db(), u"JH1"_qs); });
    const Outcome approved =
        ApprovalService(db()).approve(DocumentKind::PurchaseReceipt, u"JH1"_qs, u"System"_qs);
    ASSERT_TRUE(approved) << approved.text().toStdString();

    PosReceipt receipt;
    receipt.addPiece(u"A100"_qs, u"衬衫"_qs, {}, u"M"_qs, Money::fromInteger(100));
    receipt.setQuantity(2);
    const CompletionResult sold = ReceiptCompletion(db()).complete(receipt, {}, day);
    ASSERT_TRUE(sold.stored) << sold.message.toStdString();

    const RowSet rows = db().query(
        u"SELECT SPYS, SPPC, ZYDH, LRSL, LCSL FROM Kc_Kczz WHERE QJ = 0 AND SPBH = 'A100' AND HWMC = '门店'"_qs);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).text(u"SPYS"_qs), u""_qs);
    EXPECT_EQ(rows.at(0).text(u"SPPC"_qs), u""_qs);
    EXPECT_DOUBLE_EQ(rows.at(0).number(u"LRSL"_qs), 5);
    EXPECT_DOUBLE_EQ(rows.at(0).number(u"LCSL"_qs), 2);
}

}  // namespace
}  // namespace jinlv
