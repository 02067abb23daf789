#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "settings/DocumentParameters.h"
#include "settings/GridColumnSettings.h"
#include "settings/ui/CompanySettingsDialog.h"
#include "settings/ui/DocumentParametersDialog.h"
#include "settings/ui/GridColumnsDialog.h"
#include "settings/ui/NumberingScreen.h"
#include "settings/ui/SystemSettingsWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Numbering.h"
#include "store/Session.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

class SettingsDialogsTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        loadLoginContext();
    }
};

TEST_F(SettingsDialogsTest, NumberingRefusesANonNumericCurrentValueAndStaysInEditing) {
    NumberingScreen screen(session());
    auto* list = child<QTreeWidget>(&screen, u"TreeView1"_qs);
    int sales = -1;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == u"销售单"_qs) sales = i;
    ASSERT_GE(sales, 0);
    list->setCurrentItem(list->topLevelItem(sales));
    EXPECT_EQ(child<QGroupBox>(&screen, u"Frame1"_qs)->title(), QString::number(sales + 1) + u". 销售单"_qs);
    auto* setButton = child<QPushButton>(&screen, u"Command1"_qs);
    auto* counter = child<QLineEdit>(&screen, u"Text3"_qs);
    EXPECT_TRUE(counter->isReadOnly());

    setButton->click();
    EXPECT_EQ(setButton->text(), u"保存"_qs);
    EXPECT_FALSE(counter->isReadOnly());
    child<QLineEdit>(&screen, u"Text1"_qs)->setText(u"XSB"_qs);
    counter->setText(u"4l"_qs);
    setButton->click();
    EXPECT_EQ(messages(), QStringList{u"当前值必须是数字"_qs});
    EXPECT_TRUE(screen.editing());
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000001"_qs);

    counter->setText(u"41"_qs);
    setButton->click();
    EXPECT_FALSE(screen.editing());
    EXPECT_EQ(setButton->text(), u"设置"_qs);
    EXPECT_TRUE(counter->isReadOnly());
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XSB0000042"_qs);
}

TEST_F(SettingsDialogsTest, NumberingSystemValuesAndReinitialisation) {
    NumberingScreen screen(session());
    child<QLineEdit>(&screen, u"Text4"_qs)->setText(u"A"_qs);
    child<QLineEdit>(&screen, u"Text5"_qs)->setText(u"0"_qs);
    child<QPushButton>(&screen, u"Command4"_qs)->click();
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"AXS0000001"_qs);
    // The first kind is shown again, with its new prefix.
    auto* list = child<QTreeWidget>(&screen, u"TreeView1"_qs);
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 0);
    EXPECT_TRUE(child<QLineEdit>(&screen, u"Text1"_qs)->text().startsWith(u"A"_qs));
    EXPECT_EQ(NumberingScreen(session()).findChild<QLineEdit*>(u"Text4"_qs)->text(), u"A"_qs);

    child<QPushButton>(&screen, u"Command3"_qs)->click();
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000001"_qs);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SettingsDialogsTest, CompanyDialogStoresBlanksAndNeedsTheEditRight) {
    CompanySettingsDialog dialog(session());
    auto* confirm = child<QPushButton>(&dialog, u"Command1"_qs);
    EXPECT_TRUE(confirm->isEnabled());
    child<QLineEdit>(&dialog, u"Text1(0)"_qs)->setText(u"锦履服装"_qs);
    child<QLineEdit>(&dialog, u"Text1(4)"_qs)->clear();
    confirm->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(db().scalar(u"SELECT GSMC FROM FZGsXx"_qs).toString(), u"锦履服装 "_qs);
    EXPECT_EQ(db().scalar(u"SELECT TEL FROM FZGsXx"_qs).toString(), u" "_qs);
    EXPECT_EQ(session().companyRow.GSMC, u"锦履服装 "_qs);

    db().exec(u"INSERT INTO FzUserGroup (GroupName) VALUES ('营业员')"_qs);
    db().exec(u"INSERT INTO FZUSE (USENAME, KEY, GroupName) VALUES ('张三', ' ', '营业员')"_qs);
    db().exec(
        u"INSERT INTO FzUserQx (GroupName, XTMC, SXH, SecCX, SecCZ, SecAdd, SecEdit, SecDel, SecPrint, "
        u"SecSH, "
        "SecCB) VALUES ('营业员', '公司设置', 1, 1, 0, 0, 0, 0, 0, 0, 0)"_qs);
    session().context.OperatorName = u"张三"_qs;
    CompanySettingsDialog readOnly(session());
    EXPECT_FALSE(readOnly.findChild<QPushButton*>(u"Command1"_qs)->isEnabled());
    EXPECT_EQ(readOnly.findChild<QLineEdit*>(u"Text1(0)"_qs)->text(), u"锦履服装"_qs);
}

TEST_F(SettingsDialogsTest, SystemWindowReloadsTheContextOnConfirmation) {
    SystemSettingsWindow window(session());
    EXPECT_EQ(child<QLineEdit>(&window, u"Text1"_qs)->text(), u"锦履服装鞋业"_qs);
    EXPECT_TRUE(child<QCheckBox>(&window, u"CheSysFkc"_qs)->isChecked());
    child<QCheckBox>(&window, u"Check1"_qs)->setChecked(true);
    child<QCheckBox>(&window, u"ChkPrtXz"_qs)->setChecked(true);
    child<QCheckBox>(&window, u"CheSysFkc"_qs)->setChecked(false);
    window.show();
    child<QPushButton>(&window, u"Command1"_qs)->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(session().context.AmountDecimals, 1);
    EXPECT_TRUE(session().context.ShowPrintOptions);
    EXPECT_FALSE(session().context.AllowNegativeStock);

    // Cancelling writes nothing.
    SystemSettingsWindow again(session());
    child<QCheckBox>(&again, u"Check1"_qs)->setChecked(false);
    child<QPushButton>(&again, u"Command2"_qs)->click();
    EXPECT_EQ(session().systemRows.SysValueOf(u"金额位数"_qs), 1);
}

TEST_F(SettingsDialogsTest, DocumentParametersWithoutDefaultLevelAndTextInNumberBoxes) {
    DocumentParametersDialog dialog(db(), u"XS"_qs);
    auto* level = child<QComboBox>(&dialog, u"Combo2"_qs);
    EXPECT_EQ(level->currentText(), u"价格1"_qs);
    EXPECT_EQ(child<QLineEdit>(&dialog, u"Text2"_qs)->text(), u"100"_qs);
    EXPECT_TRUE(child<QRadioButton>(&dialog, u"Option2"_qs)->isChecked());
    EXPECT_EQ(child<QComboBox>(&dialog, u"Combo1"_qs)->currentText(), u"门店"_qs);
    level->setCurrentText(u"(无缺省)"_qs);
    child<QLineEdit>(&dialog, u"Text1"_qs)->setText(u"abc"_qs);
    child<QRadioButton>(&dialog, u"Option1"_qs)->setChecked(true);
    child<QPushButton>(&dialog, u"Command1"_qs)->click();
    EXPECT_TRUE(dialog.saved());
    const DocumentParameters p = LoadDocumentParameters(db(), u"XS"_qs);
    EXPECT_EQ(p.priceLevel, 0);
    EXPECT_EQ(p.taxRate, 0);
    EXPECT_TRUE(p.taxIncluded);
    EXPECT_EQ(p.warehouse, u"门店"_qs);

    DocumentParametersDialog cancelled(db(), u"XS"_qs);
    child<QComboBox>(&cancelled, u"Combo2"_qs)->setCurrentText(u"价格4"_qs);
    child<QPushButton>(&cancelled, u"Command2"_qs)->click();
    EXPECT_FALSE(cancelled.saved());
    EXPECT_EQ(LoadDocumentParameters(db(), u"XS"_qs).priceLevel, 0);
}

TEST_F(SettingsDialogsTest, ColumnDialogClicksFollowTheEnterAndShowRules) {
    GridColumnsDialog dialog(db(), u"XS"_qs);
    dialog.show();
    QTableWidget* grid = dialog.grid();
    auto clickCell = [&](int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    auto text = [&](int row, int column) { return grid->item(row, column)->text(); };
    ASSERT_EQ(text(3, 1), u"颜色"_qs);
    EXPECT_EQ(text(3, GridColumnsDialog::kShowColumn), u"√"_qs);
    EXPECT_EQ(text(3, GridColumnsDialog::kEnterColumn), u"√"_qs);

    clickCell(0, GridColumnsDialog::kShowColumn);  // the first column cannot be hidden
    EXPECT_EQ(text(0, GridColumnsDialog::kShowColumn), u"√"_qs);
    clickCell(3, GridColumnsDialog::kShowColumn);  // hiding removes the Enter stop
    EXPECT_EQ(text(3, GridColumnsDialog::kShowColumn), QString());
    EXPECT_EQ(text(3, GridColumnsDialog::kEnterColumn), QString());
    clickCell(2, GridColumnsDialog::kEnterColumn);  // 单位: an Enter stop also shows the column
    EXPECT_EQ(text(2, GridColumnsDialog::kEnterColumn), u"√"_qs);
    EXPECT_EQ(text(2, GridColumnsDialog::kShowColumn), u"√"_qs);
    clickCell(2, 4);  // widths do not change
    child<QPushButton>(&dialog, u"Command1"_qs)->click();
    EXPECT_TRUE(dialog.saved());

    const QVector<GridColumnRow> stored = LoadGridColumns(db(), u"XS"_qs);
    EXPECT_FALSE(stored[3].SHOW);
    EXPECT_FALSE(stored[3].ENTR);
    EXPECT_TRUE(stored[2].ENTR);
    EXPECT_TRUE(stored[0].SHOW);
}

}  // namespace
}  // namespace jinlv
