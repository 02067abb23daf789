// The upgrade to version 2: row versions are never NULL.
#include <gtest/gtest.h>

#include "OlderDatabase.h"
#include "TestDatabase.h"
#include "store/DatabaseSetup.h"
#include "store/SchemaVersion.h"
#include "store/StartOptions.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

using test::TestDatabase;

// The tables that count the changes of their rows.
const QStringList kVersionedTables = {
    u"BOMPM"_qs, u"JcxxKh"_qs, u"JcxxCs"_qs, u"JcxxZY"_qs, u"Xs_xsd"_qs, u"Cg_Jhd"_qs,   u"FzCw_Pzk"_qs,
    u"Kc_DJ"_qs, u"Kc_Dbd"_qs, u"Sc_Zyd"_qs, u"Xs_Fxd"_qs, u"Cg_Sgd"_qs, u"Kc_KcPzd"_qs,
};

// Every index of the tables above, with the columns it covers, as the engine lists them.
QStringList indexesOf(const Database& db) {
    QStringList out;
    for (const QString& table : kVersionedTables) {
        const RowSet rows =
            db.engine() == Engine::Sqlite
                ? db.query(
                      u"SELECT name, sql FROM sqlite_master WHERE type = 'index' AND lower(tbl_name) = "
                      u"lower(?) AND sql IS NOT NULL ORDER BY name"_qs,
                      {table})
                : db.query(
                      u"SELECT indexname AS name, indexdef AS sql FROM pg_indexes WHERE schemaname = "
                      u"current_schema() AND tablename = lower(?) ORDER BY indexname"_qs,
                      {table});
        for (const Row& r : rows) out << r.text(u"name"_qs) + u": "_qs + r.text(u"sql"_qs);
    }
    return out;
}

// How each table declares ROWVER: "NOT NULL DEFAULT 0" or what differs.
QString rowVersionDeclaration(const Database& db, const QString& table) {
    const auto r =
        db.engine() == Engine::Sqlite
            ? db.queryOne(
                  u"SELECT \"notnull\" AS required, dflt_value AS fallback FROM pragma_table_info(?) "
                  u"WHERE lower(name) = 'rowver'"_qs,
                  {table})
            : db.queryOne(
                  u"SELECT CASE WHEN is_nullable = 'NO' THEN 1 ELSE 0 END AS required, column_default "
                  u"AS fallback FROM information_schema.columns WHERE table_schema = current_schema() "
                  u"AND table_name = lower(?) AND column_name = 'rowver'"_qs,
                  {table});
    if (!r) return u"(no column)"_qs;
    return (r->integer(u"required"_qs) == 1 ? u"NOT NULL"_qs : u"NULL"_qs) + u" DEFAULT "_qs +
           r->text(u"fallback"_qs);
}

int nullVersions(const Database& db) {
    int n = 0;
    for (const QString& table : kVersionedTables)
        n += db.scalar(u"SELECT COUNT(*) FROM "_qs + table + u" WHERE ROWVER IS NULL"_qs).toInt();
    return n;
}

TEST(RowVersionsNotNull, AnOlderDatabaseKeepsEveryRowAndIndexAndItsRowVersionsBecomeNumbers) {
    TestDatabase older{TestDatabase::Empty{}};
    test::CreateVersion1Database(older.db());
    Database& v1 = older.db();
    // Rows of older builds and of hand edits: versions NULL, and one that counted changes.
    v1.exec(
        u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, BZ, ROWVER) VALUES ('XS0000005', 0, 1, '001', "
        u"'旧的', NULL), ('XS0000006', 0, 0, '001', '改过', 5)"_qs);
    v1.exec(u"INSERT INTO Xs_xsdmx (XSDH, FLH, SPBH, SL) VALUES ('XS0000005', 1, 'A1', 1)"_qs);
    v1.exec(
        u"INSERT INTO FzCw_Pzk (SYH, PZLX, SH, JFHJ, ROWVER) VALUES ('SK0000001', '收款单', TRUE, 500, "
        u"NULL)"_qs);
    v1.exec(u"INSERT INTO JcxxKh (KHBH, KHMC, ROWVER) VALUES ('K01', '上海服饰', NULL)"_qs);
    for (const QString& table : kVersionedTables) v1.exec(u"UPDATE "_qs + table + u" SET ROWVER = NULL"_qs);
    v1.exec(u"UPDATE Xs_xsd SET ROWVER = 5 WHERE XSDH = 'XS0000006'"_qs);
    ASSERT_GT(nullVersions(v1), 3);
    const QStringList indexesBefore = indexesOf(v1);
    ASSERT_FALSE(indexesBefore.isEmpty());
    QMap<QString, int> rowsBefore;
    for (const QString& table : kVersionedTables)
        rowsBefore[table] = v1.scalar(u"SELECT COUNT(*) FROM "_qs + table).toInt();

    StartOptions options = DefaultStartOptions(older.dataDir());
    options.databaseUrl = older.url();
    options.locationGiven = true;
    test::NoticeRecorder told;
    auto db = OpenExistingDatabase(options);
    EXPECT_EQ(ReadSchemaVersion(*db), CurrentSchemaVersion());
    EXPECT_EQ(told.texts().size(), 1);

    EXPECT_EQ(nullVersions(*db), 0);
    EXPECT_EQ(indexesOf(*db), indexesBefore);
    for (const QString& table : kVersionedTables) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM "_qs + table).toInt(), rowsBefore[table]);
    }
    const auto sale = db->queryOne(u"SELECT XSZT, BZ, ROWVER FROM Xs_xsd WHERE XSDH = 'XS0000005'"_qs);
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->text(u"BZ"_qs), u"旧的"_qs);
    EXPECT_EQ(sale->integer(u"XSZT"_qs), 1);
    EXPECT_EQ(sale->integer(u"ROWVER"_qs), 0);
    EXPECT_EQ(db->scalar(u"SELECT ROWVER FROM Xs_xsd WHERE XSDH = 'XS0000006'"_qs).toInt(), 5);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM Xs_xsdmx WHERE XSDH = 'XS0000005'"_qs).toInt(), 1);
    EXPECT_DOUBLE_EQ(db->scalar(u"SELECT JFHJ FROM FzCw_Pzk WHERE SYH = 'SK0000001'"_qs).toDouble(), 500);
    EXPECT_EQ(db->scalar(u"SELECT KHMC FROM JcxxKh WHERE KHBH = 'K01'"_qs).toString(), u"上海服饰"_qs);

    // Every versioned table now requires a version and gives a new row 0; the unique number still holds.
    for (const QString& table : kVersionedTables) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(rowVersionDeclaration(*db, table), u"NOT NULL DEFAULT 0"_qs);
    }
    EXPECT_THROW(db->exec(u"UPDATE Xs_xsd SET ROWVER = NULL"_qs), DbError);
    db->exec(u"INSERT INTO Xs_xsd (XSDH, XSLB) VALUES ('XS0000007', 0)"_qs);
    EXPECT_EQ(db->scalar(u"SELECT ROWVER FROM Xs_xsd WHERE XSDH = 'XS0000007'"_qs).toInt(), 0);
    EXPECT_THROW(db->exec(u"INSERT INTO Xs_xsd (XSDH, XSLB) VALUES ('XS0000007', 0)"_qs), DbError);
}

// Databases older still: a table made before row versions existed, and one a later build widened with a
// column of its own. Each keeps its shape and rows, and gains a required row version.
TEST(RowVersionsNotNull, ATableWithoutARowVersionOrWithAColumnOfItsOwnKeepsItsShape) {
    TestDatabase older{TestDatabase::Empty{}};
    test::CreateVersion1Database(older.db());
    Database& v1 = older.db();
    v1.exec(u"DROP TABLE JcxxZY"_qs);
    v1.exec(u"CREATE TABLE JcxxZY (ZYBH TEXT NOT NULL, ZYMC TEXT)"_qs);
    v1.exec(u"CREATE UNIQUE INDEX ix_zy_bh ON JcxxZY (ZYBH)"_qs);
    v1.exec(u"INSERT INTO JcxxZY (ZYBH, ZYMC) VALUES ('Z1', '王芳')"_qs);
    v1.exec(u"ALTER TABLE JcxxCs ADD COLUMN BZ2 TEXT"_qs);
    v1.exec(u"INSERT INTO JcxxCs (CSBH, CSMC, BZ2, ROWVER) VALUES ('C1', '广州鞋业', '自加', NULL)"_qs);

    StartOptions options = DefaultStartOptions(older.dataDir());
    options.databaseUrl = older.url();
    options.locationGiven = true;
    auto db = OpenExistingDatabase(options);
    EXPECT_EQ(ReadSchemaVersion(*db), CurrentSchemaVersion());
    for (const QString& table : {u"JcxxZY"_qs, u"JcxxCs"_qs}) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(rowVersionDeclaration(*db, table), u"NOT NULL DEFAULT 0"_qs);
    }
    EXPECT_EQ(db->scalar(u"SELECT ZYMC FROM JcxxZY WHERE ZYBH = 'Z1' AND ROWVER = 0"_qs).toString(),
              u"王芳"_qs);
    EXPECT_EQ(db->scalar(u"SELECT BZ2 FROM JcxxCs WHERE CSBH = 'C1' AND ROWVER = 0"_qs).toString(),
              u"自加"_qs);
    EXPECT_THROW(db->exec(u"INSERT INTO JcxxZY (ZYBH) VALUES ('Z1')"_qs), DbError);
}

// A new database has the shape of an upgraded one.
TEST(RowVersionsNotNull, ANewDatabaseDeclaresEveryRowVersionNotNull) {
    TestDatabase fresh;
    for (const QString& table : kVersionedTables) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(rowVersionDeclaration(fresh.db(), table), u"NOT NULL DEFAULT 0"_qs);
    }
}

}  // namespace
}  // namespace jinlv
