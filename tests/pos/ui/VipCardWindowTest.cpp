/*
 * Exercises the VIP card register window against a test database seeded with three cards. The
 * tests cover adding, the length limit on card numbers, deleting and the selection after it,
 * failures when the table is gone, buttons that follow user rights, and printing the shown card
 * through a template. Buttons and text boxes are found by their numbered object names, and the
 * inline labels give each button's action. Print tests queue their dialog answers in modals before
 * clicking, then verify that all were used.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "FileChecks.h"
#include "TestDatabase.h"
#include "output/ui/InstalledPrinters.h"
#include "output/ui/TemplatePreviewDialog.h"
#include "pos/ui/VipCardWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Database.h"
#include "store/Session.h"
#include "ui/PrintDialogAnswers.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

class VipCardWindowTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Cards A1, B2 and C3, so row 1 is B2 and the last row index is 2 before anything is
        // added.
        db().exec(u"INSERT INTO XSPOS_Card (Card, NAME) VALUES ('A1', '甲'), ('B2', '乙'), ('C3', '丙')"_qs);
    }
    QPushButton* button(QWidget* w, int i) { return control<QPushButton>(w, u"Command1_%1"_qs.arg(i)); }
    QLineEdit* box(QWidget* w, int i) { return control<QLineEdit>(w, u"Text%1"_qs.arg(i)); }
};

TEST_F(VipCardWindowTest, AddsCutsLongNumbersAndDeletingTheLastRowSelectsTheOneBefore) {
    VipCardWindow w(session());
    w.show();
    QApplication::setActiveWindow(&w);
    auto* grid = control<QTableWidget>(&w, u"MSFlexGrid1"_qs);
    ASSERT_EQ(grid->rowCount(), 3);

    box(&w, 1)->setFocus();
    // The cut to 20 characters happens when focus leaves box 1, which is why box 2 takes focus
    // before the check.
    box(&w, 1)->setText(u"D0123456789012345678901234"_qs);  // 26 characters
    box(&w, 2)->setFocus();
    EXPECT_EQ(box(&w, 1)->text().size(), 20);
    box(&w, 2)->setText(u"丁"_qs);
    // Adding clears the name box but keeps the card number, so the second click with the same
    // number is refused as already present.
    QTest::mouseClick(button(&w, 4), Qt::LeftButton);  // (&A)增加
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u" | "_qs).toStdString();
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_TRUE(box(&w, 2)->text().isEmpty());
    QTest::mouseClick(button(&w, 4), Qt::LeftButton);
    EXPECT_EQ(messages().value(0), u"记录已存在"_qs);

    // The last page selects row 3 and disables button 2. Deleting that row leaves three rows and
    // selects row 2, the one before.
    QTest::mouseClick(button(&w, 3), Qt::LeftButton);  // (&L)末页
    EXPECT_FALSE(button(&w, 2)->isEnabled());
    EXPECT_EQ(grid->currentRow(), 3);
    QTest::mouseClick(button(&w, 6), Qt::LeftButton);  // (&D)删除
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM XSPOS_Card"_qs).toInt(), 3);
}

// A write the store fails is shown as an error; the list and the typed fields stay as they were.
TEST_F(VipCardWindowTest, AFailingStoreIsShownAndLeavesListAndFieldsAlone) {
    VipCardWindow w(session());
    auto* grid = control<QTableWidget>(&w, u"MSFlexGrid1"_qs);
    w.selectRow(0);
    box(&w, 1)->setText(u"E5"_qs);
    box(&w, 2)->setText(u"戊"_qs);
    // Dropping the table makes every write fail. Each of add, modify and delete must give one
    // critical notice and leave the grid and the typed fields unchanged.
    db().exec(u"DROP TABLE XSPOS_Card"_qs);
    for (int b : {4, 5, 6}) {  // (&A)增加, (&E)修改, (&D)删除
        SCOPED_TRACE(b);
        modals.clearTold();
        QTest::mouseClick(button(&w, b), Qt::LeftButton);
        ASSERT_EQ(modals.told().size(), 1);
        EXPECT_EQ(modals.told().first().icon, NoticeIcon::Critical);
        EXPECT_EQ(grid->rowCount(), 3);
        EXPECT_EQ(box(&w, 1)->text(), u"E5"_qs);
        EXPECT_EQ(box(&w, 2)->text(), u"戊"_qs);
    }
}

TEST_F(VipCardWindowTest, ButtonsFollowTheRightsOfTheCardRegister) {
    {
        VipCardWindow w(session());
        // The default rights allow printing.
        EXPECT_TRUE(button(&w, 8)->isEnabled());  // (&P)打印
    }
    // Without the add, delete and print rights for the card register those buttons are disabled,
    // while modify stays enabled.
    db().exec(u"UPDATE FzUserQx SET SecAdd = 0, SecDel = 0, SecPrint = 0 WHERE XTMC = '贵宾卡管理'"_qs);
    VipCardWindow w(session());
    EXPECT_FALSE(button(&w, 4)->isEnabled());
    EXPECT_TRUE(button(&w, 5)->isEnabled());
    EXPECT_FALSE(button(&w, 6)->isEnabled());
    EXPECT_FALSE(button(&w, 8)->isEnabled());
}

// "(&P)打印" prints the card shown, and only it, through the card template.
TEST_F(VipCardWindowTest, PrintsTheShownCardAndNoOther) {
    db().exec(u"UPDATE XSPOS_Card SET NAME = '王小明', TEL = '13912345678', RQ = ? WHERE Card = 'B2'"_qs,
              {QDate(2026, 3, 8)});
    VipCardWindow w(session());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"card.pdf"_qs);

    // With no card number, printing is refused before any dialog and no file is written.
    box(&w, 1)->clear();
    QTest::mouseClick(button(&w, 8), Qt::LeftButton);
    EXPECT_EQ(messages().value(0), u"卡号不能为空"_qs);
    EXPECT_FALSE(QFile::exists(pdf));
    modals.clearTold();

    // No printer is installed: the card still goes to a PDF file.
    const ScopedPrinterList none({});
    // Row 1 is B2, given a name, phone and date above; the PDF must hold its fields and none of
    // the other cards' fields.
    w.selectRow(1);
    ASSERT_EQ(box(&w, 1)->text(), u"B2"_qs);
    test::ExpectPrintToPdf(modals, pdf);
    QTest::mouseClick(button(&w, 8), Qt::LeftButton);
    ASSERT_TRUE(modals.verify());
    EXPECT_EQ(messages(), QStringList{u"已保存到："_qs + QDir::toNativeSeparators(pdf)});
    EXPECT_TRUE(test::IsPdfFile(pdf));
    const QString text = test::PdfText(pdf);
    for (const QString& shown : {u"B2"_qs, u"王小明"_qs, u"13912345678"_qs})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    for (const QString& other : {u"A1"_qs, u"甲"_qs, u"C3"_qs, u"丙"_qs})
        EXPECT_FALSE(text.contains(other)) << other.toStdString();
}

// "预览" in the print dialog shows the card in the preview window, whose own "打印" asks again where to.
TEST_F(VipCardWindowTest, ThePrintDialogLeadsToThePreviewAndBack) {
    const ScopedPrinterList none({});
    VipCardWindow w(session());
    w.selectRow(1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"card.pdf"_qs);
    int pages = 0;
    // Queued in order: the print dialog answered with preview, then the preview window, which
    // records its page count and triggers its own print, then a second print dialog that writes
    // the PDF.
    test::ExpectPrintPreview(modals);
    modals.expect<TemplatePreviewDialog>([&](TemplatePreviewDialog* d) {
        pages = d->pageCount();
        control<QAction>(d, u"Prt"_qs)->trigger();
    });
    test::ExpectPrintToPdf(modals, pdf, false);
    QTest::mouseClick(button(&w, 8), Qt::LeftButton);
    ASSERT_TRUE(modals.verify());
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(test::IsPdfFile(pdf));
    EXPECT_TRUE(test::PdfText(pdf).contains(u"B2"_qs));
}

}  // namespace
}  // namespace jinlv
