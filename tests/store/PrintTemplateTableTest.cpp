#include <gtest/gtest.h>

#include "OlderDatabase.h"
#include "TestDatabase.h"
#include "store/Database.h"
#include "store/DatabaseSetup.h"
#include "store/SchemaMigrations.h"
#include "store/SchemaVersion.h"
#include "store/StartOptions.h"

namespace jinlv {
namespace {

QStringList templateColumns(const Database& db) {
    QStringList columns = db.columnsOf(u"SysPrintTemplate"_qs);
    for (QString& c : columns) c = c.toLower();
    return columns;
}

// A version-3 database, as the builds before shared print templates left it, opened through the normal path.
TEST(PrintTemplateTable, AVersion3DatabaseGainsTheTableOfSharedTemplates) {
    test::TestDatabase older{test::TestDatabase::Empty{}};
    test::CreateVersion1Database(older.db());
    UpgradeSchema(older.db(), older.dataDir(), SchemaMigrations().first(3));
    ASSERT_EQ(ReadSchemaVersion(older.db()), 3);
    ASSERT_FALSE(older.db().tableExists(u"SysPrintTemplate"_qs));
    const int registered = older.db().scalar(u"SELECT count(*) FROM SysFzDjPrint"_qs).toInt();

    StartOptions options = DefaultStartOptions(older.dataDir());
    options.databaseUrl = older.url();
    options.locationGiven = true;
    test::NoticeRecorder told;
    auto db = OpenExistingDatabase(options);
    EXPECT_EQ(ReadSchemaVersion(*db), CurrentSchemaVersion());
    ASSERT_TRUE(db->tableExists(u"SysPrintTemplate"_qs));
    EXPECT_EQ(db->scalar(u"SELECT count(*) FROM SysPrintTemplate"_qs).toInt(), 0);
    EXPECT_EQ(db->scalar(u"SELECT count(*) FROM SysFzDjPrint"_qs).toInt(), registered);
    EXPECT_EQ(told.texts().size(), 1);

    // The upgraded table has the delivered one's shape and keys: one text per file name.
    test::TestDatabase delivered;
    EXPECT_EQ(templateColumns(*db), templateColumns(delivered.db()));
    EXPECT_EQ(templateColumns(*db), (QStringList{u"printname"_qs, u"templatetext"_qs}));
    db->exec(u"INSERT INTO SysPrintTemplate (PrintName, TemplateText) VALUES ('xs_default.html', 'a')"_qs);
    EXPECT_THROW(
        db->exec(
            u"INSERT INTO SysPrintTemplate (PrintName, TemplateText) VALUES ('xs_default.html', 'b')"_qs),
        DbError);
    EXPECT_THROW(db->exec(u"INSERT INTO SysPrintTemplate (PrintName) VALUES ('x.html')"_qs), DbError);
}

}  // namespace
}  // namespace jinlv
