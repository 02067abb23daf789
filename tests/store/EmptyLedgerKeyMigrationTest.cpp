/*
 * Checks that opening a version-1 database through OpenExistingDatabase empties key texts made
 * only of blanks and merges ledger rows whose keys then match. FillBlankKeys seeds the old tables;
 * totals and blankTexts take readings before and after the open. The blank count must fall to zero
 * while each ledger's per-period sums of quantities and amounts stay exactly as they were. Spot
 * checks then trace particular merges and recomputed unit costs, and a second
 * NormaliseEmptyLedgerKeys call must change nothing.
 */
#include <gtest/gtest.h>

#include "OlderDatabase.h"
#include "TestDatabase.h"
#include "store/Database.h"
#include "store/DatabaseSetup.h"
#include "store/EmptyLedgerKeyMigration.h"
#include "store/SchemaVersion.h"
#include "store/StartOptions.h"

namespace jinlv {
namespace {

// An older database's lines and ledgers holding blank key texts: some ledger rows meet a row of empty texts
// once their blanks are emptied, some do not, and some only look alike (another period, another customer).
void FillBlankKeys(Database& db) {
    // Line JS 1 has a NULL ZYDH and line JS 2 has '红' and ' 9', so these rows show that only
    // all-blank texts change.
    db.exec(
        u"INSERT INTO Xs_xsdmx (XSDH, FLH, JS, SPBH, SPYS, SPGG, SPPC, HWMC, BZFS, ZYDH, SL, JE) VALUES "
        "('XS1', 1, 1, 'A1', ' ', 'M', '  ', '门店', ' ', NULL, 2, 20), "
        "('XS1', 1, 2, 'A1', '红', ' ', '', ' ', 'P', ' 9', 1, 10)"_qs);
    db.exec(
        u"INSERT INTO Cg_Jhdmx (JHDH, FLH, JS, SPBH, SPYS, SPGG, SPPC, SL, JE) VALUES "
        "('JH1', 1, 1, 'A1', '   ', 'M', ' ', 5, 50)"_qs);
    db.exec(u"INSERT INTO XSPOS_LSDMX (LSDH, SPBH, SPYS, SPGG) VALUES ('LS1', 'A1', ' ', 'M')"_qs);
    // The first three rows share QJ 0, A1 and M and differ only in blanks in SPYS, SPPC and ZYDH,
    // so they collapse into one. B2 differs in SPBH, the 202611 row in period and the 红 row in
    // colour, so those three stay.
    db.exec(
        u"INSERT INTO Kc_Kczz (QJ, HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH, QCSL, QCDJ, QCJE, LRSL, LRJE, LCSL, "
        u"LCJE, "
        "FPSL) VALUES "
        "(0, '门店', 'A1', 'M', '', '', '', 10, 2, 20, 1, 3.5, 0, 0, 0), "
        "(0, '门店', 'A1', 'M', ' ', '', '', 5, 4, 20, 0, 0, 2, 0, 1), "
        "(0, '门店', 'A1', 'M', '', '  ', ' ', 0, 0, 0, 0.5, 1.25, 0, 0, 0), "
        "(0, '门店', 'B2', 'M', ' ', ' ', '', 3, 1, 3, 0, 0, 1, 0, 0), "
        "(202611, '门店', 'A1', 'M', ' ', '', '', 7, 1, 7, 0, 0, 0, 0, 0), "
        "(0, '门店', 'A1', 'M', '红', '', '', 1, 1, 1, 0, 0, 0, 0, 0)"_qs);
    // SPBH '' and ' ' become equal, so these two rows are expected to merge.
    db.exec(
        u"INSERT INTO Kc_Sljezz (QJ, SPBH, QCSL, QCDJ, QCJE, LRSL, LRDJ, LRJE, LCSL, JHDJ) VALUES "
        "(0, '', 2, 3, 6, 1, 10, 10, 0, 8), (0, ' ', 2, 5, 10, 1, 20, 20, 1, 9)"_qs);
    // The K1 rows differ only by a blank SPYS, while the K2 row stays apart because its customer
    // differs.
    db.exec(
        u"INSERT INTO Kc_Fxzz (QJ, KHBH, SPBH, SPGG, SPYS, SPPC, ZYDH, QCSL, FHSL, FHJE) VALUES "
        "(0, 'K1', 'A1', 'M', '', '', '', 1, 2, 20), (0, 'K1', 'A1', 'M', ' ', '', '', 3, 4, 40), "
        "(0, 'K2', 'A1', 'M', ' ', '', '', 5, 6, 60)"_qs);
    // The two S1 rows differ only in blank SPYS and SPPC.
    db.exec(
        u"INSERT INTO Kc_Sgzz (QJ, CSBH, SPBH, SPGG, SPYS, SPPC, ZYDH, QCSL, JHSL, JHJE) VALUES "
        "(0, 'S1', 'A1', 'M', ' ', ' ', '', 1, 2, 20), (0, 'S1', 'A1', 'M', '', '', '', 3, 4, 40)"_qs);
}

struct LedgerTotals {
    const char* table;
    const char* figures;
};

// Only quantity and amount columns are summed, because unit prices such as QCDJ are recomputed on
// a merge and their sums change: Kc_Kczz's 2 + 4 + 0 = 6 becomes 2.6667.
const LedgerTotals kLedgers[] = {
    {"Kc_Kczz", "QCSL, QCJE, LRSL, LRJE, LCSL, LCJE, FPSL"},
    {"Kc_Sljezz", "QCSL, QCJE, LRSL, LRJE, LCSL"},
    {"Kc_Fxzz", "QCSL, FHSL, FHJE"},
    {"Kc_Sgzz", "QCSL, JHSL, JHJE"},
};

// Yields one string per ledger and period: the table name, QJ, then each figure's sum. Each sum is
// rounded to four places in SQL and printed with four decimals, so readings taken before and after
// compare as plain strings.
QStringList totals(Database& db) {
    QStringList out;
    for (const LedgerTotals& l : kLedgers) {
        QStringList sums;
        for (const QString& f : QString::fromLatin1(l.figures).split(u", "_qs))
            sums << u"ROUND(CAST(SUM(%1) AS NUMERIC), 4) AS %1"_qs.arg(f);
        for (const Row& r :
             db.query(u"SELECT QJ, "_qs + sums.join(u", "_qs) + u" FROM "_qs + QString::fromLatin1(l.table) +
                      u" WHERE 1 = 1 GROUP BY QJ ORDER BY QJ"_qs)) {
            QStringList cells{QString::fromLatin1(l.table)};
            // The row's values start with QJ, so the period is also printed as a four-decimal
            // number.
            for (int i = 0; i < r.values().size(); ++i)
                cells << QString::number(r.value(i).toDouble(), 'f', 4);
            out << cells.join(u' ');
        }
    }
    return out;
}

// How many texts made only of blanks (but not empty) the tables still hold.
qint64 blankTexts(Database& db) {
    const QList<std::pair<QString, QStringList>> tables = {
        {u"Xs_xsdmx"_qs,
         {u"SPBH"_qs, u"SPYS"_qs, u"SPGG"_qs, u"SPPC"_qs, u"HWMC"_qs, u"BZFS"_qs, u"ZYDH"_qs}},
        {u"Cg_Jhdmx"_qs, {u"SPYS"_qs, u"SPPC"_qs}},
        {u"XSPOS_LSDMX"_qs, {u"SPYS"_qs}},
        {u"Kc_Kczz"_qs, {u"SPYS"_qs, u"SPPC"_qs, u"ZYDH"_qs}},
        {u"Kc_Sljezz"_qs, {u"SPBH"_qs}},
        {u"Kc_Fxzz"_qs, {u"SPYS"_qs}},
        {u"Kc_Sgzz"_qs, {u"SPYS"_qs, u"SPPC"_qs}},
    };
    qint64 n = 0;
    // NULLs are never counted because NULL <> '' is not true, which leaves Xs_xsdmx's NULL ZYDH
    // out.
    for (const auto& [table, columns] : tables)
        for (const QString& c : columns)
            n += db.scalar(u"SELECT COUNT(*) FROM %1 WHERE %2 <> '' AND TRIM(%2) = ''"_qs.arg(table, c))
                     .toLongLong();
    return n;
}

// A database of the builds before schema versions, holding blank keys, opened through the program's path.
TEST(EmptyLedgerKeyMigrationTest, BlankKeyTextsBecomeEmptyAndRowsThatMeetAreMergedWithTotalsUnchanged) {
    test::TestDatabase older{test::TestDatabase::Empty{}};
    test::CreateVersion1Database(older.db());
    FillBlankKeys(older.db());
    const QStringList before = totals(older.db());
    // Makes sure the seeded data really needs normalising; otherwise the later zero would prove
    // nothing.
    ASSERT_GT(blankTexts(older.db()), 0);

    StartOptions options = DefaultStartOptions(older.dataDir());
    options.databaseUrl = older.url();
    options.locationGiven = true;
    // The upgrade has to happen during this open, since no migration is called before the checks
    // below.
    const std::unique_ptr<Database> opened = OpenExistingDatabase(options);
    Database& db = *opened;
    ASSERT_GE(ReadSchemaVersion(db), 3);

    EXPECT_EQ(blankTexts(db), 0);
    EXPECT_EQ(totals(db), before);
    // Lines: blanks emptied, Null and other text as they were.
    const RowSet lines = db.query(u"SELECT SPYS, SPGG, SPPC, HWMC, BZFS, ZYDH FROM Xs_xsdmx ORDER BY JS"_qs);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).text(u"SPYS"_qs), u""_qs);
    EXPECT_EQ(lines.at(0).text(u"SPPC"_qs), u""_qs);
    EXPECT_TRUE(lines.at(0).isNull(u"ZYDH"_qs));
    EXPECT_EQ(lines.at(1).text(u"SPYS"_qs), u"红"_qs);
    EXPECT_EQ(lines.at(1).text(u"SPGG"_qs), u""_qs);
    EXPECT_EQ(lines.at(1).text(u"HWMC"_qs), u""_qs);
    // ' 9' has content, so its leading blank is kept.
    EXPECT_EQ(lines.at(1).text(u"ZYDH"_qs), u" 9"_qs);

    // The three open rows of A1 in size M without colour are one, with the opening unit cost of the sum.
    const auto merged = db.queryOne(
        u"SELECT COUNT(*) AS N, SUM(QCSL) AS QCSL, SUM(QCDJ) AS QCDJ, SUM(LRSL) AS LRSL, SUM(LCSL) AS LCSL "
        "FROM Kc_Kczz WHERE QJ = 0 AND SPBH = 'A1' AND SPYS = ''"_qs);
    EXPECT_EQ(merged->integer(u"N"_qs), 1);
    // QCSL is 10 + 5 + 0 = 15 and QCJE is 20 + 20 + 0 = 40, so QCDJ is 40 / 15 = 2.6667. LRSL is 1
    // + 0 + 0.5 = 1.5 and LCSL is 0 + 2 + 0 = 2.
    EXPECT_DOUBLE_EQ(merged->number(u"QCSL"_qs), 15);
    EXPECT_DOUBLE_EQ(merged->number(u"QCDJ"_qs), 2.6667);
    EXPECT_DOUBLE_EQ(merged->number(u"LRSL"_qs), 1.5);
    EXPECT_DOUBLE_EQ(merged->number(u"LCSL"_qs), 2);
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM Kc_Kczz"_qs).toInt(), 4);  // B2, the filed row, 红 stay
    // A row alone keeps its unit cost.
    EXPECT_DOUBLE_EQ(db.scalar(u"SELECT QCDJ FROM Kc_Kczz WHERE SPBH = 'B2'"_qs).toDouble(), 1);
    const auto goods =
        db.queryOne(u"SELECT COUNT(*) AS N, MAX(LRDJ) AS LRDJ, MAX(JHDJ) AS JHDJ FROM Kc_Sljezz"_qs);
    EXPECT_EQ(goods->integer(u"N"_qs), 1);
    // LRJE 10 + 20 = 30 over LRSL 1 + 1 = 2 gives 15. JHDJ is 9, the larger of the two rows' 8 and
    // 9.
    EXPECT_DOUBLE_EQ(goods->number(u"LRDJ"_qs), 15);
    EXPECT_DOUBLE_EQ(goods->number(u"JHDJ"_qs), 9);
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM Kc_Fxzz"_qs).toInt(), 2);  // one per customer
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM Kc_Sgzz"_qs).toInt(), 1);

    // Nothing is left to do a second time.
    const QStringList once = totals(db);
    // Running the normalisation again on already-normalised data must leave both totals and row
    // counts unchanged.
    NormaliseEmptyLedgerKeys(db);
    EXPECT_EQ(totals(db), once);
    EXPECT_EQ(db.scalar(u"SELECT COUNT(*) FROM Kc_Kczz"_qs).toInt(), 4);
}

}  // namespace
}  // namespace jinlv
