#include <gtest/gtest.h>

#include <random>

#include "PostingFixture.h"
#include "posting/ApprovalService.h"
#include "posting/LedgerRebuild.h"
#include "store/Database.h"

namespace jinlv {
namespace {

using test::TestLine;

// Figures of a table as exact text (every bit of a floating-point value), one row per key.
QStringList exactRows(Database& db, const QString& sql) {
    QStringList out;
    for (const Row& r : db.query(sql)) {
        QStringList cells;
        for (int i = 0; i < r.values().size(); ++i) {
            const QVariant v = r.value(i);
            bool number = false;
            const double d = v.toDouble(&number);
            cells << (v.isNull() ? u"∅"_qs : number ? QString::number(d, 'g', 17) : v.toString());
        }
        out << cells.join(u'|');
    }
    return out;
}

class LedgerRoundingTest : public test::PostingTest {
protected:
    void approve(DocumentKind kind, const QString& number) {
        const Outcome o = ApprovalService(db()).approve(kind, number, u"System"_qs);
        ASSERT_TRUE(o) << number.toStdString() << ": " << o.text().toStdString();
    }
    void rebuild() {
        const Outcome o = LedgerRebuild(db()).run();
        ASSERT_TRUE(o) << o.text().toStdString();
    }
    QStringList stockLedger() {
        return exactRows(
            db(),
            u"SELECT HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH, QCSL, LRSL, LRJE, LCSL, LCJE FROM Kc_Kczz "
            "WHERE QJ = 0 ORDER BY HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH"_qs);
    }
};

// Two lines of a third each: approved one by one and rebuilt together they give the same ledger.
TEST_F(LedgerRoundingTest, TwoLinesOfAThirdGiveTheSameFiguresApprovedAndRebuilt) {
    TestLine third;
    third.SL = 0.33333;
    third.JE = 0.33333;
    addDocument(DocumentKind::PurchaseReceipt, u"JH1"_qs, {third});
    addDocument(DocumentKind::PurchaseReceipt, u"JH2"_qs, {third});
    approve(DocumentKind::PurchaseReceipt, u"JH1"_qs);
    approve(DocumentKind::PurchaseReceipt, u"JH2"_qs);
    const auto approved = ledger(u"门店"_qs);
    ASSERT_TRUE(approved);
    EXPECT_DOUBLE_EQ(approved->LRSL, 0.6666);
    EXPECT_DOUBLE_EQ(approved->LRJE, 0.6666);
    const QStringList before = stockLedger();
    rebuild();
    EXPECT_EQ(stockLedger(), before);
    const auto goods = db().queryOne(u"SELECT LRSL FROM Kc_Sljezz WHERE QJ = 0 AND SPBH = 'A1'"_qs);
    ASSERT_TRUE(goods);
    EXPECT_DOUBLE_EQ(goods->number(u"LRSL"_qs), 0.6666);
}

// Random documents of every kind that moves stock, with quantities and amounts of five decimals as typed by
// hand or imported, approved one by one: the rebuild right after changes no figure of the stock ledger; the
// goods ledger holds the stock ledger's quantities by goods; and every ledger is the sum of the journal rows
// the rebuild writes from the same lines.
TEST_F(LedgerRoundingTest, RebuildAfterApprovingFiveDecimalDocumentsChangesNoFigure) {
    setOption(u"允许负库存"_qs, 1);
    std::mt19937 random(20261213);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto fiveDecimals = [&](int whole) { return double(pick(whole * 100000) + 1) / 100000.0; };
    const QList<std::pair<DocumentKind, QString>> kinds = {
        {DocumentKind::PurchaseReceipt, u"JH"_qs},
        {DocumentKind::PurchaseReturn, u"JT"_qs},
        {DocumentKind::Sale, u"XS"_qs},
        {DocumentKind::SalesReturn, u"XT"_qs},
        {DocumentKind::StockReceipt, u"RK"_qs},
        {DocumentKind::StockIssue, u"CK"_qs},
        {DocumentKind::Transfer, u"DB"_qs},
        {DocumentKind::ProductionTransfer, u"ZP"_qs},
    };
    const QStringList goods = {u"A1"_qs, u"B2"_qs, u"C3"_qs};
    const QStringList sizes = {u"S"_qs, u"M"_qs};
    const QStringList colours = {u"红"_qs, u""_qs, u" "_qs};
    QList<std::pair<DocumentKind, QString>> documents;
    for (int d = 0; d < 40; ++d) {
        const auto& [kind, prefix] = kinds[pick(kinds.size())];
        QVector<TestLine> lines;
        const int count = 1 + pick(4);
        for (int i = 0; i < count; ++i) {
            TestLine l;
            l.SPBH = goods[pick(goods.size())];
            l.SPGG = sizes[pick(sizes.size())];
            l.SPYS = colours[pick(colours.size())];
            l.SL = fiveDecimals(10);
            l.JE = fiveDecimals(500);
            l.FLH = 1 + i / 2;
            lines << l;
        }
        const QString number = prefix + QString::number(d);
        addDocument(kind, number, lines);
        documents.append({kind, number});
    }
    for (const auto& [kind, number] : documents) approve(kind, number);

    const QStringList approved = stockLedger();
    ASSERT_FALSE(approved.isEmpty());
    rebuild();
    EXPECT_EQ(stockLedger(), approved);

    // Per goods, outside the transfers' warehouses, which the goods ledger does not follow: its quantities
    // are the stock ledger's.
    const QString byGoods =
        u"SELECT SPBH, ROUND(CAST(SUM(LRSL) AS NUMERIC), 4) AS R, ROUND(CAST(SUM(LCSL) AS NUMERIC), 4) AS I "
        "FROM Kc_Kczz WHERE QJ = 0 AND HWMC NOT IN ('A', 'B') GROUP BY SPBH ORDER BY SPBH"_qs;
    EXPECT_EQ(
        exactRows(db(), u"SELECT SPBH, LRSL AS R, LCSL AS I FROM Kc_Sljezz WHERE QJ = 0 ORDER BY SPBH"_qs),
        exactRows(db(), byGoods));

    // The journal's rows of a goods, received and issued, add up to the stock ledger's figures of it.
    const QString receipts = u"'进货', '销退', '内入', '调入', '制品'"_qs;
    const QString journal =
        u"SELECT SPBH, ROUND(CAST(SUM(CASE WHEN DJXZ IN (%1) THEN SL ELSE 0 END) AS NUMERIC), 4) AS R, "
        "ROUND(CAST(SUM(CASE WHEN DJXZ IN (%1) THEN JE ELSE 0 END) AS NUMERIC), 4) AS J, "
        "ROUND(CAST(SUM(CASE WHEN DJXZ IN (%1) THEN 0 ELSE SL END) AS NUMERIC), 4) AS I "
        "FROM Kc_Kcmx WHERE QJ = 0 GROUP BY SPBH ORDER BY SPBH"_qs.arg(receipts);
    const QString ledgerByGoods =
        u"SELECT SPBH, ROUND(CAST(SUM(LRSL) AS NUMERIC), 4) AS R, ROUND(CAST(SUM(LRJE) AS NUMERIC), 4) AS J, "
        "ROUND(CAST(SUM(LCSL) AS NUMERIC), 4) AS I FROM Kc_Kczz WHERE QJ = 0 GROUP BY SPBH ORDER BY SPBH"_qs;
    EXPECT_EQ(exactRows(db(), journal), exactRows(db(), ledgerByGoods));
}

}  // namespace
}  // namespace jinlv
