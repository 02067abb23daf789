// The desktop program: the start-up steps, then the main window's event loop.
#include <QApplication>
#include <QCommandLineParser>

#include "shell/ui/CjkFonts.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/QtTranslations.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/ui/StartUp.h"
#include "shell/ui/UiResources.h"
#include "store/DatabaseSetup.h"
#include "store/StartOptions.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"jinlv"_qs);  // the settings: ~/.config/jinlv/jinlv.conf
    QApplication::setApplicationName(u"jinlv"_qs);
    QApplication::setApplicationDisplayName(u"锦履"_qs);
    QApplication::setApplicationVersion(QStringLiteral(JINLV_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"锦履 服装鞋业进销存"_qs);
    parser.addHelpOption();
    parser.addVersionOption();
    jinlv::AddStartOptions(parser);
    // Used by the start-up benchmark: stop as soon as the login dialog is on screen.
    QCommandLineOption exitWhenLoginShown(u"exit-when-login-shown"_qs);
    exitWhenLoginShown.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(exitWhenLoginShown);
    parser.process(app);

    jinlv::InitUiResources();
    jinlv::InstallCjkFontSubstitutes();
    jinlv::InstallQtTranslations();
    jinlv::InstallMessageBoxNoticeHandler();
    QApplication::setWindowIcon(QIcon(u":/icons/app.svg"_qs));

    jinlv::ScreenRegistry registry;
    jinlv::RegisterAllScreens(registry);

    const jinlv::StartOptions options = jinlv::StartOptionsFrom(parser);
    jinlv::RemoveStagingLeftovers(options);
    jinlv::StartUp startUp(options, registry);
    startUp.setExitWhenLoginShown(parser.isSet(exitWhenLoginShown));
    if (!startUp.run()) return 0;
    return QApplication::exec();
}
