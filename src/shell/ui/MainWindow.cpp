/*
 * Builds the program's MDI frame and switches it between the logged-in and not-logged-in states.
 * The constructor makes the window area, the shortcuts and, with a session, the command
 * dispatcher, builds the menus, toolbar and status bar, and starts logged out. load() then reads
 * the session context and either fills the status panels, caption and desktop or stays logged out.
 * Commands from the desktop or the menus go through dispatch. Quitting with Yes and the close box
 * both save the window layout and call the exit handler.
 */
#include "shell/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "shell/ui/CommandDispatcher.h"
#include "shell/ui/DesktopWindow.h"
#include "shell/ui/LockedBoxLook.h"
#include "shell/ui/LoginDialog.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ReportFailures.h"
#include "shell/ui/ScreenShortcuts.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/UiResources.h"
#include "shell/ui/WindowArea.h"
#include "shell/ui/WindowMemory.h"
#include "store/Database.h"
#include "store/PeriodTiming.h"
#include "store/Session.h"

namespace jinlv {

QString MainWindow::DefaultCaption() {
    return tr("锦履服装鞋业进销存系统");
}

MainWindow::MainWindow(Session* session, const ScreenRegistry& registry, const StartOptions& options,
                       QWidget* parent)
    : QMainWindow(parent), session_(session), registry_(registry), options_(options) {
    InitUiResources();
    InstallLockedBoxLook();
    setObjectName(u"MDIForm1"_qs);
    setWindowTitle(DefaultCaption());
    setWindowIcon(QIcon(u":/icons/app.svg"_qs));
    area_ = new WindowArea(this);
    area_->setObjectName(u"MdiArea"_qs);
    area_->setBackground(Qt::white);
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // Before any desktop exists, the area is given an empty rectangle as its free area.
    area_->setFreeAreaProvider([this] { return desktop() ? desktop()->freeArea() : QRect(); });
    setCentralWidget(area_);
    new ScreenShortcuts(this, area_);
    // Without a session dispatcher_ stays null, and dispatch and the direct menu openings do
    // nothing.
    if (session_) dispatcher_ = new CommandDispatcher(*session_, registry_, area_, this);
    // The caption names the account book, which a screen may rename ("系统设置", "启用套帐"): it is read
    // again whenever the active screen changes (one closing included) and after a modal screen.
    connect(area_, &QMdiArea::subWindowActivated, this, &MainWindow::readCaption);
    // By default the event loop ends with code 0; setExitHandler replaces this.
    exitHandler_ = [] { QCoreApplication::exit(0); };

    buildMenus();
    buildToolbar();
    buildStatusBar();
    // setLoggedInState uses the toolbar, the menus and the change-operator action, so it must come
    // after the build steps that create them.
    setLoggedInState(false);
}

MainWindow::~MainWindow() {
    // The screens closing with the window must not ask it for its caption any more.
    disconnect(area_, nullptr, this, nullptr);
    // about_ is a top-level window with no parent, so it is deleted here; the QPointer is null if
    // it was already destroyed.
    if (about_) delete about_.data();
}

void MainWindow::load() {
    const bool loggedIn = session_ && session_->context.LoggedIn;
    if (loggedIn) {
        LoadLoginContext(*session_);
        // panels_ follows the status-bar order: index 3 is the fourth panel (the operator) and
        // index 2 the third (the group).
        panels_[3]->setText(tr("操作人员：") + session_->context.OperatorName);
        panels_[2]->setText(session_->context.GroupName);
        readCaption();
        // changeOperator closes any shown desktop before it calls load again, so each load makes
        // one fresh desktop.
        createDesktop();
        showPeriodEnded();
    }
    setLoggedInState(loggedIn);
}

void MainWindow::readCaption() {
    if (!session_ || !session_->context.LoggedIn) return;
    // The caption read runs inside RunReportingFailures with the window as parent.
    RunReportingFailures(this, [this] { setWindowTitle(MainWindowCaption(session_->db())); });
}

void MainWindow::showPeriodEnded() {
    // Today comes from the session's clock, which decides whether the open period has ended.
    const PeriodTiming timing = ReadPeriodTiming(session_->db(), session_->clock.today());
    if (!timing.ended()) return;
    // The status bar is hidden from buildStatusBar on and is shown only for such notices.
    statusBar()->show();
    statusBar()->showMessage(timing.endedNotice());
    ShowMessage(this, NoticeIcon::Warning, timing.endedNotice());
}

void MainWindow::showStartFailure(const QString& reason) {
    statusBar()->show();
    statusBar()->showMessage(reason);
}

QString MainWindow::panelText(int panel) const {
    // Panels are numbered from 1: panelText(4) reads panels_[3], the operator; 0 or 5 give an
    // empty string.
    return panel >= 1 && panel <= panels_.size() ? panels_[panel - 1]->text() : QString();
}

void MainWindow::setLoggedInState(bool loggedIn) {
    toolbar_->setVisible(loggedIn);
    settingsMenu_->setEnabled(loggedIn);
    // The account-book menu and the change of operator need the database.
    bookMenu_->setEnabled(loggedIn);
    changeOperatorAction_->setEnabled(loggedIn);
}

DesktopWindow* MainWindow::desktop() const {
    // Null when the area has no background widget or it is not a DesktopWindow.
    return qobject_cast<DesktopWindow*>(area_->backgroundWidget());
}

void MainWindow::createDesktop() {
    auto* desk = new DesktopWindow;
    connect(desk, &DesktopWindow::commandRequested, this,
            [this](const QString& name, const QString& option) { dispatch(name, option); });
    area_->setBackgroundWidget(desk);
    desktopShown_ = true;
}

void MainWindow::closeDesktop() {
    area_->setBackgroundWidget(nullptr);
    desktopShown_ = false;
}

void MainWindow::showDesktop() {
    if (!session_ || !session_->context.LoggedIn) return;
    // A desktop that was closed or never made is created on demand.
    if (!desktop()) createDesktop();
    // The desktop lies behind the screens: it takes the keyboard, and the screens stay where they are.
    desktop()->show();
    desktop()->focusFirstIcon();
}

void MainWindow::dispatch(const QString& functionName, const QString& option) {
    if (dispatcher_) dispatcher_->dispatch(functionName, option);
    readCaption();
}

void MainWindow::changeOperator() {
    if (!session_) return;
    RunReportingFailures(this, [this] {
        // Given this window as parent, the dialog is not turned into a tool window.
        LoginDialog login(session_->db(), session_->context.DatabasePath, this);
        login.exec();
        // Cancelling or closing the dialog leaves the current operator and context as they were.
        if (!login.operatorAccepted()) return;
        session_->context.OperatorName = login.acceptedOperator().USENAME;
        session_->context.GroupName = login.acceptedOperator().GroupName;
        session_->context.LoggedIn = true;
        // The old operator's desktop is dropped so that load builds a fresh one.
        if (desktopShown_) closeDesktop();
        load();
    });
}

void MainWindow::askToQuit() {
    if (!AskYesNo(this, tr("确实要退出系统吗?"))) return;
    // The layout is saved only after Yes, immediately before the exit handler runs.
    SaveWindowLayout(this);
    exitHandler_();
}

void MainWindow::showAsLastTime() {
    if (RestoreWindowLayout(this))
        show();
    else
        showMaximized();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the program without asking, and open screens are not asked to save.
    SaveWindowLayout(this);
    // The event is accepted before the exit handler runs.
    event->accept();
    exitHandler_();
}

}  // namespace jinlv
