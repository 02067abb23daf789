/*
 * Exercises ReportTable as a grid of texts. Row 0 holds the captions; setText and text address a
 * cell by row and column, and cells outside the grid read as empty. appendRow adds a row with an
 * optional background, and resize grows or shrinks the grid while keeping what still fits. A
 * column whose width is 50 or less counts as hidden.
 */
#include <gtest/gtest.h>

#include "output/ReportTable.h"

namespace jinlv {
namespace {

TEST(ReportTable, CellsKeepTheirTextsWhenNeighboursChange) {
    ReportTable t(3, 3);
    t.setCaptions({u"编号"_qs, u"名称"_qs, u"数量"_qs});
    t.setText(1, 1, u"衬衫"_qs);
    t.setText(1, 0, u"A001"_qs);
    t.setText(1, 2, u"12"_qs);
    // Rewriting a middle cell with a longer text must leave its neighbours untouched.
    t.setText(1, 1, u"长袖衬衫"_qs);  // longer text in the middle of a row
    t.setText(1, 0, QString());       // emptied first cell
    EXPECT_EQ(t.rowTexts(0), (QStringList{u"编号"_qs, u"名称"_qs, u"数量"_qs}));
    EXPECT_EQ(t.rowTexts(1), (QStringList{QString(), u"长袖衬衫"_qs, u"12"_qs}));
    EXPECT_EQ(t.rowTexts(2), (QStringList{QString(), QString(), QString()}));
    // Row 7 and column 9 lie outside the 3 by 3 table, so text gives an empty string.
    EXPECT_EQ(t.text(7, 0), QString());  // outside the table
    EXPECT_EQ(t.text(1, 9), QString());
}

TEST(ReportTable, AppendedRowsAndResizingKeepTextsAndColours) {
    ReportTable t(1, 2);
    // Texts beyond the column count are dropped, and missing ones stay empty.
    t.appendRow({u"a"_qs, u"b"_qs, u"dropped"_qs});
    t.appendRow({u"小计"_qs}, ReportTable::kSubtotalBackground);
    EXPECT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.rowTexts(1), (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_EQ(t.rowBackground(2), QColor(192, 255, 255));
    // A row appended without a background has an invalid colour.
    EXPECT_FALSE(t.rowBackground(1).isValid());

    t.resize(3, 3);  // a column added on the right
    EXPECT_EQ(t.rowTexts(1), (QStringList{u"a"_qs, u"b"_qs, QString()}));
    EXPECT_EQ(t.rowBackground(2), QColor(192, 255, 255));
    t.setText(1, 2, u"c"_qs);
    // Shrinking keeps the leading rows and columns, so the "c" set in column 2 is lost.
    t.resize(2, 1);  // rows and columns dropped
    EXPECT_EQ(t.rowTexts(1), QStringList{u"a"_qs});
    EXPECT_EQ(t.rowCount(), 2);
}

TEST(ReportTable, ColumnsOfFiftyTwipsOrLessAreHidden) {
    ReportTable t(1, 4);
    t.setColumnWidth(0, 51);
    t.setColumnWidth(1, 50);
    t.setColumnWidth(2, 0);
    EXPECT_FALSE(t.isColumnHidden(0));
    EXPECT_TRUE(t.isColumnHidden(1));
    EXPECT_TRUE(t.isColumnHidden(2));
    // Column 3 never had its width set and stays visible.
    EXPECT_FALSE(t.isColumnHidden(3));  // the default width
    EXPECT_EQ(t.visibleColumns(), (QVector<int>{0, 3}));
}

}  // namespace
}  // namespace jinlv
