#include <gtest/gtest.h>

#include "PostingFixture.h"
#include "posting/ApprovalService.h"
#include "posting/LedgerRebuild.h"
#include "store/Database.h"

namespace jinlv {
namespace {

using test::TestLine;

// How the key texts of a line were stored: the empty text, Null (an empty TestLine text stores Null for
// batch and reference) or blanks.
struct KeyCase {
    const char* name;
    QString receiptColour, receiptBatch, receiptReference;
    QString saleColour, saleBatch, saleReference;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class LedgerKeyTest : public test::PostingTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    void approve(DocumentKind kind, const QString& number) {
        const Outcome o = ApprovalService(db()).approve(kind, number, u"System"_qs);
        ASSERT_TRUE(o) << o.text().toStdString();
    }
    RowSet ledgerOfA1() {
        return db().query(
            u"SELECT HWMC, SPGG, SPYS, SPPC, ZYDH, QCSL, LRSL, LCSL FROM Kc_Kczz WHERE QJ = 0 AND SPBH = 'A1'"_qs);
    }
};

// A line whose colour, batch or reference is blank posts to the ledger row of the empty texts, whichever
// way the blank was stored; the stock check of a sale finds that row, and the rebuild keeps to it.
TEST_P(LedgerKeyTest, BlankKeyTextsPostToTheRowOfEmptyTexts) {
    const KeyCase& c = GetParam();
    TestLine in;
    in.SPYS = c.receiptColour;
    in.SPPC = c.receiptBatch;
    in.ZYDH = c.receiptReference;
    in.SL = 5;
    TestLine out;
    out.SPYS = c.saleColour;
    out.SPPC = c.saleBatch;
    out.ZYDH = c.saleReference;
    out.SL = 2;
    addDocument(DocumentKind::PurchaseReceipt, u"JH1"_qs, {in});
    addDocument(DocumentKind::Sale, u"XS1"_qs, {out});
    approve(DocumentKind::PurchaseReceipt, u"JH1"_qs);
    approve(DocumentKind::Sale, u"XS1"_qs);  // refused as "库存无此商品" when the sale meets no row

    for (const char* when : {"approved", "rebuilt"}) {
        const RowSet rows = ledgerOfA1();
        ASSERT_EQ(rows.size(), 1) << c.name << ", " << when;
        const Row& r = rows.at(0);
        EXPECT_EQ(r.text(u"SPYS"_qs), u""_qs) << c.name << ", " << when;
        EXPECT_EQ(r.text(u"SPPC"_qs), u""_qs) << c.name << ", " << when;
        EXPECT_EQ(r.text(u"ZYDH"_qs), u""_qs) << c.name << ", " << when;
        EXPECT_DOUBLE_EQ(r.number(u"LRSL"_qs), 5) << c.name << ", " << when;
        EXPECT_DOUBLE_EQ(r.number(u"LCSL"_qs), 2) << c.name << ", " << when;
        const Outcome o = LedgerRebuild(db()).run();
        ASSERT_TRUE(o) << o.text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Posting, LedgerKeyTest,
    ::testing::Values(KeyCase{"empty in, one blank out", u""_qs, {}, {}, u" "_qs, u" "_qs, u" "_qs},
                      KeyCase{"one blank in, empty out", u" "_qs, u" "_qs, u" "_qs, u""_qs, {}, {}},
                      KeyCase{
                          "several blanks in, one blank out", u"   "_qs, u"  "_qs, {}, u" "_qs, {}, u" "_qs}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace jinlv
