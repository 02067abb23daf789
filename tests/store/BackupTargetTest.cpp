#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "FileChecks.h"
#include "TestDatabase.h"
#include "store/BackupWriter.h"

namespace jinlv {
namespace {

class BackupTargetTest : public test::StoreTest {};

// A backup aimed at the database, its journal files, a link to it or a device is refused; the database stays
// as it was (its bytes after a checkpoint).
TEST_F(BackupTargetTest, ABackupIsNeverWrittenOntoTheDatabaseOrADevice) {
    if (test::usingPostgres()) GTEST_SKIP() << "the database file is a SQLite matter";
    const QString dbPath = db().location();
    const QString link = fresh().dataDir() + u"/link.db"_qs;
    ASSERT_TRUE(QFile::link(dbPath, link));
    auto digest = [&] {
        db().scalar(u"PRAGMA wal_checkpoint(TRUNCATE)"_qs);
        return QCryptographicHash::hash(test::FileBytes(dbPath), QCryptographicHash::Sha256);
    };
    const QByteArray before = digest();
    for (const QString& target :
         {dbPath, dbPath + u"-wal"_qs, dbPath + u"-shm"_qs, dbPath + u"-journal"_qs, link,
          test::DeviceNode(fresh().dataDir(), u"full"_qs), test::DeviceNode(fresh().dataDir(), u"null"_qs)}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_FALSE(BackupWriter(db()).writeTo(target));
    }
    EXPECT_EQ(digest(), before);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dbPath + u"-journal"_qs));
}

}  // namespace
}  // namespace jinlv
