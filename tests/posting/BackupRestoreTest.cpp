/*
 * Tests restoring a SQLite backup file over a shop's database through BackupRestore::restore. The
 * fixture writes two states of the FZJLDW unit table: the backup holds "备份", and the live database
 * holds "旧". A pristine copy of the live database lets a case put it back. The cases check four
 * things: a restore replaces the database and keeps the old one beside it; a file of an older
 * schema is restored and upgraded when opened; a file that is not a whole database of this program
 * is refused with the folder and bytes untouched; and a restore killed after any step, in a forked
 * child, still leaves a whole database in place.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "OlderDatabase.h"
#include "TestDatabase.h"
#include "posting/BackupRestore.h"
#include "store/BackupWriter.h"
#include "store/Database.h"
#include "store/DatabaseSetup.h"
#include "store/SchemaVersion.h"
#include "store/StartOptions.h"

namespace jinlv {
namespace {

using Step = BackupRestore::Step;

// A file that cannot be opened yields an empty array, so a missing file compares and hashes as
// empty instead of failing.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The sorted unit list identifies which of the fixture's two states sits at a path: {"旧"} for the
// old database, {"备份"} for the backup.
QStringList unitsIn(const QString& path) {
    auto db = Database::open(u"sqlite:"_qs + path);
    QStringList units;
    for (const auto& row : db->query(u"SELECT JLDW FROM FZJLDW ORDER BY JLDW"_qs))
        units << row.value(0).toString();
    return units;
}

// A shop's data folder holding its database (one unit, "旧") and a backup of another state (unit "备份").
class BackupRestoreTest : public test::StoreTest {
protected:
    void SetUp() override {
        test::StoreTest::SetUp();
        // The restore under test swaps files, so a server database has no file for these cases to
        // inspect.
        if (test::usingPostgres()) GTEST_SKIP() << "a server database is restored with pg_restore";
        // The order matters: the backup is written while the single unit is "备份", then the row is
        // renamed before the target is written, so the two files differ only in that unit.
        db().exec(u"DELETE FROM FZJLDW"_qs);
        db().exec(u"INSERT INTO FZJLDW (JLDW) VALUES ('备份')"_qs);
        ASSERT_TRUE(BackupWriter(db()).writeTo(backup()));
        db().exec(u"UPDATE FZJLDW SET JLDW = '旧'"_qs);
        ASSERT_TRUE(BackupWriter(db()).writeTo(target()));
        // The untouched copy of the target lets the killed-restore test reset the database after a
        // case that did replace it.
        ASSERT_TRUE(QFile::copy(target(), pristine()));
    }
    QString folder() { return fresh().dataDir() + u"/shop"_qs; }
    QString target() { return folder() + u"/LanxDb.db"_qs; }
    QString url() { return u"sqlite:"_qs + target(); }
    // The backup and pristine files sit outside folder(), so folderNames() lists only what the
    // restore itself leaves in the shop folder.
    QString backup() { return fresh().dataDir() + u"/backup.db"_qs; }
    QString pristine() { return fresh().dataDir() + u"/old.db"_qs; }
    QStringList folderNames() {
        // Hidden entries are included so that any leftover file the restore creates beside the
        // database is seen by the equality checks.
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QByteArray digest() {
        // The TRUNCATE checkpoint folds any write-ahead log into the main file first, so the hash
        // covers the database's whole content and not just the main file.
        Database::open(url())->scalar(u"PRAGMA wal_checkpoint(TRUNCATE)"_qs);
        return QCryptographicHash::hash(bytesOf(target()), QCryptographicHash::Sha256);
    }
};

TEST_F(BackupRestoreTest, ABackupTakesTheDatabasesPlaceAndTheOldOneIsKept) {
    ASSERT_EQ(unitsIn(target()), QStringList{u"旧"_qs});
    const Outcome restored = BackupRestore::restore(backup(), url());
    ASSERT_TRUE(restored) << restored.text().toStdString();
    EXPECT_EQ(unitsIn(target()), QStringList{u"备份"_qs});
    const QStringList kept = QDir(folder()).entryList({u"LanxDb.db.before-restore-*"_qs});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(unitsIn(folder() + u'/' + kept.first()), QStringList{u"旧"_qs});
    // Only the database and the one kept copy may remain; any staging or companion file left
    // behind fails this.
    EXPECT_EQ(folderNames(), (QStringList{u"LanxDb.db"_qs, kept.first()}));
}

// A database of the builds before versions were recorded is restored; opening it brings it up to date.
TEST_F(BackupRestoreTest, ADatabaseOfAnOlderBuildIsRestoredAndUpgradedWhenOpened) {
    test::TestDatabase older(test::TestDatabase::Empty{});
    // The source database is built with the version-1 layout, then written as a backup file the
    // restore must accept.
    test::CreateVersion1Database(older.db());
    const QString file = fresh().dataDir() + u"/older.db"_qs;
    ASSERT_TRUE(BackupWriter(older.db()).writeTo(file));
    const Outcome restored = BackupRestore::restore(file, url());
    ASSERT_TRUE(restored) << restored.text().toStdString();
    StartOptions options = DefaultStartOptions(folder());
    options.databaseUrl = url();
    // Opening through OpenExistingDatabase, as the program does, upgrades it; the next lines
    // expect the current schema version and a populated SYSFZXX.
    auto db = OpenExistingDatabase(options);
    EXPECT_EQ(ReadSchemaVersion(*db), CurrentSchemaVersion());
    EXPECT_GT(db->scalar(u"SELECT count(*) FROM SYSFZXX"_qs).toInt(), 0);
}

// Files that only look like a backup are refused before anything moves: the database, and the folder, stay
// as they were.
TEST_F(BackupRestoreTest, WhatIsNotAWholeDatabaseOfThisProgramIsRefusedBeforeAnythingMoves) {
    const QString dir = fresh().dataDir();
    // The five table names an earlier check looked for, and nothing else.
    const QString lookAlike = dir + u"/look-alike.db"_qs;
    {
        auto other = Database::open(u"sqlite:"_qs + lookAlike, Database::OpenMode::Create);
        for (const QString& table :
             {u"SYSFZXX"_qs, u"SysFzTable"_qs, u"Kc_Kczz"_qs, u"Xs_xsd"_qs, u"BOMPM"_qs})
            other->exec(u"CREATE TABLE %1 (x TEXT)"_qs.arg(table));
    }
    // A copy cut short, as a full disk or an interrupted copy leaves it.
    const QString truncated = dir + u"/truncated.db"_qs;
    {
        const QByteArray whole = bytesOf(backup());
        QFile f(truncated);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole.left(whole.size() / 2));
    }
    // A database of a newer program.
    const QString newer = dir + u"/newer.db"_qs;
    ASSERT_TRUE(QFile::copy(backup(), newer));
    // A copy of a valid backup whose recorded schema version is one past the current one; only the
    // version makes it unacceptable.
    WriteSchemaVersion(*Database::open(u"sqlite:"_qs + newer), CurrentSchemaVersion() + 1);
    const QString text = dir + u"/note.txt"_qs;
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("hello");
    }
    struct Case {
        QString file;
        QString reason;
    };
    // Each case gives a fragment the refusal text must contain, so each file is refused for its
    // own reason and not by a generic failure.
    const std::vector<Case> cases = {
        {lookAlike, u"缺少数据表"_qs},
        {truncated, u"不完整"_qs},
        {newer, u"版本是 %1"_qs.arg(CurrentSchemaVersion() + 1)},
        {text, u"不是本系统的数据库"_qs},
        {dir + u"/missing.db"_qs, u"不存在"_qs},
    };
    // The hash and the folder listing are taken once, before any attempt, so a change by any one
    // case shows up at the end.
    const QByteArray before = digest();
    const QStringList namesBefore = folderNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Outcome o = BackupRestore::restore(c.file, url());
        ASSERT_FALSE(o);
        EXPECT_TRUE(o.text().contains(c.reason)) << o.text().toStdString();
        EXPECT_EQ(folderNames(), namesBefore);
        // checkBackup must reject each of these files on its own, without a restore.
        EXPECT_FALSE(BackupRestore::checkBackup(c.file));
    }
    EXPECT_EQ(digest(), before);
    // The real backup still passes, so the refusals above do not come from a check that rejects
    // everything.
    EXPECT_TRUE(BackupRestore::checkBackup(backup()));
}

// A restore killed after any of its steps leaves a whole database at the database's name (the old one or the
// restored one) and the old one kept when it was replaced; the next start removes what it left.
TEST_F(BackupRestoreTest, ARestoreKilledAtAnyStepLeavesAWholeDatabaseInPlace) {
    const QByteArray old = digest();
    for (const Step step : {Step::Copied, Step::Checked, Step::OldFlushed, Step::OldKept,
                            Step::CompanionsRemoved, Step::Exchanged, Step::Finished}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Static so that the lambda given to setStepHook, which captures nothing, can still read
        // the step chosen for this iteration.
        static Step stopAt;
        stopAt = step;
        // The child runs the restore and leaves with _exit(42) when the hook reports the chosen
        // step. _exit skips destructors and exit handlers, as a kill would. If the step is never
        // reported, the child exits with 1 and the exit-code assertion fails.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            BackupRestore::setStepHook([](Step reached) {
                if (reached == stopAt) ::_exit(42);
            });
            BackupRestore::restore(backup(), url());
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 42);

        const QStringList units = unitsIn(target());
        const bool restored = units == QStringList{u"备份"_qs};
        EXPECT_TRUE(restored || units == QStringList{u"旧"_qs}) << units.join(u',').toStdString();
        // This relies on the enum's order. Stopping at CompanionsRemoved, for example, must still
        // show "旧"; from Exchanged on, the backup's "备份" is in place.
        EXPECT_EQ(restored, step >= Step::Exchanged);
        auto db = Database::open(url());
        EXPECT_EQ(db->scalar(u"PRAGMA integrity_check"_qs).toString(), u"ok"_qs);
        // The connection is closed before the folder is listed and cleaned, so its own files do
        // not count as leftovers.
        db.reset();
        const QStringList kept = QDir(folder()).entryList({u"LanxDb.db.before-restore-*"_qs});
        // A kept copy exists only once the OldKept step has been passed, and it must always hold
        // the old unit.
        EXPECT_EQ(kept.size(), step >= Step::OldKept ? 1 : 0);
        for (const QString& file : kept) {
            EXPECT_EQ(unitsIn(folder() + u'/' + file), QStringList{u"旧"_qs});
            // Kept copies are removed so the next iteration's count starts from zero.
            QFile::remove(folder() + u'/' + file);
        }
        StartOptions options = DefaultStartOptions(folder());
        // Runs the start-up cleanup; after it, only the database may remain in the folder,
        // whatever step the child died at.
        RemoveStagingLeftovers(options);
        EXPECT_EQ(folderNames(), QStringList{u"LanxDb.db"_qs});
        // The next case starts from the old database again.
        if (restored) {
            QFile::remove(target());
            ASSERT_TRUE(QFile::copy(pristine(), target()));
        }
        // Every iteration must end on the original bytes, so each kill starts from the same
        // database.
        EXPECT_EQ(digest(), old);
    }
}

}  // namespace
}  // namespace jinlv
