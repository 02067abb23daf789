/*
 * Drives the whole start-up through StartUp::run, with a ModalDriver answering each modal window
 * in turn: the readme notice, then the connection window, then the login. Each callback queues the
 * answer for the next window before pressing the button that opens it, because that window opens
 * modally from inside the current one. The fixture's fields record what the callbacks saw, so each
 * test checks them after run returns either a main window or null. The last two tests exercise the
 * readme notice and the splash on their own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "ShellFixture.h"
#include "shell/ui/ConnectionDialog.h"
#include "shell/ui/ExternalLaunch.h"
#include "shell/ui/LoginDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ReadmeDialog.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/StartUp.h"
#include "ui/ModalDriver.h"

namespace jinlv {
namespace {

class StartUpTest : public ::testing::Test {
protected:
    // Accepts the notice, takes the data folder's database the connection window offers on the very first
    // start, then logs in as `name` (empty: cancels the login).
    void answerStart(const QString& name) {
        modals.expect<ReadmeDialog>([this, name](ReadmeDialog* notice) {
            noticeSeen = true;
            modals.expect<ConnectionDialog>([this, name](ConnectionDialog* connection) {
                offeredFile = control<QLineEdit>(connection, u"FilePath"_qs)->text();
                expectLogin(name);
                // Return confirms the offered file, and the connection window then opens the
                // login, whose answer was queued just above.
                QTest::keyClick(connection, Qt::Key_Return);
            });
            QTest::mouseClick(control<QPushButton>(notice, u"Command1"_qs), Qt::LeftButton);
        });
    }
    void expectLogin(const QString& name) {
        modals.expect<LoginDialog>([this, name](LoginDialog* login) {
            loginCaption = login->windowTitle();
            // Reset on each login so that a splash seen during an earlier login does not carry
            // over. It becomes true only if a visible top-level widget named frmfzSplash exists
            // while this login is up.
            splashShownDuringLogin = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == u"frmfzSplash"_qs && w->isVisible()) splashShownDuringLogin = true;
            if (name.isEmpty()) {
                QTest::mouseClick(control<QPushButton>(login, u"cmdCancel"_qs), Qt::LeftButton);
                return;
            }
            auto* list = control<QComboBox>(login, u"Combo1"_qs);
            // A name not in the list gives index -1, which leaves no user selected instead of
            // failing at this line.
            list->setCurrentIndex(list->findText(name));
            QTest::mouseClick(control<QPushButton>(login, u"cmdOK"_qs), Qt::LeftButton);
        });
    }

    test::ModalDriver modals;
    QTemporaryDir dir;
    ScreenRegistry registry;
    bool noticeSeen = false;
    QString offeredFile;
    bool splashShownDuringLogin = false;
    QString loginCaption;
};

TEST_F(StartUpTest, FirstStartCreatesTheDatabaseAndLogsInAsSystem) {
    StartUp start(DefaultStartOptions(dir.path()), registry);
    answerStart(u"System"_qs);
    MainWindow* window = start.run();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(noticeSeen);
    EXPECT_TRUE(splashShownDuringLogin);
    // On a first start the offered file is LanxDb.db in the folder given to DefaultStartOptions.
    EXPECT_EQ(offeredFile, dir.path() + u"/LanxDb.db"_qs);
    EXPECT_TRUE(QFile::exists(dir.path() + u"/LanxDb.db"_qs));
    EXPECT_EQ(loginCaption, u"登录 - ("_qs + dir.path() + u"/LanxDb.db)"_qs);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->desktopShown());
    EXPECT_TRUE(window->toolbar()->isVisible());
    EXPECT_EQ(window->panelText(4), u"操作人员：System"_qs);
    EXPECT_TRUE(start.session()->context.LoggedIn);
    EXPECT_TRUE(start.session()->context.PeriodStart.isValid()) << "parameters were loaded";
    // The check runs over every splash instance; if no splash exists at all, the loop also passes.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmfzSplash"_qs) {
            EXPECT_FALSE(w->isVisible()) << "the splash is gone";
        }
}

TEST_F(StartUpTest, CancellingTheFirstLoginEndsTheProgram) {
    StartUp start(DefaultStartOptions(dir.path()), registry);
    // An empty name makes the login callback press cmdCancel.
    answerStart({});
    EXPECT_EQ(start.run(), nullptr);
    EXPECT_EQ(start.mainWindow(), nullptr);
}

// Not a blank window with a status line: the connection window says why, and cancelling it ends the program.
TEST_F(StartUpTest, ADatabaseThatCannotBeOpenedShowsTheConnectionWindowWithTheReason) {
    QFile junk(dir.path() + u"/LanxDb.db"_qs);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Writing 4096 bytes of 'x' makes a file that exists but cannot be opened as a database.
    // Start-up therefore reaches the connection window with a reason, not the missing-file
    // question.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    StartUp start(DefaultStartOptions(dir.path()), registry);
    QString reason;
    modals.expect<ReadmeDialog>([&](ReadmeDialog* notice) {
        modals.expect<ConnectionDialog>([&](ConnectionDialog* connection) {
            reason = connection->reasonText();
            EXPECT_TRUE(control<QLabel>(connection, u"Reason"_qs)->isVisible());
            // Escape cancels the connection window. With no database opened, run then ends with no
            // session and no main window.
            QTest::keyClick(connection, Qt::Key_Escape);
        });
        notice->accept();
    });
    EXPECT_EQ(start.run(), nullptr);
    EXPECT_EQ(start.session(), nullptr);
    EXPECT_EQ(start.mainWindow(), nullptr);
    EXPECT_EQ(reason, u"文件不是数据库或已损坏：%1"_qs.arg(junk.fileName()));
}

TEST(ReadmeDialogTest, TellsHowToLogInAndOpensTheAddressFromAnyLine) {
    // The recorder captures launch requests instead of carrying them out, so they can be counted
    // and compared.
    ScopedExternalLaunchRecorder launches;
    const QUrl address = QUrl::fromLocalFile(u"/data/help/index.html"_qs);
    ReadmeDialog notice(address);
    notice.show();
    EXPECT_EQ(notice.windowTitle(), u"说明"_qs);
    QStringList lines;
    for (QLabel* l : notice.findChildren<QLabel*>()) lines << l->text();
    EXPECT_TRUE(lines.contains(u"初始用户:System 密码:(无)"_qs));
    EXPECT_TRUE(lines.join(u'\n').contains(u"/data/help/index.html"_qs));
    // Every label is clicked once, and the checks below require exactly one launch per label, each
    // for the same address.
    for (QLabel* l : notice.findChildren<QLabel*>()) QTest::mouseClick(l, Qt::LeftButton);
    ASSERT_EQ(launches.launches.size(), lines.size());
    for (const ExternalLaunch& l : launches.launches) EXPECT_EQ(l.target, address.toString());
    QTest::mouseClick(control<QPushButton>(&notice, u"Command1"_qs), Qt::LeftButton);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(notice.result(), QDialog::Accepted);
}

TEST(SplashWindowTest, AnyKeyCloses) {
    SplashWindow splash;
    splash.show();
    QTest::keyClick(&splash, Qt::Key_Space);
    EXPECT_FALSE(splash.isVisible());
    // The expected text is the fixed prefix followed by the string of the JINLV_VERSION macro.
    EXPECT_EQ(SplashWindow::VersionText(), u"版本号："_qs + QStringLiteral(JINLV_VERSION));
}

}  // namespace
}  // namespace jinlv
