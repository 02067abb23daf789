#pragma once

#include <QPointer>
#include <memory>

#include "store/StartOptions.h"

namespace jinlv {

class Database;
class MainWindow;
class ScreenRegistry;
class Session;
class SplashWindow;

// Brings the program from nothing to the main window: the notice, the database, the parameters, the splash
// and the login. The database is the one named on the command line, else the one used last; when none is
// known or it cannot be opened, the connection window asks for one and says why. A database opened is
// remembered (without its password). When anything after that fails, the main window comes up not logged in
// and its status bar says why. Owns the connection, the session and the main window for the whole run.
class StartUp {
public:
    StartUp(StartOptions options, const ScreenRegistry& registry);
    ~StartUp();

    // Runs the steps. Returns the shown main window, or nullptr when the connection window or the first login
    // was cancelled (the program ends).
    MainWindow* run();

    // For the start-up benchmark: the notice closes itself, and the login dialog, once shown, reports on
    // standard output and cancels itself.
    void setExitWhenLoginShown(bool on) { exitWhenLoginShown_ = on; }

    Session* session() const { return session_.get(); }
    MainWindow* mainWindow() const { return main_.get(); }

private:
    // Opens the database and the session, asking the operator until one opens; false when cancelled.
    bool connect();
    std::unique_ptr<Database> openDatabase();
    MainWindow* openMainWindow(const QString& failure);

    StartOptions options_;
    const ScreenRegistry& registry_;
    bool exitWhenLoginShown_ = false;
    std::unique_ptr<Database> db_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<SplashWindow> splash_;
};

}  // namespace jinlv
