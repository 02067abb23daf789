#include <gtest/gtest.h>

#include <QDate>

#include "FileChecks.h"
#include "output/PagePainter.h"
#include "output/ReportTable.h"
#include "output/TemplateRenderer.h"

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
    };
}

TEST(PdfOutput, OnAFullDeviceEveryPdfSaysWhyAndLeavesNothingBehind) {
    test::ExpectFullDeviceRefused(pdfWriters());
}

TEST(PdfOutput, NoPdfIsWrittenOntoADatabaseOrItsCompanions) {
    test::ExpectDatabaseFilesRefused(pdfWriters());
}

}  // namespace
}  // namespace jinlv
