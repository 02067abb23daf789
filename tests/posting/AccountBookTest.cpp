/*
 * Tests setting up, emptying, backing up and restoring an account book against the test database
 * that StoreTest provides. The setup test runs AccountBookSetup on loaded SystemParameters and
 * reads the results back from SYSFZXX. The emptying test reseeds stock, goods and a sale, runs
 * each emptying level, and counts what is left. The backup test writes a backup with BackupWriter.
 * On SQLite only, it then restores that backup with BackupRestore over a separate copy of the
 * database, and checks that the restore is refused while the target is open and for files that are
 * not backups.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "PeriodFixture.h"
#include "TestDatabase.h"
#include "posting/AccountBookEmptying.h"
#include "posting/AccountBookSetup.h"
#include "posting/BackupRestore.h"
#include "store/BackupWriter.h"
#include "store/Database.h"
#include "store/SystemParameters.h"

namespace jinlv {
namespace {

using test::StoreTest;

class AccountBookTest : public StoreTest {
protected:
    // Returns the whole SYSFZXX row whose SYSID matches, or an empty optional; callers dereference
    // it directly, so each id they pass is expected to exist.
    std::optional<Row> parameter(const QString& id) {
        return db().queryOne(u"SELECT * FROM SYSFZXX WHERE SYSID = ?"_qs, {id});
    }
    // Table and condition are pasted into the SQL text with arg rather than bound, so only fixed
    // test literals go here; the default "1 = 1" counts every row.
    int count(const QString& table, const QString& where = u"1 = 1"_qs) {
        return db().scalar(u"SELECT count(*) FROM %1 WHERE %2"_qs.arg(table, where)).toInt();
    }
};

TEST_F(AccountBookTest, SetUpOpensTheFirstPeriodAndNamesTheBook) {
    SystemParameters rows(db());
    rows.reload();
    AccountBookSettings s;
    s.startYear = 2005;
    s.startMonth = 3;
    // The name is 60 characters, but the later checks expect 50, so setup stores at most the first
    // 50 characters of the book name.
    ASSERT_TRUE(AccountBookSetup(rows).run(QString(60, u'帐'), s));
    // The current and the starting period hold the same values: year as text, month as number,
    // first day as date, so 2005 and 3 give "2005", 3 and 2005-03-01.
    for (const QString& id : {u"当前会计期"_qs, u"启用会计期"_qs}) {
        EXPECT_EQ(parameter(id)->trimmed(u"SYSTEXT"_qs), u"2005"_qs);
        EXPECT_EQ(parameter(id)->integer(u"SYSVAL"_qs), 3);
        EXPECT_EQ(parameter(id)->date(u"SYSDATE"_qs), QDate(2005, 3, 1));
    }
    // Each posting-order parameter holds the year and the two-digit month joined, "200503" here,
    // with its counter at 0.
    for (const QString& id :
         {u"库存记帐顺序"_qs, u"现金银行记帐顺序"_qs, u"应收记帐顺序"_qs, u"应付记帐顺序"_qs}) {
        EXPECT_EQ(parameter(id)->trimmed(u"SYSTEXT"_qs), u"200503"_qs);
        EXPECT_EQ(parameter(id)->integer(u"SYSVAL"_qs), 0);
    }
    EXPECT_EQ(parameter(u"帐本名称"_qs)->integer(u"SYSVAL"_qs), kBookSetUp);
    EXPECT_EQ(parameter(u"帐本名称"_qs)->text(u"SYSTEXT"_qs), QString(50, u'帐'));
    // The SystemParameters object handed to the setup reports the same cut-down name after the
    // run.
    EXPECT_EQ(rows.SysTextOf(u"帐本名称"_qs), QString(50, u'帐'));

    // Month 13 is out of range: run must refuse, and the period parameters must match the snapshot
    // taken just before.
    s.startMonth = 13;
    const QStringList before = test::PeriodState(db());
    EXPECT_FALSE(AccountBookSetup(rows).run(u"x"_qs, s));
    EXPECT_EQ(test::PeriodState(db()), before);
}

TEST_F(AccountBookTest, EmptyingKeepsWhatEachLevelPromises) {
    // Expected row counts left after each level: opening stock (QJ 0), stock of filed periods,
    // goods master rows, and sale header plus line rows.
    struct Case {
        AccountBookEmptying::Level level;
        int openStock, filedStock, goods, documents;
    };
    const QList<Case> cases = {
        {AccountBookEmptying::Level::KeepMasterData, 0, 0, 1, 0},
        {AccountBookEmptying::Level::KeepOpeningStock, 1, 0, 1, 0},
        {AccountBookEmptying::Level::EmptyEverything, 0, 0, 0, 0},
    };
    // Every pass reseeds the same data so the levels do not depend on one another. BOMPM is
    // cleared before its insert, and Kc_Kczz at the end of the pass, because some levels keep rows
    // there.
    for (const Case& c : cases) {
        db().exec(u"DELETE FROM BOMPM"_qs);
        db().exec(u"INSERT INTO BOMPM (PartNumber, PartName) VALUES ('A', '衬衫')"_qs);
        // Period 0 is the opening-stock row; the row for period 200411 is a filed period that
        // every level removes.
        test::AddStockRow(db(), 0, u"门店"_qs, u"A"_qs, 5, 10, 1, 10, 2);
        test::AddStockRow(db(), 200411, u"门店"_qs, u"A"_qs, 5, 10, 0, 0, 0);
        test::AddGoodsRow(db(), 0, u"A"_qs, 5, 50, 0, 0, 0);
        // One sale header with one line, so header plus lines count 2 before emptying and 0 after
        // at every level.
        test::AddSale(db(), u"XS1"_qs, 0, QDate(2026, 12, 1), true, {{u"A"_qs, 1, 10}});
        AccountBookEmptying emptying(db());
        QList<int> progress;
        emptying.setProgress([&](int p) { progress << p; });
        ASSERT_TRUE(emptying.run(c.level));
        const int level = int(c.level);
        EXPECT_EQ(count(u"Kc_Kczz"_qs, u"QJ = 0"_qs), c.openStock) << level;
        EXPECT_EQ(count(u"Kc_Kczz"_qs, u"QJ <> 0"_qs), c.filedStock) << level;
        // Kc_Sljezz must be empty at every level, including the ones that keep opening stock.
        EXPECT_EQ(count(u"Kc_Sljezz"_qs), 0) << level;
        EXPECT_EQ(count(u"BOMPM"_qs), c.goods) << level;
        EXPECT_EQ(count(u"Xs_xsd"_qs) + count(u"Xs_xsdmx"_qs), c.documents) << level;
        EXPECT_EQ(parameter(u"帐本名称"_qs)->integer(u"SYSVAL"_qs), kBookEmptied) << level;
        EXPECT_GT(count(u"SYSFZXX"_qs), 0) << level;  // other classes are never emptied
        // Progress reports start at 10, end at 100 and never go down.
        EXPECT_EQ(progress.first(), 10);
        EXPECT_EQ(progress.last(), 100);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(emptying.emptiedTables().first(), u"Xs_xsdmx"_qs);  // in the order of XH
        db().exec(u"DELETE FROM Kc_Kczz"_qs);
    }
}

TEST_F(AccountBookTest, ABackupIsACompleteDatabaseAndRestoreRefusesWhatIsNotOne) {
    test::AddStockRow(db(), 0, u"门店"_qs, u"A"_qs, 5, 10, 1, 10, 2);
    // A server database is backed up with pg_dump; only its absence excuses a failed backup.
    if (test::usingPostgres() && QStandardPaths::findExecutable(u"pg_dump"_qs).isEmpty())
        GTEST_SKIP() << "pg_dump is not installed";
    BackupWriter writer(db());
    // The label passed here must appear in the backup file's name, which lies under folderOf of
    // the data directory.
    const Outcome written = writer.writeToFolder(fresh().dataDir(), u"月结前"_qs);
    ASSERT_TRUE(written) << written.text().toStdString();
    EXPECT_TRUE(writer.file().startsWith(BackupWriter::folderOf(fresh().dataDir())));
    EXPECT_TRUE(writer.file().contains(u"月结前"_qs));
    EXPECT_GT(QFileInfo(writer.file()).size(), 0);
    // No *.part file may remain in the backup folder after a successful write.
    EXPECT_TRUE(QDir(BackupWriter::folderOf(fresh().dataDir())).entryList({u"*.part"_qs}).isEmpty());
    EXPECT_FALSE(writer.writeTo(writer.file()));  // never overwritten
    // The restore half works on a database file path, so it runs only when the test database is
    // SQLite.
    if (test::usingPostgres()) return;

    // The backup is the database as it was. Restored onto a database no program has open, it replaces what
    // changed since and keeps the replaced file beside it; while a program has it open it is refused.
    const QStringList atBackup = test::PeriodState(db());
    EXPECT_TRUE(BackupRestore::checkBackup(writer.file()));
    // writeTo copies the current database to a separate file, so the restore has a target that the
    // fixture's own connection does not hold.
    const QString path = fresh().dataDir() + u"/shop/LanxDb.db"_qs;
    const QString url = u"sqlite:"_qs + path;
    ASSERT_TRUE(BackupWriter(db()).writeTo(path));
    {
        // This connection stays open for the whole block, so the restore must be refused with text
        // that asks the user to quit the program; leaving the block closes it before the second
        // restore.
        auto open = Database::open(url);
        // Rows deleted here change the target after the backup was made, so the later comparison
        // shows the restore put them back.
        open->exec(u"DELETE FROM Kc_Kczz"_qs);
        const Outcome busy = BackupRestore::restore(writer.file(), url);
        EXPECT_FALSE(busy);
        EXPECT_TRUE(busy.text().contains(u"退出程序"_qs)) << busy.text().toStdString();
    }
    const Outcome restored = BackupRestore::restore(writer.file(), url);
    ASSERT_TRUE(restored) << restored.text().toStdString();
    // The restored file reads back with the same period state that was captured when the backup
    // was written.
    EXPECT_EQ(test::PeriodState(*Database::open(url)), atBackup);
    // Exactly one copy of the replaced file, named with the before-restore suffix, is kept beside
    // the target.
    EXPECT_EQ(QDir(fresh().dataDir() + u"/shop"_qs).entryList({u"LanxDb.db.before-restore-*"_qs}).size(), 1);

    // Not a database, not one of this program, missing.
    const QString text = fresh().dataDir() + u"/note.txt"_qs;
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("hello");
    f.close();
    const QString foreign = fresh().dataDir() + u"/foreign.db"_qs;
    Database::open(u"sqlite:"_qs + foreign, Database::OpenMode::Create)
        ->exec(u"CREATE TABLE t (x INTEGER)"_qs);
    // A plain text file, an SQLite file without this program's tables, and a path that does not
    // exist are each refused, and the target stays as it was restored.
    for (const QString& bad : {text, foreign, fresh().dataDir() + u"/missing.db"_qs}) {
        const Outcome o = BackupRestore::restore(bad, url);
        EXPECT_FALSE(o) << bad.toStdString();
    }
    EXPECT_EQ(test::PeriodState(*Database::open(url)), atBackup);
}

}  // namespace
}  // namespace jinlv
