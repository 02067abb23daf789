// jinlv-cli: the shop program's command-line tools.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include "cli/CliCommands.h"
#include "output/PrintFonts.h"
#include "store/DatabaseSetup.h"
#include "store/StartOptions.h"

int main(int argc, char** argv) {
    // Printing to PDF lays out text, which needs Qt's GUI side; the tools never show a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"jinlv"_qs);
    QCoreApplication::setApplicationVersion(QStringLiteral(JINLV_VERSION));
    jinlv::InstallPrintFontSubstitutes();

    QCommandLineParser parser;
    parser.setApplicationDescription(u"锦履 命令行工具"_qs);
    parser.addHelpOption();
    parser.addVersionOption();
    jinlv::AddStartOptions(parser);
    // Options after the command belong to the command (print … --pdf FILE).
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addPositionalArgument(u"command"_qs, jinlv::cli::CommandSummary());
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        QTextStream(stderr) << parser.helpText();
        return 2;
    }
    const jinlv::StartOptions options = jinlv::StartOptionsFrom(parser);
    jinlv::RemoveStagingLeftovers(options);
    return jinlv::cli::Run(args, options);
}
