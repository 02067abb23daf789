#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "shell/ui/ConnectionDialog.h"
#include "shell/ui/LoginDialog.h"
#include "shell/ui/ReadmeDialog.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/ui/StartUp.h"
#include "store/Database.h"
#include "store/RecentDatabases.h"
#include "ui/ModalDriver.h"
#include "ui/WidgetTestSupport.h"

namespace jinlv {
namespace {

// The test server's maintenance address (empty when no server is named).
QUrl adminUrl() {
    return QUrl(qEnvironmentVariable("JINLV_TEST_PG"));
}

// A database on the test server that holds no table, dropped at the end.
class EmptyServerDatabase {
public:
    EmptyServerDatabase() {
        name_ = u"jinlv_conn_%1"_qs.arg(QCoreApplication::applicationPid());
        auto admin = Database::open(adminUrl().toString(), Database::OpenMode::Any);
        admin->exec(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_qs.arg(name_));
        admin->exec(u"CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'"_qs.arg(name_));
    }
    ~EmptyServerDatabase() {
        Database::open(adminUrl().toString(), Database::OpenMode::Any)
            ->exec(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_qs.arg(name_));
    }
    QString url() const {
        QUrl u = adminUrl();
        u.setPath(u'/' + name_);
        return u.toString();
    }
    bool holdsNoTable() const { return Database::open(url(), Database::OpenMode::Any)->holdsNoTable(); }

private:
    QString name_;
};

class ConnectionWindowTest : public ::testing::Test {
protected:
    // Accepts the notice, then runs `act` on the connection window.
    void expectConnectionWindow(std::function<void(ConnectionDialog*)> act) {
        modals.expect<ReadmeDialog>([this, act](ReadmeDialog* notice) {
            modals.expect<ConnectionDialog>([this, act](ConnectionDialog* dialog) {
                ++windowsShown;
                act(dialog);
            });
            notice->accept();
        });
    }
    // The next connection window, opened again after a failed try.
    void expectConnectionWindowAgain(std::function<void(ConnectionDialog*)> act) {
        modals.expect<ConnectionDialog>([this, act](ConnectionDialog* dialog) {
            ++windowsShown;
            act(dialog);
        });
    }
    void expectLoginCancelled() {
        modals.expect<LoginDialog>([](LoginDialog* login) {
            QTest::mouseClick(control<QPushButton>(login, u"cmdCancel"_qs), Qt::LeftButton);
        });
    }
    static void type(ConnectionDialog* dialog, const QString& field, const QString& text) {
        auto* box = control<QLineEdit>(dialog, field);
        box->clear();
        QTest::keyClicks(box, text);
    }

    test::ModalDriver modals;
    QTemporaryDir dir;
    ScreenRegistry registry;
    int windowsShown = 0;
};

TEST_F(ConnectionWindowTest, AStartWithoutAnyDatabaseOpensTheConnectionWindowWithTheFocusInIt) {
    QWidget* focused = nullptr;
    bool shownAsRecent = true;
    expectConnectionWindow([&](ConnectionDialog* dialog) {
        focused = dialog->focusWidget();
        EXPECT_TRUE(dialog->isAncestorOf(focused));
        shownAsRecent = !dialog->reasonText().isEmpty();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    StartUp start(DefaultStartOptions(dir.path()), registry);
    EXPECT_EQ(start.run(), nullptr);
    EXPECT_EQ(windowsShown, 1);
    EXPECT_EQ(focused ? focused->objectName() : QString(), u"FilePath"_qs);
    EXPECT_FALSE(shownAsRecent);
    // Cancelled: nothing was made.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"LanxDb.db"_qs)));
    EXPECT_TRUE(ReadRecentDatabases(QSettings()).isEmpty());
}

// Every field is reached by Tab, in the order of the window; Enter connects with what was typed.
TEST(ConnectionDialogKeys, TabReachesEveryFieldAndEnterConnects) {
    ConnectionDialog dialog(u"postgresql://boss@db.shop:5433/jinlv"_qs, {u"sqlite:/shop/LanxDb.db"_qs}, {});
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), control<QLineEdit>(&dialog, u"Password"_qs));
    QStringList reached;
    for (int i = 0; i < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    // The two kinds are one field: Tab reaches one of them, the arrow keys choose.
    EXPECT_TRUE(reached.contains(u"FileChoice"_qs) || reached.contains(u"ServerChoice"_qs));
    for (const QString& name : {u"RecentList"_qs, u"FilePath"_qs, u"OpenFileButton"_qs, u"NewFileButton"_qs,
                                u"Host"_qs, u"Port"_qs, u"DatabaseName"_qs, u"User"_qs, u"Password"_qs,
                                u"TestButton"_qs, u"ConnectButton"_qs, u"CancelButton"_qs})
        EXPECT_TRUE(reached.contains(name))
            << name.toStdString() << " in " << reached.join(u' ').toStdString();

    control<QLineEdit>(&dialog, u"Password"_qs)->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), u"s3cret"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.url(), u"postgresql://boss:s3cret@db.shop:5433/jinlv"_qs);
}

TEST_F(ConnectionWindowTest, ANewDatabaseFileChosenInTheWindowIsCreatedOpenedAndRemembered) {
    const QString path = dir.filePath(u"分店/新帐套.db"_qs);
    bool askedToCreate = false;
    expectConnectionWindow([&](ConnectionDialog* dialog) {
        dialog->chooseFile = [&](QWidget*, bool create, const QString&) {
            askedToCreate = create;
            return path;
        };
        expectLoginCancelled();
        QTest::mouseClick(control<QPushButton>(dialog, u"NewFileButton"_qs), Qt::LeftButton);
    });
    {
        StartUp start(DefaultStartOptions(dir.path()), registry);
        EXPECT_EQ(start.run(), nullptr);
    }
    EXPECT_TRUE(askedToCreate);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(Database::open(u"sqlite:"_qs + path)->tableExists(u"SYSFZXX"_qs));
    EXPECT_EQ(ReadRecentDatabases(QSettings()), QStringList{u"sqlite:"_qs + path});

    // The next start opens it without asking.
    modals.expect<ReadmeDialog>([this](ReadmeDialog* notice) {
        expectLoginCancelled();
        notice->accept();
    });
    StartUp again(DefaultStartOptions(dir.path()), registry);
    EXPECT_EQ(again.run(), nullptr);
    EXPECT_EQ(windowsShown, 1);
    EXPECT_TRUE(modals.verify());
}

TEST_F(ConnectionWindowTest, ARememberedDatabaseThatCannotBeOpenedShowsTheWindowWithTheReason) {
    QFile junk(dir.filePath(u"junk.db"_qs));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    {
        QSettings settings;
        RememberDatabase(settings, u"sqlite:"_qs + junk.fileName());
    }
    QString reason;
    QString offered;
    expectConnectionWindow([&](ConnectionDialog* dialog) {
        reason = dialog->reasonText();
        offered = control<QLineEdit>(dialog, u"FilePath"_qs)->text();
        QTest::mouseClick(control<QPushButton>(dialog, u"CancelButton"_qs), Qt::LeftButton);
    });
    StartUp start(DefaultStartOptions(dir.path()), registry);
    EXPECT_EQ(start.run(), nullptr);
    EXPECT_EQ(reason, u"文件不是数据库或已损坏：%1"_qs.arg(junk.fileName()));
    EXPECT_EQ(offered, junk.fileName());
}

TEST_F(ConnectionWindowTest, AWrongServerPasswordIsToldInChineseAndTheWindowStays) {
    if (adminUrl().isEmpty() || qEnvironmentVariable("JINLV_TEST_PG_AUTH") != u"1"_qs)
        GTEST_SKIP() << "needs the test cluster with a password role";
    {
        auto admin = Database::open(adminUrl().toString(), Database::OpenMode::Any);
        if (admin->scalar(u"SELECT count(*) FROM pg_roles WHERE rolname = 'jinlv_pwtest'"_qs).toInt() == 0)
            admin->exec(u"CREATE ROLE jinlv_pwtest LOGIN PASSWORD 'right-one'"_qs);
    }
    QString tested;
    bool stayedOpen = false;
    QString again;
    expectConnectionWindow([&](ConnectionDialog* dialog) {
        QTest::mouseClick(control<QRadioButton>(dialog, u"ServerChoice"_qs), Qt::LeftButton);
        type(dialog, u"Host"_qs, adminUrl().host());
        control<QSpinBox>(dialog, u"Port"_qs)->setValue(adminUrl().port(5432));
        type(dialog, u"DatabaseName"_qs, u"postgres"_qs);
        type(dialog, u"User"_qs, u"jinlv_pwtest"_qs);
        type(dialog, u"Password"_qs, u"wrong-one"_qs);
        QTest::mouseClick(control<QPushButton>(dialog, u"TestButton"_qs), Qt::LeftButton);
        tested = dialog->reasonText();
        stayedOpen = dialog->isVisible();
        // Enter connects; the failed try opens the window again with the reason and the fields kept.
        expectConnectionWindowAgain([&](ConnectionDialog* next) {
            again = next->reasonText();
            EXPECT_EQ(control<QLineEdit>(next, u"User"_qs)->text(), u"jinlv_pwtest"_qs);
            EXPECT_EQ(next->focusWidget(), control<QLineEdit>(next, u"Password"_qs));
            QTest::keyClick(next, Qt::Key_Escape);
        });
        QTest::keyClick(control<QLineEdit>(dialog, u"Password"_qs), Qt::Key_Return);
    });
    StartUp start(DefaultStartOptions(dir.path()), registry);
    EXPECT_EQ(start.run(), nullptr);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(windowsShown, 2);
    for (const QString& text : {tested, again}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(u"jinlv_pwtest@"_qs));
        // The store's Chinese words, not the server's English ones, and never the password.
        EXPECT_FALSE(text.contains(u"authentication"_qs, Qt::CaseInsensitive));
        EXPECT_FALSE(text.contains(u"FATAL"_qs));
        EXPECT_FALSE(text.contains(u"wrong-one"_qs));
    }
    EXPECT_TRUE(tested.startsWith(u"连接失败："_qs));
    EXPECT_TRUE(tested.endsWith(again));
    EXPECT_TRUE(ReadRecentDatabases(QSettings()).isEmpty());
}

TEST_F(ConnectionWindowTest, AnEmptyServerDatabaseIsFilledOnlyWhenTheOperatorSaysYes) {
    if (adminUrl().isEmpty()) GTEST_SKIP() << "needs the test server (JINLV_TEST_PG)";
    EmptyServerDatabase server;
    StartOptions options = DefaultStartOptions(dir.path());
    options.databaseUrl = server.url();
    options.locationGiven = true;
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        modals.clearTold();
        modals.answerNext(yes);
        modals.expect<ReadmeDialog>([this, yes](ReadmeDialog* notice) {
            if (yes)
                expectLoginCancelled();
            else
                expectConnectionWindowAgain(
                    [](ConnectionDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
            notice->accept();
        });
        {
            StartUp start(options, registry);
            EXPECT_EQ(start.run(), nullptr);
        }
        ASSERT_EQ(modals.questions().size(), 1);
        EXPECT_TRUE(modals.questions().first().contains(u"是否在其中建立新的帐套"_qs));
        EXPECT_EQ(server.holdsNoTable(), !yes);
    }
    EXPECT_TRUE(Database::open(server.url())->tableExists(u"SYSFZXX"_qs));
}

}  // namespace
}  // namespace jinlv
