#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "OutputTestSupport.h"
#include "TestDatabase.h"
#include "output/ReportExport.h"
#include "output/ReportTable.h"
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
std::vector<WriteCase> fileWriters() {
    auto exported = [](ExportResult r) { return r.ok ? Outcome::done() : Outcome::refused(r.error); };
    return {
        {"bytes", u"csv"_qs, [](const QString& p) { return FileWriter::write(p, QByteArray(20000, 'a')); }},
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

}  // namespace
}  // namespace jinlv
