#include "shell/ui/ExternalLaunch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace jinlv {

namespace {
std::function<bool(const ExternalLaunch&)>& interceptor() {
    static std::function<bool(const ExternalLaunch&)> f;
    return f;
}
}  // namespace

bool OpenExternalUrl(const QUrl& url) {
    if (interceptor()) return interceptor()({ExternalLaunch::Kind::Url, url.toString(), {}});
    return QDesktopServices::openUrl(url);
}

bool StartExternalProgram(const QString& program, const QStringList& arguments) {
    if (interceptor()) return interceptor()({ExternalLaunch::Kind::Program, program, arguments});
    return QProcess::startDetached(program, arguments);
}

QString FindCalculator(const QString& dataDir) {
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
    interceptor() = [this, succeed](const ExternalLaunch& l) {
        launches.append(l);
        return succeed;
    };
}

ScopedExternalLaunchRecorder::~ScopedExternalLaunchRecorder() {
    interceptor() = std::move(previous_);
}

}  // namespace jinlv
