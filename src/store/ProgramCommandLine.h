#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace jinlv {

// The command-line conventions both programs share. `-h/--help` and `-v/--version` are answered in Chinese on
// standard output with exit code 0; a usage error (unknown option, missing value, extra argument) is named in
// Chinese on standard error with exit code 2. Parsing needs no QCoreApplication, so a program answers these
// before it touches the window system.
class ProgramCommandLine {
public:
    // `program` as typed ("jinlv-cli"), `title` the first line of the help ("锦履 命令行工具"), `arguments`
    // the syntax after the options ("命令 [参数…]", empty when the program takes none).
    ProgramCommandLine(QString program, QString title, QString arguments = {});

    // An option listed in the help, in the order added.
    void addOption(const QCommandLineOption& option);
    // An option the help does not list (start-up benchmarks, the window system's own -platform …).
    void addHiddenOption(const QCommandLineOption& option);
    // Text after the options in the help, e.g. the commands.
    void setTail(const QString& heading, const QString& text);
    // Accepts the options Qt's window system reads itself (-platform NAME, -style NAME, -reverse …),
    // unlisted.
    void acceptWindowSystemOptions();
    // Everything after the first argument goes to it (a command's own options).
    void setOptionsAfterArguments();

    // Parses `arguments` (the program name first). Returns the exit code when the program is to stop now:
    // help or version answered (0) or a usage error reported (2).
    std::optional<int> parse(const QStringList& arguments);

    const QCommandLineParser& parser() const { return parser_; }
    QString helpText() const;
    QString usageLine() const;
    // Reports a usage error: `why`, then the usage line and where the help is. Returns 2.
    int usageError(const QString& why) const;

private:
    QString program_;
    QString title_;
    QString arguments_;
    QString tailHeading_;
    QString tail_;
    QCommandLineParser parser_;
    QList<QCommandLineOption> listed_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};

// The program's arguments as given, before any QCoreApplication exists.
QStringList ArgumentsOf(int argc, char** argv);

}  // namespace jinlv
