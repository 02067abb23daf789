// The window rules of the main window: the desktop stays behind the screens, the arrangements keep fixed
// screens whole, screens open where the operator expects them, and a screen's accelerators come first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "ShellFixture.h"
#include "shell/ui/CommandDispatcher.h"
#include "shell/ui/DesktopWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ScreenWindow.h"
#include "shell/ui/WindowArea.h"
#include "shell/ui/WindowArrangement.h"
#include "ui/WidgetTestSupport.h"

namespace jinlv {
namespace {

// Each test gets a shown, active 1200×800 main window on the fixture's session. The exit handler
// only counts calls, so a confirmed quit never ends the test run.
class WindowAreaTest : public test::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        window = std::make_unique<MainWindow>(&session(), registry, session().options());
        window->setExitHandler([this] { ++exits; });
        window->load();
        window->resize(1200, 800);
        window->show();
        // Activated and waited for so that the key clicks in the tests reach the window's focus
        // chain.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        // The window holds a pointer to the session, so it is destroyed before the fixture tears
        // the session down.
        window.reset();
        SessionTest::TearDown();
    }
    WindowArea* area() const { return window->area(); }
    // Which child window, if any, is what the operator sees at `point` of the area.
    QMdiSubWindow* seenAt(QPoint point) const {
        // childAt returns the topmost widget at the point. Walking up to the first QMdiSubWindow
        // gives the child window that is visibly on top there; the desktop or empty background
        // gives null.
        for (QWidget* w = area()->viewport()->childAt(point); w; w = w->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
        return nullptr;
    }
    void triggerWindowMenu(const QString& caption) {
        for (QAction* a : window->menuBar()->actions()) {
            if (a->text() != u"窗口(&W)"_qs) continue;
            // aboutToShow is emitted by hand so that items the menu fills in on showing exist
            // before the search, without opening the menu on screen. Every item with the caption
            // is triggered.
            Q_EMIT a->menu()->aboutToShow();
            for (QAction* item : a->menu()->actions())
                if (item->text() == caption) item->trigger();
        }
    }
    // A screen of the given fixed size (or free to resize when empty) with a text box and a "(&Q)退出"
    // button that closes it, as the record screens have.
    QMdiSubWindow* openScreen(const QString& name, QSize fixed = {}) {
        auto* screen = new QWidget;
        screen->setObjectName(name);
        screen->setWindowTitle(name);
        auto* layout = new QVBoxLayout(screen);
        auto* box = new QLineEdit(screen);
        box->setObjectName(u"Text1"_qs);
        layout->addWidget(box);
        auto* exit = new QPushButton(u"(&Q)退出"_qs, screen);
        exit->setObjectName(u"cmdExit"_qs);
        layout->addWidget(exit);
        // A default, invalid QSize leaves the screen resizable. A valid one fixes the content
        // size, which the arrangement tests require never to be squeezed.
        if (fixed.isValid()) screen->setFixedSize(fixed);
        auto* sub = new ScreenWindow(name, screen);
        // The cmdExit button closes the child window; the Alt+Q test depends on this.
        QObject::connect(exit, &QPushButton::clicked, sub, &QMdiSubWindow::close);
        area()->addSubWindow(sub);
        // Placed by the same rule the tests check for dispatched screens.
        PlaceNewWindow(area(), sub);
        sub->show();
        area()->setActiveSubWindow(sub);
        return sub;
    }

    std::unique_ptr<MainWindow> window;
    int exits = 0;
};

TEST_F(WindowAreaTest, TheDesktopIsTheBackgroundAndNeverComesForward) {
    DesktopWindow* desk = window->desktop();
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->geometry(), area()->viewport()->rect()) << "the desktop fills the area";
    EXPECT_TRUE(area()->subWindowList().isEmpty()) << "the desktop is not a child window";

    window->dispatcher()->dispatch(u"客户"_qs);
    QMdiSubWindow* screen = area()->activeSubWindow();
    ASSERT_NE(screen, nullptr);
    // The screen's centre is the probe point. Every check below requires the screen to still be on
    // top there after each desktop interaction.
    const QPoint middle = screen->geometry().center();
    ASSERT_EQ(seenAt(middle), screen);

    // A click and a double click on the desktop's background (the second click of a double click on a list
    // that closed under the pointer), Tab through the desktop's icons, closing a dialog, "导航".
    const QPoint background(desk->width() / 2, desk->height() - 5);
    // No screen covers this point, so the clicks reach the desktop itself.
    ASSERT_EQ(seenAt(background), nullptr);
    QTest::mouseClick(desk, Qt::LeftButton, {}, background);
    QTest::mouseDClick(desk, Qt::LeftButton, {}, background);
    EXPECT_EQ(seenAt(middle), screen);
    for (int i = 0; i < 5; ++i) QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(seenAt(middle), screen);
    window->dispatcher()->dispatch(u"公司设置"_qs);
    EXPECT_EQ(seenAt(middle), screen);
    window->showDesktop();
    EXPECT_EQ(seenAt(middle), screen);
    EXPECT_EQ(area()->activeSubWindow(), screen);
    // Pict(0) is expected to open the screen frmXs_xsd as the active child window.
    QTest::mouseClick(control<QWidget>(desk, u"Pict(0)"_qs), Qt::LeftButton);
    EXPECT_EQ(area()->activeSubWindow()->widget()->objectName(), u"frmXs_xsd"_qs) << "the icons still work";

    // The arrangements act on the screens only.
    triggerWindowMenu(u"层叠"_qs);
    // Two child windows: the 客户 screen and the one opened from Pict(0). The 公司设置 dispatch left no
    // child window behind.
    EXPECT_EQ(area()->subWindowList().size(), 2);
    EXPECT_EQ(desk->geometry(), area()->viewport()->rect());
}

TEST_F(WindowAreaTest, ScreensOpenAtTheTopLeftOfTheFreeAreaAndCascade) {
    const QRect free = area()->freeArea();
    const QWidget* reports = control<QWidget>(window->desktop(), u"PicBb(0)"_qs);
    // The free area must end left of the desktop's report column.
    ASSERT_LT(free.right(), reports->x()) << "the report column is not part of the free area";
    EXPECT_EQ(free.topLeft(), QPoint(0, 0));

    window->dispatcher()->dispatch(u"客户"_qs);
    QMdiSubWindow* first = area()->activeSubWindow();
    window->dispatcher()->dispatch(u"供应商"_qs);
    QMdiSubWindow* second = area()->activeSubWindow();
    EXPECT_EQ(first->pos(), free.topLeft());
    EXPECT_GT(second->x(), first->x());
    // Equal x and y offsets put the second window one diagonal cascade step from the first.
    EXPECT_EQ(second->x() - first->x(), second->y() - first->y()) << "one cascade step down and right";

    // A screen squeezed by a tiling comes back at its natural size when it is opened again.
    QMdiSubWindow* fixed = openScreen(u"FrmFixed"_qs, QSize(700, 500));
    triggerWindowMenu(u"垂直平铺"_qs);
    const QSize natural = NaturalSize(first);
    // Resized so the size differs from natural in both directions; for example, a natural 600×400
    // becomes 900×201. Reopening must still give the natural size.
    first->resize(natural.width() + 300, natural.height() / 2 + 1);
    first->close();
    // Closing only schedules deletion. Running the deferred deletes removes the window, so the
    // corner counts as free for the next dispatch.
    test::RunDeferredDeletes();
    fixed->close();
    test::RunDeferredDeletes();
    window->dispatcher()->dispatch(u"客户"_qs);
    QMdiSubWindow* again = area()->activeSubWindow();
    // The dispatch must build a new window, not bring back the closed one.
    ASSERT_NE(again, first);
    EXPECT_EQ(again->size(), natural);
    EXPECT_EQ(again->pos(), free.topLeft()) << "the corner is free again";
}

TEST_F(WindowAreaTest, ArrangementsKeepAFixedScreenWholeAndScrollInstead) {
    QMdiSubWindow* fixed = openScreen(u"FrmFixed"_qs, QSize(700, 500));
    QMdiSubWindow* other = openScreen(u"FrmOther"_qs);
    QMdiSubWindow* third = openScreen(u"FrmThird"_qs);
    // fixedSize is the child window's outer size, frame included, around the 700×500 content.
    const QSize fixedSize = fixed->size();
    const QRect space = area()->viewport()->rect();

    triggerWindowMenu(u"水平平铺"_qs);
    EXPECT_EQ(fixed->widget()->size(), QSize(700, 500));
    EXPECT_EQ(fixed->size(), fixedSize);
    EXPECT_EQ(fixed->pos(), QPoint(0, 0));
    // geometry().right() is the last pixel column, so right()+1 is the first column after it: the
    // windows touch with no gap or overlap.
    EXPECT_EQ(other->x(), fixed->geometry().right() + 1) << "side by side, no overlap";
    EXPECT_EQ(third->x(), other->geometry().right() + 1);
    EXPECT_EQ(other->height(), area()->viewport()->height());
    // The third window ends past the viewport's right edge, so horizontal tiling lays windows out
    // beyond the area and relies on scrolling.
    EXPECT_GT(third->geometry().right(), space.right());
    EXPECT_GT(area()->horizontalScrollBar()->maximum(), 0) << "what does not fit is reached by scrolling";

    triggerWindowMenu(u"垂直平铺"_qs);
    EXPECT_EQ(fixed->size(), fixedSize);
    EXPECT_EQ(other->y(), fixed->geometry().bottom() + 1);
    EXPECT_GT(area()->verticalScrollBar()->maximum(), 0);

    // Maximized first, to check that cascading brings it back to its fixed size at the origin.
    fixed->showMaximized();
    triggerWindowMenu(u"层叠"_qs);
    EXPECT_FALSE(fixed->isMaximized());
    EXPECT_EQ(fixed->size(), fixedSize);
    EXPECT_EQ(fixed->pos(), QPoint(0, 0));
    EXPECT_GT(other->y(), fixed->y());
    EXPECT_EQ(other->size(), NaturalSize(other));
    EXPECT_EQ(window->desktop()->geometry(), area()->viewport()->rect()) << "the desktop does not scroll";
}

TEST_F(WindowAreaTest, AltQInAScreenClosesTheScreenAndOnlyThenQuits) {
    // If the quit question is asked, it is answered No, so the exit handler does not run.
    modals.setAnswer(false);
    QMdiSubWindow* screen = openScreen(u"FrmRecord"_qs);
    QPointer<QMdiSubWindow> guard(screen);
    auto* box = control<QLineEdit>(screen->widget(), u"Text1"_qs);
    box->setFocus();
    // The key goes to the text box inside the screen, so the screen's (&Q)退出 mnemonic must take it
    // before the menu's 退出(&Q).
    QTest::keyClick(box, Qt::Key_Q, Qt::AltModifier);
    test::RunDeferredDeletes();
    // Null or hidden both count, covering a screen deleted on close and one only hidden.
    EXPECT_TRUE(guard.isNull() || !guard->isVisible()) << "the screen's (Q)退出 was pressed";
    EXPECT_TRUE(modals.told().isEmpty()) << "the program was not asked to quit";
    EXPECT_EQ(exits, 0);

    // With no screen the menu's 退出(&Q) still asks.
    window->desktop()->focusFirstIcon();
    // The key goes to whatever has focus after the desktop's first icon is focused, or to the
    // window if nothing has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_Q,
                    Qt::AltModifier);
    ASSERT_EQ(modals.told().size(), 1);
    EXPECT_EQ(questions(), QStringList{u"确实要退出系统吗?"_qs});
    // The question was answered No, so the exit handler still has not run.
    EXPECT_EQ(exits, 0);
}

}  // namespace
}  // namespace jinlv
