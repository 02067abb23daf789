// Schema versions: what a new database records, and how an older one is brought up to date on opening.
#include <gtest/gtest.h>

#include <QDir>

#include "OlderDatabase.h"
#include "TestDatabase.h"
#include "store/DatabaseSetup.h"
#include "store/SchemaMigrations.h"
#include "store/SchemaVersion.h"
#include "store/StartOptions.h"

namespace jinlv {
namespace {

using test::TestDatabase;

// Steps of a made-up upgrade: a new table, then a row in it. Version 2 and 3.
void addMarkTable(Database& db) {
    db.exec(u"CREATE TABLE UpgradeMark (Step INTEGER NOT NULL)"_qs);
    db.exec(u"INSERT INTO UpgradeMark (Step) VALUES (2)"_qs);
}
void addMarkRow(Database& db) {
    db.exec(u"INSERT INTO UpgradeMark (Step) VALUES (3)"_qs);
}
void failHalfWay(Database& db) {
    db.exec(u"INSERT INTO UpgradeMark (Step) VALUES (4)"_qs);
    throw DbError(DbError::Kind::Statement, u"升级步骤失败"_qs);
}

constexpr SchemaMigration kTwoSteps[] = {
    {1, "first", nullptr},
    {2, "mark table", addMarkTable},
    {3, "mark row", addMarkRow},
};
constexpr SchemaMigration kFailingStep[] = {
    {1, "first", nullptr},
    {2, "mark table", addMarkTable},
    {3, "mark row", addMarkRow},
    {4, "fails", failHalfWay},
};

QStringList marks(const Database& db) {
    QStringList out;
    if (!db.tableExists(u"UpgradeMark"_qs)) return out;
    for (const Row& r : db.query(u"SELECT Step FROM UpgradeMark ORDER BY Step"_qs)) out << r.text(u"Step"_qs);
    return out;
}

QStringList backupsIn(const QString& dataDir) {
    return QDir(dataDir + u"/backup"_qs).entryList(QDir::Files);
}

class OlderDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        older = std::make_unique<TestDatabase>(TestDatabase::Empty{});
        test::CreateVersion1Database(older->db());
    }
    std::unique_ptr<TestDatabase> older;
};

TEST(SchemaVersionTest, ANewDatabaseRecordsTheVersionThisBuildWorksOn) {
    TestDatabase fresh;
    EXPECT_EQ(ReadSchemaVersion(fresh.db()), CurrentSchemaVersion());
    EXPECT_EQ(SchemaMigrations().back().version, CurrentSchemaVersion());
    // Opening it changes nothing and writes no backup.
    const SchemaUpgrade done = UpgradeSchema(fresh.db(), fresh.dataDir());
    EXPECT_FALSE(done.upgraded());
    EXPECT_TRUE(backupsIn(fresh.dataDir()).isEmpty());
}

TEST_F(OlderDatabaseTest, ReadsAsVersionOneAndIsBroughtUpToDateWhenOpened) {
    EXPECT_EQ(ReadSchemaVersion(older->db()), 1);
    StartOptions options = DefaultStartOptions(older->dataDir());
    options.databaseUrl = older->url();
    options.locationGiven = true;
    test::NoticeRecorder told;
    auto reopened = OpenExistingDatabase(options);
    EXPECT_EQ(ReadSchemaVersion(*reopened), CurrentSchemaVersion());
    if (CurrentSchemaVersion() > 1) {
        ASSERT_EQ(told.texts().size(), 1);
        EXPECT_TRUE(told.texts().front().startsWith(
            u"数据库已从版本 1 升级到版本 %1。"_qs.arg(CurrentSchemaVersion())))
            << told.texts().front().toStdString();
    } else {
        EXPECT_TRUE(told.texts().isEmpty());
    }
    // A second opening finds nothing to do.
    test::NoticeRecorder second;
    OpenExistingDatabase(options).reset();
    EXPECT_TRUE(second.texts().isEmpty());
}

TEST_F(OlderDatabaseTest, EveryStepAboveTheVersionRunsOnceInOrderAfterABackup) {
    const SchemaUpgrade done = UpgradeSchema(older->db(), older->dataDir(), kTwoSteps);
    EXPECT_EQ(done.fromVersion, 1);
    EXPECT_EQ(done.toVersion, 3);
    EXPECT_EQ(ReadSchemaVersion(older->db()), 3);
    EXPECT_EQ(marks(older->db()), (QStringList{u"2"_qs, u"3"_qs}));
    if (!test::usingPostgres()) {
        ASSERT_EQ(backupsIn(older->dataDir()).size(), 1);
        EXPECT_TRUE(done.backupFile.contains(u"升级前"_qs));
        EXPECT_TRUE(done.notice().contains(QDir::toNativeSeparators(done.backupFile)));
        // The backup is the database as it was: version 1, no mark.
        auto copy = Database::open(u"sqlite:"_qs + done.backupFile, Database::OpenMode::Any);
        EXPECT_EQ(ReadSchemaVersion(*copy), 1);
        EXPECT_FALSE(copy->tableExists(u"UpgradeMark"_qs));
    }

    // A second copy of the program opening it afterwards finds it upgraded.
    auto other = older->openAnother();
    const SchemaUpgrade again = UpgradeSchema(*other, older->dataDir(), kTwoSteps);
    EXPECT_FALSE(again.upgraded());
    EXPECT_EQ(marks(*other), (QStringList{u"2"_qs, u"3"_qs}));
}

TEST_F(OlderDatabaseTest, AFailingStepKeepsNothingOfTheUpgrade) {
    try {
        UpgradeSchema(older->db(), older->dataDir(), kFailingStep);
        FAIL() << "the failing step was not reported";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), u"升级步骤失败"_qs);
    }
    EXPECT_EQ(ReadSchemaVersion(older->db()), 1);
    EXPECT_FALSE(older->db().tableExists(u"UpgradeMark"_qs));
}

TEST_F(OlderDatabaseTest, ANewerDatabaseIsRefusedNamingBothVersionsAndLeftAsItIs) {
    UpgradeSchema(older->db(), older->dataDir(), kTwoSteps);
    const std::span<const SchemaMigration> olderBuild(kTwoSteps, 2);
    try {
        UpgradeSchema(older->db(), older->dataDir(), olderBuild);
        FAIL() << "a newer database was opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::ForeignDatabase);
        EXPECT_EQ(e.message(),
                  u"数据库的版本是 3，本程序只能打开版本 2 及以前的数据库。请使用新版的程序。"_qs);
    }
    EXPECT_EQ(ReadSchemaVersion(older->db()), 3);
    EXPECT_EQ(marks(older->db()), (QStringList{u"2"_qs, u"3"_qs}));

    // The program's own opening refuses it the same way.
    WriteSchemaVersion(older->db(), CurrentSchemaVersion() + 1);
    StartOptions options = DefaultStartOptions(older->dataDir());
    options.databaseUrl = older->url();
    options.locationGiven = true;
    try {
        OpenExistingDatabase(options);
        FAIL() << "a newer database was opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::ForeignDatabase);
    }
}

}  // namespace
}  // namespace jinlv
