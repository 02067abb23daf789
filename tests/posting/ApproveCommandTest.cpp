/*
 * Runs the separately built jinlv-cli as a child process against the fixture's database and checks
 * its exit codes, its standard error and what it posted. It covers the refusals, which use the
 * same messages as the approval screens, and operator login through a password file. It also
 * starts two processes at once to check that concurrent approvals add up and that one document is
 * posted only once.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "PostingFixture.h"
#include "security/GroupRights.h"
#include "security/UserAdministration.h"
#include "store/Database.h"

namespace jinlv {
namespace {

using test::PostingTest;
using test::TestLine;

// The command-line program built beside the tests.
QString cliPath() {
    // The program is looked for one directory above the test executable's own directory.
    return QCoreApplication::applicationDirPath() + u"/../jinlv-cli"_qs;
}

// exitCode stays -1 unless the process finished normally.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

class ApproveCommandTest : public PostingTest {
protected:
    // Skips before the fixture is set up when the program has not been built.
    void SetUp() override {
        if (!QFileInfo::exists(cliPath())) GTEST_SKIP() << "jinlv-cli is not built";
        PostingTest::SetUp();
    }
    std::unique_ptr<QProcess> start(const QStringList& args) {
        auto p = std::make_unique<QProcess>();
        // Every call gets --database with the fixture's url, so the child works on the same
        // database the test reads.
        p->start(cliPath(), QStringList{u"--database"_qs, fresh().url()} + args);
        return p;
    }
    static CliResult finish(QProcess& p) {
        // Waits up to 60 seconds; a crash or a process that does not finish reports -1.
        p.waitForFinished(60000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    // run waits for the child to finish, while start alone returns at once so two processes can
    // overlap.
    CliResult run(const QStringList& args) { return finish(*start(args)); }
};

TEST_F(ApproveCommandTest, ApprovesOnceRefusesWithTheScreensMessagesAndUnapproves) {
    addDocument(DocumentKind::Sale, u"XS1"_qs, {TestLine{}});
    addDocument(DocumentKind::Sale, u"XS2"_qs, {TestLine{}}, QDate(2026, 11, 30));
    addClerkWithoutApproval(u"销货单"_qs);

    // A refusal exits with 1 and writes the same message the service gives to standard error.
    CliResult r = run({u"approve"_qs, u"XS"_qs, u"XS1"_qs, u"--user"_qs, u"小王"_qs});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(u"当前操作员无此权限"_qs)) << r.err.toStdString();
    EXPECT_EQ(ledgerRows(), 0);

    // The kind code is accepted in lower case.
    r = run({u"approve"_qs, u"xs"_qs, u"XS1"_qs});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, 5);

    r = run({u"approve"_qs, u"XS"_qs, u"XS1"_qs});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(u"已审核"_qs)) << r.err.toStdString();
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, 5);

    r = run({u"approve"_qs, u"XS"_qs, u"XS2"_qs});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(u"开票日期不在当前的会计期间内"_qs)) << r.err.toStdString();

    // The --user=System form is accepted as well as a separate value.
    r = run({u"unapprove"_qs, u"XS"_qs, u"XS1"_qs, u"--user=System"_qs});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, 0);
    EXPECT_EQ(status(DocumentKind::Sale, u"XS1"_qs), 0);

    // An unknown kind code or a missing document number exits with 2, not the refusal code 1.
    EXPECT_EQ(run({u"approve"_qs, u"QQ"_qs, u"XS1"_qs}).exitCode, 2);
    EXPECT_EQ(run({u"approve"_qs, u"XS"_qs}).exitCode, 2);
}

// The approval is made for the operator the command line let in with the password the login asks for, who
// is written as the approver.
TEST_F(ApproveCommandTest, ActsForTheOperatorItLetIn) {
    addDocument(DocumentKind::Sale, u"XS1"_qs, {TestLine{}});
    // Adds 老李 to the administrator group with password li-123.
    ASSERT_EQ(AddOperator(db(), u"老李"_qs, u"li-123"_qs, u"li-123"_qs, AdministratorGroupName()),
              UserAdminResult::Done);
    const QString right = fresh().dataDir() + u"/right"_qs;
    const QString wrong = fresh().dataDir() + u"/wrong"_qs;
    // The wrong file holds li-1234, differing from the right password only by its last character.
    for (const auto& [file, text] : {std::pair{right, "li-123\n"}, std::pair{wrong, "li-1234\n"}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    const QStringList call{u"approve"_qs, u"XS"_qs, u"XS1"_qs, u"--user"_qs, u"老李"_qs};

    // Naming a user who has a password without giving a password file fails with 需要密码.
    CliResult r = run(call);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(u"需要密码"_qs)) << r.err.toStdString();
    r = run(call + QStringList{u"--password-file"_qs, wrong});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(u"密码错误，再试一次！"_qs)) << r.err.toStdString();
    EXPECT_EQ(ledgerRows(), 0);
    EXPECT_EQ(status(DocumentKind::Sale, u"XS1"_qs), 0);

    r = run(call + QStringList{u"--password-file"_qs, right});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, 5);
    // The approver written to SHRY is the operator who logged in, not System.
    EXPECT_EQ(db().scalar(u"SELECT SHRY FROM Xs_xsd WHERE XSDH = 'XS1'"_qs).toString(), u"老李"_qs);
}

// Two copies of the program at the same moment: different documents on the same ledger rows add up, the
// same document is posted once.
TEST_F(ApproveCommandTest, TwoProcessesAtOnce) {
    addDocument(DocumentKind::Sale, u"XS1"_qs, {TestLine{}});
    TestLine two;
    two.SL = 2;
    addDocument(DocumentKind::Sale, u"XS2"_qs, {two});
    // Two sales of 5 and 2 on the same ledger row are approved at once; LCSL 7 shows neither
    // update was lost.
    auto a = start({u"approve"_qs, u"XS"_qs, u"XS1"_qs});
    auto b = start({u"approve"_qs, u"XS"_qs, u"XS2"_qs});
    EXPECT_EQ(finish(*a).exitCode, 0);
    EXPECT_EQ(finish(*b).exitCode, 0);
    EXPECT_EQ(ledger(u"门店"_qs)->LCSL, 7);

    addDocument(DocumentKind::PurchaseReceipt, u"JH1"_qs, {TestLine{}});
    // The same purchase is approved by both processes: exactly one succeeds, 5 is received once
    // and one voucher exists.
    a = start({u"approve"_qs, u"JH"_qs, u"JH1"_qs});
    b = start({u"approve"_qs, u"JH"_qs, u"JH1"_qs});
    const int ok = (finish(*a).exitCode == 0) + (finish(*b).exitCode == 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(ledger(u"门店"_qs)->LRSL, 5);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FzCw_Pzk WHERE SYH = 'JH1'"_qs).toInt(), 1);
}

}  // namespace
}  // namespace jinlv
