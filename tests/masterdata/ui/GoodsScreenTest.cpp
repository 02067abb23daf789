/*
 * Drives GoodsScreen through its navigator bar against a BOMPM table holding the single style
 * A100, checking what the boxes show, how numbers are proposed and taken, copying a record as a
 * template, cutting box texts, the picture panel, the delete question and printing. The modals
 * fixture answers dialogs and collects the questions and messages shown. The later tests cover
 * SizeListScreen, ColourScreen and the registration of the master-data form names.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "FileChecks.h"
#include "masterdata/ui/ColourScreen.h"
#include "masterdata/ui/GoodsScreen.h"
#include "masterdata/ui/LookupCombo.h"
#include "masterdata/ui/PicturePanel.h"
#include "masterdata/ui/PictureViewer.h"
#include "masterdata/ui/SizeListScreen.h"
#include "output/ui/InstalledPrinters.h"
#include "output/ui/PrintOptionsDialog.h"
#include "shell/ui/ScreenRegistry.h"
#include "store/Numbering.h"
#include "ui/PrintDialogAnswers.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

using B = RecordNavigator;

class GoodsScreenTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Only A100 is left, so it is the style the screen opens on.
        db().exec(u"DELETE FROM BOMPM"_qs);
        db().exec(
            u"INSERT INTO BOMPM (PartNumber, PartName, JG1, PartUnit, SPLB, SPYS) "
            u"VALUES ('A100', '旧款', 99, '双', '(全部)', '全部')"_qs);
        reopen();
    }
    void TearDown() override {
        // The screen is destroyed before the base fixture's TearDown runs.
        screen.reset();
        ScreenTest::TearDown();
    }
    // A new window on the rows as they are now.
    void reopen() {
        // A new screen reads the table as it is now; tests that change BOMPM directly call reopen.
        screen = std::make_unique<GoodsScreen>(session());
        screen->loadScreen();
        showActive(screen.get());
    }
    template <class T = QLineEdit>
    T* box(const QString& name) {
        return control<T>(screen->body(), name);
    }
    QString goods(const QString& column, const QString& code) {
        // The column name is pasted into the SQL, the style number is bound.
        return text(u"SELECT "_qs + column + u" FROM BOMPM WHERE PartNumber = ?"_qs, {code});
    }

    std::unique_ptr<GoodsScreen> screen;
};

TEST_F(GoodsScreenTest, OpensOnTheLastStyleWithItsValuesAndLockedBoxes) {
    EXPECT_EQ(screen->findChild<QLabel*>(u"UCGraphview1"_qs)->text(), u"商品管理"_qs);
    EXPECT_EQ(box(u"Text1"_qs)->text(), u"A100"_qs);
    EXPECT_EQ(box(u"Text11"_qs)->text(), u"99"_qs);
    // JG2 was never set, so it is Null.
    EXPECT_EQ(box(u"Text12"_qs)->text(), QString()) << "a Null price shows as empty text";
    EXPECT_EQ(box<LookupCombo>(u"ComBoXz1"_qs)->ComBoValue(), u"双"_qs);
    // The path label shows a single space when there is no picture.
    EXPECT_EQ(box<QLabel>(u"PicPath"_qs)->text(), u" "_qs);
    // While browsing, the name box is read-only, the brand combo disabled and the insert button
    // off, but the full-screen button works.
    EXPECT_TRUE(box(u"Text7"_qs)->isReadOnly());
    EXPECT_FALSE(box<LookupCombo>(u"ComBoXz4"_qs)->combo()->isEnabled());
    auto* panel = box<PicturePanel>(u"PicturePanel"_qs);
    EXPECT_FALSE(panel->insertButton()->isEnabled());
    EXPECT_TRUE(panel->fullScreenButton()->isEnabled());
}

TEST_F(GoodsScreenTest, ProposalFollowsTheCounterUntilAStyleNumberIsTyped) {
    // The counter's next number is read before and after a save to see whether the save took it.
    const QString first = PeekNumber(db(), u"SP"_qs);
    // The first press starts adding with the proposal; pressing Add again while adding saves.
    screen->bar()->press(B::Add);
    EXPECT_EQ(box(u"Text1"_qs)->text(), first);
    EXPECT_FALSE(box(u"Text1"_qs)->isReadOnly());
    EXPECT_TRUE(box<QPushButton>(u"Command1(0)"_qs)->isEnabled());
    box(u"Text7"_qs)->setText(u"新款"_qs);
    screen->bar()->press(B::Add);  // save
    EXPECT_EQ(goods(u"PartName"_qs, first), u"新款"_qs);
    const QString second = PeekNumber(db(), u"SP"_qs);
    EXPECT_NE(second, first) << "saving the proposal takes the number";

    screen->bar()->press(B::Add);
    EXPECT_EQ(box(u"Text1"_qs)->text(), second);
    // Replacing the proposal with a typed number stores that number and leaves the counter alone.
    box(u"Text1"_qs)->setText(u"X-7"_qs);
    screen->bar()->press(B::Add);
    EXPECT_EQ(count(u"SELECT count(*) FROM BOMPM WHERE PartNumber = 'X-7'"_qs), 1);
    EXPECT_EQ(PeekNumber(db(), u"SP"_qs), second) << "a typed number leaves the counter alone";

    screen->bar()->press(B::Add);
    EXPECT_EQ(box(u"Text1"_qs)->text(), u"X-7"_qs) << "the typed number is proposed again";
    // Saved unchanged it is a repeated number, which the bar refuses.
    screen->bar()->press(B::Add);
    EXPECT_TRUE(messages().contains(u"编号重复"_qs));
    EXPECT_EQ(screen->navigator().mode(), B::Mode::Adding);
    // After the repeated number is refused, the box is cleared and the collected messages reset,
    // so the empty-number refusal is seen to show no message.
    box(u"Text1"_qs)->clear();
    modals.clearTold();
    screen->bar()->press(B::Add);
    EXPECT_EQ(screen->navigator().mode(), B::Mode::Adding) << "an empty style number refuses the save";
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(GoodsScreenTest, KeepingTheTemplateChangesOnlyTheStyleNumber) {
    QTemporaryDir dir;
    const QString picture = dir.filePath(u"shoe.png"_qs);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    // The picture path is bound as a parameter; reopen lets the screen show the updated row.
    db().exec(
        u"UPDATE BOMPM SET PartSM = '备注', JG2 = 40, SPSB = '牌', SPBZ = ? WHERE PartNumber = 'A100'"_qs,
        {picture});
    reopen();
    auto* panel = box<PicturePanel>(u"PicturePanel"_qs);
    EXPECT_TRUE(panel->hasPicture());

    // With ChkOld checked, Add copies every value of the shown style and only proposes a new
    // number.
    box<QCheckBox>(u"ChkOld"_qs)->setChecked(true);
    screen->bar()->press(B::Add);
    EXPECT_NE(box(u"Text1"_qs)->text(), u"A100"_qs);
    EXPECT_EQ(box(u"Text7"_qs)->text(), u"旧款"_qs);
    EXPECT_EQ(box(u"Text11"_qs)->text(), u"99"_qs);
    EXPECT_EQ(box(u"Text12"_qs)->text(), u"40"_qs);
    EXPECT_EQ(box<QPlainTextEdit>(u"Text10"_qs)->toPlainText(), u"备注"_qs);
    EXPECT_EQ(box<LookupCombo>(u"ComBoXz1"_qs)->ComBoValue(), u"双"_qs);
    EXPECT_EQ(box<LookupCombo>(u"ComBoXz4"_qs)->ComBoValue(), u"牌"_qs);
    // The picture path is copied too, and saved with the new style.
    EXPECT_EQ(panel->path(), picture);
    const QString code = box(u"Text1"_qs)->text();
    screen->bar()->press(B::Add);
    EXPECT_EQ(goods(u"SPBZ"_qs, code), picture);
    EXPECT_EQ(goods(u"PartSM"_qs, code), u"备注"_qs);

    // Unchecked, Add clears the boxes and the picture and shows the single space in the path
    // label.
    box<QCheckBox>(u"ChkOld"_qs)->setChecked(false);
    screen->bar()->press(B::Add);
    EXPECT_EQ(box(u"Text7"_qs)->text(), QString());
    EXPECT_EQ(box(u"Text11"_qs)->text(), QString());
    EXPECT_EQ(box<LookupCombo>(u"ComBoXz1"_qs)->ComBoValue(), QString());
    EXPECT_FALSE(panel->hasPicture());
    EXPECT_EQ(box<QLabel>(u"PicPath"_qs)->text(), u" "_qs);
}

TEST_F(GoodsScreenTest, ColourIsAllOnAddAndBracketedAfterAnEditWhichNeverChangesTheNumber) {
    screen->bar()->press(B::Add);
    box(u"Text1"_qs)->setText(u"B200"_qs);
    // The price with extra text is stored as 12.5 and the unreadable one as 0.
    box(u"Text11"_qs)->setText(u"12.5元"_qs);
    box(u"Text12"_qs)->setText(u"abc"_qs);
    screen->bar()->press(B::Add);
    EXPECT_EQ(goods(u"SPYS"_qs, u"B200"_qs), u"全部"_qs);
    EXPECT_EQ(goods(u"SPLB"_qs, u"B200"_qs), u"(全部)"_qs);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT JG1 FROM BOMPM WHERE PartNumber = 'B200'"_qs).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT JG2 FROM BOMPM WHERE PartNumber = 'B200'"_qs).toDouble(), 0);

    screen->bar()->press(B::Edit);
    // Changing the number box during an edit is ignored: the row stays B200 and no C300 is
    // created, while its colour is rewritten as "(全部)".
    box(u"Text1"_qs)->setText(u"C300"_qs);
    box(u"Text7"_qs)->setText(u"改名"_qs);
    screen->bar()->press(B::Add);
    EXPECT_EQ(goods(u"SPYS"_qs, u"B200"_qs), u"(全部)"_qs);
    EXPECT_EQ(goods(u"SPLB"_qs, u"B200"_qs), u"(全部)"_qs);
    EXPECT_EQ(goods(u"PartName"_qs, u"B200"_qs), u"改名"_qs);
    EXPECT_EQ(count(u"SELECT count(*) FROM BOMPM WHERE PartNumber = 'C300'"_qs), 0);
}

TEST_F(GoodsScreenTest, BoxesAreCutWhenTheyLoseTheFocus) {
    screen->bar()->press(B::Add);
    QLineEdit* price = box(u"Text11"_qs);
    // Each box is cut as focus leaves it: the price to 25 characters, the name to 30 and the
    // remarks to 25.
    typeAndLeave(price, QString(26, u'1'), box(u"Text12"_qs));
    EXPECT_EQ(price->text(), QString(25, u'1'));
    typeAndLeave(box(u"Text7"_qs), QString(31, u'名'), price);
    EXPECT_EQ(box(u"Text7"_qs)->text().size(), 30);
    auto* remarks = box<QPlainTextEdit>(u"Text10"_qs);
    remarks->setFocus();
    QTest::keyClicks(remarks, QString(27, u'x'));
    price->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(remarks->toPlainText().size(), 25);
}

TEST_F(GoodsScreenTest, PictureButtonsAndFullScreen) {
    QTemporaryDir dir;
    const QString picture = dir.filePath(u"p.png"_qs);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    screen->bar()->press(B::Edit);
    auto* panel = box<PicturePanel>(u"PicturePanel"_qs);
    // The file chooser is replaced so no file dialog opens.
    panel->chooseFile = [&] { return picture; };
    QTest::mouseClick(panel->insertButton(), Qt::LeftButton);
    EXPECT_TRUE(panel->hasPicture());
    EXPECT_EQ(panel->pathLabel()->text(), picture);

    QTest::mouseClick(panel->fullScreenButton(), Qt::LeftButton);
    auto* viewer = control<PictureViewer>(panel->window(), u"FrmfzPhto"_qs);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->hasPicture());
    // The guard turns null once the viewer is deleted; sending the DeferredDelete events lets a
    // pending deleteLater take effect.
    QPointer<PictureViewer> guard(viewer);
    QTest::keyClick(viewer, Qt::Key_Space);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "a key closes the full-screen picture";

    // An empty path from the chooser clears the picture and its path.
    panel->chooseFile = [] { return QString(); };  // the dialog cancelled
    QTest::mouseClick(panel->insertButton(), Qt::LeftButton);
    EXPECT_FALSE(panel->hasPicture());
    EXPECT_EQ(panel->path(), QString());
    // A missing file shows no picture, yet its path is saved without any message.
    panel->chooseFile = [&] { return dir.filePath(u"missing.jpg"_qs); };
    QTest::mouseClick(panel->insertButton(), Qt::LeftButton);
    EXPECT_FALSE(panel->hasPicture());
    screen->bar()->press(B::Add);
    EXPECT_EQ(goods(u"SPBZ"_qs, u"A100"_qs), dir.filePath(u"missing.jpg"_qs))
        << "the path is saved all the same";
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(GoodsScreenTest, DeletingAsksOnceAndNamesTheDocumentsThatUseTheStyle) {
    // Two sales detail rows use A100, so the delete question counts two documents.
    db().exec(u"INSERT INTO Xs_xsdmx (XSDH, SPBH) VALUES ('XS0000001', 'A100'), ('XS0000002', 'A100')"_qs);
    // Declining keeps the row; the second attempt, answered yes, deletes it and, with no style
    // left, shows "记录已空".
    modals.setAnswer(false);
    QTest::mouseClick(screen->bar()->button(B::Delete), Qt::LeftButton);
    ASSERT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions()[0].contains(u"2 张单据"_qs)) << questions()[0].toStdString();
    EXPECT_EQ(count(u"SELECT count(*) FROM BOMPM WHERE PartNumber = 'A100'"_qs), 1);

    modals.setAnswer(true);
    QTest::mouseClick(screen->bar()->button(B::Delete), Qt::LeftButton);
    EXPECT_EQ(questions().size(), 2);
    EXPECT_EQ(count(u"SELECT count(*) FROM BOMPM WHERE PartNumber = 'A100'"_qs), 0);
    EXPECT_TRUE(messages().contains(u"记录已空"_qs));
}

TEST_F(GoodsScreenTest, PrintingWithTheOptionsBoardOffersTheGoodsTemplates) {
    // With ShowPrintOptions set, printing opens the options board first.
    session().context.ShowPrintOptions = true;
    int offered = -1;
    // The handler runs when the board is shown: it counts the offered templates and cancels.
    modals.expect<PrintOptionsDialog>([&](PrintOptionsDialog* d) {
        offered = d->findChild<QListWidget*>()->count();
        d->reject();
    });
    screen->bar()->press(B::Print);
    // The board offers every template with the SP prefix.
    EXPECT_EQ(offered, count(u"SELECT count(*) FROM SysFzDjPrint WHERE QZ = 'SP'"_qs));
    EXPECT_GT(offered, 0);
}

// The template chosen on the options board and "打印" go on to the print dialog: with no printer installed
// the goods record becomes a PDF file.
TEST_F(GoodsScreenTest, ATemplateChosenOnTheOptionsBoardPrintsToAPdfFile) {
    // An empty printer list for this test's scope, so printing goes to a PDF file.
    const ScopedPrinterList none({});
    session().context.ShowPrintOptions = true;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"goods.pdf"_qs);
    modals.expect<PrintOptionsDialog>([](PrintOptionsDialog* d) {
        control<QRadioButton>(d, u"Option1"_qs)->setChecked(true);
        control<QPushButton>(d, u"Command1"_qs)->click();
    });
    // Answers the print dialog with the PDF path; verify then checks every expected dialog
    // appeared.
    test::ExpectPrintToPdf(modals, pdf);
    screen->bar()->press(B::Print);
    ASSERT_TRUE(modals.verify());
    EXPECT_TRUE(test::IsPdfFile(pdf));
    const QString text = test::PdfText(pdf);
    EXPECT_TRUE(text.contains(u"A100"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"旧款"_qs)) << text.toStdString();
}

class SizeAndColourTest : public test::ScreenTest {};

TEST_F(SizeAndColourTest, ApplyingSizesTwiceKeepsOneListTrimmed) {
    SizeListScreen screen(session());
    // Apply is disabled until a box changes, and again after applying.
    EXPECT_FALSE(screen.applyButton()->isEnabled());
    EXPECT_EQ(screen.sizeBox(0)->text(), u"S"_qs);
    // Box 24 is fixed to "其它" and cannot be edited.
    EXPECT_FALSE(screen.sizeBox(24)->isEnabled());
    EXPECT_EQ(screen.sizeBox(24)->text(), u"其它"_qs);
    // The trailing space is trimmed when the size is stored and shown again.
    QTest::keyClicks(screen.sizeBox(23), u"44 "_qs);
    EXPECT_TRUE(screen.applyButton()->isEnabled());
    QTest::mouseClick(screen.applyButton(), Qt::LeftButton);
    EXPECT_FALSE(screen.applyButton()->isEnabled());
    screen.sizeBox(2)->clear();
    QTest::keyClicks(screen.sizeBox(2), u"L2"_qs);
    QTest::mouseClick(screen.applyButton(), Qt::LeftButton);

    // Applying twice leaves one set of 24 sizes and one SysFzSpgg row, not two; box n is stored
    // under ID n+1, and box 24's text goes to SPGG25.
    EXPECT_EQ(count(u"SELECT count(*) FROM FzSpgg WHERE SPLB = '(全部)'"_qs), 24);
    EXPECT_EQ(count(u"SELECT count(*) FROM SysFzSpgg"_qs), 1);
    EXPECT_EQ(text(u"SELECT SPGG FROM FzSpgg WHERE SPLB = '(全部)' AND ID = 24"_qs), u"44"_qs);
    EXPECT_EQ(text(u"SELECT SPGG FROM FzSpgg WHERE SPLB = '(全部)' AND ID = 3"_qs), u"L2"_qs);
    EXPECT_EQ(text(u"SELECT SPGG25 FROM SysFzSpgg"_qs), u"其它"_qs);
    EXPECT_EQ(screen.sizeBox(23)->text(), u"44"_qs);
    EXPECT_EQ(screen.sizeBox(24)->text(), u"其它"_qs);
}

TEST_F(SizeAndColourTest, ADuplicateColourIsRefusedAndADeleteSelectsTheNeighbour) {
    db().exec(u"DELETE FROM FzSpys"_qs);
    ColourScreen screen(session());
    // The fourth colour repeats 红, is refused with "颜色已存在", and only three colours are listed.
    for (const QString& c : {u"白"_qs, u"红"_qs, u"黑"_qs, u"红"_qs}) {
        screen.colourBox()->setText(c);
        QTest::mouseClick(screen.addButton(), Qt::LeftButton);
    }
    EXPECT_EQ(messages(), QStringList{u"颜色已存在"_qs});
    EXPECT_EQ(count(u"SELECT count(*) FROM FzSpys WHERE SPYS = '红'"_qs), 1);
    ASSERT_EQ(screen.list()->count(), 3);

    const QRect second = screen.list()->visualItemRect(screen.list()->item(1));
    screen.show();
    // Clicking a listed colour puts it in the colour box.
    QTest::mouseClick(screen.list()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(screen.colourBox()->text(), screen.list()->item(1)->text());
    // Read before removing, so the check can see that the following colour becomes current and the
    // box is cleared.
    const QString next = screen.list()->item(2)->text();
    QTest::mouseClick(screen.removeButton(), Qt::LeftButton);
    EXPECT_EQ(screen.colourBox()->text(), QString());
    ASSERT_EQ(screen.list()->count(), 2);
    EXPECT_EQ(screen.list()->currentItem()->text(), next);
}

TEST(MasterDataScreens, EveryFormNameOfTheDispatcherIsRegistered) {
    ScreenRegistry registry;
    // Each form name must be found in the registry after registering the master-data screens.
    RegisterMasterDataScreens(registry);
    for (const QString& name : {u"FrmJcxxSp"_qs, u"FrmJcxxLb"_qs, u"FrmJcxxYs"_qs, u"frmJcxxKS"_qs,
                                u"frmJcxxCS"_qs, u"frmjcxxzy"_qs})
        EXPECT_TRUE(registry.has(name)) << name.toStdString();
}

}  // namespace
}  // namespace jinlv
