#include "cli/PasswordInput.h"

#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <iostream>
#include <string>

namespace jinlv::cli {

std::optional<QString> ReadPasswordFile(const QString& file, QString* error) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QFileInfo::exists(file) ? u"不能读取密码文件：%1"_qs.arg(file)
                                             : u"密码文件不存在：%1"_qs.arg(file);
        return std::nullopt;
    }
    QByteArray line = f.readLine();
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    return QString::fromUtf8(line);
}

bool StandardInputIsTerminal() {
    return isatty(STDIN_FILENO) == 1;
}

std::optional<QString> AskPasswordOnTerminal(const QString& prompt) {
    // Echo goes off before the prompt shows, and nothing typed is thrown away, so that what is typed as soon
    // as the prompt appears is read whole and never shown.
    termios saved{};
    const bool canHide = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (canHide) {
        termios hidden = saved;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    }
    QTextStream err(stderr);
    err << prompt << Qt::flush;
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (canHide) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    err << Qt::endl;  // the Enter typed was not echoed
    if (!read) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return QString::fromStdString(line);
}

}  // namespace jinlv::cli
