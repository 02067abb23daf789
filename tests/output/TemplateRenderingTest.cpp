/*
 * Tests the template pipeline from parsing to PDF. RenderMustache is checked on its own, and every
 * delivered default template must exist and parse. InstallDefaultTemplates must copy only missing
 * files into the report folder. RenderTemplate must fill a sales document read from the database
 * and raise exactly one notice for a missing or broken template or an unknown document. The
 * command line must print to PDF and signal refusals through its exit code.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "OutputTestSupport.h"
#include "TestDatabase.h"
#include "output/TemplatePath.h"
#include "output/TemplateRegistry.h"
#include "output/TemplateRenderer.h"
#include "store/AmountInWords.h"
#include "store/SizeGroupTables.h"

namespace jinlv {
namespace {

using test::AddGoods;
using test::AddSalesDocument;
using test::NoticeRecorder;
using test::StoreTest;

// A failed ASSERT here returns from this helper only; the calling test goes on.
void writeFile(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

class TemplateRenderingTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        sizes.LoadSizeGroups(db());
        // The report folder is where InstallDefaultTemplates puts its files, under the data
        // folder.
        reportDir = fresh().dataDir() + u"/report"_qs;
        AddGoods(db(), u"A001"_qs, u"女式衬衫"_qs, u"上衣"_qs);
        // One goods line with size S 2 and size M 17, 19 in all; the amount 1225.5 is what the
        // amount-in-words check compares against.
        AddSalesDocument(db(), u"XS0000001"_qs, u"A001"_qs, {{1, u"S"_qs, 2}, {1, u"M"_qs, 17}}, 64.5, 64.5,
                         1225.5);
    }
    SizeGroupTables sizes;
    QString reportDir;
};

TEST(TemplateRendering, MustacheFillsSectionsAndEscapesHtml) {
    const QVariantMap data{{u"record"_qs, QVariantMap{{u"XSDH"_qs, u"XS1"_qs}}},
                           {u"lines"_qs, QVariantList{QVariantMap{{u"SPBH"_qs, u"<A&B>"_qs}},
                                                      QVariantMap{{u"SPBH"_qs, u"C"_qs}}}}};
    // A dotted name reaches into a map, a section repeats once per list item, and every value is
    // HTML-escaped.
    EXPECT_EQ(RenderMustache(u"{{record.XSDH}}:{{#lines}}[{{SPBH}}]{{/lines}}"_qs, data),
              u"XS1:[&lt;A&amp;B&gt;][C]"_qs);
    QString error;
    // An unclosed section makes the render fail and fills the error text.
    EXPECT_FALSE(RenderMustache(u"{{#lines}}open"_qs, data, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TemplateRendering, EveryRegisteredAndFixedTemplateIsDeliveredAndParses) {
    test::TestDatabase fresh;
    QStringList names = {kSupplierListTemplate, kEmployeeListTemplate, kVipCardTemplate};
    for (const Row& r : fresh.db().query(u"SELECT PrintName FROM SysFzDjPrint"_qs))
        names << r.trimmed(u"PrintName"_qs);
    // The 13 names are the three fixed templates plus the ten rows of SysFzDjPrint.
    EXPECT_EQ(names.size(), 13);
    for (const QString& name : names) {
        const QString text = DefaultTemplateText(name);
        ASSERT_FALSE(text.isEmpty()) << name.toStdString();
        QString error;
        // Rendering with empty data succeeds only if the template parses.
        EXPECT_TRUE(RenderMustache(text, {}, &error)) << name.toStdString() << ": " << error.toStdString();
    }
}

TEST(TemplateRendering, InstallingCopiesOnlyMissingTemplates) {
    QTemporaryDir dir;
    // On an empty folder every delivered template is copied, and the list returned matches
    // DefaultTemplateNames.
    const QStringList first = InstallDefaultTemplates(dir.path());
    EXPECT_EQ(first, DefaultTemplateNames());
    const QString edited = TemplatePath(dir.path() + u"/report"_qs, u"xs_default.html"_qs);
    writeFile(edited, u"<p>{{record.XSDH}} 本店格式</p>"_qs);
    QFile::remove(TemplatePath(dir.path() + u"/report"_qs, u"zy_default.html"_qs));
    // A second install copies back only the removed file and leaves the edited one as the shop
    // wrote it.
    EXPECT_EQ(InstallDefaultTemplates(dir.path()), QStringList{u"zy_default.html"_qs});
    QFile f(edited);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(u"本店格式"_qs));
}

TEST_F(TemplateRenderingTest, SalesDocumentRendersNumberSizesAndAmountInWords) {
    InstallDefaultTemplates(fresh().dataDir());
    // DefaultTemplateName gives the file registered for kind XS, and TemplatePath joins it to the
    // report folder.
    const auto html =
        RenderTemplate(db(), sizes, TemplatePath(reportDir, DefaultTemplateName(db(), u"XS"_qs)),
                       *SelectionForKind(u"XS"_qs, u"XS0000001"_qs));
    ASSERT_TRUE(html);
    EXPECT_TRUE(html->contains(u"XS0000001"_qs));
    EXPECT_TRUE(html->contains(u"<th>M</th>"_qs));
    // The quantity for size M sits in a right-aligned numeric cell under the size's column header.
    EXPECT_TRUE(html->contains(u"<td class=\"num\" align=\"right\">17</td>"_qs));
    EXPECT_TRUE(html->contains(AmountInWords(u"1225.50"_qs)));
    EXPECT_TRUE(html->contains(u"零售客户"_qs));
}

TEST_F(TemplateRenderingTest, MissingOrBrokenTemplateIsToldNamingTheFile) {
    QDir().mkpath(reportDir);
    const PrintSelection selection = *SelectionForKind(u"XS"_qs, u"XS0000001"_qs);
    const QString missing = TemplatePath(reportDir, u"nothing.html"_qs);
    const QString broken = TemplatePath(reportDir, u"broken.html"_qs);
    // The section is opened but never closed, so parsing fails.
    writeFile(broken, u"<p>{{#lines}}{{SPBH}}</p>"_qs);
    for (const QString& path : {missing, broken}) {
        NoticeRecorder notices;
        EXPECT_FALSE(RenderTemplate(db(), sizes, path, selection));
        ASSERT_EQ(notices.notices.size(), 1u);
        EXPECT_TRUE(notices.notices[0].text.contains(path)) << notices.notices[0].text.toStdString();
    }
    NoticeRecorder notices;
    writeFile(TemplatePath(reportDir, u"ok.html"_qs), u"{{record.XSDH}}"_qs);
    // The template is valid, but no document XS7777777 exists; the notice names the document
    // number instead of the file.
    EXPECT_FALSE(RenderTemplate(db(), sizes, TemplatePath(reportDir, u"ok.html"_qs),
                                *SelectionForKind(u"XS"_qs, u"XS7777777"_qs)));
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_TRUE(notices.notices[0].text.contains(u"XS7777777"_qs));
}

TEST_F(TemplateRenderingTest, CommandLinePrintsADocumentToPdf) {
    const QString pdf = fresh().dataDir() + u"/XS0000001.pdf"_qs;
    // The run uses the fixture's own data folder and database, so the document added in SetUp is
    // the one printed.
    const auto run = test::RunCli({u"--data"_qs, fresh().dataDir(), u"--database"_qs, fresh().url(),
                                   u"print"_qs, u"XS"_qs, u"XS0000001"_qs, u"--pdf"_qs, pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = test::PdfText(pdf);
    EXPECT_TRUE(text.contains(u"XS0000001"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(AmountInWords(u"1225.50"_qs))) << text.toStdString();
    // The goods line carries its size quantities in the size columns: S 2, M 17.
    const QStringList lines = text.split(u'\n');
    const auto goodsLine =
        std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(u"A001"_qs); });
    ASSERT_NE(goodsLine, lines.end());
    // The sizes 2 and 17 and the total 19 must stand as separate words, in that order, on the
    // goods line.
    EXPECT_TRUE(goodsLine->contains(QRegularExpression(u"\\b2\\s+17\\s+19\\b"_qs)))
        << goodsLine->toStdString();
    // The delivered templates were put into the data folder for the shop to edit.
    EXPECT_TRUE(QFile::exists(TemplatePath(reportDir, u"xs_default.html"_qs)));
}

TEST_F(TemplateRenderingTest, CommandLineRefusesUnknownKindsAndMissingTemplates) {
    const QString pdf = fresh().dataDir() + u"/out.pdf"_qs;
    const QStringList base = {u"--data"_qs, fresh().dataDir(), u"--database"_qs, fresh().url(), u"print"_qs};
    // An unknown kind, and a print without --pdf, both end with exit code 2.
    EXPECT_EQ(test::RunCli(base + QStringList{u"QQ"_qs, u"1"_qs, u"--pdf"_qs, pdf}).exitCode, 2);
    EXPECT_EQ(test::RunCli(base + QStringList{u"XS"_qs, u"XS0000001"_qs}).exitCode, 2);

    AddTemplate(db(), u"XS"_qs, u"本店格式"_qs, u"shop.html"_qs);
    // shop.html sits second in the list, so index 1 makes it the default, but no such file exists
    // in the report folder.
    MakeDefaultTemplate(db(), u"XS"_qs, ListTemplates(db(), u"XS"_qs), 1, u"本店格式"_qs);
    const auto run = test::RunCli(base + QStringList{u"XS"_qs, u"XS0000001"_qs, u"--pdf"_qs, pdf});
    // A missing template file ends with exit code 1, and the error output names the full path that
    // was looked for.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(TemplatePath(reportDir, u"shop.html"_qs))) << run.err.toStdString();
}

}  // namespace
}  // namespace jinlv
