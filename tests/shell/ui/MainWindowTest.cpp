/*
 * Exercises the main window built on a logged-in test session, covering menu and toolbar layout,
 * which screen each command opens, the caption and panels, change of operator, quitting, window
 * arrangement, help, the calculator, about, page setup, and the CJK font substitutes. The fixture
 * renames the book, builds the window with an exit handler that counts calls instead of leaving,
 * then loads and shows it; every window here is loaded before it is shown. Opened screens are read
 * from the fixture's log. Dialogs the window raises are answered through modals expectations
 * registered before the triggering call.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

#include "ShellFixture.h"
#include "output/PrintFonts.h"
#include "shell/ui/CjkFonts.h"
#include "shell/ui/CommandDispatcher.h"
#include "shell/ui/DesktopWindow.h"
#include "shell/ui/ExternalLaunch.h"
#include "shell/ui/LoginDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/SplashWindow.h"
#include "ui/WidgetTestSupport.h"

namespace jinlv {
namespace {

// Separators become "-" so a whole menu, separators included, compares as one list.
QStringList captionsOf(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) out << (a->isSeparator() ? u"-"_qs : a->text());
    return out;
}

// Compares the exact caption, & marker included; gives null when no top-level menu matches.
QMenu* menuNamed(QMainWindow& w, const QString& caption) {
    for (QAction* a : w.menuBar()->actions())
        if (a->text() == caption) return a->menu();
    return nullptr;
}

// Chooses `name` in the login dialog that opens next, types `password` and confirms (or cancels when name is
// empty).
void LoginWhenAsked(test::ModalDriver& modals, const QString& name, const QString& password = {}) {
    // Registered before the call that opens the dialog. An empty name rejects it, which leaves the
    // current operator in place, as the change-of-operator test shows.
    modals.expect<LoginDialog>([name, password](LoginDialog* d) {
        if (name.isEmpty()) {
            d->reject();
            return;
        }
        auto* list = control<QComboBox>(d, u"Combo1"_qs);
        list->setCurrentIndex(list->findText(name));
        control<QLineEdit>(d, u"txtPassword"_qs)->setText(password);
        QTest::mouseClick(control<QPushButton>(d, u"cmdOK"_qs), Qt::LeftButton);
    });
}

class MainWindowTest : public test::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // Set before the window is built, since the caption read during load() must show this book
        // name.
        db().exec(u"UPDATE SYSFZXX SET SYSTEXT = '东门店' WHERE SYSID = '帐本名称'"_qs);
        window = std::make_unique<MainWindow>(&session(), registry, session().options());
        // Counting exits instead of quitting lets a test tell how many times quitting or closing
        // would end the program.
        window->setExitHandler([this] { ++exits; });
        window->load();
        window->resize(1200, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // The window is destroyed before the session fixture tears down, since it was built on
        // that session.
        window.reset();
        SessionTest::TearDown();
    }
    std::unique_ptr<MainWindow> window;
    int exits = 0;
};

TEST_F(MainWindowTest, MenusInOrder) {
    EXPECT_EQ(
        captionsOf(window->menuBar()->actions()),
        (QStringList{u"套帐管理"_qs, u"系统设置(&M)"_qs, u"窗口(&W)"_qs, u"帮助(&H)"_qs, u"退出(&Q)"_qs}));
    EXPECT_EQ(captionsOf(menuNamed(*window, u"套帐管理"_qs)->actions()),
              (QStringList{u"重建系统"_qs, u"启用套帐"_qs, u"-"_qs, u"反结帐"_qs, u"数据修正"_qs}));
    EXPECT_EQ(
        captionsOf(menuNamed(*window, u"系统设置(&M)"_qs)->actions()),
        (QStringList{u"公司设置"_qs, u"系统设置"_qs, u"打印设置"_qs, u"单号设置"_qs, u"贵宾卡管理"_qs}));
    const QList<QAction*> help = menuNamed(*window, u"帮助(&H)"_qs)->actions();
    EXPECT_EQ(captionsOf(help),
              (QStringList{u"帮助目录(&H)"_qs, u"关于<<锦履>>"_qs, u"-"_qs, u"打印设置(&P)"_qs, u"计算器"_qs,
                           u"工具箱"_qs, u"-"_qs, u"更换操作员"_qs}));
    // Index 5 counts the separator at index 2: guide, about, separator, print setup, calculator,
    // toolbox.
    EXPECT_FALSE(help[5]->isVisible()) << "工具箱 is hidden";
    QMenu* windows = menuNamed(*window, u"窗口(&W)"_qs);
    // The window menu is filled only when aboutToShow fires, so the signal is emitted by hand;
    // only the four fixed arrangement items at its head are checked.
    Q_EMIT windows->aboutToShow();
    EXPECT_EQ(captionsOf(windows->actions()).mid(0, 4),
              (QStringList{u"水平平铺"_qs, u"垂直平铺"_qs, u"层叠"_qs, u"排列图标"_qs}));
}

TEST_F(MainWindowTest, MenuItemsReachTheirScreens) {
    struct Case {
        QString menu, item, form;
        bool modal;
    } cases[] = {
        {u"套帐管理"_qs, u"重建系统"_qs, u"FrmFz_SjQl"_qs, true},
        {u"套帐管理"_qs, u"启用套帐"_qs, u"Frmfzglqyxt"_qs, true},
        {u"套帐管理"_qs, u"反结帐"_qs, u"Frmfzglsjfjz"_qs, true},
        {u"套帐管理"_qs, u"数据修正"_qs, u"FrmFzglsjxz"_qs, true},
        {u"系统设置(&M)"_qs, u"公司设置"_qs, u"Frmfzgsxx"_qs, true},
        {u"系统设置(&M)"_qs, u"系统设置"_qs, u"Frmfzxtcssz"_qs, false},
        {u"系统设置(&M)"_qs, u"打印设置"_qs, u"FrmFzPrtSz"_qs, true},
        // From the menu the numbering screen is a child window.
        {u"系统设置(&M)"_qs, u"单号设置"_qs, u"FrmFz_DJBH"_qs, false},
        {u"系统设置(&M)"_qs, u"贵宾卡管理"_qs, u"Frmfzgbk"_qs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        for (QAction* a : menuNamed(*window, c.menu)->actions())
            if (a->text() == c.item) a->trigger();
        // Each trigger appends to log.opened; its last entry tells which form opened and whether
        // modally.
        ASSERT_FALSE(log.opened.isEmpty());
        EXPECT_EQ(log.opened.last().formName, c.form);
        EXPECT_EQ(log.opened.last().modal, c.modal);
    }
}

TEST_F(MainWindowTest, LoggedInStateHasCaptionPanelsDesktopAndToolbar) {
    EXPECT_EQ(window->windowTitle(), u"东门店锦履版"_qs);
    // Panel 3 holds the operator's group and panel 4 the operator name. The status bar stays
    // hidden unless a notice needs it, as the period test shows.
    EXPECT_EQ(window->panelText(3), u"系统管理员组"_qs);
    EXPECT_EQ(window->panelText(4), u"操作人员：System"_qs);
    EXPECT_FALSE(window->statusBar()->isVisible()) << "the status bar is hidden";
    EXPECT_TRUE(window->settingsMenu()->isEnabled());
    ASSERT_TRUE(window->desktopShown());
    EXPECT_EQ(window->desktop()->objectName(), u"FrmJm_Md"_qs);

    QToolBar* bar = window->toolbar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->objectName(), u"Toolbar1"_qs);
    EXPECT_EQ(captionsOf(bar->actions()),
              (QStringList{u"-"_qs, u"导航"_qs, u"-"_qs, u"尺码"_qs, u"颜色"_qs, u"款号"_qs, u"-"_qs,
                           u"客户"_qs, u"厂商"_qs, u"-"_qs, u"职员"_qs, u"权限"_qs, u"-"_qs}));
    const QStringList opened{u"FrmJcxxLb"_qs, u"FrmJcxxYs"_qs, u"FrmJcxxSp"_qs,  u"frmJcxxKS"_qs,
                             u"frmJcxxCS"_qs, u"frmjcxxzy"_qs, u"FrmFzUserGL"_qs};
    // Every action except separators and 导航 opens a screen, in toolbar order, matching `opened`.
    for (QAction* a : bar->actions())
        if (!a->isSeparator() && a->text() != u"导航"_qs) a->trigger();
    EXPECT_EQ(log.formNames(), opened);

    // "导航" gives the desktop the keyboard; the screens stay in front of it.
    QMdiSubWindow* front = window->area()->activeSubWindow();
    // Index 1 is 导航, since index 0 is a separator.
    bar->actions()[1]->trigger();
    ASSERT_NE(window->desktop(), nullptr);
    EXPECT_EQ(window->area()->activeSubWindow(), front);
}

// Logging in after the open period has ended says so in a message and in the status bar; inside the period
// (the fixture's window, 2026-12-15) neither appears.
TEST_F(MainWindowTest, ALoginAfterTheOpenPeriodHasEndedSaysTheMonthIsDueToBeClosed) {
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u" | "_qs).toStdString();

    const QString notice = u"当前会计期间 2026/12 已结束，请做每月结转"_qs;
    // The session clock is moved past the open period before a second window is built, so its load
    // sees the period as ended. The notice then goes both to a message and to the now visible
    // status bar.
    session().clock = Clock::fixedAt(QDateTime(QDate(2027, 1, 3), QTime(9, 0)));
    MainWindow later(&session(), registry, session().options());
    later.load();
    later.show();
    EXPECT_EQ(messages(), QStringList{notice});
    EXPECT_TRUE(later.statusBar()->isVisible());
    EXPECT_EQ(later.statusBar()->currentMessage(), notice);
    EXPECT_TRUE(later.desktopShown());
}

// A book renamed in a screen (as "系统设置" saves it) shows in the caption once that screen closes, without a
// new login.
TEST_F(MainWindowTest, TheCaptionFollowsTheBookNameWhenTheScreenThatRenamedItCloses) {
    for (QAction* a : menuNamed(*window, u"系统设置(&M)"_qs)->actions())
        if (a->text() == u"系统设置"_qs) a->trigger();
    ASSERT_NE(window->area()->activeSubWindow(), nullptr);
    // Renamed straight in the database while 系统设置 is open. The caption keeps the old name until
    // that screen closes.
    db().exec(u"UPDATE SYSFZXX SET SYSTEXT = '西门店' WHERE SYSID = '帐本名称'"_qs);
    EXPECT_EQ(window->windowTitle(), u"东门店锦履版"_qs);
    window->area()->activeSubWindow()->close();
    // Closing the subwindow only queues its deletion; the caption changes once the deferred
    // deletes have run.
    test::RunDeferredDeletes();
    EXPECT_EQ(window->windowTitle(), u"西门店锦履版"_qs);
}

TEST_F(MainWindowTest, NotLoggedInHasNoDesktopToolbarOrSettings) {
    // A null session stands for a failed start: no toolbar, settings disabled, no desktop or
    // dispatcher, and the failure text in the status bar. showDesktop() then does nothing.
    MainWindow bare(nullptr, registry, session().options());
    bare.load();
    bare.showStartFailure(u"数据库文件已损坏"_qs);
    bare.show();
    EXPECT_EQ(bare.windowTitle(), u"锦履服装鞋业进销存系统"_qs);
    EXPECT_FALSE(bare.toolbar()->isVisible());
    EXPECT_FALSE(bare.settingsMenu()->isEnabled());
    EXPECT_FALSE(bare.desktopShown());
    EXPECT_TRUE(bare.area()->subWindowList().isEmpty());
    EXPECT_EQ(bare.dispatcher(), nullptr);
    EXPECT_TRUE(bare.statusBar()->isVisible());
    EXPECT_EQ(bare.statusBar()->currentMessage(), u"数据库文件已损坏"_qs);
    bare.showDesktop();
    EXPECT_FALSE(bare.desktopShown());
}

TEST_F(MainWindowTest, ChangeOfOperatorKeepsOpenScreensOnTheOldRights) {
    // Rights are taken by a screen when it opens. A screen opened under System keeps add rights
    // after the switch, while a screen opened after it gets the clerk's rights, edit without add.
    addClerk();
    window->dispatcher()->dispatch(u"销货单"_qs);
    auto* before = qobject_cast<test::FakeScreen*>(window->area()->activeSubWindow()->widget());
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(before->rights.SecAdd);
    const QWidget* oldDesktop = window->desktop();

    // Cancelling keeps the current operator.
    LoginWhenAsked(modals, {});
    window->changeOperator();
    EXPECT_EQ(window->panelText(4), u"操作人员：System"_qs);
    EXPECT_EQ(window->desktop(), oldDesktop);

    LoginWhenAsked(modals, u"小王"_qs, u"1"_qs);
    window->changeOperator();
    EXPECT_EQ(session().context.OperatorName, u"小王"_qs);
    EXPECT_EQ(window->panelText(4), u"操作人员：小王"_qs);
    EXPECT_EQ(window->panelText(3), u"店员"_qs);
    EXPECT_EQ(window->windowTitle(), u"东门店锦履版"_qs);
    // Deferred deletes run so that the old desktop is gone before the new one is compared with it.
    test::RunDeferredDeletes();
    ASSERT_NE(window->desktop(), nullptr);
    EXPECT_NE(window->desktop(), oldDesktop) << "a new desktop";

    // The sales screen opened before still works with System's rights; a new screen reads 小王's.
    QWidget* stillOpen = window->dispatcher()->openWindowOf(u"frmXs_xsd"_qs)->widget();
    EXPECT_EQ(stillOpen, before);
    EXPECT_TRUE(before->rights.SecAdd);
    window->dispatcher()->dispatch(u"销退单"_qs);
    auto* after = qobject_cast<test::FakeScreen*>(window->area()->activeSubWindow()->widget());
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->rights.SecAdd);
    EXPECT_TRUE(after->rights.SecEdit);
}

// The quit item asks first and calls the exit handler only on a yes. Closing the window calls it
// without asking, so after close() there are two exits but still only two questions.
TEST_F(MainWindowTest, QuitAsksAndTheCloseBoxDoesNot) {
    modals.setAnswer(false);
    QAction* quit = window->menuBar()->actions().last();
    quit->trigger();
    EXPECT_EQ(exits, 0);
    ASSERT_EQ(modals.told().size(), 1);
    EXPECT_EQ(questions(), QStringList{u"确实要退出系统吗?"_qs});
    modals.setAnswer(true);
    quit->trigger();
    EXPECT_EQ(exits, 1);
    window->close();
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(modals.told().size(), 2);
    EXPECT_EQ(questions().size(), 2);
}

TEST_F(MainWindowTest, WindowMenuArrangesAndListsChildWindows) {
    window->dispatcher()->dispatch(u"客户"_qs);
    window->dispatcher()->dispatch(u"供应商"_qs);
    QMenu* menu = menuNamed(*window, u"窗口(&W)"_qs);
    Q_EMIT menu->aboutToShow();
    const QStringList items = captionsOf(menu->actions());
    // Open child windows are listed under the fixed items, numbered from &1 with the form name.
    EXPECT_TRUE(items.contains(u"&1 窗口 frmJcxxKS"_qs)) << items.join(u',').toStdString();
    EXPECT_TRUE(items.contains(u"&2 窗口 frmJcxxCS"_qs));
    // Choosing a listed window brings it forward.
    for (QAction* a : menu->actions())
        if (a->text() == u"&1 窗口 frmJcxxKS"_qs) a->trigger();
    EXPECT_EQ(window->area()->activeSubWindow()->widget()->objectName(), u"frmJcxxKS"_qs);

    auto trigger = [&](const QString& caption) {
        Q_EMIT menu->aboutToShow();
        for (QAction* a : menu->actions())
            if (a->text() == caption) a->trigger();
    };
    // The viewport rect is the space the arrangements fill; both tilings are measured against it.
    const QRect space = window->area()->viewport()->rect();
    trigger(u"水平平铺"_qs);
    QList<QMdiSubWindow*> all = window->area()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(all.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(all[i]->height(), space.height());
        EXPECT_EQ(all[i]->y(), 0);
        if (i > 0) {
            // QRect::right() is inclusive, so the next window starting at right()+1 means no gap
            // and no overlap.
            EXPECT_EQ(all[i]->x(), all[i - 1]->geometry().right() + 1);
        }
    }
    trigger(u"垂直平铺"_qs);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(all[i]->width(), space.width());
        if (i > 0) {
            EXPECT_EQ(all[i]->y(), all[i - 1]->geometry().bottom() + 1);
        }
    }
    // Both windows are minimised so that arranging icons lines them up along the bottom edge, the
    // first at x 0 and the second right after it.
    all[0]->showMinimized();
    all[1]->showMinimized();
    trigger(u"排列图标"_qs);
    EXPECT_EQ(all[0]->geometry().bottom(), space.bottom());
    EXPECT_EQ(all[1]->geometry().bottom(), space.bottom());
    EXPECT_EQ(all[0]->x(), 0);
    EXPECT_EQ(all[1]->x(), all[0]->width());
}

TEST_F(MainWindowTest, HelpGuideAboutAndCalculator) {
    // The recorder captures each launch instead of performing it, so targets and kinds can be
    // checked.
    ScopedExternalLaunchRecorder launches;
    window->openUserGuide();
    ASSERT_EQ(launches.launches.size(), 1);
    const QUrl guide(launches.launches[0].target);
    ASSERT_TRUE(guide.isLocalFile());
    QFile file(guide.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(u"初始用户:System 密码:(无)"_qs));
    // The guide is a local file under the data folder that holds the initial-login line.
    EXPECT_TRUE(guide.toLocalFile().startsWith(session().options().dataDir));

    // The calculator of the data folder comes first; without any calculator the operator is told.
    const QByteArray path = qgetenv("PATH");
    // With PATH empty and no calc in the data folder there is nothing to start, so the operator is
    // told and no launch is added.
    qputenv("PATH", "");
    modals.clearTold();
    window->startCalculator();
    EXPECT_EQ(messages(), QStringList{u"本机没有可以启动的计算器程序。"_qs});
    EXPECT_EQ(launches.launches.size(), 1);
    const QString calc = session().options().dataDir + u"/calc"_qs;
    QFile script(calc);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    // Owner execute permission makes the data folder's calc startable; it is launched as a
    // Program, and PATH is restored afterwards.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    window->startCalculator();
    qputenv("PATH", path);
    ASSERT_EQ(launches.launches.size(), 2);
    EXPECT_EQ(launches.launches[1].kind, ExternalLaunch::Kind::Program);
    EXPECT_EQ(launches.launches[1].target, calc);

    window->showAbout();
    // The about window is looked up by object name among top-level widgets. It is modeless, and a
    // click hides it.
    auto* about = qobject_cast<SplashWindow*>(QApplication::topLevelWidgets().last());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmfzSplash"_qs) about = qobject_cast<SplashWindow*>(w);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->findChild<QLabel*>(u"lblVersion"_qs)->text(),
              u"版本号："_qs + QStringLiteral(JINLV_VERSION));
    QTest::mouseClick(about, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
}

TEST_F(MainWindowTest, WithoutABrowserTheGuideOpensInAWindowOfTheProgram) {
    // Built with false, the recorder stands for a machine with no browser. The guide then opens in
    // a txtHelp browser inside the MDI area, and asking twice reuses that one window and brings it
    // to the front.
    ScopedExternalLaunchRecorder noBrowser(false);
    window->openUserGuide();
    window->openUserGuide();
    QList<QTextBrowser*> shown;
    for (QMdiSubWindow* w : window->area()->subWindowList())
        if (auto* b = qobject_cast<QTextBrowser*>(w->widget())) shown << b;
    ASSERT_EQ(shown.size(), 1) << "asked twice, one window";
    EXPECT_EQ(shown[0]->objectName(), u"txtHelp"_qs);
    EXPECT_TRUE(shown[0]->toPlainText().contains(u"初始用户:System 密码:(无)"_qs));
    EXPECT_EQ(window->area()->activeSubWindow()->widget(), shown[0]);
}

// Without a system printer the page set-up is the program's own, and nothing is written to the log.
TEST_F(MainWindowTest, PageSetupWithoutASystemPrinterWarnsNothing) {
    // Static because the message handler must be a captureless lambda to convert to
    // QtMessageHandler; cleared so a rerun starts empty, and the previous handler is restored
    // right after the dialog.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            // The offscreen platform of the tests says this of every dialog; a real desktop does not.
            if (!text.contains(u"propagateSizeHints"_qs)) logged << text;
        });
    QString title;
    // Records the dialog's title and closes it so that showPageSetup() returns.
    modals.expectAny([&title](QWidget* dialog) {
        title = dialog->windowTitle();
        dialog->close();
    });
    window->showPageSetup();
    qInstallMessageHandler(previous);
    EXPECT_EQ(title, u"页面设置"_qs);
    EXPECT_TRUE(logged.isEmpty()) << logged.join(u'\n').toStdString();
}

TEST(CjkFonts, OldFontNamesGetTheSimplifiedChineseFacesPrintingUses) {
    // QFont keeps substitute names lowercased, so the expected families are lowered before
    // comparing.
    InstallCjkFontSubstitutes();
    auto lower = [](QStringList names) {
        for (QString& n : names) n = n.toLower();
        return names;
    };
    EXPECT_EQ(QFont::substitutes(u"宋体"_qs), lower(SerifPrintFamilies()));
    EXPECT_EQ(QFont::substitutes(u"楷体_GB2312"_qs), lower(KaiPrintFamilies()));
    EXPECT_EQ(QFont::substitutes(u"黑体"_qs), lower(SansPrintFamilies()));
    // Every face is on the machine (scripts/setup installs them).
    for (const QString& family : SerifPrintFamilies() + KaiPrintFamilies() + SansPrintFamilies())
        EXPECT_EQ(QFontInfo(QFont(family, 12)).family(), family);
    // The application font also lists the CJK sans family, so text without an explicit font can
    // draw these characters.
    EXPECT_TRUE(QApplication::font().families().contains(u"Noto Sans CJK SC"_qs));
}

}  // namespace
}  // namespace jinlv
