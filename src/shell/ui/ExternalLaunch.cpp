/*
 * Hands web addresses and programs to the desktop, unless a recorder has replaced the shared
 * interceptor. OpenExternalUrl and StartExternalProgram both consult the interceptor first. When
 * one is set, they describe the launch as an ExternalLaunch, and the interceptor's return value
 * becomes their result. ScopedExternalLaunchRecorder installs a recording interceptor and puts the
 * previous one back when destroyed. FindCalculator prefers the data folder to the search path.
 */
#include "shell/ui/ExternalLaunch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace jinlv {

namespace {
// A function-local static, so the interceptor exists on first use whatever the initialisation
// order; while empty, launches are really performed.
std::function<bool(const ExternalLaunch&)>& interceptor() {
    static std::function<bool(const ExternalLaunch&)> f;
    return f;
}
}  // namespace

bool HasWebBrowser() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's opener starts even when there is no browser behind it, and then fails unseen.
    if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
    // Any one executable found on the search path is enough: the loop returns at the first hit.
    for (const QString& name :
         {u"x-www-browser"_qs, u"firefox"_qs, u"firefox-esr"_qs, u"chromium"_qs, u"chromium-browser"_qs,
          u"google-chrome"_qs, u"google-chrome-stable"_qs, u"microsoft-edge"_qs, u"brave-browser"_qs,
          u"epiphany-browser"_qs, u"epiphany"_qs, u"konqueror"_qs, u"falkon"_qs, u"vivaldi"_qs, u"opera"_qs})
        if (!QStandardPaths::findExecutable(name).isEmpty()) return true;
    return false;
#else
    // On other platforms a browser is assumed to be present.
    return true;
#endif
}

bool OpenExternalUrl(const QUrl& url) {
    // An intercepted launch skips the browser check, so it is recorded even on a machine with no
    // browser.
    if (interceptor()) return interceptor()({ExternalLaunch::Kind::Url, url.toString(), {}});
    if (!HasWebBrowser()) return false;
    return QDesktopServices::openUrl(url);
}

bool StartExternalProgram(const QString& program, const QStringList& arguments) {
    if (interceptor()) return interceptor()({ExternalLaunch::Kind::Program, program, arguments});
    return QProcess::startDetached(program, arguments);
}

QString FindCalculator(const QString& dataDir) {
    // The data folder is searched first, CALC.EXE before calc; only a regular file with execute
    // permission counts.
    for (const QString& name : {u"CALC.EXE"_qs, u"calc"_qs}) {
        const QFileInfo local(QDir(dataDir).filePath(name));
        if (local.isFile() && local.isExecutable()) return local.absoluteFilePath();
    }
    for (const QString& name : {u"gnome-calculator"_qs, u"kcalc"_qs, u"galculator"_qs, u"mate-calc"_qs,
                                u"qalculate-gtk"_qs, u"qalculate-qt"_qs, u"xcalc"_qs}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) return found;
    }
    return {};
}

ScopedExternalLaunchRecorder::ScopedExternalLaunchRecorder(bool succeed) : previous_(interceptor()) {
    // The lambda captures this, so launches must only be recorded while the recorder lives; the
    // destructor removes it before that ends.
    interceptor() = [this, succeed](const ExternalLaunch& l) {
        launches.append(l);
        return succeed;
    };
}

ScopedExternalLaunchRecorder::~ScopedExternalLaunchRecorder() {
    // Restoring the earlier interceptor, which may be empty, lets nested recorders unwind when
    // they are destroyed in reverse order.
    interceptor() = std::move(previous_);
}

}  // namespace jinlv
