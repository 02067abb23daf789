#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "store/SizeGroupTables.h"

namespace jinlv {
namespace {

const QString kAll = u"(全部)"_qs;
const QString kKids = u"童装"_qs;
const QString kShoes = u"鞋"_qs;

class SizeGroupTablesTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (!db().tableExists(u"FZSPLB"_qs))
            db().execScript(u"CREATE TABLE FZSPLB (SPLB TEXT, QS INTEGER)"_qs);
        if (!db().tableExists(u"FzSpgg"_qs))
            db().execScript(u"CREATE TABLE FzSpgg (SPLB TEXT, ID INTEGER, SPGG TEXT, ZT BOOLEAN)"_qs);
        db().transaction([&] {
            db().exec(u"DELETE FROM FzSpgg"_qs);
            db().exec(u"DELETE FROM FZSPLB"_qs);
            for (const QString& name : {kAll, kKids, kShoes, u"空"_qs})
                db().exec(u"INSERT INTO FZSPLB (SPLB) VALUES (?)"_qs, {name});

            // The master layout: slot 4 is an empty, unused slot; XXL is named but not in use.
            addSize(kAll, 1, u"S"_qs, true);
            addSize(kAll, 2, u"M"_qs, true);
            addSize(kAll, 3, u"L"_qs, true);
            addSize(kAll, 4, u" "_qs, false);
            addSize(kAll, 5, u"XL"_qs, true);
            addSize(kAll, 6, u"XXL"_qs, false);

            // Gaps in ID: slots follow the order of ID, so ID 7 is slot 4 and ID 9 slot 5.
            addSize(kKids, 1, u"110"_qs, true);
            addSize(kKids, 2, u"120"_qs, true);
            addSize(kKids, 5, u"130"_qs, false);
            addSize(kKids, 7, u"140"_qs, true);
            addSize(kKids, 9, u"M "_qs, true);

            // More rows than slots: only the first 25 count.
            for (int id = 1; id <= 27; ++id) addSize(kShoes, id, u"s%1"_qs.arg(id), true);

            // Sizes of a category that does not exist are not read.
            addSize(u"孤"_qs, 1, u"S"_qs, true);
        });
    }

    void addSize(const QString& category, int id, const QString& name, bool inUse) {
        db().exec(u"INSERT INTO FzSpgg (SPLB, ID, SPGG, ZT) VALUES (?, ?, ?, ?)"_qs,
                  {category, id, name, inUse});
    }

    SizeGroupTables loaded() {
        SizeGroupTables tables;
        tables.LoadSizeGroups(db());
        return tables;
    }
};

TEST_F(SizeGroupTablesTest, CategoriesInNameOrderWithSlotsByIdOrder) {
    const SizeGroupTables t = loaded();
    QStringList names;
    for (const SizeCategory& c : t.categories()) names << c.name;
    EXPECT_EQ(names, (QStringList{kAll, kKids, kShoes}));

    const SizeCategory* kids = t.category(kKids);
    ASSERT_NE(kids, nullptr);
    EXPECT_EQ(kids->slotsLoaded, 5);
    ASSERT_EQ(kids->inUse.size(), 4);
    EXPECT_EQ(kids->inUse[2].name, u"140"_qs);
    EXPECT_EQ(kids->inUse[2].slot, 4);
    EXPECT_EQ(kids->inUse[3].name, u"M"_qs);
    EXPECT_EQ(kids->inUse[3].slot, 5);
}

TEST_F(SizeGroupTablesTest, SizeSlotOf) {
    const SizeGroupTables t = loaded();
    struct Case {
        QString size;
        QString category;
        int slot;
    };
    const Case cases[] = {
        {u"S"_qs, kAll, 1},          {u"XL"_qs, kAll, 5},
        {u"XXL"_qs, kAll, 6},  // named but not in use
        {u"4XL"_qs, kAll, 25},       {u" "_qs, kAll, 25},
        {QString(), kAll, 25},  // blank slot never matches
        {u"110"_qs, kKids, 1},       {u"130"_qs, kKids, 3},
        {u"140"_qs, kKids, 4},  // not 7: the ID gap
        {u"M"_qs, kKids, 5},         {u" M "_qs, kKids, 5},
        {u"150"_qs, kKids, 25},      {u"s24"_qs, kShoes, 24},
        {u"s25"_qs, kShoes, 25},     {u"s26"_qs, kShoes, 25},
        {u"S"_qs, u"无此类"_qs, 25}, {u"S"_qs, u"空"_qs, 25},
        {u"S"_qs, u"孤"_qs, 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.SizeSlotOf(c.size, c.category), c.slot)
            << c.size.toStdString() << " in " << c.category.toStdString();
}

TEST_F(SizeGroupTablesTest, SlotNamesCountsAndNames) {
    const SizeGroupTables t = loaded();
    struct SlotCase {
        int slot;
        QString category;
        QString name;
    };
    const SlotCase slots[] = {
        {1, kAll, u"S"_qs},     {4, kAll, u"另计"_qs},         {6, kAll, u"另计"_qs},
        {7, kAll, u"另计"_qs},  {3, kKids, u"另计"_qs},        {4, kKids, u"140"_qs},
        {5, kKids, u"M"_qs},    {25, kShoes, u"s25"_qs},       {0, kAll, u"另计"_qs},
        {26, kAll, u"另计"_qs}, {1, u"无此类"_qs, u"另计"_qs},
    };
    for (const SlotCase& c : slots)
        EXPECT_EQ(t.SizeSlotName(c.slot, c.category), c.name) << c.slot << " in " << c.category.toStdString();

    EXPECT_EQ(t.SizeCount(kAll), 4);
    EXPECT_EQ(t.SizeCount(kKids), 4);
    EXPECT_EQ(t.SizeCount(kShoes), 25);
    EXPECT_EQ(t.SizeCount(u"空"_qs), 0);
    EXPECT_EQ(t.SizeCount(u"无此类"_qs), 0);

    EXPECT_EQ(t.SizeName(4, kAll), u"XL"_qs);
    EXPECT_EQ(t.SizeName(3, kKids), u"140"_qs);
    EXPECT_EQ(t.SizeName(5, kKids), QString());
    EXPECT_EQ(t.SizeName(0, kKids), QString());
    EXPECT_EQ(t.SizeName(1, u"无此类"_qs), QString());
}

TEST_F(SizeGroupTablesTest, ColumnsInOwnAndMasterLayout) {
    const SizeGroupTables t = loaded();
    struct Case {
        QString size;
        QString category;
        QString report;
        int column;
    };
    const Case cases[] = {
        {u"140"_qs, kKids, kKids, 3},  // own layout: third size in use
        {u"M"_qs, kKids, kKids, 4},
        {u"140"_qs, kKids, kAll, 0},  // its slot 4 is not used in the master
                                      // layout
        {u"M"_qs, kKids, kAll, 4},    // slot 5 is the master's fourth size in use (XL)
        {u"110"_qs, kKids, kAll, 1},
        {u"130"_qs, kKids, kKids, 0},  // named but not in use
        {u"130"_qs, kKids, kAll, 0},
        {u"XL"_qs, kAll, kAll, 4},
        {u"s3"_qs, kShoes, kAll, 3},
        {u"s6"_qs, kShoes, kAll, 0},
        {u"S"_qs, u"无此类"_qs, kAll, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.SizeColumn(c.size, c.category, c.report), c.column)
            << c.size.toStdString() << " in " << c.category.toStdString() << " for "
            << c.report.toStdString();

    const int allColumns[] = {0, 1, 2, 3, 0, 4, 0, 0};  // slots 0..7
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(t.AllSizesColumn(slot), allColumns[slot]) << slot;
    EXPECT_EQ(t.AllSizesColumn(25), 0);
}

TEST_F(SizeGroupTablesTest, ReloadReplacesAndNoRowsKeepsTheTables) {
    SizeGroupTables t = loaded();
    db().exec(u"UPDATE FzSpgg SET ZT = ? WHERE SPLB = ? AND ID = ?"_qs, {false, kAll, 1});
    t.LoadSizeGroups(db());
    EXPECT_EQ(t.SizeCount(kAll), 3);
    EXPECT_EQ(t.SizeSlotName(1, kAll), u"另计"_qs);
    EXPECT_EQ(t.AllSizesColumn(2), 1);
    EXPECT_EQ(t.categories().size(), 3);

    db().exec(u"DELETE FROM FzSpgg"_qs);
    t.LoadSizeGroups(db());
    EXPECT_EQ(t.SizeCount(kAll), 3);
    EXPECT_EQ(t.SizeSlotOf(u"140"_qs, kKids), 4);
}

TEST(SizeGroupTablesEmpty, UnloadedTablesKnowNoCategory) {
    const SizeGroupTables t;
    EXPECT_EQ(t.SizeSlotOf(u"S"_qs, u"(全部)"_qs), 25);
    EXPECT_EQ(t.SizeSlotName(1, u"(全部)"_qs), u"另计"_qs);
    EXPECT_EQ(t.SizeCount(u"(全部)"_qs), 0);
    EXPECT_EQ(t.SizeColumn(u"S"_qs, u"(全部)"_qs, u"(全部)"_qs), 0);
    EXPECT_EQ(t.AllSizesColumn(1), 0);
}

}  // namespace
}  // namespace jinlv
