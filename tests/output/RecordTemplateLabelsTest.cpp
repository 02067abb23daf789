/*
 * Renders the default record templates for partners, employees and goods. It checks that each
 * value prints under the label of the screen box it belongs to, and that picture paths stay out. A
 * last test prints a 90-line document to PDF to check repeated headers and page footers.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "OutputTestSupport.h"
#include "TestDatabase.h"
#include "masterdata/PartnerScreenSettings.h"
#include "output/PrintSelection.h"
#include "output/TemplatePath.h"
#include "output/TemplateRegistry.h"
#include "output/TemplateRenderer.h"
#include "store/SizeGroupTables.h"

namespace jinlv {
namespace {

using test::StoreTest;

// The label → value pairs of a record template's table: <td width="18%">label</td><td>value</td>.
QMap<QString, QString> labelled(const QString& html) {
    QMap<QString, QString> pairs;
    // Only pairs whose label cell has the 18% width match; pairs with an empty label are skipped,
    // so the map keys are the printed labels.
    static const QRegularExpression cell(u"<td width=\"18%\">([^<]*)</td><td>([^<]*)</td>"_qs);
    auto it = cell.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) pairs.insert(m.captured(1), m.captured(2));
    }
    return pairs;
}

// Screen labels may hold blanks that the printed labels lack, so comparisons drop them.
QString withoutSpaces(QString label) {
    return label.remove(u' ');
}

class RecordTemplateLabelsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        sizes.LoadSizeGroups(db());
        // The default templates are written into the data directory before any render reads them.
        InstallDefaultTemplates(fresh().dataDir());
    }
    QString render(const QString& kind, const QString& key) {
        const auto html = RenderTemplate(
            db(), sizes, TemplatePath(fresh().dataDir() + u"/report"_qs, DefaultTemplateName(db(), kind)),
            *SelectionForKind(kind, key));
        // A failed render gives an empty string, which shows up as missing labels in the checks.
        return html.value_or(QString());
    }
    SizeGroupTables sizes;
};

// Each box of the customer and supplier screens holds a value of its own; the printed record shows each value
// under the label of the box it was typed into (the fax lives in YWMC, the second telephone in YWDZ, the
// second contact in FAX).
TEST_F(RecordTemplateLabelsTest, PartnersPrintEachFieldUnderItsScreenLabel) {
    for (const PartnerScreenSettings* settings : {&CustomerScreenSettings(), &SupplierScreenSettings()}) {
        SCOPED_TRACE(settings->table.toStdString());
        QStringList columns, marks;
        for (const PartnerBox& box : settings->boxes) {
            columns << box.column;
            // Each value names its own column, so a value under the wrong label shows which column
            // it came from.
            marks << u"值-"_qs + box.column;
        }
        const QString placeholders = QStringList(columns.size(), u"?"_qs).join(u", "_qs);
        QVariantList values;
        for (const QString& m : marks) values << m;
        db().exec(u"INSERT INTO "_qs + settings->table + u" ("_qs + columns.join(u", "_qs) +
                      u") VALUES ("_qs + placeholders + u")"_qs,
                  values);
        // The first box's value doubles as the record key passed to the print selection.
        const QMap<QString, QString> printed = labelled(render(settings->printKind, marks.first()));
        for (const PartnerBox& box : settings->boxes)
            EXPECT_EQ(printed.value(withoutSpaces(box.label)), u"值-"_qs + box.column)
                << box.label.toStdString();
        // A count equal to the number of boxes rules out extra labelled rows.
        EXPECT_EQ(printed.size(), settings->boxes.size());
    }
}

TEST_F(RecordTemplateLabelsTest, EmployeesAndGoodsPrintTheScreensLabelsAndNeverThePicturePath) {
    db().exec(
        u"INSERT INTO JcxxZY (GZBH, ZYXM, XB, BMMC, ZW, LXDH, CHJH, ZZDZ, SFZH, BZ, Photo) "
        "VALUES ('Z01', '金长龙', ?, '门店', '店长', '010-1', '139', '西城', '110', '老员工', '/pics/z01.jpg')"_qs,
        {false});
    const QString employee = render(u"ZY"_qs, u"Z01"_qs);
    const QMap<QString, QString> e = labelled(employee);
    EXPECT_EQ(e.value(u"职员姓名"_qs), u"金长龙"_qs);
    EXPECT_EQ(e.value(u"性别"_qs), u"女"_qs);
    EXPECT_EQ(e.value(u"部门名称"_qs), u"门店"_qs);
    EXPECT_EQ(e.value(u"联系电话"_qs), u"010-1"_qs);
    EXPECT_EQ(e.value(u"移动电话"_qs), u"139"_qs);
    EXPECT_EQ(e.value(u"住宅地址"_qs), u"西城"_qs);
    EXPECT_EQ(e.value(u"简介"_qs), u"老员工"_qs);
    // The Photo column's path must not reach the HTML.
    EXPECT_FALSE(employee.contains(u"/pics/"_qs));

    db().exec(
        u"INSERT INTO BOMPM (PartNumber, PartName, PartUnit, SPSB, JG1, JG2, PartSM, SPBZ) "
        "VALUES ('A001', '女式衬衫', '件', '锦履', 120, 80, '纯棉', '/pics/a001.jpg')"_qs);
    const QString goods = render(u"SP"_qs, u"A001"_qs);
    const QMap<QString, QString> g = labelled(goods);
    EXPECT_EQ(g.value(u"款号名称"_qs), u"女式衬衫"_qs);
    EXPECT_EQ(g.value(u"品牌"_qs), u"锦履"_qs);
    // Prices are checked by prefix only, leaving their decimal format open.
    EXPECT_TRUE(g.value(u"销售价"_qs).startsWith(u"120"_qs)) << g.value(u"销售价"_qs).toStdString();
    EXPECT_TRUE(g.value(u"进货价"_qs).startsWith(u"80"_qs)) << g.value(u"进货价"_qs).toStdString();
    EXPECT_EQ(g.value(u"备注"_qs), u"纯棉"_qs);
    EXPECT_FALSE(goods.contains(u"/pics/"_qs));
    // No generic 价格1 label may appear in place of the screen's own.
    EXPECT_FALSE(goods.contains(u"价格1"_qs));
}

// A document longer than a page repeats its table header on every page and says which page of how many it is.
TEST_F(RecordTemplateLabelsTest, LongDocumentsRepeatTheHeaderAndNumberTheirPages) {
    test::AddGoods(db(), u"A001"_qs, u"女式衬衫"_qs, u"上衣"_qs);
    QVector<test::SalesLine> lines;
    // Ninety grid rows of one M each, too many for one page.
    for (int row = 1; row <= 90; ++row) lines.append({row, u"M"_qs, 1});
    test::AddSalesDocument(db(), u"XS0000009"_qs, u"A001"_qs, lines, 10, 10, 900);
    const QString pdf = fresh().dataDir() + u"/long.pdf"_qs;
    const auto run = test::RunCli({u"--data"_qs, fresh().dataDir(), u"--database"_qs, fresh().url(),
                                   u"print"_qs, u"XS"_qs, u"XS0000009"_qs, u"--pdf"_qs, pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // pdftotext ends each page with a form feed, so the piece after the last one is empty and is
    // dropped.
    QStringList pages = test::PdfText(pdf).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    ASSERT_GT(pages.size(), 1);
    for (int n = 0; n < pages.size(); ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_TRUE(pages[n].contains(u"货品编号"_qs)) << pages[n].toStdString();
        // pdftotext drops the narrow blanks between Chinese characters, so the footer is found without them.
        QString footer = TemplatePageFooter(n + 1, static_cast<int>(pages.size()));
        // TemplatePageFooter is first checked against the expected words, then looked for in the
        // page text.
        EXPECT_EQ(footer, u"第 %1 页 共 %2 页"_qs.arg(n + 1).arg(pages.size()));
        EXPECT_TRUE(QString(pages[n]).remove(u' ').contains(footer.remove(u' '))) << pages[n].toStdString();
    }
}

}  // namespace
}  // namespace jinlv
