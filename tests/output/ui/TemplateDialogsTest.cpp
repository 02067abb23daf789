/*
 * Tests the template registry dialog and the print options dialog against a test database and a
 * report folder under the fixture's data directory. registryOnSales opens the registry with the
 * sales kind "XS" selected in List1. That kind's templates appear in List2, with the selected
 * one's name in Text1 and its file in LabelPath. Files are picked through the dialog's chooseFile
 * hook instead of a file dialog, and messages are read from the fixture. Whether a chosen template
 * is also stored in the database depends on SharesTemplates, which the tests query rather than
 * assume, so the same checks hold on either engine.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "output/TemplatePath.h"
#include "output/TemplateRegistry.h"
#include "output/TemplateSource.h"
#include "output/ui/PrintOptionsDialog.h"
#include "output/ui/TemplateRegistryDialog.h"
#include "shell/ui/MessageBoxes.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

class TemplateDialogsTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Templates are copied to and looked up in this folder.
        reportDir = fresh().dataDir() + u"/report"_qs;
    }
    // The registry opened on the sales document type.
    std::unique_ptr<TemplateRegistryDialog> registryOnSales() {
        auto dialog = std::make_unique<TemplateRegistryDialog>(db(), reportDir);
        auto* kinds = control<QListWidget>(dialog, u"List1"_qs);
        for (int i = 0; i < kinds->count(); ++i)
            if (kinds->item(i)->text() == u"销售单"_qs) kinds->setCurrentRow(i);
        EXPECT_EQ(dialog->currentKind(), u"XS"_qs);
        return dialog;
    }
    void click(QWidget* dialog, const char* name) {
        control<QPushButton>(dialog, QString::fromLatin1(name))->click();
    }
    QString reportDir;
};

TEST_F(TemplateDialogsTest, RegistryShowsTheSelectedTemplateAndAddsNewOnes) {
    auto dialog = registryOnSales();
    auto* name = control<QLineEdit>(dialog, u"Text1"_qs);
    auto* file = control<QLabel>(dialog, u"LabelPath"_qs);
    // The default template's name is shown with a leading blank, and LabelPath holds its full path
    // in the report folder.
    EXPECT_EQ(name->text(), u" 销售单默认格式"_qs);
    EXPECT_EQ(file->text(), TemplatePath(reportDir, u"xs_default.html"_qs));

    // A template chosen outside the report folder is copied in; the label holds its name.
    QTemporaryDir elsewhere;
    const QString source = elsewhere.filePath(u"xs_wide.html"_qs);
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<p>{{record.XSDH}}</p>");
    f.close();
    dialog->chooseFile = [&](QWidget*, const QString& folder) {
        EXPECT_EQ(folder, reportDir);
        return source;
    };
    click(dialog.get(), "cmdChoose");
    // After a copy the label holds only the file name, and the file now sits in the report folder.
    EXPECT_EQ(file->text(), u"xs_wide.html"_qs);
    EXPECT_TRUE(QFile::exists(TemplatePath(reportDir, u"xs_wide.html"_qs)));
    name->setText(u"宽行格式"_qs);
    // Adding registers Text1's name with the chosen file, which gives the kind a second entry.
    click(dialog.get(), "cmdAdd");
    auto* list = control<QListWidget>(dialog, u"List2"_qs);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), u"宽行格式"_qs);
    // Only a server says that the chosen template is now the shop's.
    EXPECT_EQ(messages().size(), SharesTemplates(db()) ? 1 : 0) << messages().join(u'\n').toStdString();
}

// The window's suite runs on SQLite; JINLV_TEST_ENGINE=pg runs it against a server, where the edit is shared.
TEST_F(TemplateDialogsTest, ChoosingAnEditedTemplateSharesItOnAServerOnly) {
    auto dialog = registryOnSales();
    QDir().mkpath(reportDir);
    const QString edited = TemplatePath(reportDir, u"xs_default.html"_qs);
    QFile f(edited);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<p>本店格式 {{record.XSDH}}</p>");
    f.close();
    dialog->chooseFile = [&](QWidget*, const QString&) { return edited; };
    click(dialog.get(), "cmdChoose");
    // On a server the chosen file's text is stored in SysPrintTemplate under its file name; with
    // SQLite no row exists, and scalar returns an invalid value.
    const QVariant stored =
        db().scalar(u"SELECT TemplateText FROM SysPrintTemplate WHERE PrintName = 'xs_default.html'"_qs);
    if (SharesTemplates(db())) {
        EXPECT_EQ(stored.toString(), u"<p>本店格式 {{record.XSDH}}</p>"_qs);
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages().first().contains(u"报表模板已存入数据库"_qs))
            << messages().first().toStdString();
    } else {
        EXPECT_FALSE(stored.isValid()) << "a database file keeps no templates";
        EXPECT_TRUE(messages().isEmpty());
    }
    // On either engine the label shows the bare file name.
    EXPECT_EQ(control<QLabel>(dialog, u"LabelPath"_qs)->text(), u"xs_default.html"_qs);
}

TEST_F(TemplateDialogsTest, AddingNeedsANameAndAFileAndSkipsRegisteredFiles) {
    auto dialog = registryOnSales();
    auto* name = control<QLineEdit>(dialog, u"Text1"_qs);
    dialog->chooseFile = [](QWidget*, const QString&) { return QString(); };  // cancelled: empty label
    click(dialog.get(), "cmdChoose");
    EXPECT_TRUE(dialog->findChild<QLabel*>(u"LabelPath"_qs)->text().isEmpty());
    // Text1 still holds the default's name, so the add is refused for the missing file.
    click(dialog.get(), "cmdAdd");
    EXPECT_EQ(messages(), QStringList{u"请先选择名称"_qs});

    name->clear();
    // With both the name and the file missing, the missing name is reported.
    click(dialog.get(), "cmdAdd");
    EXPECT_EQ(messages().last(), u"请先输入报表名称"_qs);

    // The registered template selected again (its full path in the label): nothing is added, nothing said.
    modals.clearTold();
    control<QListWidget>(dialog, u"List2"_qs)->setCurrentRow(0);
    auto* list = control<QListWidget>(dialog, u"List2"_qs);
    // Clearing the selection first makes setting row 0 a real change, so the label is filled again
    // with the registered template's path.
    list->setCurrentRow(-1);
    list->setCurrentRow(0);
    name->setText(u"重复的"_qs);
    click(dialog.get(), "cmdAdd");
    EXPECT_TRUE(messages().isEmpty());
    // A file already registered for the kind is not added again, and no message is shown.
    EXPECT_EQ(ListTemplates(db(), u"XS"_qs).size(), 1);
}

TEST_F(TemplateDialogsTest, DefaultPrintPutsTheChosenTemplateFirstForPrintOptions) {
    AddTemplate(db(), u"XS"_qs, u"二"_qs, u"two.html"_qs);
    AddTemplate(db(), u"XS"_qs, u"三"_qs, u"three.html"_qs);
    auto dialog = registryOnSales();
    auto* list = control<QListWidget>(dialog, u"List2"_qs);
    // Row 2 is "三", the last one added.
    list->setCurrentRow(2);
    // cmdDefault gives the chosen template XH 0 and puts the others after it in their old order:
    // three.html, xs_default.html, two.html.
    click(dialog.get(), "cmdDefault");
    QVector<int> order;
    QStringList names;
    for (const TemplateEntry& e : ListTemplates(db(), u"XS"_qs)) {
        order << e.XH;
        names << e.PrintName;
    }
    EXPECT_EQ(order, (QVector<int>{0, 1, 2}));
    EXPECT_EQ(names, (QStringList{u"three.html"_qs, u"xs_default.html"_qs, u"two.html"_qs}));
    EXPECT_EQ(list->item(0)->text(), u"三"_qs);  // the name box's text, without its leading blank

    // The print options dialog lists templates in that order, so the new default comes first and
    // is the one used.
    PrintOptionsDialog options(db(), reportDir, u"XS"_qs);
    EXPECT_EQ(options.findChild<QListWidget*>(u"List1"_qs)->item(0)->text(), u"三"_qs);
    // Option2 picks preview instead of printing; Command1 confirms.
    control<QRadioButton>(&options, u"Option2"_qs)->setChecked(true);
    control<QPushButton>(&options, u"Command1"_qs)->click();
    EXPECT_EQ(options.printMode(), PrintOptionsDialog::Preview);
    EXPECT_EQ(options.templatePath(), TemplatePath(reportDir, u"three.html"_qs));
}

TEST_F(TemplateDialogsTest, DeletingNeedsATemplateAndPrintOptionsWithoutOneGiveNothing) {
    auto dialog = registryOnSales();
    // With the default template selected, cmdDelete removes it, leaving the kind with none.
    click(dialog.get(), "cmdDelete");
    EXPECT_TRUE(ListTemplates(db(), u"XS"_qs).isEmpty());
    EXPECT_EQ(dialog->findChild<QListWidget*>(u"List2"_qs)->count(), 0);
    // A second delete, with nothing selected, only asks for a selection.
    click(dialog.get(), "cmdDelete");
    EXPECT_EQ(messages(), QStringList{u"请选择报表"_qs});

    PrintOptionsDialog none(db(), reportDir, u"XS"_qs);
    // With no template for the kind, confirming still gives Nothing.
    control<QPushButton>(&none, u"Command1"_qs)->click();
    EXPECT_EQ(none.printMode(), PrintOptionsDialog::Nothing);

    PrintOptionsDialog cancelled(db(), reportDir, u"XT"_qs);
    // Command2 cancels, giving Nothing even though XT has its default template.
    control<QPushButton>(&cancelled, u"Command2"_qs)->click();
    EXPECT_EQ(cancelled.printMode(), PrintOptionsDialog::Nothing);
    PrintOptionsDialog printed(db(), reportDir, u"XT"_qs);
    control<QPushButton>(&printed, u"Command1"_qs)->click();
    // Command1 with the dialog's initial choice prints with XT's default template.
    EXPECT_EQ(printed.printMode(), PrintOptionsDialog::Print);
    EXPECT_EQ(printed.templatePath(), TemplatePath(reportDir, u"xt_default.html"_qs));
}

}  // namespace
}  // namespace jinlv
