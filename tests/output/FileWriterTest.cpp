#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "OutputTestSupport.h"
#include "TestDatabase.h"
#include "output/ReportExport.h"
#include "output/ReportTable.h"
#include "output/TemplatePath.h"
#include "reports/ReportCsv.h"
#include "store/FileWriter.h"

namespace jinlv {
namespace {

using test::FullDevice;
using test::WriteCase;

QByteArray bytesOf(const QString& path) {
    return test::FileBytes(path);
}

ReportTable smallTable() {
    ReportTable t(1, 2);
    t.setCaptions({u"名称"_qs, u"金额"_qs});
    t.appendRow({u"女式衬衫"_qs, u"1,234.50"_qs});
    return t;
}

// The files written without a page painter; the PDF writers are checked with the widget tests, which have
// the fonts.
// A grid whose files are larger than 16 KB and smaller than 256 KB in every format: its texts do not
// compress.
ReportTable largeTable() {
    ReportTable t(1, 3);
    t.setCaptions({u"编号"_qs, u"名称"_qs, u"金额"_qs});
    QRandomGenerator random(7);
    for (int r = 0; r < 1500; ++r) {
        QString code;
        for (int i = 0; i < 10; ++i) code += QChar(u'A' + random.bounded(26));
        t.appendRow({code, u"款式%1"_qs.arg(random.generate()), QString::number(random.bounded(100000))});
    }
    return t;
}

Outcome exported(ExportResult r) {
    return r.ok ? Outcome::done() : Outcome::refused(r.error);
}

// Every writer of files that are not PDF, each with output larger than 16 KB.
std::vector<WriteCase> largeFileWriters() {
    return {
        {"bytes", u"txt"_qs, [](const QString& p) { return FileWriter::write(p, QByteArray(40000, 'a')); }},
        {"csv", u"csv"_qs, [](const QString& p) { return WriteReportCsv(largeTable(), p); }},
        {"xlsx", u"xlsx"_qs, [](const QString& p) { return exported(ExportXlsx(largeTable(), p)); }},
        {"odt", u"odt"_qs, [](const QString& p) { return exported(ExportOdt(largeTable(), p)); }},
    };
}

std::vector<WriteCase> fileWriters() {
    return {
        {"bytes", u"csv"_qs, [](const QString& p) { return FileWriter::write(p, QByteArray(20000, 'a')); }},
        {"csv", u"csv"_qs, [](const QString& p) { return WriteReportCsv(smallTable(), p); }},
        {"xlsx", u"xlsx"_qs, [=](const QString& p) { return exported(ExportXlsx(smallTable(), p)); }},
        {"odt", u"odt"_qs, [=](const QString& p) { return exported(ExportOdt(smallTable(), p)); }},
    };
}

TEST(FileWriter, ReplacesAFileOnlyWhenCommittedAndLeavesNoStagingFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(u"out.csv"_qs);
    ASSERT_TRUE(FileWriter::write(target, "old").ok());
    {
        FileWriter writer(target);
        ASSERT_TRUE(writer.open().ok());
        writer.device().write("new, never committed");
    }
    EXPECT_EQ(bytesOf(target), QByteArray("old"));
    {
        FileWriter writer(target);
        ASSERT_TRUE(writer.openStaging().ok());
        EXPECT_TRUE(QFileInfo(writer.stagingPath()).absolutePath() == dir.path());
        QFile staged(writer.stagingPath());
        ASSERT_TRUE(staged.open(QIODevice::WriteOnly));
        staged.write("staged");
        staged.close();
        EXPECT_EQ(bytesOf(target), QByteArray("old"));
        ASSERT_TRUE(writer.commit().ok());
    }
    EXPECT_EQ(bytesOf(target), QByteArray("staged"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.csv"_qs});
}

TEST(FileWriter, OnAFullDeviceEveryWriterSaysWhyAndLeavesNothingBehind) {
    test::ExpectFullDeviceRefused(fileWriters());
}

TEST(FileWriter, AWriteTheDiskTakesOnlyInPartIsRefusedAndLeavesNothing) {
    test::ExpectShortWritesRefused(largeFileWriters());
}

// A write through the device that the caller does not check (as the PDF writer does not) still fails the
// commit when the disk took only part of it.
TEST(FileWriter, AnUncheckedShortWriteFailsTheCommit) {
    const test::SmallDisk small(16);
    if (!small.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (the tests need the superuser)";
    FileWriter writer(small.path(u"out.pdf"_qs));
    ASSERT_TRUE(writer.open().ok());
    for (int i = 0; i < 6; ++i) writer.device().write(QByteArray(4000, 'x'));
    const Outcome committed = writer.commit();
    EXPECT_FALSE(committed.ok());
    EXPECT_EQ(committed.text(), DiskFullText(small.path(u"out.pdf"_qs)));
    EXPECT_TRUE(small.names().isEmpty()) << small.names().join(u' ').toStdString();
}

// The delivered templates copied into a data folder on a disk too small for all of them: each copy is whole
// or absent, and no staging file is left.
TEST(FileWriter, TemplatesCopiedOntoAFullDiskAreWholeOrAbsent) {
    const test::SmallDisk small(16);
    if (!small.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (the tests need the superuser)";
    const QStringList copied = InstallDefaultTemplates(small.path(u"data"_qs));
    const QStringList all = DefaultTemplateNames();
    EXPECT_LT(copied.size(), all.size());
    const QDir report(small.path(u"data/report"_qs));
    EXPECT_EQ(report.entryList(QDir::Files | QDir::Hidden), copied);
    for (const QString& name : copied)
        EXPECT_EQ(QString::fromUtf8(bytesOf(report.filePath(name))), DefaultTemplateText(name))
            << name.toStdString();
}

TEST(FileWriter, NoWriterWritesOntoADatabaseOrItsCompanions) {
    test::ExpectDatabaseFilesRefused(fileWriters());
}

class PrintCommandFileTest : public test::StoreTest {};

TEST_F(PrintCommandFileTest, PrintingOntoTheDatabaseOrAFullDeviceFailsAndKeepsTheDatabase) {
    if (test::usingPostgres()) GTEST_SKIP() << "the database file is a SQLite matter";
    test::AddGoods(db(), u"A001"_qs, u"女式衬衫"_qs, u"上衣"_qs);
    const QString dbPath = db().location();
    const QStringList base = {u"--data"_qs, fresh().dataDir(), u"--database"_qs, fresh().url(),
                              u"print"_qs,  u"SP"_qs,          u"A001"_qs,       u"--pdf"_qs};
    const FullDevice full;
    for (const QString& target : {dbPath, dbPath + u"-wal"_qs, full.target(u"A001.pdf"_qs)}) {
        SCOPED_TRACE(target.toStdString());
        const auto run = test::RunCli(base + QStringList{target});
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.err.contains(target)) << run.err.toStdString();
        EXPECT_FALSE(run.out.contains(u"已输出"_qs));
        EXPECT_TRUE(bytesOf(dbPath).startsWith(QByteArray("SQLite format 3\0", 16)));
        EXPECT_TRUE(full.leftovers().isEmpty());
    }
    EXPECT_EQ(db().scalar(u"SELECT PartName FROM BOMPM WHERE PartNumber = 'A001'"_qs).toString().trimmed(),
              u"女式衬衫"_qs);
}

// A record printed onto a 16 KB disk: its PDF is larger, the disk takes only its first part; the command says
// the disk is full, fails and leaves no file.
TEST_F(PrintCommandFileTest, PrintingOntoADiskThatTakesPartOfThePdfFailsAndLeavesNothing) {
    if (test::usingPostgres()) GTEST_SKIP() << "the command line is run against the SQLite file";
    const test::SmallDisk small(16);
    if (!small.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (the tests need the superuser)";
    test::AddGoods(db(), u"A001"_qs, u"女式衬衫"_qs, u"上衣"_qs);
    const QString target = small.path(u"A001.pdf"_qs);
    const auto run = test::RunCli({u"--data"_qs, fresh().dataDir(), u"--database"_qs, fresh().url(),
                                   u"print"_qs, u"SP"_qs, u"A001"_qs, u"--pdf"_qs, target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(DiskFullText(target))) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(u"已输出"_qs));
    EXPECT_TRUE(small.names().isEmpty()) << small.names().join(u' ').toStdString();
}

}  // namespace
}  // namespace jinlv
