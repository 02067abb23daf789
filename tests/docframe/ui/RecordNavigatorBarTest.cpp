/*
 * Drives RecordNavigatorBar through a miniature customer screen whose one line edit is wired to
 * the navigator's events: showing, blanking, locking, saving and printing. The fixture leaves
 * exactly K01, K02 and K03 in JcxxKh, so the positions, counts and duplicate checks below depend
 * on that seed. The tests click the bar's buttons the way a user does and read captions, enabled
 * states, the field and the table. Dialogs that open during a click are handled through
 * modals.expect, and a second connection stands in for another PC holding a lock.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "docframe/ui/RecordNavigatorBar.h"
#include "docframe/ui/RecordQueryList.h"
#include "docframe/ui/WaitIndicator.h"
#include "store/Transaction.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

using B = RecordNavigator;

// A customer screen in miniature: one field and the bar, wired as the real record screens do it.
class CustomerScreen : public QWidget {
public:
    // The navigator gets its query as separate pieces (select, where, order), numbering kind KH
    // and the table with its key column KHBH. Each event either moves KHBH between the current
    // record and the line edit or toggles read-only, so the edit is writable only while adding or
    // editing.
    explicit CustomerScreen(Database& db) {
        code = new QLineEdit(this);
        code->setObjectName(u"Text1"_qs);
        bar = new RecordNavigatorBar(db, this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(code);
        layout->addWidget(bar);
        RecordNavigator& nav = bar->navigator();
        nav.Str_SelectFrom = u" SELECT JcxxKh.* FROM JcxxKh"_qs;
        nav.setStr_Where(WhereClause());
        // Ordering by KHBH makes K03 the last record, which is where C_IniConFrm opens.
        nav.Str_Order = u"  ORDER BY JCXXKH.KHBH "_qs;
        nav.setNumberingKind(u"KH"_qs);
        nav.Str_Cxmc = u"客户信息查询"_qs;
        nav.setTable(u"JcxxKh"_qs, u"KHBH"_qs);
        auto& e = bar->events();
        e.ShowFields = [this] { code->setText(bar->navigator().C_RS().current().text(u"KHBH"_qs)); };
        e.SHOWBANK = [this] { code->clear(); };
        e.FsEdit = [this] { code->setReadOnly(false); };
        e.FsCx = [this] { code->setReadOnly(true); };
        e.SaveFields = [this] { bar->navigator().C_RS().setField(u"KHBH"_qs, code->text()); };
        e.UpdateEdit = [this] { bar->navigator().C_RS().setField(u"KHBH"_qs, code->text()); };
        e.Printfrm = [this] { ++prints; };
    }
    // Buttons are found by the object name "Command1(i)", where i is one of the navigator's button
    // indexes.
    QPushButton* button(int i) { return control<QPushButton>(this, u"Command1(%1)"_qs.arg(i)); }
    void click(int i) { QTest::mouseClick(button(i), Qt::LeftButton); }

    QLineEdit* code;
    RecordNavigatorBar* bar;
    int prints = 0;
};

class NavigatorBarTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        db().exec(u"DELETE FROM JcxxKh"_qs);
        for (const char16_t* c : {u"K01", u"K02", u"K03"})
            db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC) VALUES (?, ?)"_qs,
                      {QString::fromUtf16(c), u"客户"_qs});
    }
};

TEST_F(NavigatorBarTest, ButtonsShowTheNavigatorsStateAndDriveTheScreen) {
    CustomerScreen screen(db());
    screen.show();
    ASSERT_TRUE(screen.bar->C_IniConFrm());
    // Browsing captions put the accelerator first. While adding, the captions switch to "保存(&S)"
    // and "取消(&C)", and after a save the Add caption is "添加(&A)".
    const QStringList design{u"(&T)首页"_qs, u"(&U)上页"_qs, u"(&N)下页"_qs, u"(&L)末页"_qs, u"(&A)添加"_qs,
                             u"(&E)修改"_qs, u"(&D)删除"_qs, u"(&C)查询"_qs, u"(&P)打印"_qs, u"(&Q)退出"_qs};
    for (int i = 0; i < B::ButtonCount; ++i) EXPECT_EQ(screen.button(i)->text(), design[i]);
    EXPECT_EQ(screen.code->text(), u"K03"_qs);
    EXPECT_FALSE(screen.button(B::Next)->isEnabled());
    screen.click(B::First);
    EXPECT_EQ(screen.code->text(), u"K01"_qs);
    EXPECT_FALSE(screen.button(B::First)->isEnabled());

    // The first Add blanks and unlocks the field. A second Add press is the save that stores the
    // typed K04 and locks the field again.
    screen.click(B::Add);
    EXPECT_EQ(screen.button(B::Add)->text(), u"保存(&S)"_qs);
    EXPECT_EQ(screen.button(B::Edit)->text(), u"取消(&C)"_qs);
    EXPECT_FALSE(screen.code->isReadOnly());
    EXPECT_TRUE(screen.code->text().isEmpty());
    QTest::keyClicks(screen.code, u"K04"_qs);
    screen.click(B::Add);
    EXPECT_EQ(screen.button(B::Add)->text(), u"添加(&A)"_qs);
    EXPECT_TRUE(screen.code->isReadOnly());
    EXPECT_EQ(screen.code->text(), u"K04"_qs);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM JcxxKh WHERE KHBH = 'K04'"_qs).toInt(), 1);

    screen.click(B::Print);
    EXPECT_EQ(screen.prints, 1);
    EXPECT_TRUE(screen.button(B::Print)->isEnabled());
}

TEST_F(NavigatorBarTest, ADuplicateCodeIsToldAndTheInputStays) {
    CustomerScreen screen(db());
    screen.show();
    screen.bar->C_IniConFrm();
    screen.click(B::Add);
    QTest::keyClicks(screen.code, u"K01"_qs);
    screen.click(B::Add);
    // K01 already exists, so the save is refused with one message, and the screen stays in add
    // mode with the input kept.
    EXPECT_EQ(messages(), QStringList{u"编号重复"_qs});
    EXPECT_EQ(screen.code->text(), u"K01"_qs);
    EXPECT_EQ(screen.button(B::Add)->text(), u"保存(&S)"_qs);
}

// Another PC holds the lock: the hourglass shows, the indicator offers "放弃", and giving up keeps the typed
// record on the screen, still being added, with the cursor restored. Once the other is done, saving stores
// it.
TEST_F(NavigatorBarTest, ASaveWaitingForAnotherPcShowsTheHourglassAndCanBeGivenUp) {
    CustomerScreen screen(db());
    showActive(&screen);
    screen.bar->C_IniConFrm();
    auto other = fresh().openAnother();
    screen.click(B::Add);
    QTest::keyClicks(screen.code, u"K04"_qs);
    {
        // A no-op update inside an open transaction holds a row lock on K01, so the screen's save
        // has to wait.
        Transaction held(*other);
        other->exec(u"UPDATE JcxxKh SET KHMC = KHMC WHERE KHBH = 'K01'"_qs);
        bool hourglass = false;
        QString said;
        // When the wait indicator shows, this records the cursor and the label text, then presses
        // the give-up button.
        modals.expect<WaitIndicator>([&](WaitIndicator* wait) {
            hourglass =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            said = control<QLabel>(wait, u"lblWait"_qs)->text();
            QTest::mouseClick(control<QPushButton>(wait, u"cmdGiveUp"_qs), Qt::LeftButton);
        });
        screen.click(B::Add);  // 保存
        EXPECT_TRUE(hourglass);
        EXPECT_EQ(said, u"数据库正被其他电脑使用，正在等待……"_qs);
        EXPECT_EQ(messages(), QStringList{u"已放弃保存，输入的内容仍在屏幕上，可以再保存"_qs});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is restored";
        EXPECT_EQ(screen.code->text(), u"K04"_qs);
        EXPECT_FALSE(screen.code->isReadOnly());
        EXPECT_EQ(screen.button(B::Add)->text(), u"保存(&S)"_qs);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM JcxxKh WHERE KHBH = 'K04'"_qs), 0);
    }
    // Messages from the first attempt are cleared so that the second save's check sees only its
    // own.
    modals.clearTold();
    screen.click(B::Add);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u" | "_qs).toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM JcxxKh WHERE KHBH = 'K04'"_qs), 1);
    EXPECT_EQ(screen.button(B::Add)->text(), u"添加(&A)"_qs);
    // The single modal window is the wait indicator from the first attempt, so the second save
    // never had to wait.
    EXPECT_EQ(modals.modalWindowsShown(), 1) << "no wait the second time";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A save the screen refuses never shows the hourglass and leaves no cursor behind.
TEST_F(NavigatorBarTest, ARefusedSaveLeavesNoHourglass) {
    CustomerScreen screen(db());
    showActive(&screen);
    screen.bar->C_IniConFrm();
    // The save is refused inside SaveFields, before any wait could begin, so no hourglass cursor
    // is ever set.
    screen.bar->events().SaveFields = [&] { screen.bar->navigator().refuseSave(); };
    screen.click(B::Add);
    screen.click(B::Add);
    EXPECT_EQ(screen.button(B::Add)->text(), u"保存(&S)"_qs);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(NavigatorBarTest, ButtonsSpreadOverTheWidthOnlyAboveThreeThousandTwips) {
    RecordNavigatorBar bar(db());
    bar.show();
    const QRect before = bar.button(B::Exit)->geometry();
    // At 15 twips per pixel, 190 px is 2850 twips, which does not exceed 3000, so the buttons keep
    // their place.
    bar.resize(190, 32);  // 2850 twips
    EXPECT_EQ(bar.button(B::Exit)->geometry(), before);
    // At 800 px, Previous (index 1) starts at 1195/15 = 79 px with that width, and Exit (index 9)
    // starts at 9*1195/15 = 717 px.
    bar.resize(800, 32);  // 12000 twips: (12000 - 50) / 10 = 1195 twips each
    EXPECT_EQ(bar.button(B::Previous)->geometry().left(), 1195 / 15);
    EXPECT_EQ(bar.button(B::Previous)->width(), 1195 / 15);
    EXPECT_EQ(bar.button(B::Exit)->geometry().left(), 9 * 1195 / 15);
}

TEST_F(NavigatorBarTest, QueryButtonOpensTheListOfTheScreensQueryAndMovesToTheChosenRecord) {
    CustomerScreen screen(db());
    screen.show();
    screen.bar->C_IniConFrm();
    QString title;
    int rows = 0;
    modals.expect<RecordQueryList>([&](RecordQueryList* list) {
        title = list->windowTitle();
        auto* grid = control<QTableView>(list, u"MSFlexGrid1"_qs);
        rows = grid->model()->rowCount();
        // chooseRow counts from zero, so row 1 is K02, while UCPageCur counts from one and reports
        // 2.
        list->chooseRow(1);
    });
    screen.click(B::Query);
    EXPECT_EQ(title, u"单项查询"_qs);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(screen.code->text(), u"K02"_qs);
    EXPECT_EQ(screen.bar->navigator().UCPageCur(), 2);
}

TEST_F(NavigatorBarTest, ExitClosesTheChildWindowHoldingTheBar) {
    QMdiArea area;
    auto* screen = new CustomerScreen(db());
    QMdiSubWindow* sub = area.addSubWindow(screen);
    // The sub-window is not deleted on close, so its visibility can still be checked after Exit.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    area.show();
    sub->show();
    screen->bar->C_IniConFrm();
    screen->click(B::Exit);
    EXPECT_FALSE(sub->isVisible());
    EXPECT_TRUE(area.isVisible());
}

}  // namespace
}  // namespace jinlv
