/*
 * Runs the approval service from two threads, each on its own database connection, against sale
 * documents that either differ or are the same but share ledger rows. It checks that the ledgers,
 * the voucher table and the counts of approved, refused and failed calls add up as if the
 * approvals had run one after another. A third test reads a document's row version and then has a
 * second connection approve or withdraw it. A record write carrying that stale version must be
 * refused and leave the stored remark and status as the other connection set them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "PostingFixture.h"
#include "docframe/RecordWrite.h"
#include "posting/ApprovalService.h"
#include "store/Database.h"

namespace jinlv {
namespace {

using test::PostingTest;
using test::TestLine;

// Documents per thread; every expected count and ledger figure below scales by it.
constexpr int kDocuments = 12;

// Two lines on one key and one on another, so both copies write the same ledger rows.
QVector<TestLine> linesOf(double quantity) {
    TestLine a;
    a.SL = quantity;
    TestLine b = a;
    // b keeps a's goods and size but sits in group 2, so a and b post to the same ledger row; only
    // c, with size L, posts to a second row.
    b.FLH = 2;
    TestLine c = a;
    c.SPGG = u"L"_qs;
    c.FLH = 3;
    return {a, b, c};
}

// Each copy of the program runs on its own connection in its own thread, as two PCs would.
void approveAll(const QString& url, const QStringList& numbers, std::atomic<int>& approved,
                std::atomic<int>& refused, std::atomic<int>& failed) {
    // Any exception, from opening the connection or from an approval, is counted once in failed
    // and ends this thread's loop. A refused approval (a non-ok Outcome) is counted in refused,
    // and the loop goes on.
    try {
        auto db = Database::open(url, Database::OpenMode::Any);
        ApprovalService service(*db);
        for (const QString& n : numbers) {
            if (service.approve(DocumentKind::Sale, n, u"System"_qs).ok())
                ++approved;
            else
                ++refused;
        }
    } catch (const std::exception&) {
        ++failed;
    }
}

QStringList numbers(const QString& prefix) {
    QStringList out;
    for (int i = 1; i <= kDocuments; ++i) out << prefix + QString::number(i);
    return out;
}

TEST_F(PostingTest, TwoCopiesApprovingDifferentDocumentsOnTheSameRowsAddUp) {
    for (const QString& n : numbers(u"XSA"_qs)) addDocument(DocumentKind::Sale, n, linesOf(1));
    for (const QString& n : numbers(u"XSB"_qs)) addDocument(DocumentKind::Sale, n, linesOf(2));
    std::atomic<int> approved{0}, refused{0}, failed{0};
    // Each thread opens its own connection from fresh().url(); the counters go through std::ref
    // because std::thread copies its arguments.
    std::thread first(approveAll, fresh().url(), numbers(u"XSA"_qs), std::ref(approved), std::ref(refused),
                      std::ref(failed));
    std::thread second(approveAll, fresh().url(), numbers(u"XSB"_qs), std::ref(approved), std::ref(refused),
                       std::ref(failed));
    // Both joins come before any check, so counters and ledgers are read only after every approval
    // has finished.
    first.join();
    second.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(approved, 2 * kDocuments);
    // Per document pair the default row issues 2 × 1 + 2 × 2 = 6 and the size-L row 1 + 2 = 3, so
    // 12 pairs give 72 and 36.
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, kDocuments * (2 * 1 + 2 * 2));
    EXPECT_EQ(ledger(u"门店"_qs, u"A1"_qs, u"L"_qs)->LCSL, kDocuments * (1 + 2));
    // The test expects one FzCw_Pzk row per approved document.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FzCw_Pzk"_qs).toInt(), 2 * kDocuments);
}

// Both threads try every XS document. Each must be approved exactly once, and the other attempt
// must be refused rather than fail, so the ledger carries it once: 12 × 2 on the default row and
// 12 on the size-L row.
TEST_F(PostingTest, TwoCopiesApprovingTheSameDocumentsPostEachOnce) {
    for (const QString& n : numbers(u"XS"_qs)) addDocument(DocumentKind::Sale, n, linesOf(1));
    std::atomic<int> approved{0}, refused{0}, failed{0};
    std::thread first(approveAll, fresh().url(), numbers(u"XS"_qs), std::ref(approved), std::ref(refused),
                      std::ref(failed));
    std::thread second(approveAll, fresh().url(), numbers(u"XS"_qs), std::ref(approved), std::ref(refused),
                       std::ref(failed));
    first.join();
    second.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(approved, kDocuments);
    EXPECT_EQ(refused, kDocuments);
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, kDocuments * 2);
    EXPECT_EQ(ledger(u"门店"_qs, u"A1"_qs, u"L"_qs)->LCSL, kDocuments);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FzCw_Pzk"_qs).toInt(), kDocuments);
}

// A document screen on another PC read the header before the approval (or the withdrawal): its save must not
// write the entered state back over the approved document, nor its delete remove it.
TEST_F(PostingTest, AnEditReadBeforeAnApprovalOrAWithdrawalIsRefused) {
    // approvedFirst picks the direction: when false, the other connection approves the entered
    // document; when true, it is approved here first and the other connection withdraws it. status
    // is the result WriteRecord must give.
    struct Case {
        const char* name;
        bool approvedFirst;  // the document is approved when the screen reads it, and withdrawn meanwhile
        RecordWrite::Kind kind;
        RecordWriteResult::Status status;
    };
    const Case cases[] = {
        {"edit, then approval", false, RecordWrite::Kind::Edit, RecordWriteResult::Status::Approved},
        {"delete, then approval", false, RecordWrite::Kind::Delete, RecordWriteResult::Status::Approved},
        {"edit, then withdrawal", true, RecordWrite::Kind::Edit, RecordWriteResult::Status::Changed},
    };
    // n gives each case its own document, XSV1 to XSV3, so the cases share no state.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString dh = u"XSV"_qs + QString::number(++n);
        addDocument(DocumentKind::Sale, dh, linesOf(1));
        ApprovalService service(db());
        if (c.approvedFirst) {
            ASSERT_TRUE(service.approve(DocumentKind::Sale, dh, u"System"_qs).ok());
        }
        RecordWrite write;
        write.kind = c.kind;
        write.table = u"Xs_xsd"_qs;
        write.keyField = u"XSDH"_qs;
        write.key = dh;
        // The row version is read on this connection before the other connection moves the
        // document, which is what makes the write stale.
        write.rowVersion = db().scalar(u"SELECT ROWVER FROM Xs_xsd WHERE XSDH = ?"_qs, {dh}).toLongLong();
        write.statusColumn = u"XSZT"_qs;
        write.enteredStatus = u"0"_qs;
        write.columns = {u"BZ"_qs};
        write.values = {u"屏幕上的"_qs};

        // openAnother gives a second connection standing for the other PC; its move must succeed
        // before the stale write runs.
        auto other = fresh().openAnother();
        ApprovalService otherService(*other);
        const Outcome moved = c.approvedFirst ? otherService.unapprove(DocumentKind::Sale, dh, u"System"_qs)
                                              : otherService.approve(DocumentKind::Sale, dh, u"System"_qs);
        ASSERT_TRUE(moved.ok()) << moved.text().toStdString();

        RecordWriteResult result;
        // The stale write runs in a transaction on the first connection, and must report Approved
        // when the document was approved meanwhile and Changed when it was withdrawn.
        db().transaction([&] { result = WriteRecord(db(), write); });
        EXPECT_EQ(result.status, c.status);
        // In no case may the screen's remark be stored, and XSZT must show the other connection's
        // move: 1 after an approval, 0 after a withdrawal.
        EXPECT_EQ(
            db().scalar(u"SELECT COUNT(*) FROM Xs_xsd WHERE XSDH = ? AND BZ = ?"_qs, {dh, u"屏幕上的"_qs})
                .toInt(),
            0);
        EXPECT_EQ(db().scalar(u"SELECT XSZT FROM Xs_xsd WHERE XSDH = ?"_qs, {dh}).toInt(),
                  c.approvedFirst ? 0 : 1);
    }
}

}  // namespace
}  // namespace jinlv
