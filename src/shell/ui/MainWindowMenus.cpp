// The main window's menus, toolbar and status bar, and the actions that need no screen of another area.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>

#include "security/Rights.h"
#include "shell/ui/CommandDispatcher.h"
#include "shell/ui/ExternalLaunch.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/PageSetup.h"
#include "shell/ui/ScreenWindow.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/UiResources.h"
#include "shell/ui/WindowArea.h"
#include "shell/ui/WindowArrangement.h"
#include "store/Session.h"

namespace jinlv {

// Most items send a function name through dispatch; a few open a screen through the dispatcher
// directly and do nothing when there is no dispatcher.
void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();

    bookMenu_ = bar->addMenu(tr("套帐管理"));
    bookMenu_->setObjectName(u"mnuTzgl"_qs);
    bookMenu_->addAction(tr("重建系统"), this, [this] { dispatch(u"重建系统"_qs); });
    // The dispatched name is not the menu caption; the dispatcher is sent the name in the string.
    bookMenu_->addAction(tr("启用套帐"), this, [this] { dispatch(u"启用系统"_qs); });
    bookMenu_->addSeparator();
    bookMenu_->addAction(tr("反结帐"), this, [this] { dispatch(u"反结帐"_qs); });
    bookMenu_->addAction(tr("数据修正"), this, [this] {
        // Opening directly skips dispatch, so readCaption is not called after this screen.
        if (dispatcher_) dispatcher_->openModal(u"FrmFzglsjxz"_qs, u"数据修正"_qs);
    });

    settingsMenu_ = bar->addMenu(tr("系统设置(&M)"));
    settingsMenu_->setObjectName(u"mnuXtsz"_qs);
    settingsMenu_->addAction(tr("公司设置"), this, [this] { dispatch(u"公司设置"_qs); });
    settingsMenu_->addAction(tr("系统设置"), this, [this] { dispatch(u"系统设置"_qs); });
    settingsMenu_->addAction(tr("打印设置"), this, [this] {
        if (dispatcher_) dispatcher_->openModal(u"FrmFzPrtSz"_qs, u"票打设置"_qs);
    });
    // From the menu the numbering screen is a child window; through the dispatcher it is modal.
    settingsMenu_->addAction(tr("单号设置"), this, [this] {
        if (dispatcher_) dispatcher_->openChild(u"FrmFz_DJBH"_qs, u"单号设置"_qs);
    });
    // The VIP card register opens only for an operator allowed to use it.
    QAction* cards = settingsMenu_->addAction(tr("贵宾卡管理"), this, [this] {
        if (!session_) return;
        // Rights are read from the database on every click; without SecCX for this function only a
        // notice appears.
        if (!Rights(session_->db(), session_->context.OperatorName, u"贵宾卡管理"_qs).SecCX) {
            ShowMessage(this, NoticeIcon::Information, tr("用户无此权限"));
            return;
        }
        dispatch(u"贵宾卡管理"_qs);
    });
    cards->setObjectName(u"mnuGbk"_qs);

    windowMenu_ = bar->addMenu(tr("窗口(&W)"));
    windowMenu_->setObjectName(u"mnuWindow"_qs);
    // The menu is rebuilt each time it is about to show, so the window list and the check on the
    // active window are current. The first fill gives it content before any showing.
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::fillWindowMenu);
    fillWindowMenu();

    helpMenu_ = bar->addMenu(tr("帮助(&H)"));
    helpMenu_->setObjectName(u"mnuHelp"_qs);
    helpMenu_->addAction(tr("帮助目录(&H)"), this, &MainWindow::openUserGuide);
    helpMenu_->addAction(tr("关于<<锦履>>"), this, &MainWindow::showAbout);
    helpMenu_->addSeparator();
    helpMenu_->addAction(tr("打印设置(&P)"), this, &MainWindow::showPageSetup);
    helpMenu_->addAction(tr("计算器"), this, &MainWindow::startCalculator);
    QAction* toolbox = helpMenu_->addAction(tr("工具箱"));
    toolbox->setVisible(false);
    helpMenu_->addSeparator();
    // Kept in a member so that setLoggedInState can enable and disable it.
    changeOperatorAction_ = helpMenu_->addAction(tr("更换操作员"), this, &MainWindow::changeOperator);

    // Quit is an action on the menu bar itself, with no drop-down.
    QAction* quit = bar->addAction(tr("退出(&Q)"));
    quit->setObjectName(u"mnuExit"_qs);
    connect(quit, &QAction::triggered, this, &MainWindow::askToQuit);
}

void MainWindow::fillWindowMenu() {
    // clear drops the actions of the previous fill before the fixed arrangement items are added
    // again.
    windowMenu_->clear();
    windowMenu_->addAction(tr("水平平铺"), this, [this] { ArrangeSideBySide(area_); });
    windowMenu_->addAction(tr("垂直平铺"), this, [this] { ArrangeStacked(area_); });
    windowMenu_->addAction(tr("层叠"), this, [this] { ArrangeCascade(area_); });
    windowMenu_->addAction(tr("排列图标"), this, [this] { ArrangeIcons(area_); });
    const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
    bool separated = false;
    int n = 0;
    for (QMdiSubWindow* w : windows) {
        // Hidden child windows get no entry and no number, so the numbers stay consecutive among
        // visible windows.
        if (w->isHidden()) continue;
        // The separator is added once, before the first listed window; with no visible window
        // there is none.
        if (!separated) windowMenu_->addSeparator(), separated = true;
        ++n;
        // Only the first nine get an accelerator: window 3 reads "&3 Title" (Alt+3), while window
        // 10 reads "10 Title".
        const QString caption = (n < 10 ? u"&%1 "_qs.arg(n) : u"%1 "_qs.arg(n)) + w->windowTitle();
        QAction* a = windowMenu_->addAction(caption, this, [w] { BringForward(w); });
        a->setCheckable(true);
        a->setChecked(w == area_->activeSubWindow());
    }
}

void MainWindow::buildToolbar() {
    toolbar_ = addToolBar(tr("工具栏"));
    toolbar_->setObjectName(u"Toolbar1"_qs);
    toolbar_->setMovable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(32, 32));
    struct Button {
        const char16_t* caption;  // empty: a separator
        const char16_t* picture;
        const char16_t* functionName;  // empty: the desktop
    };
    // An empty caption makes a separator, and an empty function name shows the desktop. Every
    // entry, separators included, is named Toolbar1Button plus its 1-based position, so 导航 is
    // Toolbar1Button2.
    const Button buttons[13] = {
        {u"", u"", u""},
        {u"导航", u"tool-desktop", u""},
        {u"", u"", u""},
        {u"尺码", u"tool-sizes", u"规格设置"},
        {u"颜色", u"tool-colours", u"颜色分组"},
        {u"款号", u"tool-goods", u"产成品"},
        {u"", u"", u""},
        {u"客户", u"tool-customers", u"客户"},
        {u"厂商", u"tool-suppliers", u"供应商"},
        {u"", u"", u""},
        {u"职员", u"tool-staff", u"职员"},
        {u"权限", u"tool-rights", u"权限设置"},
        {u"", u"", u""},
    };
    for (int i = 0; i < 13; ++i) {
        const Button& b = buttons[i];
        const QString caption = QString::fromUtf16(b.caption);
        QAction* action = nullptr;
        if (caption.isEmpty()) {
            action = toolbar_->addSeparator();
        } else {
            action = toolbar_->addAction(QIcon(u":/icons/"_qs + QString::fromUtf16(b.picture) + u".svg"_qs),
                                         caption);
            const QString functionName = QString::fromUtf16(b.functionName);
            if (functionName.isEmpty())
                connect(action, &QAction::triggered, this, &MainWindow::showDesktop);
            else
                connect(action, &QAction::triggered, this, [this, functionName] { dispatch(functionName); });
        }
        action->setObjectName(u"Toolbar1Button%1"_qs.arg(i + 1));
    }
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(u"StatusBar1"_qs);
    // Four panels: two fixed texts, then the group and the operator, which load fills.
    const QStringList texts{tr("锦履 服装鞋业进销存"), tr("锦履开发组"), QString(), QString()};
    for (int i = 0; i < texts.size(); ++i) {
        auto* panel = new QLabel(texts[i], bar);
        panel->setObjectName(u"Panel%1"_qs.arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMinimumWidth(120);
        // Only the first panel has a stretch factor (1), so it takes the spare width.
        bar->addWidget(panel, i == 0 ? 1 : 0);
        panels_ << panel;
    }
    // Only showStartFailure and showPeriodEnded show the bar again.
    bar->hide();
}

void MainWindow::openUserGuide() {
    const QUrl guide = UserGuideUrl(options_.dataDir);
    // An invalid guide address does nothing; the in-program window is used only when
    // OpenExternalUrl reports false, such as when no browser is found.
    if (guide.isValid() && !OpenExternalUrl(guide)) showUserGuideWindow(guide);
}

void MainWindow::showUserGuideWindow(const QUrl& guide) {
    // Without a browser the guide is read in a window of the program.
    for (QMdiSubWindow* w : area_->subWindowList()) {
        // The window is found by its txtHelp object name, so asking again brings the open guide
        // forward instead of opening a second one.
        if (w->widget() && w->widget()->objectName() == u"txtHelp"_qs) {
            BringForward(w);
            return;
        }
    }
    auto* browser = new QTextBrowser;
    browser->setObjectName(u"txtHelp"_qs);
    browser->setWindowTitle(tr("帮助目录"));
    // Links inside the guide are handed to the desktop rather than followed in this browser.
    browser->setOpenExternalLinks(true);
    browser->setSource(guide);
    auto* window = new ScreenWindow(u"HelpGuide"_qs, browser);
    area_->addSubWindow(window);
    PlaceNewWindow(area_, window);
    const QRect free = area_->freeArea();
    // 760×560 is clipped to the free area and then raised to the minimum size hint: a 640×480 free
    // area gives 640×480.
    window->resize(QSize(760, 560).boundedTo(free.size()).expandedTo(window->minimumSizeHint()));
    window->show();
    area_->setActiveSubWindow(window);
}

void MainWindow::showAbout() {
    // One about window at a time; once it is deleted, the QPointer reads null and a new one is
    // made.
    if (!about_) about_ = new SplashWindow;
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void MainWindow::startCalculator() {
    const QString calculator = FindCalculator(options_.dataDir);
    // No calculator found and a failed start give the same notice.
    if (calculator.isEmpty() || !StartExternalProgram(calculator))
        ShowMessage(this, NoticeIcon::Information, tr("本机没有可以启动的计算器程序。"), tr("计算器"));
}

void MainWindow::showPageSetup() {
    // A fresh default printer each time, so the chosen layout is not kept after the dialog.
    QPrinter printer;
    ShowPageSetup(&printer, this);
}

}  // namespace jinlv
