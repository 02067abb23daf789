/*
 * Turns a report table and page settings into paper geometry in twips. ComputePageLayout fixes
 * margins, font, row height, rows per page and how the visible columns split into page columns;
 * LayOutPage then uses that layout to place one page's title, subtitle, headers, cells, rules and
 * footer as a PageDrawing for the painter. Page numbers run across the page columns first and then
 * down the page rows. MarginFromText and MillimetresToTwips turn typed millimetre margins into
 * twips.
 */
#include "output/PageLayout.h"

#include <cmath>

#include "output/ReportTable.h"
#include "store/CommonRoutines.h"

namespace jinlv {

namespace {
constexpr int kHeaderTop = 1045;    // header row below the top margin
constexpr int kRulesTop = 1010;     // first horizontal rule of the table
constexpr int kFirstRowTop = 1070;  // first data row, below one row height
constexpr int kSubtitleTop = 1040;  // subtitle, above one row height
constexpr int kHeaderIndent = 50;
constexpr int kCellIndent = 40;
constexpr int kRuleIndent = 10;
constexpr int kColumnGap = 20;
constexpr int kTableSpace = 1020;  // what the title, subtitle and footer take from a page
}  // namespace

int MarginFromText(const QString& text) {
    const QString t = text.trimmed();
    qsizetype digits = 0;
    while (digits < t.size() && t[digits].isDigit() && digits < 6) ++digits;
    return digits == 0 ? 0 : t.left(digits).toInt();
}

int MillimetresToTwips(int millimetres) {
    // For example, 10 mm gives 567 twips and 20 mm gives 1134.
    return static_cast<int>(std::lround(millimetres * 56.7));
}

PageLayout ComputePageLayout(const ReportTable& table, const PageSettings& s, int pageWidth, int pageHeight) {
    PageLayout p;
    p.top = MillimetresToTwips(s.marginTop);
    p.bottom = MillimetresToTwips(std::max(s.marginBottom, PageSettings::kMinimumBottomMargin));
    p.left = MillimetresToTwips(s.marginLeft);
    p.right = MillimetresToTwips(s.marginRight);
    p.pageWidth = pageWidth;
    p.pageHeight = pageHeight;

    // A table holding only its header row, or nothing, falls back to the default font and row
    // height.
    const bool hasData = table.rowCount() >= 2;
    p.font = hasData ? table.font() : ReportTable::DefaultFont();
    p.rowHeight = hasData ? table.rowHeight() : ReportTable::kDefaultRowHeight;
    p.dataRows = std::max(table.rowCount() - 1, 0);

    // A page too small for a data row still shows one, so that every row is printed somewhere.
    p.rowsPerPage = std::max((pageHeight - p.bottom - p.top - kTableSpace) / p.pitch(), 2);
    const int perPage = p.rowsPerPage - 1;
    // Rounds up, and no data rows still make one page row: 100 rows at 46 per page give (100 + 45)
    // / 46 = 3.
    p.pageRows = p.dataRows <= perPage ? 1 : (p.dataRows + perPage - 1) / perPage;

    // Columns go across until the right margin; a column wider than the page stands alone.
    const int start = p.left + kColumnGap;
    int x = start;
    // The list starts with one page column, so with no visible columns there is still one and
    // pageCount equals pageRows.
    p.pageColumns.append(QVector<int>());
    for (int c : table.visibleColumns()) {
        const int width = table.columnWidth(c);
        // A new page column opens only when the current one already holds a column, which is how
        // an over-wide column gets a page column to itself.
        if (x + width + kColumnGap > pageWidth - p.right && !p.pageColumns.last().isEmpty()) {
            p.pageColumns.append(QVector<int>());
            x = start;
        }
        p.pageColumns.last().append(c);
        x += width + kColumnGap;
    }
    return p;
}

QString PageFooterText(const QString& companyName, const QDate& printDate, int pageCount, int page) {
    return u"制表单位："_qs + companyName.trimmed() + u"   打印日期："_qs + DateToYmd(printDate) +
           u"  共计："_qs + QString::number(pageCount) + u" 页   当前页数："_qs + QString::number(page);
}

PageDrawing LayOutPage(const ReportTable& table, const PageSettings& s, const PageLayout& p, int page,
                       const QString& companyName, const QDate& printDate) {
    using Role = PageText::Role;
    PageDrawing d;
    const int T = p.top, L = p.left, e = p.rowHeight;
    // The layout must come from ComputePageLayout and page must lie in 1..pageCount(), or the
    // index goes out of range.
    const QVector<int>& columns = p.pageColumns[p.pageColumnOf(page)];
    const int first = p.firstRowOf(page);
    const int last = p.lastRowOf(page);
    // Zero when firstRowOf exceeds lastRowOf, a page with no data rows.
    const int rowsOnPage = std::max(last - first + 1, 0);

    // Title, subtitle and footer, plus one header and rowsOnPage cells per column.
    d.texts.reserve(3 + columns.size() * (rowsOnPage + 1));
    d.texts.append({Role::Title, p.pageWidth / 2, T, true, s.title});
    d.texts.append({Role::Subtitle, L + kHeaderIndent, T + kSubtitleTop - e, false, s.subtitle});

    int x = L + kHeaderIndent;
    for (int c : columns) {
        // Headers name table row 0, the header row, and advance by the same width plus gap as the
        // cells below them.
        d.texts.append({Role::Header, x, T + kHeaderTop, false, {}, 0, c});
        x += table.columnWidth(c) + kColumnGap;
    }
    for (int i = 1; i <= rowsOnPage; ++i) {
        // With T = 567 and e = 280 the first row's y is 567 + 280 + 1070 = 1917, then every pitch
        // further down.
        const int y = T + e + kFirstRowTop + (i - 1) * p.pitch();
        x = L + kCellIndent;
        for (int c : columns) {
            // As much room on the right of the text as on its left, inside the rules.
            const int room = table.columnWidth(c) + kColumnGap - 2 * (kCellIndent - kRuleIndent);
            // first + i − 1 is the table row, since table row 0 is the header.
            d.texts.append({Role::Cell, x, y, false, {}, first + i - 1, c, room, table.columnAlignment(c)});
            x += table.columnWidth(c) + kColumnGap;
        }
    }

    if (s.tableStyle) {
        const int y0 = T + kRulesTop;
        // The rules enclose the header and every row on the page, one pitch each.
        const int y1 = y0 + (rowsOnPage + 1) * p.pitch();
        x = L + kRuleIndent;
        d.lines.append(QLine(x, y0, x, y1));
        // A vertical rule after each column; x ends at the last column's right edge, where the
        // horizontal rules stop.
        for (int c : columns) {
            x += table.columnWidth(c) + kColumnGap;
            d.lines.append(QLine(x, y0, x, y1));
        }
        // rowsOnPage + 2 horizontal rules: above the header, below it, and below each row.
        for (int k = 0; k <= rowsOnPage + 1; ++k) {
            const int y = y0 + k * p.pitch();
            d.lines.append(QLine(L + kRuleIndent, y, x, y));
        }
    } else {
        const int right = p.pageWidth - L - p.right;
        for (int y : {T + 990, T + e + kRulesTop, p.pageHeight - p.bottom - 10})
            d.lines.append(QLine(L, y, right, y));
    }

    // The footer's top is the top of the bottom margin.
    d.texts.append({Role::Footer, L, p.pageHeight - p.bottom, false,
                    PageFooterText(companyName, printDate, p.pageCount(), page)});
    return d;
}

}  // namespace jinlv
