/*
 * Checks that approval posting and the ledger rebuild agree, and settles which side wins when a
 * month-end closing and an approval of the closing month run at once on two connections. The first
 * test approves seeded random documents through ApprovalService and snapshots the open period's
 * stock ledger with openStockLedger. It then reruns LedgerRebuild and compares the two snapshots.
 * The two race tests open a second connection on the same store from fresh().url() in a
 * std::thread. A progress callback or a latch makes one side hold its transaction while the other
 * starts.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QThread>
#include <latch>
#include <thread>

#include "PeriodFixture.h"
#include "PostingFixture.h"
#include "posting/ApprovalService.h"
#include "posting/LedgerRebuild.h"
#include "posting/MonthEndClosing.h"
#include "store/Database.h"

namespace jinlv {
namespace {

using test::PostingTest;
using test::TestLine;

// The open period's stock ledger figures by key.
QStringList openStockLedger(Database& db) {
    QStringList out;
    // QJ = 0 picks the open period's rows, and ordering by the whole key lets two snapshots be
    // compared line by line.
    for (const Row& r : db.query(u"SELECT HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH, LRSL, LRJE, LCSL FROM Kc_Kczz "
                                 "WHERE QJ = 0 ORDER BY HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH"_qs)) {
        QStringList cells;
        for (const QString& c : {u"HWMC"_qs, u"SPBH"_qs, u"SPGG"_qs, u"SPYS"_qs, u"SPPC"_qs, u"ZYDH"_qs})
            cells << r.text(c);
        // Four fixed decimals make the comparison ignore differences past the fourth decimal
        // unless they cross a rounding boundary.
        for (const QString& c : {u"LRSL"_qs, u"LRJE"_qs, u"LCSL"_qs})
            cells << QString::number(r.number(c), 'f', 4);
        out << cells.join(u'|');
    }
    return out;
}

TEST_F(PostingTest, RebuildGivesTheLedgerThatApprovalBuilt) {
    const QList<DocumentKind> kinds = {DocumentKind::Sale,
                                       DocumentKind::SalesReturn,
                                       DocumentKind::PurchaseReceipt,
                                       DocumentKind::PurchaseReturn,
                                       DocumentKind::StockReceipt,
                                       DocumentKind::StockIssue,
                                       DocumentKind::Transfer,
                                       DocumentKind::TransferOut,
                                       DocumentKind::TransferIn,
                                       DocumentKind::ProductionTransfer};
    setOption(u"允许负库存"_qs, 1);
    ApprovalService service(db());
    // Each seed gives a repeatable sequence. Documents of earlier seeds stay in the store, so each
    // round's rebuild covers every document written so far.
    for (quint32 seed : {1u, 2u, 3u, 4u}) {
        QRandomGenerator rng(seed);
        for (int d = 0; d < 25; ++d) {
            const DocumentKind kind = kinds[rng.bounded(kinds.size())];
            // The number is the kind's code, the seed and the index, for example code + "2-7" for
            // seed 2, document 7, so numbers never repeat across seeds.
            const QString number = u"%1%2-%3"_qs.arg(KindInfo(kind).code).arg(seed).arg(d);
            QVector<TestLine> lines;
            const int count = 1 + rng.bounded(5);
            for (int i = 0; i < count; ++i) {
                TestLine l;
                // Three goods, three sizes, two colours and a batch on about one line in four keep
                // the keys few, so lines of different documents meet on the same ledger rows.
                l.SPBH = u"K%1"_qs.arg(rng.bounded(3));
                l.SPGG = QStringList{u"S"_qs, u"M"_qs, u"L"_qs}[rng.bounded(3)];
                l.SPYS = rng.bounded(2) ? u"红"_qs : u"黑"_qs;
                l.SPPC = rng.bounded(4) == 0 ? u"P1"_qs : QString();
                // Half the lines get whole quantities from 1 to 9 and the rest fractional ones
                // from 0.01 to 9.00. Amounts below run from 0.00 to 999.99 in cents.
                l.SL = rng.bounded(2) ? 1 + rng.bounded(9) : (1 + rng.bounded(900)) / 100.0;
                l.JE = rng.bounded(100000) / 100.0;
                l.FLH = 1 + rng.bounded(3);
                lines << l;
            }
            addDocument(kind, number, lines);
            const int fate = rng.bounded(4);  // 0 stays unapproved, 1 approved and taken back, else approved
            if (fate == 0) continue;
            const Outcome approved = service.approve(kind, number, u"System"_qs);
            ASSERT_TRUE(approved.ok()) << number.toStdString() << " " << approved.text().toStdString();
            // Approving and then unapproving must leave the ledger as the rebuild would also
            // produce it.
            if (fate == 1) {
                ASSERT_TRUE(service.unapprove(kind, number, u"System"_qs).ok());
            }
        }
        const QStringList posted = openStockLedger(db());
        // An empty snapshot would let the comparison pass with nothing checked.
        ASSERT_FALSE(posted.isEmpty());
        const Outcome rebuilt = LedgerRebuild(db()).run();
        ASSERT_TRUE(rebuilt) << rebuilt.text().toStdString();
        EXPECT_EQ(openStockLedger(db()), posted) << "seed " << seed;
    }
}

// A closing and an approval of the closing month on two PCs at once: whichever commits first wins.
TEST_F(PostingTest, AnApprovalWaitingForAClosingIsRefusedAndNeverLandsInTheFiledMonth) {
    // The default line issues 5 of A1/M/红 at 门店, against an opening of 20 on the same key that
    // setOpening's defaults give.
    addDocument(DocumentKind::Sale, u"XS1"_qs, {TestLine{}});
    setOption(u"允许负库存"_qs, 1);
    setOpening(u"门店"_qs, 20);
    // Starts as a success, so the refusal checked below can only come from the other thread.
    Outcome approval = Outcome::done();
    std::thread other;
    MonthEndClosing closing(db());
    // The callback runs inside closing.run(). At 30 per cent it starts the other connection's
    // approval and sleeps 300 ms, so the approval reaches the store while the closing still holds
    // it.
    closing.setProgress([&](int percent) {
        if (percent != 30) return;
        // The closing holds the period; the other PC approves now and has to wait for it.
        other = std::thread([&, url = fresh().url()] {
            auto pc = Database::open(url, Database::OpenMode::Any);
            approval = ApprovalService(*pc).approve(DocumentKind::Sale, u"XS1"_qs, u"System"_qs);
        });
        QThread::msleep(300);
    });
    const Outcome closed = closing.run();
    // The thread is joined only after run returns, because the approval has to wait for the
    // closing.
    other.join();
    ASSERT_TRUE(closed) << closed.text().toStdString();
    EXPECT_FALSE(approval.ok());
    EXPECT_TRUE(approval.text().contains(u"开票日期不在当前的会计期间内"_qs))
        << approval.text().toStdString();
    // Status 0 means the sale stayed unapproved. No row of any period shows the issue (LCSL sums
    // to 0), and the opening of 20 is carried to the new open period unchanged.
    EXPECT_EQ(status(DocumentKind::Sale, u"XS1"_qs), 0);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT SUM(LCSL) FROM Kc_Kczz"_qs).toDouble(), 0);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT QCSL FROM Kc_Kczz WHERE QJ = 0"_qs).toDouble(), 20);
}

TEST_F(PostingTest, AClosingWaitingForAnApprovalFilesIt) {
    addDocument(DocumentKind::Sale, u"XS1"_qs, {TestLine{}});
    setOption(u"允许负库存"_qs, 1);
    setOpening(u"门店"_qs, 20);
    // The latch lets the closing start only after the approval has posted inside its still open
    // transaction.
    std::latch approvalHeld(1);
    // Starts refused, so a thread that never ran fails the check below.
    Outcome approval = Outcome::refused(u"not run"_qs);
    std::thread other([&, url = fresh().url()] {
        auto pc = Database::open(url, Database::OpenMode::Any);
        // The approval's transaction stays open a moment after it posted, as a slow PC's would.
        pc->transaction([&] {
            approval = ApprovalService(*pc).approve(DocumentKind::Sale, u"XS1"_qs, u"System"_qs);
            approvalHeld.count_down();
            QThread::msleep(300);
        });
    });
    approvalHeld.wait();
    const Outcome closed = MonthEndClosing(db()).run();
    other.join();
    ASSERT_TRUE(approval.ok()) << approval.text().toStdString();
    ASSERT_TRUE(closed) << closed.text().toStdString();
    EXPECT_EQ(status(DocumentKind::Sale, u"XS1"_qs), 1);
    // Worked numbers: the filed 202612 row records the 5 issued, and the new open period opens at
    // 20 − 5 = 15.
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT LCSL FROM Kc_Kczz WHERE QJ = 202612"_qs).toDouble(), 5);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT QCSL FROM Kc_Kczz WHERE QJ = 0"_qs).toDouble(), 15);
}

}  // namespace
}  // namespace jinlv
