/*
 * Drives the period windows (month-end, reverse closing, emptying, set-up and rebuild) through
 * their named child widgets on a store open in 202612. Each test checks the period in SYSFZXX, the
 * session context, the backup files and the messages and questions shown. The fixture seeds two
 * open ledger rows, A with quantities and Z without, which the tidy-up and rebuild tests count.
 * Dialogs and message boxes are answered through the modals driver, which has to be primed before
 * the click that opens them. A last test uses a real message box to check its default button.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "posting/MonthEndClosing.h"
#include "posting/ui/AccountBookEmptyingDialog.h"
#include "posting/ui/AccountBookSetupDialog.h"
#include "posting/ui/LedgerRebuildDialog.h"
#include "posting/ui/LedgerTidyDialog.h"
#include "posting/ui/MonthEndWindow.h"
#include "posting/ui/ReverseClosingDialog.h"
#include "shell/ui/DispatchTable.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ScreenRegistry.h"
#include "store/Database.h"
#include "store/Session.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

// Adds the open period and the backup list to the screen fixture, and seeds the ledger rows every
// test starts from.
class PeriodWindowsTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        loadLoginContext();
        // The delivered book is open in 202612.
        db().exec(
            u"INSERT INTO Kc_Kczz (HWMC, SPBH, QCSL, LRSL, LCSL) VALUES ('门店', 'A', 5, 3, 1), "
            "('门店', 'Z', 0, 0, 0)"_qs);
    }
    // Reads the open period as year × 100 + month from the 当前会计期 row, with SYSTEXT holding the
    // year and SYSVAL the month. For example, '2026' and 12 give 202612.
    int openPeriod() {
        return db()
            .scalar(
                u"SELECT CAST(SYSTEXT AS INTEGER) * 100 + SYSVAL FROM SYSFZXX WHERE SYSID = '当前会计期'"_qs)
            .toInt();
    }
    // File names in the data directory's backup folder; the list is empty before any backup.
    QStringList backups() { return QDir(fresh().dataDir() + u"/backup"_qs).entryList(QDir::Files); }
};

TEST_F(PeriodWindowsTest, MonthEndBacksUpClosesOffersTheTidyUpAndEndsTheProgram) {
    MonthEndWindow window(session());
    bool ended = false;
    window.endProgram = [&] { ended = true; };
    window.show();
    EXPECT_EQ(window.windowTitle(), u"月结"_qs);
    EXPECT_TRUE(
        child<QWidget>(&window, u"Text1"_qs)->property("plainText").toString().contains(u"《数据修正》"_qs));
    EXPECT_FALSE(child<QWidget>(&window, u"Frame1"_qs)->isEnabled());

    // Primed before the click: when the closing opens the tidy-up dialog, the handler clicks its
    // Command1.
    modals.expect<LedgerTidyDialog>([this](LedgerTidyDialog* tidy) { click(tidy, u"Command1"_qs); });
    click(&window, u"Command1"_qs);

    // 202612 rolls over the year end to 202701, and the session context follows with year 2027.
    EXPECT_EQ(openPeriod(), 202701);
    EXPECT_EQ(session().context.PeriodYear, u"2027"_qs);
    EXPECT_EQ(messages().last(), u"系统将退出"_qs);
    EXPECT_TRUE(ended);
    EXPECT_EQ(child<QProgressBar>(&window, u"ProgressBar1"_qs)->value(), 100);
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(backups().first().contains(u"月结前"_qs));
    EXPECT_TRUE(child<QLabel>(&window, u"lblBackup"_qs)->text().contains(backups().first()));
    // The tidy-up removed the row without quantities, of the filed period too.
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kczz WHERE SPBH = 'Z'"_qs).toInt(), 0);
    // A keeps its open row and gains the filed 202612 row.
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kczz WHERE SPBH = 'A'"_qs).toInt(), 2);
}

TEST_F(PeriodWindowsTest, MonthEndIsRefusedWhenAnotherPcClosedThePeriodMeanwhile) {
    MonthEndWindow window(session());
    bool ended = false;
    window.endProgram = [&] { ended = true; };
    auto other = fresh().openAnother();
    // Another connection closes the period first, so this window's closing finds the store already
    // in 202701. The program is not ended, the message names 202701, and the filed month still
    // holds only the two rows from the other closing. Command1 is usable again.
    ASSERT_TRUE(MonthEndClosing(*other).run());
    click(&window, u"Command1"_qs);
    EXPECT_FALSE(ended);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains(u"202701"_qs));
    EXPECT_EQ(openPeriod(), 202701);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kczz WHERE QJ = 202612"_qs).toInt(), 2);
    EXPECT_TRUE(child<QPushButton>(&window, u"Command1"_qs)->isEnabled());
}

// The clock shows 2026-12-15: the open period 202612 has 16 days left, so the closing asks first; No closes
// nothing and writes no backup, Yes closes.
TEST_F(PeriodWindowsTest, MonthEndBeforeThePeriodsLastDayAsksFirstAndNoClosesNothing) {
    MonthEndWindow window(session());
    bool ended = false;
    window.endProgram = [&] { ended = true; };
    window.show();
    // answerNext answers only the next question, here with No, so the closing stops before any
    // backup.
    modals.answerNext(false);
    click(&window, u"Command1"_qs);
    EXPECT_EQ(
        questions(),
        QStringList{
            u"本期到 2026/12/31 结束，还有 16 天。现在结转后本期的单据和零售将不能再开。确定要结转吗？"_qs});
    EXPECT_EQ(openPeriod(), 202612);
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_FALSE(ended);
    EXPECT_TRUE(child<QPushButton>(&window, u"Command1"_qs)->isEnabled());

    // Second try: Yes, with the tidy-up dialog dismissed by Command2. questions() keeps both
    // questions, so its size is 2.
    modals.answerNext(true);
    modals.expect<LedgerTidyDialog>([this](LedgerTidyDialog* tidy) { click(tidy, u"Command2"_qs); });
    click(&window, u"Command1"_qs);
    EXPECT_EQ(questions().size(), 2);
    EXPECT_EQ(openPeriod(), 202701);
    EXPECT_TRUE(ended);
}

// On the period's last day and after it the closing is due: it runs without the question.
TEST_F(PeriodWindowsTest, MonthEndOnThePeriodsLastDayClosesWithoutAsking) {
    // On 12-31 no days are left, so no question comes. setAnswer(false) would refuse any question
    // that did come and keep the period at 202612.
    session().clock = Clock::fixedAt(QDateTime(QDate(2026, 12, 31), QTime(18, 0)));
    MonthEndWindow window(session());
    window.endProgram = [] {};
    modals.setAnswer(false);
    modals.expect<LedgerTidyDialog>([this](LedgerTidyDialog* tidy) { click(tidy, u"Command2"_qs); });
    click(&window, u"Command1"_qs);
    EXPECT_TRUE(questions().isEmpty()) << questions().join(u" | "_qs).toStdString();
    EXPECT_EQ(openPeriod(), 202701);
}

TEST_F(PeriodWindowsTest, ReverseClosingReopensThePreviousPeriod) {
    // Closes first so there is a period to reopen, and reloads the session's context before the
    // dialog is built.
    ASSERT_TRUE(MonthEndClosing(db()).run());
    LoadSystemParameters(session().context, session().systemRows);
    ReverseClosingDialog dialog(session());
    EXPECT_EQ(child<QLabel>(&dialog, u"Label1"_qs)->text(), u"反结数据前，请先将数据备份"_qs);
    click(&dialog, u"Command1"_qs);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(openPeriod(), 202612);
    EXPECT_EQ(session().context.PeriodMonth, 12);
    // The one backup is the one the reverse closing writes.
    EXPECT_EQ(backups().size(), 1);
}

TEST_F(PeriodWindowsTest, EmptyingAsksFirstAndKeepsTheOpenStockAtTheSecondLevel) {
    // A 202611 row beside the two open rows makes 3 in all.
    db().exec(u"INSERT INTO Kc_Kczz (QJ, HWMC, SPBH, QCSL) VALUES (202611, '门店', 'A', 1)"_qs);
    AccountBookEmptyingDialog dialog(session());
    child<QRadioButton>(&dialog, u"Option2"_qs)->setChecked(true);
    // With No the emptying deletes nothing and writes no backup.
    modals.setAnswer(false);
    click(&dialog, u"Command1"_qs);
    EXPECT_EQ(questions(), QStringList{u"将清理单据和历史库存，还继续吗? "_qs});
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kczz"_qs).toInt(), 3);
    EXPECT_TRUE(backups().isEmpty());

    modals.setAnswer(true);
    click(&dialog, u"Command1"_qs);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // After Yes, both QJ = 0 rows remain and every row of other periods is gone.
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kczz WHERE QJ = 0"_qs).toInt(), 2);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kczz WHERE QJ <> 0"_qs).toInt(), 0);
    EXPECT_EQ(backups().size(), 1);
}

TEST_F(PeriodWindowsTest, SetUpNamesTheBookAndOpensItsFirstPeriod) {
    AccountBookSetupDialog dialog(session());
    child<QLineEdit>(&dialog, u"Text4"_qs)->setText(u"新帐本"_qs);
    // Year 2005 and month 3 give open period 200503 and PeriodStart 2005-03-01. The name is stored
    // in the 帐本名称 row.
    child<QSpinBox>(&dialog, u"Text1"_qs)->setValue(2005);
    child<QSpinBox>(&dialog, u"Text2"_qs)->setValue(3);
    click(&dialog, u"Command1"_qs);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(openPeriod(), 200503);
    EXPECT_EQ(session().context.PeriodStart, QDate(2005, 3, 1));
    EXPECT_EQ(session().systemRows.SysTextOf(u"帐本名称"_qs), u"新帐本"_qs);
}

TEST_F(PeriodWindowsTest, RebuildWindowRebuildsOrTidiesAndTheBackupIsOneClick) {
    LedgerRebuildDialog dialog(session());
    EXPECT_EQ(child<QLabel>(&dialog, u"Label1"_qs)->text(), u"修正数据前，请先将数据备份"_qs);
    // cmdBackup writes one backup, and the rebuild on Command1 writes a second. The seeded LRSL of
    // 3 on A becomes 0.
    click(&dialog, u"cmdBackup"_qs);
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(child<QLabel>(&dialog, u"lblBackup"_qs)->text().startsWith(u"已备份到："_qs));
    click(&dialog, u"Command1"_qs);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT LRSL FROM Kc_Kczz WHERE SPBH = 'A'"_qs).toDouble(), 0);
    EXPECT_EQ(backups().size(), 2);

    LedgerRebuildDialog again(session());
    // Command3 on a new dialog leaves one ledger row.
    click(&again, u"Command3"_qs);
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM Kc_Kczz"_qs).toInt(), 1);
}

// A refused or failed operation leaves its window as it was: caption, bar at 0, buttons usable again.
TEST_F(PeriodWindowsTest, AFailedOperationLeavesTheWindowAsItWas) {
    ReverseClosingDialog reverse(session());
    auto other = fresh().openAnother();
    // The other connection moves the store to 202701 after the dialog was built. The reverse
    // closing is refused with a message naming 202701, and the period staying at 202701 shows
    // nothing was reopened.
    ASSERT_TRUE(MonthEndClosing(*other).run());
    click(&reverse, u"Command1"_qs);
    EXPECT_NE(reverse.result(), QDialog::Accepted);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains(u"202701"_qs));
    EXPECT_EQ(child<QLabel>(&reverse, u"Label1"_qs)->text(), u"反结数据前，请先将数据备份"_qs);
    EXPECT_EQ(child<QProgressBar>(&reverse, u"ProgressBar1"_qs)->value(), 0);
    EXPECT_TRUE(child<QPushButton>(&reverse, u"Command1"_qs)->isEnabled());
    EXPECT_EQ(openPeriod(), 202701);

    LedgerRebuildDialog rebuild(session());
    // Dropping Kc_Kczz makes Command3 fail inside the store, so exactly one new message is
    // expected.
    db().exec(u"DROP TABLE Kc_Kczz"_qs);
    const qsizetype shown = messages().size();
    click(&rebuild, u"Command3"_qs);
    EXPECT_NE(rebuild.result(), QDialog::Accepted);
    ASSERT_EQ(messages().size(), shown + 1);
    EXPECT_TRUE(messages().last().startsWith(u"帐本没有清理，数据保持原样"_qs));
    EXPECT_EQ(child<QLabel>(&rebuild, u"Label1"_qs)->text(), u"修正数据前，请先将数据备份"_qs);
    EXPECT_EQ(child<QProgressBar>(&rebuild, u"ProgressBar1"_qs)->value(), 0);
    for (const QString& name : {u"Command1"_qs, u"Command2"_qs, u"Command3"_qs})
        EXPECT_TRUE(child<QPushButton>(&rebuild, name)->isEnabled()) << name.toStdString();
}

// Each function must map to a dispatch entry whose form the posting registry can create, and the
// created widget carries that form name as its objectName.
TEST_F(PeriodWindowsTest, TheBookMenuAndTheDesktopOpenThePeriodWindows) {
    ScreenRegistry registry;
    RegisterPostingScreens(registry);
    for (const QString& function :
         {u"每月结转"_qs, u"反结帐"_qs, u"数据修正"_qs, u"启用系统"_qs, u"重建系统"_qs}) {
        const DispatchEntry* entry = FindDispatchEntry(function);
        ASSERT_NE(entry, nullptr) << function.toStdString();
        std::unique_ptr<QWidget> screen(registry.create(entry->formName, session(), nullptr));
        ASSERT_NE(screen, nullptr) << function.toStdString();
        EXPECT_EQ(screen->objectName(), entry->formName);
    }
    // FrmfzglClearZb is registered even though none of the functions above dispatches to it.
    EXPECT_TRUE(registry.has(u"FrmfzglClearZb"_qs));
}

// The early closing's question as the operator meets it: a real message box whose default button (Enter) is
// No, and answering with it closes nothing.
class EarlyClosingBoxTest : public test::StoreTest {};

// The clock is fixed at 2026-12-13, so 31 − 13 = 18 days are left, which is the number in the
// question.
TEST_F(EarlyClosingBoxTest, EnterAnswersNoAndClosesNothing) {
    // A bare Session with a logged-in System operator, since this fixture is StoreTest rather than
    // the screen fixture.
    Session session(db(), DefaultStartOptions(fresh().dataDir()));
    session.context.LoggedIn = true;
    session.context.OperatorName = u"System"_qs;
    session.clock = Clock::fixedAt(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    LoadLoginContext(session);
    test::ModalDriver modals(test::ModalDriver::MessageBoxes::Real);
    MonthEndWindow window(session);
    window.endProgram = [] {};
    QString text;
    bool noIsDefault = false;
    // The handler reads the text and the default button before pressing Return, which answers with
    // that default.
    modals.expect<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(window.findChild<QPushButton*>(u"Command1"_qs), Qt::LeftButton);
    EXPECT_EQ(text,
              u"本期到 2026/12/31 结束，还有 18 天。现在结转后本期的单据和零售将不能再开。确定要结转吗？"_qs);
    EXPECT_TRUE(noIsDefault);
    // The period is read straight from SYSFZXX because openPeriod belongs to the other fixture. It
    // must still be 202612.
    EXPECT_EQ(
        db().scalar(
                u"SELECT CAST(SYSTEXT AS INTEGER) * 100 + SYSVAL FROM SYSFZXX WHERE SYSID = '当前会计期'"_qs)
            .toInt(),
        202612);
}

}  // namespace
}  // namespace jinlv
