#include "store/ProgramCommandLine.h"

#include <QTextStream>

namespace jinlv {

namespace {
// Columns a text takes in a terminal: Chinese characters and full-width signs take two.
qsizetype columns(const QString& text) {
    qsizetype n = 0;
    for (const QChar c : text) n += c.unicode() >= 0x1100 ? 2 : 1;
    return n;
}
}  // namespace

ProgramCommandLine::ProgramCommandLine(QString program, QString title, QString arguments)
    : program_(std::move(program)),
      title_(std::move(title)),
      arguments_(std::move(arguments)),
      help_({u"h"_qs, u"help"_qs}, u"显示本帮助"_qs),
      version_({u"v"_qs, u"version"_qs}, u"显示版本"_qs) {
    addOption(help_);
    addOption(version_);
}

void ProgramCommandLine::addOption(const QCommandLineOption& option) {
    parser_.addOption(option);
    listed_ << option;
}

void ProgramCommandLine::addHiddenOption(const QCommandLineOption& option) {
    QCommandLineOption hidden = option;
    hidden.setFlags(QCommandLineOption::HiddenFromHelp);
    parser_.addOption(hidden);
}

void ProgramCommandLine::setTail(const QString& heading, const QString& text) {
    tailHeading_ = heading;
    tail_ = text;
}

void ProgramCommandLine::acceptWindowSystemOptions() {
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& name :
         {u"platform"_qs, u"platformpluginpath"_qs, u"platformtheme"_qs, u"plugin"_qs, u"qwindowgeometry"_qs,
          u"qwindowicon"_qs, u"qwindowtitle"_qs, u"style"_qs, u"stylesheet"_qs, u"session"_qs, u"display"_qs})
        addHiddenOption(QCommandLineOption(name, QString(), u"value"_qs));
    for (const QString& name : {u"reverse"_qs, u"widgetcount"_qs, u"nograb"_qs, u"dograb"_qs})
        addHiddenOption(QCommandLineOption(name));
}

void ProgramCommandLine::setOptionsAfterArguments() {
    parser_.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
}

QString ProgramCommandLine::usageLine() const {
    QString line = u"用法：%1 [选项]"_qs.arg(program_);
    if (!arguments_.isEmpty()) line += u' ' + arguments_;
    return line;
}

QString ProgramCommandLine::helpText() const {
    QStringList names;
    for (const QCommandLineOption& o : listed_) {
        QStringList forms;
        for (const QString& n : o.names()) forms << (n.size() == 1 ? u"-"_qs : u"--"_qs) + n;
        QString form = forms.join(u", "_qs);
        if (!o.valueName().isEmpty()) form += u' ' + o.valueName();
        names << form;
    }
    qsizetype width = 0;
    for (const QString& n : names) width = std::max(width, columns(n));
    QString text = usageLine() + u"\n"_qs + title_ + u"\n\n选项：\n"_qs;
    for (qsizetype i = 0; i < listed_.size(); ++i)
        text += u"  "_qs + names[i] + QString(width - columns(names[i]) + 2, u' ') +
                listed_[i].description() + u'\n';
    if (!tail_.isEmpty()) {
        text += u'\n' + tailHeading_ + u'\n';
        for (const QString& line : tail_.split(u'\n')) text += u"  "_qs + line + u'\n';
    }
    return text;
}

int ProgramCommandLine::usageError(const QString& why) const {
    QTextStream(stderr) << program_ << u"："_qs << why << u'\n' << usageLine()
                        << u"（%1 --help 显示帮助）"_qs.arg(program_) << Qt::endl;
    return 2;
}

std::optional<int> ProgramCommandLine::parse(const QStringList& arguments) {
    if (!parser_.parse(arguments)) {
        const QStringList unknown = parser_.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString& name = unknown.first();
            return usageError(u"未知选项：%1%2"_qs.arg(name.size() == 1 ? u"-"_qs : u"--"_qs, name));
        }
        // The parser's only other complaints are an option without its value or a value it does not take.
        return usageError(u"选项用法不对：%1"_qs.arg(arguments.mid(1).join(u' ')));
    }
    if (parser_.isSet(help_)) {
        QTextStream(stdout) << helpText() << Qt::flush;
        return 0;
    }
    if (parser_.isSet(version_)) {
        QTextStream(stdout) << title_ << u' ' << QStringLiteral(JINLV_VERSION) << Qt::endl;
        return 0;
    }
    return std::nullopt;
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace jinlv
