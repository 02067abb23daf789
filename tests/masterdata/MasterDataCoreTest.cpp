/*
 * Tests master data kept in the database: the master size list and the size-group tables loaded
 * from it, the colour list's add and remove results, and the usage counts shown before a goods,
 * customer, supplier or employee record is deleted. Each test runs on StoreTest's database. The
 * size tests read back both the FzSpgg rows and the SysFzSpgg copy, then load a SizeGroupTables as
 * reports do.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "masterdata/ColourList.h"
#include "masterdata/MasterSizeList.h"
#include "masterdata/RecordUsage.h"
#include "store/SizeGroupTables.h"

namespace jinlv {
namespace {

using test::StoreTest;

// Builds kSlots empty names and fills the given one-based slots; for example, {2, M} sets index 1.
QStringList namesWith(std::initializer_list<std::pair<int, QString>> slots) {
    QStringList names(MasterSizeList::kSlots);
    for (const auto& [slot, name] : slots) names[slot - 1] = name;
    return names;
}

TEST_F(StoreTest, ApplyingTheMasterSizeListRewritesSlotsAndTheTemplateCopy) {
    const QStringList names =
        namesWith({{1, u"S"_qs}, {2, u" M "_qs}, {3, QString()}, {4, u"L "_qs}, {25, u"其它"_qs}});
    // Apply runs twice with the same names to show that it replaces rows rather than adding them:
    // 24 FzSpgg rows and one SysFzSpgg row remain.
    MasterSizeList::Apply(db(), names);
    MasterSizeList::Apply(db(), names);  // twice: still one set of rows
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM FzSpgg WHERE SPLB = '(全部)'"_qs).toInt(), 24);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM SysFzSpgg"_qs).toInt(), 1);
    const Row copy = *db().queryOne(u"SELECT SPLB, SPGG1, SPGG2, SPGG3, SPGG4, SPGG25 FROM SysFzSpgg"_qs);
    EXPECT_EQ(copy.text(u"SPLB"_qs), u"(全部)"_qs);
    EXPECT_EQ(copy.text(u"SPGG2"_qs), u"M"_qs);  // trimmed
    EXPECT_EQ(copy.text(u"SPGG3"_qs), u" "_qs);  // empty slot stored as a single blank
    EXPECT_EQ(copy.text(u"SPGG25"_qs), u"其它"_qs);
    // A named slot is stored trimmed with ZT set, and an empty slot with ZT clear.
    const Row l = *db().queryOne(u"SELECT SPGG, ZT FROM FzSpgg WHERE SPLB = '(全部)' AND ID = 4"_qs);
    EXPECT_EQ(l.text(u"SPGG"_qs), u"L"_qs);
    EXPECT_TRUE(l.flag(u"ZT"_qs));
    EXPECT_FALSE(db().queryOne(u"SELECT ZT FROM FzSpgg WHERE SPLB = '(全部)' AND ID = 3"_qs)->flag(u"ZT"_qs));

    QStringList loaded = MasterSizeList::Load(db());
    EXPECT_EQ(loaded.mid(0, 4), (QStringList{u"S"_qs, u"M"_qs, QString(), u"L"_qs}));

    // The size groups as reports see them: S, M, L in use, slot 3 empty.
    SizeGroupTables t;
    t.LoadSizeGroups(db());
    EXPECT_EQ(t.SizeCount(u"(全部)"_qs), 3);
    EXPECT_EQ(t.SizeName(3, u"(全部)"_qs), u"L"_qs);
    EXPECT_EQ(t.ReportSizeHeadings(u"(全部)"_qs), (QStringList{u"S"_qs, u"M"_qs, u"L"_qs, u"另计"_qs}));
    EXPECT_EQ(t.ReportSizeColumn(u"L"_qs, u"(全部)"_qs, u"(全部)"_qs), 3);
    EXPECT_EQ(t.ReportSizeColumn(u"XXL"_qs, u"(全部)"_qs, u"(全部)"_qs), 4);  // unknown size: 另计
}

// Clearing ZT on slot 2 takes its name out of use. SizeColumn then returns 0 for it, and the
// report puts it in the column after the counted sizes, as it does an unknown size.
TEST_F(StoreTest, ASizeNamedOnlyInAnUnusedSlotGoesToTheOtherColumn) {
    db().exec(u"UPDATE FzSpgg SET ZT = ? WHERE SPLB = '(全部)' AND ID = 2"_qs, {false});
    SizeGroupTables t;
    t.LoadSizeGroups(db());
    const QString unused = db().queryOne(u"SELECT SPGG FROM FzSpgg WHERE SPLB = '(全部)' AND ID = 2"_qs)
                               ->text(u"SPGG"_qs)
                               .trimmed();
    ASSERT_FALSE(unused.isEmpty());
    EXPECT_EQ(t.SizeColumn(unused, u"(全部)"_qs, u"(全部)"_qs), 0);
    EXPECT_EQ(t.ReportSizeColumn(unused, u"(全部)"_qs, u"(全部)"_qs), t.SizeCount(u"(全部)"_qs) + 1);
}

// Starts from an empty FzSpys. Add ignores an empty name, refuses a duplicate and accepts a name
// containing a quote.
TEST_F(StoreTest, ColoursAreUniqueAndDeletionSelectsTheNeighbour) {
    db().exec(u"DELETE FROM FzSpys"_qs);
    using R = ColourList::AddResult;
    EXPECT_EQ(ColourList::Add(db(), QString()), R::Ignored);
    EXPECT_EQ(ColourList::Add(db(), u"红"_qs), R::Added);
    EXPECT_EQ(ColourList::Add(db(), u"红"_qs), R::AlreadyExists);
    EXPECT_EQ(ColourList::Add(db(), u"蓝's"_qs), R::Added);
    EXPECT_EQ(ColourList::Add(db(), u"黑"_qs), R::Added);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM FzSpys WHERE SPYS = '红'"_qs).toInt(), 1);
    const QStringList list = ColourList::Load(db());
    ASSERT_EQ(list.size(), 3);
    // Deleting the middle entry selects the one that took its place; the last, the new last; the only,
    // nothing.
    EXPECT_EQ(ColourList::Remove(db(), list[1]), 1);
    EXPECT_EQ(ColourList::Remove(db(), ColourList::Load(db()).last()), 0);
    EXPECT_EQ(ColourList::Remove(db(), u"不存在"_qs), -1);
    EXPECT_EQ(ColourList::Remove(db(), ColourList::Load(db()).first()), -1);
    EXPECT_TRUE(ColourList::Load(db()).isEmpty());
}

// K1 appears twice in XS1 and once each in XS2 and JH1, so counting distinct documents gives 3,
// not 4, and its one Kc_Kczz row is the single ledger row. C1 counts two sales and the receipt, S1
// the purchase and the payment, E1 one sale and the purchase.
TEST_F(StoreTest, UsageCountsDistinctDocumentsAndLedgerRows) {
    db().exec(u"INSERT INTO Xs_xsd (XSDH, KHBH, GZBH) VALUES ('XS1', 'C1', 'E1'), ('XS2', 'C1', 'E2')"_qs);
    db().exec(
        u"INSERT INTO Xs_xsdmx (XSDH, SPBH, SL) VALUES ('XS1', 'K1', 1), ('XS1', 'K1', 2), ('XS2', 'K1', 1)"_qs);
    db().exec(u"INSERT INTO Cg_Jhd (JHDH, CSBH, GZBH) VALUES ('JH1', 'S1', 'E1')"_qs);
    db().exec(u"INSERT INTO Cg_Jhdmx (JHDH, SPBH, SL) VALUES ('JH1', 'K1', 5)"_qs);
    db().exec(u"INSERT INTO Kc_Kczz (HWMC, SPBH, SPGG, SPYS) VALUES ('门店', 'K1', 'M', '红')"_qs);
    db().exec(
        u"INSERT INTO FzCw_Pzk (SYH, PZLX, KHBH) VALUES ('SK1', '收款单', 'C1'), ('FK1', '付款单', 'S1')"_qs);
    struct Case {
        MasterRecordKind kind;
        QString code;
        int documents;
        int ledgers;
    } cases[] = {{MasterRecordKind::Goods, u"K1"_qs, 3, 1},
                 {MasterRecordKind::Customer, u"C1"_qs, 3, 0},
                 {MasterRecordKind::Supplier, u"S1"_qs, 2, 0},
                 {MasterRecordKind::Employee, u"E1"_qs, 2, 0},
                 {MasterRecordKind::Goods, u"K1' OR '1'='1"_qs, 0, 0}};
    // The last case, a code with quotes and OR, must count nothing, showing that the code is
    // compared as a value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const RecordUsage u = UsageOf(db(), c.kind, c.code);
        EXPECT_EQ(u.documents, c.documents);
        EXPECT_EQ(u.ledgerRows, c.ledgers);
    }
    // An unused code gets the plain question; a code in use gets a question that names its
    // document count.
    EXPECT_EQ(UsageOf(db(), MasterRecordKind::Goods, u"K9"_qs).deleteQuestion(), u"是否删除"_qs);
    EXPECT_TRUE(UsageOf(db(), MasterRecordKind::Goods, u"K1"_qs).deleteQuestion().contains(u"3 张单据"_qs));
}

}  // namespace
}  // namespace jinlv
