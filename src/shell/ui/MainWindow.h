#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "shell/ui/WindowArea.h"
#include "store/StartOptions.h"

class QLabel;
class QUrl;
class QMenu;
class QToolBar;

namespace jinlv {

class CommandDispatcher;
class DesktopWindow;
class ScreenRegistry;
class Session;
class SplashWindow;

// The frame of the program: the child-window area with the desktop, the menus, the toolbar and the status
// bar. Without a session (the database could not be opened) or without a logged-in operator it stays in the
// not-logged-in state: no desktop, no toolbar, and none of the menus that need the database.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Session* session, const ScreenRegistry& registry, const StartOptions& options,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load step: with a logged-in operator the login context, status bar, caption, desktop and toolbar,
    // and a reminder when the open period has ended; otherwise the not-logged-in state.
    void load();
    // Not logged in because the database could not be opened: the status bar says why.
    void showStartFailure(const QString& reason);
    // Shows the window where and as large as it was when it last closed; maximized the first time.
    void showAsLastTime();

    // Menu actions (public so that the program and tests can call them directly).
    void changeOperator();
    void askToQuit();
    void showDesktop();
    void openUserGuide();
    void showAbout();
    void startCalculator();
    void showPageSetup();

    bool desktopShown() const { return desktopShown_; }
    // The desktop is the background of the window area, behind every screen.
    DesktopWindow* desktop() const;
    CommandDispatcher* dispatcher() const { return dispatcher_; }
    WindowArea* area() const { return area_; }
    QToolBar* toolbar() const { return toolbar_; }
    QMenu* settingsMenu() const { return settingsMenu_; }
    QString panelText(int panel) const;

    // How the program ends (quit with Yes, or the close box). Defaults to leaving the event loop at once.
    void setExitHandler(std::function<void()> handler) { exitHandler_ = std::move(handler); }

    // The caption before login and in the not-logged-in state.
    static QString DefaultCaption();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void fillWindowMenu();
    void createDesktop();
    void closeDesktop();
    void setLoggedInState(bool loggedIn);
    // The caption from the account-book name as stored now (logged in only).
    void readCaption();
    // Today lies after the open period: the status bar and a message say the month is due to be closed.
    void showPeriodEnded();
    void dispatch(const QString& functionName, const QString& option = {});

    Session* session_;
    const ScreenRegistry& registry_;
    StartOptions options_;
    void showUserGuideWindow(const QUrl& guide);

    WindowArea* area_;
    CommandDispatcher* dispatcher_ = nullptr;
    bool desktopShown_ = false;
    QToolBar* toolbar_ = nullptr;
    QMenu* bookMenu_ = nullptr;
    QMenu* settingsMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* changeOperatorAction_ = nullptr;
    QList<QLabel*> panels_;
    QPointer<SplashWindow> about_;
    std::function<void()> exitHandler_;
};

}  // namespace jinlv
