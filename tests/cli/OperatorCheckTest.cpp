// Every command that reads or changes the books acts for an operator: the password is checked as the login
// checks it and the operator's group must hold the command's right; a refused call changes nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CliProcess.h"
#include "TestDatabase.h"
#include "security/GroupRights.h"
#include "security/UserAdministration.h"
#include "store/BackupWriter.h"

namespace jinlv {
namespace {

using test::CliResult;

// One command with the right it needs and what it says when it is done.
struct CommandCase {
    const char* label;
    QStringList words;        // "@" stands for the data folder
    QString right;            // as the refusal names it
    QString doneText;         // on standard output once the operator is let in
    QString outputFile;       // a file the command writes ("@/…"), never there after a refusal
    QString refusedOnServer;  // on a PostgreSQL database the command itself refuses with this text
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.label;
}

class OperatorCheckTest : public test::StoreTest, public ::testing::WithParamInterface<CommandCase> {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(test::CliPath())) GTEST_SKIP() << "jinlv-cli is not built";
        StoreTest::SetUp();
        // A clerks' group as the rights editor makes it: the administrators' rows with the rights the
        // commands need taken away.
        QVector<GroupRightsRow> grid = LoadGroupRights(db(), AdministratorGroupName());
        for (GroupRightsRow& row : grid) {
            static const QStringList noUse{u"启用系统"_qs, u"每月结转"_qs,   u"反结帐"_qs,  u"数据修正"_qs,
                                           u"重建系统"_qs, u"应收帐款表"_qs, u"库存总帐"_qs};
            if (noUse.contains(row.XTMC)) row.SecCX = 0;
            if (row.XTMC == u"客户"_qs) row.SecPrint = 0;
        }
        ASSERT_EQ(AddGroup(db(), u"店员组"_qs, grid), UserAdminResult::Done);
        ASSERT_EQ(AddOperator(db(), u"老李"_qs, u"li-123"_qs, u"li-123"_qs, AdministratorGroupName()),
                  UserAdminResult::Done);
        ASSERT_EQ(AddOperator(db(), u"小王"_qs, u"wang-9"_qs, u"wang-9"_qs, u"店员组"_qs),
                  UserAdminResult::Done);
        writeFile(u"li"_qs, "li-123\n");
        writeFile(u"wrong"_qs, "li-12\n");
        writeFile(u"wang"_qs, "wang-9\r\n");
    }
    QString dir() { return fresh().dataDir(); }
    // Read through a connection of its own, closed again: a restore refuses a database another program has
    // open.
    QByteArray digest() { return test::DatabaseDigest(*Database::open(url_)); }
    // Where a restore keeps the database it replaced (SQLite).
    QStringList keptDatabases() {
        if (test::usingPostgres()) return {};
        return QFileInfo(url_.mid(7)).dir().entryList({u"*.before-restore-*"_qs});
    }
    QString at(const QString& text) { return QString(text).replace(u"@"_qs, dir()); }
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(dir() + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    CliResult run(const QStringList& words) {
        QStringList w;
        for (const QString& word : words) w << at(word);
        return test::RunCli(url_, dir(), w);
    }

    QString url_;
};

TEST_P(OperatorCheckTest, RefusedWithoutThePasswordOrTheRightAndDoneForTheRightOperator) {
    const CommandCase& c = GetParam();
    url_ = fresh().url();
    if (c.words.first() == u"restore"_qs && !test::usingPostgres()) {
        // The restore replaces a copy of the shop's database, which no connection of the test holds.
        ASSERT_TRUE(BackupWriter(db()).writeTo(dir() + u"/copy.db"_qs));
        ASSERT_TRUE(QDir(dir()).mkdir(u"restored"_qs));
        ASSERT_TRUE(BackupWriter(db()).writeTo(dir() + u"/restored/LanxDb.db"_qs));
        url_ = u"sqlite:"_qs + dir() + u"/restored/LanxDb.db"_qs;
    }
    const QByteArray before = digest();

    struct Attempt {
        QStringList who;
        QString refusal;
    };
    const Attempt refused[] = {
        {{u"--user"_qs, u"老李"_qs}, u"操作员 老李 需要密码"_qs},
        {{u"--user=老李"_qs, u"--password-file"_qs, u"@/wrong"_qs}, u"密码错误，再试一次！"_qs},
        {{u"--user"_qs, u"无此人"_qs, u"--password-file=@/li"_qs}, u"密码错误，再试一次！"_qs},
        {{u"--user"_qs, u"老李"_qs, u"--password-file"_qs, u"@/none"_qs}, u"密码文件不存在"_qs},
        {{u"--password-file"_qs, u"@/wang"_qs, u"--user"_qs, u"小王"_qs},
         u"当前操作员无此权限（"_qs + c.right + u"）"_qs},
    };
    for (const Attempt& a : refused) {
        SCOPED_TRACE(a.who.join(u' ').toStdString());
        const CliResult r = run(c.words + a.who);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(a.refusal)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_EQ(digest(), before);
        if (!c.outputFile.isEmpty()) EXPECT_FALSE(QFileInfo::exists(at(c.outputFile)));
        EXPECT_TRUE(keptDatabases().isEmpty());
    }

    const CliResult done =
        run(c.words + QStringList{u"--user"_qs, u"老李"_qs, u"--password-file"_qs, u"@/li"_qs});
    if (test::usingPostgres() && !c.refusedOnServer.isEmpty()) {
        EXPECT_EQ(done.exitCode, 1);
        EXPECT_TRUE(done.err.contains(c.refusedOnServer)) << done.err.toStdString();
        return;
    }
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_TRUE(done.out.contains(c.doneText)) << done.out.toStdString();
    if (!c.outputFile.isEmpty()) EXPECT_TRUE(QFileInfo::exists(at(c.outputFile)));
    if (c.words.first() == u"restore"_qs) EXPECT_EQ(keptDatabases().size(), 1);
}

// A restore onto a database that is gone is decided by the backup's own operators and rights: the restored
// books are theirs. The backup itself is never changed by the check.
TEST_F(OperatorCheckTest, ARestoreOntoAMissingDatabaseIsDecidedByTheBackupsOperators) {
    if (test::usingPostgres()) GTEST_SKIP() << "a file database matter";
    ASSERT_TRUE(BackupWriter(db()).writeTo(dir() + u"/copy.db"_qs));
    ASSERT_TRUE(QDir(dir()).mkdir(u"gone"_qs));
    url_ = u"sqlite:"_qs + dir() + u"/gone/LanxDb.db"_qs;
    const auto backupBytes = [&] {
        QFile f(dir() + u"/copy.db"_qs);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = backupBytes();

    const CliResult lacking =
        run({u"restore"_qs, u"@/copy.db"_qs, u"--user"_qs, u"小王"_qs, u"--password-file"_qs, u"@/wang"_qs});
    EXPECT_EQ(lacking.exitCode, 1) << lacking.err.toStdString();
    EXPECT_TRUE(lacking.err.contains(u"当前操作员无此权限（重建系统：查询）"_qs))
        << lacking.err.toStdString();
    const CliResult wrong =
        run({u"restore"_qs, u"@/copy.db"_qs, u"--user"_qs, u"老李"_qs, u"--password-file"_qs, u"@/wrong"_qs});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains(u"密码错误，再试一次！"_qs)) << wrong.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir() + u"/gone/LanxDb.db"_qs));
    EXPECT_EQ(backupBytes(), before);

    const CliResult done =
        run({u"restore"_qs, u"@/copy.db"_qs, u"--user"_qs, u"老李"_qs, u"--password-file"_qs, u"@/li"_qs});
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir() + u"/gone/LanxDb.db"_qs));
    EXPECT_EQ(backupBytes(), before);
}

const CommandCase kCommands[] = {
    {"setup_book",
     {u"setup-book"_qs, u"--name"_qs, u"测试"_qs, u"--year"_qs, u"2026"_qs, u"--month"_qs, u"12"_qs},
     u"启用系统：查询"_qs,
     u"已启用套帐"_qs},
    {"close_month",
     {u"close-month"_qs, u"--early"_qs, u"--no-backup"_qs},
     u"每月结转：查询"_qs,
     u"已结转"_qs},
    {"reverse_close", {u"reverse-close"_qs, u"--no-backup"_qs}, u"反结帐：查询"_qs, u"没有可反结的期间"_qs},
    {"rebuild_ledgers", {u"rebuild-ledgers"_qs, u"--no-backup"_qs}, u"数据修正：查询"_qs, u"数据修正完成"_qs},
    {"tidy_ledgers", {u"tidy-ledgers"_qs}, u"数据修正：查询"_qs, u"帐本已清理"_qs},
    {"empty_book",
     {u"empty-book"_qs, u"--level"_qs, u"3"_qs, u"--no-backup"_qs},
     u"重建系统：查询"_qs,
     u"已清理"_qs},
    {"backup",
     {u"backup"_qs, u"@/written.bak"_qs},
     u"每月结转：查询"_qs,
     u"已备份到"_qs,
     u"@/written.bak"_qs},
    {"restore", {u"restore"_qs, u"@/copy.db"_qs}, u"重建系统：查询"_qs, u"已恢复"_qs, {}, u"pg_restore"_qs},
    {"print_customer",
     {u"print"_qs, u"KH"_qs, u"001"_qs, u"--pdf"_qs, u"@/kh.pdf"_qs},
     u"客户：打印"_qs,
     u"已输出"_qs,
     u"@/kh.pdf"_qs},
    {"stock_ledger", {u"report"_qs, u"库存总帐"_qs}, u"库存总帐：查询"_qs, u"行号"_qs},
    {"customer_statement", {u"report"_qs, u"客户交易汇总"_qs}, u"应收帐款表：查询"_qs, u"客户编号"_qs},
};

INSTANTIATE_TEST_SUITE_P(Commands, OperatorCheckTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace jinlv
