#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "settings/DocumentParameters.h"
#include "settings/GridColumnSettings.h"

namespace jinlv {
namespace {

using test::StoreTest;

TEST_F(StoreTest, DocumentParametersRoundTripThroughTheirTwoRows) {
    DocumentParameters p = LoadDocumentParameters(db(), u"JH"_qs);
    EXPECT_TRUE(p.hasPriceRow);
    EXPECT_TRUE(p.hasDiscountRow);
    EXPECT_EQ(p.priceLevel, 2);
    EXPECT_EQ(p.taxRate, 17);
    EXPECT_FALSE(p.taxIncluded);
    EXPECT_EQ(p.discount, 100);
    EXPECT_EQ(p.warehouse, u"门店"_qs);

    p.priceLevel = 0;  // "(无缺省)"
    p.taxRate = 13;
    p.taxIncluded = true;
    p.discount = 95.5;
    p.warehouse.clear();
    SaveDocumentParameters(db(), u"JH"_qs, p);
    const DocumentParameters back = LoadDocumentParameters(db(), u"JH"_qs);
    EXPECT_EQ(back.priceLevel, 0);
    EXPECT_EQ(back.taxRate, 13);
    EXPECT_TRUE(back.taxIncluded);
    EXPECT_EQ(back.discount, 95.5);
    EXPECT_EQ(back.warehouse, QString());
    EXPECT_EQ(db().scalar(u"SELECT CsStr FROM SysFzCs WHERE QZ = 'JH' AND CSMC = '折扣'"_qs).toString(),
              u" "_qs);
    // Other kinds keep theirs.
    EXPECT_EQ(LoadDocumentParameters(db(), u"JT"_qs).taxRate, 17);
}

TEST_F(StoreTest, MissingDocumentParameterRowsAreNotCreated) {
    db().exec(u"DELETE FROM SysFzCs WHERE QZ = 'XS' AND CSMC = '折扣'"_qs);
    DocumentParameters p = LoadDocumentParameters(db(), u"XS"_qs);
    EXPECT_FALSE(p.hasDiscountRow);
    EXPECT_EQ(p.discount, 100);  // as the dialog presets it
    p.discount = 50;
    p.priceLevel = 5;
    SaveDocumentParameters(db(), u"XS"_qs, p);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SysFzCs WHERE QZ = 'XS'"_qs).toInt(), 1);
    EXPECT_EQ(LoadDocumentParameters(db(), u"XS"_qs).priceLevel, 5);
}

TEST(DocumentParameters, PriceLevelChoicesAndBoxNumbers) {
    EXPECT_EQ(PriceLevelChoices(),
              (QStringList{u"(无缺省)"_qs, u"价格1"_qs, u"价格2"_qs, u"价格3"_qs, u"价格4"_qs, u"价格5"_qs}));
    EXPECT_EQ(PriceLevelOfChoice(u"价格3"_qs), 3);
    EXPECT_EQ(PriceLevelOfChoice(u"(无缺省)"_qs), 0);
    EXPECT_EQ(PriceLevelOfChoice(u"价格9"_qs), 0);
    EXPECT_EQ(ChoiceOfPriceLevel(5), u"价格5"_qs);
    EXPECT_EQ(ChoiceOfPriceLevel(6), u"(无缺省)"_qs);
    EXPECT_EQ(NumberInBox(u" 17.5 "_qs), 17.5);
    EXPECT_EQ(NumberInBox(u"十七"_qs), 0);
    EXPECT_EQ(NumberInBox(QString()), 0);
}

TEST_F(StoreTest, ColumnSettingsListSettableColumnsAndKeepEnterOnlyOnShownOnes) {
    QVector<GridColumnRow> columns = LoadGridColumns(db(), u"XS"_qs);
    ASSERT_GE(columns.size(), 5);
    EXPECT_EQ(columns[0].LMMC, u"货品编号"_qs);
    for (const GridColumnRow& c : columns)
        EXPECT_TRUE(c.State) << c.LM;  // the size slots (State False) are left out
    EXPECT_EQ(columns[4].LM, 30);

    const GridColumnRow firstBefore = columns[0];
    ToggleColumnShown(columns, 0);
    ToggleColumnEnter(columns, 0);
    EXPECT_EQ(columns[0].SHOW, firstBefore.SHOW);  // the first column cannot be changed
    EXPECT_EQ(columns[0].ENTR, firstBefore.ENTR);

    // 颜色 (shown, Enter stop): hiding also removes the stop.
    ASSERT_EQ(columns[3].LMMC, u"颜色"_qs);
    ToggleColumnShown(columns, 3);
    EXPECT_FALSE(columns[3].SHOW);
    EXPECT_FALSE(columns[3].ENTR);
    // An Enter stop shows the column again; clearing the stop leaves it shown.
    ToggleColumnEnter(columns, 3);
    EXPECT_TRUE(columns[3].SHOW);
    EXPECT_TRUE(columns[3].ENTR);
    ToggleColumnEnter(columns, 3);
    EXPECT_TRUE(columns[3].SHOW);
    EXPECT_FALSE(columns[3].ENTR);
    ToggleColumnShown(columns, 1);  // 货品名称 hidden
    SaveGridColumns(db(), u"XS"_qs, columns);

    const QVector<GridColumnRow> back = LoadGridColumns(db(), u"XS"_qs);
    EXPECT_FALSE(back[1].SHOW);
    EXPECT_TRUE(back[3].SHOW);
    EXPECT_FALSE(back[3].ENTR);
    EXPECT_EQ(back[1].Width, columns[1].Width);
    // Other kinds keep theirs.
    EXPECT_TRUE(LoadGridColumns(db(), u"XT"_qs)[1].SHOW);
}

}  // namespace
}  // namespace jinlv
