/*
 * Checks ComputePageLayout and LayOutPage on A4 portrait pages measured in twips. It covers how
 * many grid rows and which columns fit on a page, the order in which pages are numbered, and the
 * exact positions of the title, cells, footer and rules that one page draws.
 */
#include <gtest/gtest.h>

#include "output/PageLayout.h"
#include "output/ReportTable.h"

namespace jinlv {
namespace {

// A4 portrait in twips.
constexpr int W = 11906;
constexpr int H = 16838;

// Builds a grid with a header row (row 0) and dataRows rows below it; each data cell holds r × 100
// + c, so a misplaced cell is easy to spot.
ReportTable tableOf(int dataRows, QVector<int> widths) {
    ReportTable t(dataRows + 1, widths.size());
    for (int c = 0; c < widths.size(); ++c) {
        t.setColumnWidth(c, widths[c]);
        t.setText(0, c, u"列"_qs + QString::number(c));
    }
    for (int r = 1; r <= dataRows; ++r)
        for (int c = 0; c < widths.size(); ++c) t.setText(r, c, QString::number(r * 100 + c));
    return t;
}

TEST(PageLayout, MarginsRowsPerPageAndPageRows) {
    struct Case {
        int bottom;
        int dataRows;
        int expectedBottom;
        int rowsPerPage;
        int pageRows;
    };
    // (H − Bm − T − 1020) ÷ 290: with Bm = 1134 → 48 rows (47 data rows) a page; with Bm = 1701 → 46.
    const Case cases[] = {
        {20, 0, 1134, 48, 1},    // only the header: one page
        {20, 47, 1134, 48, 1},   // exactly one page full
        {20, 48, 1134, 48, 2},   // one row more starts a second page row
        {20, 100, 1134, 48, 3},  // ⌈100 ÷ 47⌉
        {5, 100, 1134, 48, 3},   // a bottom margin below 20 mm is printed as 20 mm
        {30, 100, 1701, 46, 3},  // ⌈100 ÷ 45⌉
    };
    for (const Case& c : cases) {
        PageSettings s;
        s.marginBottom = c.bottom;
        const PageLayout p = ComputePageLayout(tableOf(c.dataRows, {1000}), s, W, H);
        SCOPED_TRACE(testing::Message() << "bottom " << c.bottom << ", rows " << c.dataRows);
        EXPECT_EQ(p.top, 567);
        EXPECT_EQ(p.left, 567);
        EXPECT_EQ(p.bottom, c.expectedBottom);
        EXPECT_EQ(p.rowsPerPage, c.rowsPerPage);
        EXPECT_EQ(p.pageRows, c.pageRows);
        EXPECT_EQ(p.pageCount(), c.pageRows);
    }
}

TEST(PageLayout, WideGridsGoAcrossFirstThenDown) {
    // Five visible columns of 3000 twips and a hidden one: three fit between L + 20 and W − R, then a new
    // page column starts.
    ReportTable t = tableOf(100, {3000, 3000, 40, 3000, 3000, 3000});
    // Three 3000-twip columns with their 20-twip gaps need 9060 of the 10752 twips between 587 and
    // 11339; a fourth would pass the right edge.
    const PageLayout p = ComputePageLayout(t, PageSettings{}, W, H);
    ASSERT_EQ(p.pageColumnCount(), 2);
    EXPECT_EQ(p.pageColumns[0], (QVector<int>{0, 1, 3}));
    EXPECT_EQ(p.pageColumns[1], (QVector<int>{4, 5}));
    // Two page columns times ⌈100 ÷ 47⌉ = 3 page rows gives six pages.
    EXPECT_EQ(p.pageCount(), 6);
    // Page 2 shows the second page column of the first rows, not the next rows.
    EXPECT_EQ(p.pageColumnOf(2), 1);
    EXPECT_EQ(p.firstRowOf(2), 1);
    EXPECT_EQ(p.lastRowOf(2), 47);
    // Page n takes page column (n − 1) mod 2 and row band (n − 1) ÷ 2: page 3 starts band 2 at row
    // 48, and page 6 is band 3, rows 95 (2 × 47 + 1) to 100.
    EXPECT_EQ(p.pageColumnOf(3), 0);
    EXPECT_EQ(p.firstRowOf(3), 48);
    EXPECT_EQ(p.lastRowOf(6), 100);
    EXPECT_EQ(p.firstRowOf(6), 95);
}

TEST(PageLayout, AColumnWiderThanThePageStandsAlone) {
    // Column 0 alone is wider than the usable width; it still gets a page column of its own, and
    // the narrow columns after it share the next one.
    const PageLayout p = ComputePageLayout(tableOf(3, {20000, 1000, 1000}), PageSettings{}, W, H);
    ASSERT_EQ(p.pageColumnCount(), 2);
    EXPECT_EQ(p.pageColumns[0], QVector<int>{0});
    EXPECT_EQ(p.pageColumns[1], (QVector<int>{1, 2}));
}

TEST(PageLayout, PageOfARuledTable) {
    ReportTable t = tableOf(2, {3000, 3000});
    PageSettings s;
    s.title = u"销售日报"_qs;
    s.subtitle = u"查询条件:"_qs;
    const PageLayout p = ComputePageLayout(t, s, W, H);
    const PageDrawing d = LayOutPage(t, s, p, 1, u"锦履服装 "_qs, QDate(2026, 12, 5));

    // Finds the one text of a role at a grid position, where title, subtitle and footer use −1,
    // −1; a miss records a failure and returns a default PageText so the later checks still run.
    auto find = [&](PageText::Role role, int row, int column) {
        for (const PageText& x : d.texts)
            if (x.role == role && x.row == row && x.column == column) return x;
        ADD_FAILURE() << "no text at " << row << "," << column;
        return PageText{};
    };
    const PageText title = find(PageText::Role::Title, -1, -1);
    EXPECT_TRUE(title.centred);
    EXPECT_EQ(title.x, W / 2);
    EXPECT_EQ(title.y, 567);
    EXPECT_EQ(title.text, s.title);
    const PageText subtitle = find(PageText::Role::Subtitle, -1, -1);
    EXPECT_EQ(QPoint(subtitle.x, subtitle.y), QPoint(617, 567 + 1040 - 270));
    // Header text stands 40 twips right of its vertical rule (577 → 617) and 35 below its top rule
    // (1577 → 1612); cell text stands 30 right (607) and 40 below its rule (1867 → 1907).
    EXPECT_EQ(QPoint(find(PageText::Role::Header, 0, 0).x, find(PageText::Role::Header, 0, 0).y),
              QPoint(617, 1612));
    EXPECT_EQ(find(PageText::Role::Header, 0, 1).x, 617 + 3020);
    EXPECT_EQ(QPoint(find(PageText::Role::Cell, 1, 0).x, find(PageText::Role::Cell, 1, 0).y),
              QPoint(607, 1907));
    EXPECT_EQ(QPoint(find(PageText::Role::Cell, 2, 1).x, find(PageText::Role::Cell, 2, 1).y),
              QPoint(3627, 2197));
    const PageText footer = find(PageText::Role::Footer, -1, -1);
    // The footer starts at the left margin on the bottom-margin line, H − 1134 = 15704.
    EXPECT_EQ(QPoint(footer.x, footer.y), QPoint(567, H - 1134));
    EXPECT_EQ(footer.text, u"制表单位：锦履服装   打印日期：2026/12/05  共计：1 页   当前页数：1"_qs);

    // Three vertical rules and (2 rows + header + 1) horizontal ones, from y0 = T + 1010 down three pitches.
    const QVector<QLine> expected = {
        QLine(577, 1577, 577, 2447),  QLine(3597, 1577, 3597, 2447), QLine(6617, 1577, 6617, 2447),
        QLine(577, 1577, 6617, 1577), QLine(577, 1867, 6617, 1867),  QLine(577, 2157, 6617, 2157),
        QLine(577, 2447, 6617, 2447),
    };
    // Vertical rules stand at L + 10 and then every column width + 20 (577, 3597, 6617);
    // horizontal rules step 290 twips, the 270-twip row height plus 20.
    EXPECT_EQ(d.lines, expected);
}

TEST(PageLayout, CellsCarryTheirColumnsAlignmentAndTheRoomInsideTheRules) {
    ReportTable t = tableOf(1, {3000, 2000});
    t.setColumnAlignment(1, Qt::AlignRight);
    PageSettings s;
    const PageLayout p = ComputePageLayout(t, s, W, H);
    const PageDrawing d = LayOutPage(t, s, p, 1, {}, QDate(2026, 12, 5));
    int cells = 0;
    for (const PageText& x : d.texts) {
        if (x.role != PageText::Role::Cell) continue;
        ++cells;
        EXPECT_EQ(x.alignment, x.column == 1 ? Qt::Alignment(Qt::AlignRight) : Qt::Alignment(Qt::AlignLeft));
        // 30 twips inside each rule, as on the left: the rules stand 20 twips of gap beyond the width.
        EXPECT_EQ(x.width, t.columnWidth(x.column) + 20 - 60);
    }
    EXPECT_EQ(cells, 2);
}

TEST(PageLayout, PlainListHasThreeRulesAndNoVerticals) {
    ReportTable t = tableOf(2, {3000});
    PageSettings s;
    s.tableStyle = false;
    const PageLayout p = ComputePageLayout(t, s, W, H);
    const PageDrawing d = LayOutPage(t, s, p, 1, {}, QDate(2026, 12, 5));
    // The plain list's rules run from the left margin to W minus both margins: one above and one
    // below the header row, and one 10 twips above the bottom-margin line, with no verticals at
    // all.
    const int right = W - 567 - 567;
    EXPECT_EQ(d.lines, (QVector<QLine>{QLine(567, 1557, right, 1557), QLine(567, 1847, right, 1847),
                                       QLine(567, H - 1134 - 10, right, H - 1134 - 10)}));
}

TEST(PageLayout, HeaderOnlyGridPrintsOnePageWithTheBarsFont) {
    ReportTable t = tableOf(0, {1000, 1000});
    QFont big(u"楷体_GB2312"_qs);
    big.setPointSize(12);
    t.setFont(big);
    t.setRowHeight(400);
    // A grid with no data rows is expected to print on 270-twip rows in 9-point 宋体, not the 400
    // twips and 12-point face set on it, and still to make one page.
    const PageLayout p = ComputePageLayout(t, PageSettings{}, W, H);
    EXPECT_EQ(p.pageCount(), 1);
    EXPECT_EQ(p.rowHeight, 270);
    EXPECT_EQ(p.font.family(), u"宋体"_qs);
    EXPECT_EQ(p.font.pointSizeF(), 9.0);
    const PageDrawing d = LayOutPage(t, PageSettings{}, p, 1, u"锦履"_qs, QDate(2026, 12, 5));
    int headers = 0, cells = 0;
    for (const PageText& x : d.texts) {
        headers += x.role == PageText::Role::Header;
        cells += x.role == PageText::Role::Cell;
    }
    EXPECT_EQ(headers, 2);
    EXPECT_EQ(cells, 0);
    EXPECT_TRUE(d.texts.last().text.endsWith(u"共计：1 页   当前页数：1"_qs));
}

TEST(PageLayout, RowPitchFollowsTheRowHeightNotTheFont) {
    ReportTable t = tableOf(100, {1000});
    QFont bold(u"宋体"_qs);
    bold.setPointSize(12);
    bold.setBold(true);
    t.setFont(bold);
    const PageLayout before = ComputePageLayout(t, PageSettings{}, W, H);
    EXPECT_EQ(before.rowHeight, 270);
    EXPECT_EQ(before.rowsPerPage, 48);
    EXPECT_TRUE(before.font.bold());
    t.setRowHeight(400);
    const PageLayout taller = ComputePageLayout(t, PageSettings{}, W, H);
    // The pitch is the row height plus 20: 270 gives 290 and 48 rows, while 400 gives 420, so
    // (16838 − 1134 − 567 − 1020) ÷ 420 = 33 rows; the larger bold font alone changed nothing.
    EXPECT_EQ(taller.rowsPerPage, (H - 1134 - 567 - 1020) / 420);
}

TEST(PageLayout, MillimetresAreRoundedToWholeTwips) {
    // The expected values match 56.7 twips per millimetre rounded half up: 10 → 567, 3 → 170.1 →
    // 170.
    EXPECT_EQ(MillimetresToTwips(10), 567);
    EXPECT_EQ(MillimetresToTwips(20), 1134);
    EXPECT_EQ(MillimetresToTwips(3), 170);  // 170.1
    EXPECT_EQ(MillimetresToTwips(5), 284);  // 283.5 rounds up
}

}  // namespace
}  // namespace jinlv
