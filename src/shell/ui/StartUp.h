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
// and the login. When anything from the database on fails, the main window comes up not logged in and its
// status bar says why. Owns the connection, the session and the main window for the whole run.
class StartUp {
public:
    StartUp(StartOptions options, const ScreenRegistry& registry);
    ~StartUp();

    // Runs the steps. Returns the shown main window, or nullptr when the first login was cancelled (the
    // program ends).
    MainWindow* run();

    // For the start-up benchmark: the notice closes itself, and the login dialog, once shown, reports on
    // standard output and cancels itself.
    void setExitWhenLoginShown(bool on) { exitWhenLoginShown_ = on; }

    Session* session() const { return session_.get(); }
    MainWindow* mainWindow() const { return main_.get(); }

private:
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
