#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "FileChecks.h"
#include "TestDatabase.h"
#include "store/BackupWriter.h"
#include "store/DatabaseSetup.h"
#include "store/FileWriter.h"
#include "store/StartOptions.h"

namespace jinlv {
namespace {

class FullDiskTest : public test::StoreTest {};

// A backup onto a disk too small for it is refused as such and leaves no file (nor the engine's journal of
// the copy); onto a disk with room it is written.
// On a server the copy is pg_dump's, told the same way.
TEST_F(FullDiskTest, ABackupThatDoesNotFitSaysTheDiskIsFullAndLeavesNothing) {
    if (test::usingPostgres() && QStandardPaths::findExecutable(u"pg_dump"_qs).isEmpty())
        GTEST_SKIP() << "pg_dump is not installed";
    {
        const test::SmallDisk small(16);
        if (!small.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (the tests need the superuser)";
        const QString target = small.path(u"备份.db"_qs);
        const Outcome written = BackupWriter(db()).writeTo(target);
        ASSERT_FALSE(written);
        EXPECT_EQ(written.text(), DiskFullText(target));
        EXPECT_TRUE(small.names().isEmpty()) << small.names().join(u' ').toStdString();
    }
    // The delivered database is larger than 256 KB: the disk that takes it is sized after it.
    const qint64 size = test::usingPostgres() ? 0 : QFileInfo(db().location()).size();
    const test::SmallDisk roomy(std::max<int>(256, static_cast<int>(size / 1024) * 2));
    const QString target = roomy.path(u"备份.db"_qs);
    const Outcome written = BackupWriter(db()).writeTo(target);
    ASSERT_TRUE(written) << written.text().toStdString();
    EXPECT_EQ(roomy.names(), QStringList{u"备份.db"_qs});
}

// A database created on a disk too small for it is not left half made: nothing but the folder remains.
TEST_F(FullDiskTest, ADatabaseThatDoesNotFitIsNotLeftHalfMade) {
    if (test::usingPostgres()) GTEST_SKIP() << "the creation of a SQLite file";
    const test::SmallDisk small(16);
    if (!small.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (the tests need the superuser)";
    const StartOptions options = DefaultStartOptions(small.path(u"data"_qs));
    EXPECT_THROW(InitDatabase(options), DbError);
    EXPECT_EQ(small.names(), QStringList{u"data"_qs});
    EXPECT_TRUE(
        QDir(options.dataDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
}  // namespace jinlv
