#pragma once

#include <QDate>
#include <QFont>
#include <QLine>
#include <QString>
#include <QVector>

#include "output/PageSettings.h"

namespace jinlv {

class ReportTable;

// Where a report grid falls on paper, in twips, computed afresh for every print or preview:
// margins, rows per page, the page rows (down) and page columns (across), page order across first, then down.
struct PageLayout {
    int top = 0, bottom = 0, left = 0, right = 0;  // T, Bm, L, R
    int pageWidth = 0, pageHeight = 0;             // W, H
    int rowHeight = 0;                             // e
    int rowsPerPage = 0;                           // A: the header and A − 1 data rows
    int pageRows = 1;                              // f
    QVector<QVector<int>> pageColumns;             // the visible columns of each page column (l of them)
    int dataRows = 0;                              // rows of the table below the header
    QFont font;                                    // the font of header, rows and footer

    int pitch() const { return rowHeight + 20; }
    int pageColumnCount() const { return pageColumns.size(); }
    int pageCount() const { return pageColumnCount() * pageRows; }

    // Page n (1-based) shows page column ((n − 1) mod l) + 1 of page row ((n − 1) div l) + 1.
    int pageColumnOf(int page) const { return (page - 1) % pageColumnCount(); }  // 0-based
    int pageRowOf(int page) const { return (page - 1) / pageColumnCount(); }     // 0-based
    // The table rows (1-based data rows) of a page; first > last when the page holds none.
    int firstRowOf(int page) const { return pageRowOf(page) * (rowsPerPage - 1) + 1; }
    int lastRowOf(int page) const { return std::min(dataRows, (pageRowOf(page) + 1) * (rowsPerPage - 1)); }
};

PageLayout ComputePageLayout(const ReportTable& table, const PageSettings& settings, int pageWidth,
                             int pageHeight);

// One page as things to draw, in twips from the paper's top-left corner. A text's y is the top of its line.
struct PageText {
    enum class Role { Title, Subtitle, Header, Cell, Footer };
    Role role = Role::Cell;
    int x = 0;
    int y = 0;
    bool centred = false;  // x is the centre of the text
    QString text;          // titles and footer
    int row = -1;          // header and cells: the table cell whose text is drawn
    int column = -1;
    // Cells: the room inside the cell from x on, and how the text sits in it (the column's alignment).
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct PageDrawing {
    QVector<PageText> texts;
    QVector<QLine> lines;
};

PageDrawing LayOutPage(const ReportTable& table, const PageSettings& settings, const PageLayout& layout,
                       int page, const QString& companyName, const QDate& printDate);

// The footer line of a page.
QString PageFooterText(const QString& companyName, const QDate& printDate, int pageCount, int page);

// 1 mm = 56.7 twips, rounded to whole twips.
int MillimetresToTwips(int millimetres);

}  // namespace jinlv
