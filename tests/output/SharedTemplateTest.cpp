#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "OutputTestSupport.h"
#include "TestDatabase.h"
#include "output/TemplatePath.h"
#include "output/TemplateRenderer.h"
#include "output/TemplateSource.h"
#include "store/SizeGroupTables.h"

namespace jinlv {
namespace {

using test::NoticeRecorder;
using test::StoreTest;

const QString kName = u"xs_default.html"_qs;

void writeTemplate(const QString& reportDir, const QString& text) {
    QDir().mkpath(reportDir);
    QFile f(TemplatePath(reportDir, kName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

class SharedTemplateTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        sizes.LoadSizeGroups(db());
        test::AddGoods(db(), u"A001"_qs, u"女式衬衫"_qs, u"上衣"_qs);
        test::AddSalesDocument(db(), u"XS0000001"_qs, u"A001"_qs, {{1, u"M"_qs, 2}}, 10, 10, 20);
        reportDir = fresh().dataDir() + u"/report"_qs;
    }
    std::optional<QString> print(Database& on, const QString& folder) {
        return RenderTemplate(on, sizes, TemplatePath(folder, kName),
                              *SelectionForKind(u"XS"_qs, u"XS0000001"_qs));
    }
    int storedCount() { return db().scalar(u"SELECT count(*) FROM SysPrintTemplate"_qs).toInt(); }
    SizeGroupTables sizes;
    QString reportDir;
};

TEST_F(SharedTemplateTest, ADatabaseFilePrintsThroughTheDataFoldersFile) {
    if (SharesTemplates(db())) GTEST_SKIP() << "a server shares its templates (below)";
    writeTemplate(reportDir, u"本机 {{record.XSDH}}"_qs);
    db().exec(u"INSERT INTO SysPrintTemplate (PrintName, TemplateText) VALUES (?, '表中 {{record.XSDH}}')"_qs,
              {kName});
    EXPECT_EQ(print(db(), reportDir), u"本机 XS0000001"_qs);
    EXPECT_TRUE(SaveSharedTemplate(db(), kName, u"改过 {{record.XSDH}}"_qs));
    EXPECT_EQ(print(db(), reportDir), u"本机 XS0000001"_qs);
    EXPECT_EQ(storedCount(), 1) << "nothing stored for a database file";
}

TEST_F(SharedTemplateTest, EveryPcOfAServerPrintsTheSameTemplateAndSeesAnEdit) {
    if (!SharesTemplates(db())) GTEST_SKIP() << "templates are shared on a server";
    // Two PCs, each with its own data folder holding its own copy of the file.
    auto other = fresh().openAnother();
    QTemporaryDir otherData;
    const QString otherReportDir = otherData.path() + u"/report"_qs;
    writeTemplate(reportDir, u"一号机 {{record.XSDH}}"_qs);
    writeTemplate(otherReportDir, u"二号机 {{record.XSDH}}"_qs);

    // The first print puts the first PC's file into the table; the other PC prints that, not its own file.
    EXPECT_EQ(print(db(), reportDir), u"一号机 XS0000001"_qs);
    EXPECT_EQ(storedCount(), 1);
    EXPECT_EQ(print(*other, otherReportDir), u"一号机 XS0000001"_qs);

    // An edit saved on one PC is what the other prints next, whatever its own file says.
    EXPECT_TRUE(SaveSharedTemplate(db(), TemplatePath(reportDir, kName), u"改过 {{record.XSDH}}"_qs));
    EXPECT_EQ(print(*other, otherReportDir), u"改过 XS0000001"_qs);

    // A broken edit is refused and the shared template stays as it was.
    const Outcome broken = SaveSharedTemplate(*other, kName, u"{{#lines}}未完"_qs);
    EXPECT_FALSE(broken);
    EXPECT_TRUE(broken.text().contains(kName)) << broken.text().toStdString();
    EXPECT_EQ(print(db(), reportDir), u"改过 XS0000001"_qs);
}

TEST_F(SharedTemplateTest, AServerWithoutTheTemplateFallsBackToTheFile) {
    if (!SharesTemplates(db())) GTEST_SKIP() << "templates are shared on a server";
    // A file that does not parse is told and never shared.
    writeTemplate(reportDir, u"<p>{{#lines}}{{SPBH}}</p>"_qs);
    {
        NoticeRecorder notices;
        EXPECT_FALSE(print(db(), reportDir));
        ASSERT_EQ(notices.notices.size(), 1u);
        EXPECT_TRUE(notices.notices[0].text.contains(TemplatePath(reportDir, kName)));
    }
    EXPECT_EQ(storedCount(), 0);
    // Nowhere at all: the file is named.
    QFile::remove(TemplatePath(reportDir, kName));
    NoticeRecorder notices;
    EXPECT_FALSE(print(db(), reportDir));
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_TRUE(notices.notices[0].text.contains(TemplatePath(reportDir, kName)));
}

}  // namespace
}  // namespace jinlv
