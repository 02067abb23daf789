// The desktop program: the start-up steps, then the main window's event loop.
#include <QApplication>

#include "shell/ui/CjkFonts.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/QtTranslations.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/ui/StartUp.h"
#include "shell/ui/UiResources.h"
#include "store/DatabaseSetup.h"
#include "store/ProgramCommandLine.h"
#include "store/StartOptions.h"

int main(int argc, char** argv) {
    // The command line is read before any window system is opened, so --help and --version answer without
    // one.
    jinlv::ProgramCommandLine commandLine(u"jinlv"_qs, u"锦履 服装鞋业进销存"_qs);
    for (const QCommandLineOption& option : jinlv::StartCommandLineOptions()) commandLine.addOption(option);
    // Used by the start-up benchmark: stop as soon as the login dialog is on screen.
    const QCommandLineOption exitWhenLoginShown(u"exit-when-login-shown"_qs);
    commandLine.addHiddenOption(exitWhenLoginShown);
    commandLine.acceptWindowSystemOptions();
    if (const auto stop = commandLine.parse(jinlv::ArgumentsOf(argc, argv))) return *stop;
    if (const QStringList extra = commandLine.parser().positionalArguments(); !extra.isEmpty())
        return commandLine.usageError(u"多余的参数：%1"_qs.arg(extra.join(u' ')));

    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"jinlv"_qs);  // the settings: ~/.config/jinlv/jinlv.conf
    QApplication::setApplicationName(u"jinlv"_qs);
    QApplication::setApplicationDisplayName(u"锦履"_qs);
    QApplication::setApplicationVersion(QStringLiteral(JINLV_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    jinlv::InitUiResources();
    jinlv::InstallCjkFontSubstitutes();
    jinlv::InstallQtTranslations();
    jinlv::InstallMessageBoxNoticeHandler();
    QApplication::setWindowIcon(QIcon(u":/icons/app.svg"_qs));

    jinlv::ScreenRegistry registry;
    jinlv::RegisterAllScreens(registry);

    const jinlv::StartOptions options = jinlv::StartOptionsFrom(commandLine.parser());
    jinlv::RemoveStagingLeftovers(options);
    jinlv::StartUp startUp(options, registry);
    startUp.setExitWhenLoginShown(commandLine.parser().isSet(exitWhenLoginShown));
    if (!startUp.run()) return 0;
    return QApplication::exec();
}
