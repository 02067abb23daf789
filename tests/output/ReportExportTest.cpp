/*
 * Checks the two report exporters against one sample table. The spreadsheet export drops columns
 * hidden by their width, keeps text cells as typed and turns amounts with thousands separators
 * into plain numbers. The word-processor export keeps every column and trims blanks. Each export
 * is opened as a zip archive through UnzipEntry and its XML checked by plain text matching. The
 * failure test expects the error to name the folder or path that could not be written.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "OutputTestSupport.h"
#include "output/ReportExport.h"
#include "output/ReportTable.h"

namespace jinlv {
namespace {

using test::UnzipEntry;

// Code, a hidden helper column, name (with blanks around it) and amount.
ReportTable sampleTable() {
    // One caption row and four columns; appendRow adds the data rows after it.
    ReportTable t(1, 4);
    t.setCaptions({u"编号"_qs, u"隐藏"_qs, u"名称"_qs, u"金额"_qs});
    // A width of 50 or less hides a column, so column 1 is absent from the spreadsheet but kept in
    // the word-processor table.
    t.setColumnWidth(1, 50);
    t.appendRow({u"001"_qs, u"h1"_qs, u"  衬衫  "_qs, u"1,234.50"_qs});
    t.appendRow({u"合计"_qs, u"h2"_qs, u"<&>"_qs, u"-12"_qs}, ReportTable::kTotalBackground);
    // Which texts count as numbers.
    t.appendRow({u"0.5"_qs, u"h3"_qs, u"1,23"_qs, u"12,345,678.9"_qs});
    // "1,23" and "1,2345" are wrongly grouped, so their commas stay in the exported value, while
    // "1,234.50" becomes 1234.5.
    t.appendRow({u"1e5"_qs, u"h4"_qs, u"1."_qs, u"1,2345"_qs});
    return t;
}

// The cells of a worksheet as "A1=text" entries, whatever way the workbook stores its strings.
QStringList sheetCells(const QByteArray& xml) {
    QStringList cells;
    // The lazy inner group stops at the first closing tag, so each match is exactly one cell and
    // its inner XML.
    static const QRegularExpression cell(u"<c r=\"([A-Z]+\\d+)\"[^>]*>(.*?)</c>"_qs);
    // Takes the first v or t element inside a cell; a cell with neither gives an empty text after
    // the equals sign.
    static const QRegularExpression value(u"<(?:v|t)(?: [^>]*)?>(.*?)</(?:v|t)>"_qs);
    auto it = cell.globalMatch(QString::fromUtf8(xml));
    while (it.hasNext()) {
        const auto m = it.next();
        const auto v = value.match(m.captured(2));
        cells << m.captured(1) + u'=' + (v.hasMatch() ? v.captured(1) : QString());
    }
    return cells;
}

TEST(ReportExport, SpreadsheetPacksVisibleColumnsIntoSheetReport) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"报表.xlsx"_qs);
    const ExportResult result = ExportXlsx(sampleTable(), path);
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    // The sheet is named after the file's base name, without its suffix.
    EXPECT_TRUE(QString::fromUtf8(UnzipEntry(path, u"xl/workbook.xml"_qs)).contains(u"name=\"报表\""_qs));
    // Columns shift left past the hidden one, so the name lands in B and the amount in C; the raw
    // XML is read, so "<&>" stays escaped.
    const QStringList cells = sheetCells(UnzipEntry(path, u"xl/worksheets/sheet1.xml"_qs));
    // The hidden column is skipped; texts are kept as typed (the code keeps its zeros), amounts become
    // numbers.
    EXPECT_EQ(cells,
              (QStringList{u"A1=编号"_qs, u"B1=名称"_qs, u"C1=金额"_qs, u"A2=001"_qs, u"B2=  衬衫  "_qs,
                           u"C2=1234.5"_qs, u"A3=合计"_qs, u"B3=&lt;&amp;&gt;"_qs, u"C3=-12"_qs, u"A4=0.5"_qs,
                           u"B4=1,23"_qs, u"C4=12345678.9"_qs, u"A5=1e5"_qs, u"B5=1."_qs, u"C5=1,2345"_qs}));
}

TEST(ReportExport, WordProcessorTableHasEveryColumnWithTrimmedTexts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"报表.odt"_qs);
    const ExportResult result = ExportOdt(sampleTable(), path);
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    const QString content = QString::fromUtf8(UnzipEntry(path, u"content.xml"_qs));
    // One caption row plus four data rows gives 5 rows; 5 rows times 4 columns gives 20 cells.
    EXPECT_EQ(content.count(u"<table:table-row"_qs), 5);
    EXPECT_EQ(content.count(u"<table:table-cell"_qs), 20);  // hidden column included
    for (const QString& text : {u"隐藏"_qs, u"h1"_qs, u"h2"_qs, u"1,234.50"_qs, u"&lt;&amp;&gt;"_qs})
        EXPECT_TRUE(content.contains(text)) << text.toStdString();
    // The name "  衬衫  " appears with its surrounding blanks removed.
    EXPECT_TRUE(content.contains(u">衬衫<"_qs));
    EXPECT_FALSE(content.contains(u"  衬衫"_qs));
}

TEST(ReportExport, FailuresSayWhatWentWrong) {
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(u"没有/报表.xlsx"_qs);
    for (const ExportResult& r : {ExportXlsx(sampleTable(), missingFolder),
                                  ExportOdt(sampleTable(), dir.filePath(u"没有/报表.odt"_qs))}) {
        EXPECT_FALSE(r.ok);
        // The error must name the missing folder itself, not only the target file.
        EXPECT_TRUE(r.error.contains(dir.filePath(u"没有"_qs))) << r.error.toStdString();
    }
    // A folder where the file should be.
    const QString folder = dir.filePath(u"占用.xlsx"_qs);
    // A directory occupies the target path, so the file cannot be created there.
    QDir().mkpath(folder);
    const ExportResult r = ExportXlsx(sampleTable(), folder);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(folder)) << r.error.toStdString();
}

}  // namespace
}  // namespace jinlv
