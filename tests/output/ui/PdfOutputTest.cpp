#include <gtest/gtest.h>

#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "FileChecks.h"
#include "output/PagePainter.h"
#include "output/ReportTable.h"
#include "output/TemplateRenderer.h"
#include "pos/ReceiptLayout.h"
#include "pos/ReceiptPainter.h"

namespace jinlv {
namespace {

using test::WriteCase;

ReportTable gridOf(const QStringList& names) {
    ReportTable t(1, 2);
    t.setCaptions({u"名称"_qs, u"金额"_qs});
    for (const QString& name : names) t.appendRow({name, u"1,234.50"_qs});
    return t;
}

std::vector<WriteCase> pdfWriters() {
    return {
        {"paged grid", u"pdf"_qs,
         [](const QString& p) {
             PageSettings settings;
             settings.title = u"报表"_qs;
             return WriteReportPdf(p, gridOf({u"女式衬衫"_qs}), settings, u"锦履"_qs, QDate(2026, 1, 1));
         }},
        {"template", u"pdf"_qs,
         [](const QString& p) { return WriteTemplatePdf(u"<p>女式衬衫 长 页</p>"_qs, p); }},
        {"receipt", u"pdf"_qs,
         [](const QString& p) {
             ReceiptLayout receipt;
             receipt.texts = {{5, 5, 12, u"锦履 女式衬衫"_qs}, {5, 20, 10, u"合计：¥98.00"_qs}};
             receipt.barcodeText = u"XS0000001"_qs;
             receipt.barcodeY = 30;
             return WriteReceiptPdf(receipt, p);
         }},
    };
}

TEST(PdfOutput, OnAFullDeviceEveryPdfSaysWhyAndLeavesNothingBehind) {
    test::ExpectFullDeviceRefused(pdfWriters());
}

// Each PDF is larger than 16 KB: on a 16 KB disk its last write is taken only in part, which the PDF writer
// does not check; the file writer's count does.
TEST(PdfOutput, APdfTheDiskTakesOnlyInPartIsRefusedAndLeavesNothing) {
    test::ExpectShortWritesRefused(pdfWriters());
}

TEST(PdfOutput, NoPdfIsWrittenOntoADatabaseOrItsCompanions) {
    test::ExpectDatabaseFilesRefused(pdfWriters());
}

// Every string of the table, printed in the paged grid and through a template, copies back exactly as it was
// printed: no radical in place of 女 日 金 长 页 西 龙, Latin letters and digits as they were.
TEST(PdfOutput, PrintedTextReadsBackExactly) {
    const QStringList strings = {u"女"_qs,
                                 u"日"_qs,
                                 u"金"_qs,
                                 u"长"_qs,
                                 u"页"_qs,
                                 u"西"_qs,
                                 u"龙"_qs,
                                 u"女式衬衫"_qs,
                                 u"零售客户"_qs,
                                 u"西日金龙女装店"_qs,
                                 u"长页服饰厂 A-12"_qs,
                                 u"1,234.50"_qs,
                                 u"XS0000001"_qs,
                                 u"金额合计：¥98.00"_qs};
    QTemporaryDir dir;
    const QString grid = dir.filePath(u"grid.pdf"_qs);
    PageSettings settings;
    settings.title = u"日销售报表"_qs;
    ReportTable table(1, 1);
    table.setCaptions({u"名称"_qs});
    table.setColumnWidth(0, 6000);
    for (const QString& s : strings) table.appendRow({s});
    ASSERT_TRUE(WriteReportPdf(grid, table, settings, u"锦履"_qs, QDate(2026, 1, 1)).ok());
    QString html = u"<table>"_qs;
    for (const QString& s : strings) html += u"<tr><td>"_qs + s.toHtmlEscaped() + u"</td></tr>"_qs;
    html += u"</table>"_qs;
    const QString document = dir.filePath(u"document.pdf"_qs);
    ASSERT_TRUE(WriteTemplatePdf(html, document).ok());
    for (const QString& pdf : {grid, document}) {
        SCOPED_TRACE(pdf.toStdString());
        const QStringList lines = test::PdfText(pdf).split(u'\n');
        for (const QString& s : strings) {
            const bool found = std::any_of(lines.begin(), lines.end(),
                                           [&](const QString& line) { return line.trimmed() == s; });
            EXPECT_TRUE(found) << s.toStdString() << " in\n" << lines.join(u'\n').toStdString();
        }
    }
}

// The same Latin word sits on the same line in a cell of its own and after Chinese text in the next cell: the
// Chinese face does not push its cell's first line lower.
TEST(PdfOutput, LatinAndChineseCellsOfARowShareOneBaseline) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"row.pdf"_qs);
    ASSERT_TRUE(
        WriteTemplatePdf(u"<html><head><style>body { font-family: \"宋体\"; } td { font-size: 9pt; }"
                         "</style></head><body><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                         "<tr><td>XY</td><td>女式衬衫 XY</td></tr></table></body></html>"_qs,
                         pdf)
            .ok());
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-bbox"_qs, pdf, u"-"_qs});
    p.waitForFinished(30000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(u"yMax=\"([0-9.]+)\">XY<"_qs);
    QList<double> bottoms;
    for (auto it = word.globalMatch(xml); it.hasNext();) bottoms << it.next().captured(1).toDouble();
    ASSERT_EQ(bottoms.size(), 2) << xml.toStdString();
    EXPECT_NEAR(bottoms[0], bottoms[1], 0.01);
}

// Amounts in a right-aligned column end where the column ends, whatever their length.
TEST(PdfOutput, RightAlignedAmountsEndTogether) {
    ReportTable table(1, 2);
    table.setCaptions({u"名称"_qs, u"金额"_qs});
    table.setColumnWidth(0, 2000);
    table.setColumnWidth(1, 2500);
    table.setColumnAlignment(1, Qt::AlignRight);
    table.appendRow({u"甲"_qs, u"1.00"_qs});
    table.appendRow({u"乙"_qs, u"1,234,567.89"_qs});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"grid.pdf"_qs);
    ASSERT_TRUE(WriteReportPdf(pdf, table, PageSettings{}, u"锦履"_qs, QDate(2026, 1, 1)).ok());
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-bbox"_qs, pdf, u"-"_qs});
    p.waitForFinished(30000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    auto rightEdgeOf = [&](const QString& word) {
        const QRegularExpression re(u"xMax=\"([0-9.]+)\"[^>]*>"_qs + QRegularExpression::escape(word) +
                                    u"<"_qs);
        const auto m = re.match(xml);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    const double shortEnd = rightEdgeOf(u"1.00"_qs), longEnd = rightEdgeOf(u"1,234,567.89"_qs);
    ASSERT_GT(shortEnd, 0) << xml.toStdString();
    EXPECT_NEAR(shortEnd, longEnd, 1.0);
    EXPECT_GT(shortEnd, rightEdgeOf(u"甲"_qs) + 100);
}

}  // namespace
}  // namespace jinlv
