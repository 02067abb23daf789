#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace jinlv {

// Everything the shell hands to the desktop outside the program: web and file addresses for the default
// browser, and programs started on their own. Widget tests install a recorder so nothing is really started.
// False when the address could not be handed on (no browser on this machine).
bool OpenExternalUrl(const QUrl& url);
bool HasWebBrowser();
bool StartExternalProgram(const QString& program, const QStringList& arguments = {});

// The calculator "计算器" starts: an executable "CALC.EXE" or "calc" in the data folder, otherwise the first
// desktop calculator found on the search path. Empty when there is none.
QString FindCalculator(const QString& dataDir);

struct ExternalLaunch {
    enum class Kind { Url, Program } kind;
    QString target;  // the address or the program
    QStringList arguments;
};

// While it lives every launch is recorded instead of performed; `succeed` is what the launch reports back.
class ScopedExternalLaunchRecorder {
public:
    explicit ScopedExternalLaunchRecorder(bool succeed = true);
    ~ScopedExternalLaunchRecorder();
    QList<ExternalLaunch> launches;

private:
    std::function<bool(const ExternalLaunch&)> previous_;
};

}  // namespace jinlv
