#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "FileChecks.h"
#include "TestDatabase.h"

namespace jinlv::test {
namespace {

// The command line's report output, on SQLite (the program opens the test's file).
class ReportOutputTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (usingPostgres()) GTEST_SKIP() << "the database file is a SQLite matter";
        if (!QFile::exists(cli())) GTEST_SKIP() << "jinlv-cli is not built";
        // A row committed on the open connection: it sits in the log file until a checkpoint.
        db().exec(u"INSERT INTO FZJLDW (JLDW) VALUES ('双')"_qs);
    }
    static QString cli() { return QCoreApplication::applicationDirPath() + u"/../jinlv-cli"_qs; }
    QStringList report(const QStringList& more) {
        return QStringList{u"--data"_qs,  fresh().dataDir(), u"--database"_qs,
                           fresh().url(), u"report"_qs,      u"库存总帐"_qs} +
               more;
    }
    struct Run {
        int exitCode;
        QString err;
    };
    Run run(const QStringList& arguments, const QString& standardOutput = {}) {
        QProcess process;
        if (!standardOutput.isEmpty()) process.setStandardOutputFile(standardOutput, QIODevice::Append);
        process.start(cli(), arguments);
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }
    QByteArray digest() {
        db().scalar(u"PRAGMA wal_checkpoint(TRUNCATE)"_qs);
        return QCryptographicHash::hash(FileBytes(db().location()), QCryptographicHash::Sha256);
    }
    QString units() { return db().scalar(u"SELECT group_concat(JLDW) FROM FZJLDW"_qs).toString(); }
};

// Every format aimed at the database, its companions, a link to it and a device is refused; the database
// and its committed row stay.
TEST_F(ReportOutputTest, NoFormatIsWrittenOntoTheDatabaseOrADevice) {
    const QString dbPath = db().location();
    const QString link = fresh().dataDir() + u"/link.db"_qs;
    ASSERT_TRUE(QFile::link(dbPath, link));
    const QString full = DeviceNode(fresh().dataDir(), u"full"_qs);
    const QString null = DeviceNode(fresh().dataDir(), u"null"_qs);
    const QString before = units();
    const QByteArray bytes = digest();
    for (const QString& format : {u"csv"_qs, u"xlsx"_qs, u"pdf"_qs}) {
        for (const QString& target :
             {dbPath, dbPath + u"-wal"_qs, dbPath + u"-shm"_qs, dbPath + u"-journal"_qs, link, full, null}) {
            SCOPED_TRACE((format + u" onto "_qs + target).toStdString());
            const Run r = run(report({u"--format"_qs, format, u"--out"_qs, target}));
            EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(target)) << r.err.toStdString();
            EXPECT_EQ(units(), before);
        }
    }
    EXPECT_EQ(digest(), bytes);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo(full).isFile());
    EXPECT_FALSE(QFileInfo(null).isFile());
}

// Standard output is counted as a file is: a full device fails the command, and a database behind it is
// refused.
TEST_F(ReportOutputTest, StandardOutputThatCannotTakeTheReportFailsTheCommand) {
    const Run full = run(report({}), u"/dev/full"_qs);
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_TRUE(full.err.contains(u"磁盘已满"_qs)) << full.err.toStdString();

    const QByteArray bytes = digest();
    const Run ontoDatabase = run(report({}), db().location());
    EXPECT_EQ(ontoDatabase.exitCode, 1);
    EXPECT_TRUE(ontoDatabase.err.contains(u"数据库文件"_qs)) << ontoDatabase.err.toStdString();
    EXPECT_EQ(digest(), bytes);

    const Run ok = run(report({}), u"/dev/null"_qs);
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
}

TEST_F(ReportOutputTest, AReportOnAFullDiskSaysSoAndLeavesNothing) {
    const SmallDisk small(16);
    if (!small.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (the tests need the superuser)";
    for (const QString& format : {u"csv"_qs, u"xlsx"_qs, u"pdf"_qs}) {
        SCOPED_TRACE(format.toStdString());
        // Every byte of the disk taken: the report's first write fails.
        QFile filler(small.path(u"filler"_qs));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'x')) == 4096) {
        }
        while (filler.write("x", 1) == 1) {
        }
        filler.close();
        const QString target = small.path(u"库存总帐."_qs + format);
        const Run r = run(report({u"--format"_qs, format, u"--out"_qs, target}));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(u"磁盘已满"_qs)) << r.err.toStdString();
        EXPECT_EQ(small.names(), QStringList{u"filler"_qs});
        QFile::remove(small.path(u"filler"_qs));
    }
}

// A start of the command line removes what an interrupted write left in the data folder.
TEST_F(ReportOutputTest, TheCommandLineRemovesLeftoversOfInterruptedWritesAtStart) {
    const QString leftover = fresh().dataDir() + u"/.库存总帐.csv.Ab12Cd.part"_qs;
    QFile f(leftover);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("half");
    f.close();
    const Run r = run(report({}), u"/dev/null"_qs);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(leftover));
}

}  // namespace
}  // namespace jinlv::test
