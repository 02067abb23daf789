// jinlv-cli: the shop program's command-line tools.
#include <QGuiApplication>

#include "cli/CliCommands.h"
#include "output/PrintFonts.h"
#include "store/DatabaseSetup.h"
#include "store/ProgramCommandLine.h"
#include "store/StartOptions.h"

int main(int argc, char** argv) {
    jinlv::ProgramCommandLine commandLine(u"jinlv-cli"_qs, u"锦履 命令行工具"_qs, u"命令 [参数…]"_qs);
    for (const QCommandLineOption& option : jinlv::StartCommandLineOptions()) commandLine.addOption(option);
    // Options after the command belong to the command (print … --pdf FILE).
    commandLine.setOptionsAfterArguments();
    commandLine.setTail(u"命令（命令 --help 显示该命令的用法）："_qs, jinlv::cli::CommandSummary());
    if (const auto stop = commandLine.parse(jinlv::ArgumentsOf(argc, argv))) return *stop;
    const QStringList args = commandLine.parser().positionalArguments();
    if (args.isEmpty()) return commandLine.usageError(u"缺少命令"_qs);

    // Printing to PDF lays out text, which needs Qt's GUI side; the tools never show a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"jinlv"_qs);
    QCoreApplication::setApplicationVersion(QStringLiteral(JINLV_VERSION));
    jinlv::InstallPrintFontSubstitutes();

    const jinlv::StartOptions options = jinlv::StartOptionsFrom(commandLine.parser());
    jinlv::RemoveStagingLeftovers(options);
    return jinlv::cli::Run(args, options);
}
