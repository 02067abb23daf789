#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <clocale>
#include <string>

#include "TestDatabase.h"
#include "store/ApplicationName.h"
#include "store/BackupWriter.h"
#include "store/EngineError.h"
#include "store/PostgresAddress.h"
#include "store/ServerConnectionFailure.h"

namespace jinlv {
namespace {

using Kind = DbError::Kind;

TEST(ServerAddress, EveryFormLibpqTakesIsReadAsLibpqReadsIt) {
    struct Case {
        const char* address;
        const char* host;
        const char* port;
        const char* database;
        const char* user;
        const char* location;
    } cases[] = {
        {"postgresql://kasse@db.example:6543/shop", "db.example", "6543", "shop", "kasse",
         "kasse@db.example:6543/shop"},
        {"postgres://kasse:s3cret@db.example/shop?sslmode=require", "db.example", "", "shop", "kasse",
         "kasse@db.example/shop"},
        {"postgresql:///shop?host=/var/run/postgresql", "/var/run/postgresql", "", "shop", "",
         "/var/run/postgresql/shop"},
        {"postgresql://kasse@%2Fvar%2Frun%2Fpostgresql:5433/shop", "/var/run/postgresql", "5433", "shop",
         "kasse", "kasse@/var/run/postgresql:5433/shop"},
        {"postgresql://a.example:5432,b.example:5433/shop?target_session_attrs=read-write",
         "a.example,b.example", "5432,5433", "shop", "", "a.example,b.example:5432,5433/shop"},
        {"postgresql://[::1]:5432/shop", "::1", "5432", "shop", "", "::1:5432/shop"},
        {"host=db.example port=6543 dbname=shop user=kasse password='s3 cret'", "db.example", "6543", "shop",
         "kasse", "kasse@db.example:6543/shop"},
        {"  dbname = 'my shop' host=/tmp", "/tmp", "", "my shop", "", "/tmp/my shop"},
        // No database: libpq takes the user's name, as the server will.
        {"postgresql://kasse@db.example", "db.example", "", "", "kasse", "kasse@db.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const QString text = QString::fromUtf8(c.address);
        ASSERT_TRUE(PostgresAddress::looksLikePostgres(text));
        const PostgresAddress a = PostgresAddress::parse(text);
        EXPECT_EQ(a.host(), QString::fromUtf8(c.host));
        EXPECT_EQ(a.port(), QString::fromUtf8(c.port));
        EXPECT_EQ(a.database(), QString::fromUtf8(c.database));
        EXPECT_EQ(a.user(), QString::fromUtf8(c.user));
        EXPECT_EQ(a.location(), QString::fromUtf8(c.location));
        EXPECT_FALSE(a.location().contains(u"s3"_qs));
        EXPECT_FALSE(UrlWithoutPassword(text).contains(u"s3"_qs)) << UrlWithoutPassword(text).toStdString();
        EXPECT_FALSE(a.driverOptions().contains(u"s3"_qs)) << "the password goes through the driver's field";
    }
    // The driver's options keep libpq's quoting and get a connect timeout unless one is given.
    const PostgresAddress quoted =
        PostgresAddress::parse(u"postgresql://k@h/d?sslrootcert=/etc/ca%20o'root.pem&connect_timeout=30"_qs);
    EXPECT_TRUE(quoted.driverOptions().contains(u"sslrootcert='/etc/ca o\\'root.pem'"_qs))
        << quoted.driverOptions().toStdString();
    EXPECT_TRUE(quoted.driverOptions().contains(u"connect_timeout='30'"_qs));
    EXPECT_TRUE(PostgresAddress::parse(u"host=h"_qs).driverOptions().contains(u"connect_timeout='5'"_qs));
}

TEST(ServerAddress, WhatLibpqRefusesIsRefusedByNameWithoutThePassword) {
    const QString secret = u"Geheim-42xyz"_qs;
    struct Case {
        QString address;
        const char* named;
    } cases[] = {
        {u"postgresql://kasse:%1@h/shop?sslmod=require"_qs.arg(secret), "sslmod"},
        {u"host=h password=%1 dbnam=shop"_qs.arg(secret), "dbnam"},
        {u"postgresql://kasse:%1@[::1/shop"_qs.arg(secret), "数据库地址有误"},
        {u"host=h password='%1"_qs.arg(secret), "数据库地址有误"},
        {u"postgresql://kasse:%1@h/shop?sslmode=require;x"_qs.arg(secret), "分号"},
        {u"postgresql://kasse:%1@h/shop?connect_timeout=soon"_qs.arg(secret), "connect_timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        try {
            PostgresAddress::parse(c.address);
            ADD_FAILURE() << "taken";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), Kind::BadUrl);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.named))) << e.message().toStdString();
            EXPECT_FALSE(e.fullText().contains(secret)) << e.fullText().toStdString();
        }
    }
}

TEST(ServerAddress, TheSqlStateIsReadFromTheEndOfLibpqsLoginReport) {
    struct Case {
        const char* report;
        const char* code;
    } cases[] = {
        {"connection to server at \"127.0.0.1\", port 54329 failed: FATAL:  28P01\n", "28P01"},
        {"连接到\"127.0.0.1\"上的服务器，端口54329失败：致命错误:  3D000\n", "3D000"},
        {"connection to server at \"a\" failed: FATAL:  57P03\nconnection to server at \"b\" failed: FATAL:  "
         "53300\n",
         "53300"},
        {"connection to server at \"127.0.0.1\", port 1 failed: Connection refused\n", ""},
        {"fe_sendauth: no password supplied\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SqlStateOfLoginReport(QString::fromUtf8(c.report)), QString::fromUtf8(c.code)) << c.report;
}

// The server of the tests, in libpq's keyword form.
QUrl testServer() {
    return QUrl(qEnvironmentVariable("JINLV_TEST_PG"));
}

TEST(ServerAddress, TheTestServerOpensThroughEveryForm) {
    if (!test::usingPostgres()) GTEST_SKIP() << "a server matter";
    const QUrl server = testServer();
    QStringList addresses = {
        server.toString(),
        u"host=%1 port=%2 dbname=%3 user=%4"_qs.arg(server.host())
            .arg(server.port(5432))
            .arg(server.path().mid(1), server.userName()),
        u"postgresql://%1@%2/%3?port=%4&sslmode=disable"_qs
            .arg(server.userName(), server.host(), server.path().mid(1))
            .arg(server.port(5432)),
    };
    const QString socketDir = qEnvironmentVariable("JINLV_TEST_PG_SOCKET_DIR");
    if (!socketDir.isEmpty()) {
        addresses << u"postgresql:///%1?host=%2&port=%3&user=%4"_qs.arg(server.path().mid(1), socketDir)
                         .arg(server.port(5432))
                         .arg(server.userName());
        addresses << u"host=%1 port=%2 dbname=%3 user=%4"_qs.arg(socketDir)
                         .arg(server.port(5432))
                         .arg(server.path().mid(1), server.userName());
    }
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        auto db = Database::open(address, Database::OpenMode::Any);
        EXPECT_EQ(db->scalar(u"SELECT 1"_qs).toInt(), 1);
        // A socket connection has no client address on the server's side.
        const bool overSocket = address.contains(socketDir) && !socketDir.isEmpty();
        EXPECT_EQ(db->scalar(u"SELECT inet_client_addr() IS NULL"_qs).toBool(), overSocket);
    }
    if (socketDir.isEmpty())
        GTEST_SKIP() << "JINLV_TEST_PG_SOCKET_DIR names no socket folder: socket forms not tried";
}

// libpq speaks Chinese for as long as it lives (when its translation is installed).
class ChineseClientMessages {
public:
    ChineseClientMessages() : locale_(std::setlocale(LC_MESSAGES, nullptr)), language_(qgetenv("LANGUAGE")) {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        qputenv("LANGUAGE", "zh_CN");
    }
    ~ChineseClientMessages() {
        qputenv("LANGUAGE", language_);
        std::setlocale(LC_MESSAGES, locale_.c_str());
    }

private:
    std::string locale_;
    QByteArray language_;
};

QUrl passwordRole() {
    QUrl admin = testServer();
    auto a = Database::open(admin.toString(), Database::OpenMode::Any);
    if (a->scalar(u"SELECT count(*) FROM pg_roles WHERE rolname = 'jinlv_pwtest'"_qs).toInt() == 0)
        a->exec(u"CREATE ROLE jinlv_pwtest LOGIN PASSWORD 'right-one'"_qs);
    QUrl role = admin;
    role.setUserName(u"jinlv_pwtest"_qs);
    return role;
}

// A backup reaches the server as the program does: over a socket folder given in libpq's keyword form too.
TEST(ServerAddress, ABackupReachesTheServerThroughTheAddressTheProgramUses) {
    if (!test::usingPostgres()) GTEST_SKIP() << "a server matter";
    const QString socketDir = qEnvironmentVariable("JINLV_TEST_PG_SOCKET_DIR");
    if (socketDir.isEmpty()) GTEST_SKIP() << "JINLV_TEST_PG_SOCKET_DIR names no socket folder";
    test::TestDatabase fresh;
    const QUrl url(fresh.url());
    auto db = Database::open(u"host=%1 port=%2 dbname=%3 user=%4"_qs.arg(socketDir)
                                 .arg(url.port(5432))
                                 .arg(url.path().mid(1), url.userName()));
    QTemporaryDir folder;
    BackupWriter writer(*db);
    const Outcome written = writer.writeTo(folder.filePath(u"shop.dump"_qs));
    ASSERT_TRUE(written) << written.text().toStdString();
    EXPECT_GT(QFileInfo(writer.file()).size(), 0);
}

TEST(ServerAddress, AFailedConnectionIsToldFromCodesWhateverLanguageLibpqSpeaks) {
    if (!test::usingPostgres() || qEnvironmentVariable("JINLV_TEST_PG_AUTH") != u"1"_qs)
        GTEST_SKIP() << "needs the test cluster with a password role";
    const QUrl server = testServer();
    QUrl wrongPassword = passwordRole();
    wrongPassword.setPassword(u"wrong-one"_qs);
    QUrl missingDatabase = server;
    missingDatabase.setPath(u"/jinlv_no_such_database"_qs);
    QUrl closedPort = server;
    closedPort.setPort(1);
    QUrl badHost = server;
    badHost.setHost(u"no-such-host.invalid"_qs);
    struct Case {
        const char* name;
        QString address;
        Kind kind;
        const char* code;
        const char* reason;
    } cases[] = {
        {"wrong password", wrongPassword.toString(), Kind::LoginRefused, "28P01", "用户名或密码不对"},
        {"missing database", missingDatabase.toString(), Kind::FileMissing, "3D000", "数据库不存在"},
        {"closed port", closedPort.toString(), Kind::Unreachable, "", "无法连接服务器"},
        {"bad host name", badHost.toString(), Kind::Unreachable, "", "无法连接服务器"},
        {"socket folder that does not exist",
         u"postgresql:///%1?host=/nonexistent/jinlv-socket&user=%2"_qs.arg(server.path().mid(1),
                                                                           server.userName()),
         Kind::Unreachable, "", "无法连接服务器"},
    };
    ChineseClientMessages chinese;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Database::open(c.address, Database::OpenMode::Any);
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.fullText().toStdString();
            EXPECT_EQ(e.code(), QString::fromUtf8(c.code));
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.reason))) << e.message().toStdString();
            EXPECT_FALSE(e.fullText().contains(u"wrong-one"_qs));
            // libpq's own words came in Chinese: the kind above was not read from English text.
            if (std::string(c.name) == "closed port") {
                EXPECT_TRUE(e.engineText().contains(u"拒绝连接"_qs)) << e.engineText().toStdString();
            }
        }
    }
}

TEST(ServerAddress, EveryConnectionNamesTheProgramAndThePc) {
    const QString name = ConnectionApplicationName();
    EXPECT_EQ(name, QFileInfo(QCoreApplication::applicationFilePath()).fileName() + u'@' +
                        QSysInfo::machineHostName());
    if (!test::usingPostgres()) return;
    test::TestDatabase fresh;
    auto other = fresh.openAnother();
    const int pid = fresh.db().scalar(u"SELECT pg_backend_pid()"_qs).toInt();
    // Seen by another connection, as an administrator looking for who is connected sees it.
    EXPECT_EQ(
        other->scalar(u"SELECT application_name FROM pg_stat_activity WHERE pid = ?"_qs, {pid}).toString(),
        name);
    // An address that names the connection itself keeps its name.
    QUrl named = testServer();
    named.setQuery(u"application_name=kasse-2"_qs);
    auto own = Database::open(named.toString(), Database::OpenMode::Any);
    EXPECT_EQ(own->scalar(u"SELECT current_setting('application_name')"_qs).toString(), u"kasse-2"_qs);
}

}  // namespace
}  // namespace jinlv
