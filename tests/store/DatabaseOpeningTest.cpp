/*
 * Checks how the database is opened and created. SQLite files that are damaged or belong to
 * another program are refused by kind and left untouched. Leftovers of an interrupted creation are
 * made again, and a missing database is created only at the first start in an otherwise empty data
 * folder. A creation killed midway leaves no file or a whole database. PostgreSQL addresses must
 * never leak their password into messages, and their connection options must reach the driver and
 * server. Tests needing jinlv-cli beside the test binary, or a PostgreSQL setup, skip otherwise.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include "FileChecks.h"
#include "TestDatabase.h"
#include "store/DatabaseSetup.h"
#include "store/DeliveredDatabase.h"
#include "store/PostgresAddress.h"
#include "store/SqliteFileCheck.h"

namespace jinlv {
namespace {

using Kind = DbError::Kind;

// A SQLite file written by another program, without this program's code: its own tables, in the journal mode
// it chose.
void writeForeignSqlite(const QString& path, const QString& journalMode, bool withTable) {
    // A random connection name keeps this helper's registration apart from any other. The handle
    // lives in its own block so it is gone before removeDatabase, which Qt needs to drop the
    // connection without a still-in-use warning.
    const QString name = u"foreign-%1"_qs.arg(QRandomGenerator::global()->generate());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The journal mode is set before any table, so the cases cover both rollback-journal and
        // WAL files, with and without tables.
        q.exec(u"PRAGMA journal_mode=%1"_qs.arg(journalMode));
        if (withTable) {
            ASSERT_TRUE(q.exec(u"CREATE TABLE recipes (name TEXT)"_qs));
            ASSERT_TRUE(q.exec(u"INSERT INTO recipes VALUES ('饺子')"_qs));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QByteArray deliveredBytes() {
    // Builds a database as InitDatabase creates it, once, in a temporary folder, and keeps its
    // bytes in a function-local static. The folder is removed afterwards, but the bytes stay so
    // cases can cut them into header-only or truncated files.
    static const QByteArray bytes = [] {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"LanxDb.db"_qs);
        InitDatabase(DefaultStartOptions(dir.path()));
        return test::FileBytes(path);
    }();
    return bytes;
}

// ASSERT in a void helper returns only from the helper, so a failed open records a failure and the
// caller carries on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Hidden entries are included so any journal or side file left by an open attempt shows up; names
// are sorted so lists compare directly.
QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Each bad file must give its kind and its path in the message. Afterwards its bytes and the
// folder's file list must be unchanged, so an attempt may not leave a -wal or journal file behind.
TEST(DatabaseOpening, BadFilesAreRefusedByKindNamingTheFileAndStayByteForByte) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        Kind kind;
    };
    const Case cases[] = {
        {"random bytes",
         [](const QString& p) {
             // 8192 random bytes. The header-only case keeps the first 100 bytes of a real
             // database, and the truncated case keeps half of it.
             QByteArray b(8192, '\0');
             for (char& c : b) c = static_cast<char>(QRandomGenerator::global()->generate());
             writeBytes(p, b);
         },
         Kind::NotADatabase},
        {"header only", [](const QString& p) { writeBytes(p, deliveredBytes().left(100)); },
         Kind::NotADatabase},
        {"truncated",
         [](const QString& p) { writeBytes(p, deliveredBytes().left(deliveredBytes().size() / 2)); },
         Kind::NotADatabase},
        {"empty", [](const QString& p) { writeBytes(p, {}); }, Kind::NotADatabase},
        {"folder", [](const QString& p) { QDir().mkpath(p); }, Kind::NotADatabase},
        {"another program's SQLite", [](const QString& p) { writeForeignSqlite(p, u"DELETE"_qs, true); },
         Kind::ForeignDatabase},
        {"another program's SQLite in WAL mode",
         [](const QString& p) { writeForeignSqlite(p, u"WAL"_qs, true); }, Kind::ForeignDatabase},
        {"table-less leftover", [](const QString& p) { writeForeignSqlite(p, u"WAL"_qs, false); },
         Kind::ForeignDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"LanxDb.db"_qs);
        c.make(path);
        const QStringList filesBefore = filesIn(dir.path());
        const QByteArray before = test::FileBytes(path);
        try {
            Database::open(u"sqlite:"_qs + path);
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
        EXPECT_EQ(test::FileBytes(path), before);
        EXPECT_EQ(filesIn(dir.path()), filesBefore);
        // The working database is refused the same way (a table-less leftover is made again instead, below).
        if (std::string(c.name) == "table-less leftover" || std::string(c.name) == "empty") continue;
        // locationGiven marks the path as named by the user, which keeps OpenWorkingDatabase and
        // InitDatabase from creating a database in its place.
        StartOptions options = DefaultStartOptions(dir.path());
        options.locationGiven = true;
        EXPECT_THROW(OpenWorkingDatabase(options), DbError);
        EXPECT_THROW(InitDatabase(options), DbError);
        EXPECT_EQ(test::FileBytes(path), before);
        EXPECT_EQ(filesIn(dir.path()), filesBefore);
    }
}

// A zero-byte file and a SQLite file with no tables both count as unfinished. Opening builds a
// full database in the same file, leaving it in WAL mode with only its -shm and -wal files beside
// it.
TEST(DatabaseOpening, LeftoversOfAnInterruptedCreationAreCreatedAgain) {
    for (const bool zeroBytes : {true, false}) {
        SCOPED_TRACE(zeroBytes ? "0 bytes" : "no table");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"LanxDb.db"_qs);
        if (zeroBytes)
            writeBytes(path, {});
        else
            writeForeignSqlite(path, u"WAL"_qs, false);
        EXPECT_TRUE(IsUnfinishedDatabase(path));
        StartOptions options = DefaultStartOptions(dir.path());
        options.locationGiven = true;
        auto db = OpenWorkingDatabase(options);
        EXPECT_TRUE(db->tableExists(u"SYSFZXX"_qs));
        EXPECT_FALSE(IsUnfinishedDatabase(path));
        EXPECT_EQ(filesIn(dir.path()),
                  (QStringList{u"LanxDb.db"_qs, u"LanxDb.db-shm"_qs, u"LanxDb.db-wal"_qs}));
    }
}

// MayCreateWithoutAsking is true only when the folder holds nothing but help and report folders. A
// named location is not created, and a folder holding any other file is refused.
TEST(DatabaseOpening, AMissingDatabaseIsCreatedOnlyAtTheVeryFirstStart) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"数据"_qs);
    const QString path = folder + u"/LanxDb.db"_qs;
    // Named on the command line: refused with its path, nothing made.
    StartOptions given = DefaultStartOptions(folder);
    given.locationGiven = true;
    EXPECT_FALSE(MayCreateWithoutAsking(given));
    try {
        OpenWorkingDatabase(given);
        ADD_FAILURE() << "created";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), Kind::FileMissing);
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
    // A refused open must not even make the missing folder.
    EXPECT_FALSE(QFile::exists(folder));

    // A data folder that holds something else has held a database before: refused.
    const StartOptions first = DefaultStartOptions(folder);
    QDir().mkpath(folder + u"/report"_qs);
    writeBytes(folder + u"/备注.txt"_qs, "x");
    EXPECT_FALSE(MayCreateWithoutAsking(first));
    EXPECT_THROW(OpenWorkingDatabase(first), DbError);
    EXPECT_FALSE(QFile::exists(path));

    // The very first start in a folder with nothing but the program's own help and report folders.
    QFile::remove(folder + u"/备注.txt"_qs);
    QDir().mkpath(folder + u"/help"_qs);
    EXPECT_TRUE(MayCreateWithoutAsking(first));
    auto db = OpenWorkingDatabase(first);
    EXPECT_TRUE(db->tableExists(u"SYSFZXX"_qs));
    EXPECT_EQ(db->location(), path);
}

// Runs the command line against a moved database and expects a nonzero exit, the path in the error
// text, and no file made, not even the PDF.
TEST(DatabaseOpening, TheCommandLineRefusesAMissingDatabaseWithItsPath) {
    const QString cli = QCoreApplication::applicationDirPath() + u"/../jinlv-cli"_qs;
    if (!QFile::exists(cli)) GTEST_SKIP() << "needs jinlv-cli";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"搬走了/LanxDb.db"_qs);
    QProcess print;
    print.start(cli, {u"--database"_qs, u"sqlite:"_qs + path, u"print"_qs, u"SP"_qs, u"A001"_qs, u"--pdf"_qs,
                      dir.filePath(u"a.pdf"_qs)});
    ASSERT_TRUE(print.waitForFinished(60000));
    EXPECT_NE(print.exitCode(), 0);
    const QString err = QString::fromUtf8(print.readAllStandardError());
    EXPECT_TRUE(err.contains(u"数据库文件不存在：%1"_qs.arg(path))) << err.toStdString();
    EXPECT_EQ(filesIn(dir.path()), QStringList());
}

// The process is killed after waits from 0 to 320 ms so the kill lands at different stages of
// creation. When no file exists the round is skipped; otherwise the file must open and hold rows
// in SYSFZXX.
TEST(DatabaseOpening, CreationIsWholeOrNothingWhenTheProgramIsKilled) {
    QTemporaryDir dir;
    const QString cli = QCoreApplication::applicationDirPath() + u"/../jinlv-cli"_qs;
    if (!QFile::exists(cli)) GTEST_SKIP() << "needs jinlv-cli";
    const QString folder = dir.filePath(u"data"_qs);
    const QString path = folder + u"/LanxDb.db"_qs;
    // Killed at different moments of the creation: afterwards there is no database file at all, or a whole
    // one.
    for (int waitMs : {0, 5, 20, 40, 80, 160, 320}) {
        SCOPED_TRACE(waitMs);
        QDir(folder).removeRecursively();
        QProcess init;
        init.start(cli, {u"--data"_qs, folder, u"init"_qs});
        ASSERT_TRUE(init.waitForStarted());
        QThread::msleep(waitMs);
        init.kill();
        init.waitForFinished();
        if (!QFile::exists(path)) continue;
        StartOptions options = DefaultStartOptions(folder);
        options.locationGiven = true;
        auto db = OpenWorkingDatabase(options);
        EXPECT_GT(db->scalar(u"SELECT count(*) FROM SYSFZXX"_qs).toInt(), 0);
    }
}

// Each address is malformed in one way (scheme, separators, port above 65535, unclosed bracket,
// misspelt key, unreadable timeout) or unreachable. Whatever fails, the password must be absent
// from fullText, what() and UrlWithoutPassword, while the message still names the faulty part.
TEST(DatabaseOpening, NoMessageCarriesThePasswordWhateverFails) {
    const QString secret = u"Geheim-42xyz"_qs;
    struct Case {
        QString url;
        Kind kind;
        QString named;  // a word the message must carry
    };
    const Case cases[] = {
        {u"postgresq://kasse:%1@127.0.0.1/shop"_qs.arg(secret), Kind::BadUrl, u"postgresq"_qs},
        {u"postgresql//kasse:%1@127.0.0.1/shop"_qs.arg(secret), Kind::BadUrl, u"kasse"_qs},
        {u"postgresql:/kasse:%1@127.0.0.1/shop"_qs.arg(secret), Kind::BadUrl, u"127.0.0.1"_qs},
        {u"mysql://kasse:%1@127.0.0.1/shop"_qs.arg(secret), Kind::BadUrl, u"mysql"_qs},
        {u"postgresql://kasse:%1@127.0.0.1:99999/shop"_qs.arg(secret), Kind::BadUrl, u"99999"_qs},
        {u"postgresql://kasse:%1@[127.0.0.1/shop"_qs.arg(secret), Kind::BadUrl, u"kasse"_qs},
        {u"host=127.0.0.1 password=%1 dbnam=shop"_qs.arg(secret), Kind::BadUrl, u"dbnam"_qs},
        {u"postgresql://kasse:%1@127.0.0.1/shop?sslmod=require"_qs.arg(secret), Kind::BadUrl, u"sslmod"_qs},
        {u"postgresql://kasse@127.0.0.1/shop?password=%1&sslmod=require"_qs.arg(secret), Kind::BadUrl,
         u"sslmod"_qs},
        {u"postgresql://kasse@127.0.0.1/shop?connect_timeout=soon&password=%1"_qs.arg(secret), Kind::BadUrl,
         u"connect_timeout"_qs},
        // Nothing listens on port 1.
        {u"postgresql://kasse:%1@127.0.0.1:1/shop"_qs.arg(secret), Kind::Unreachable, u"127.0.0.1"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        try {
            Database::open(c.url);
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.fullText().toStdString();
            EXPECT_FALSE(e.fullText().contains(secret)) << e.fullText().toStdString();
            EXPECT_FALSE(QString::fromStdString(e.what()).contains(secret));
            EXPECT_TRUE(e.message().contains(c.named)) << e.message().toStdString();
        }
        EXPECT_FALSE(UrlWithoutPassword(c.url).contains(secret)) << UrlWithoutPassword(c.url).toStdString();
    }
}

// The port and each query option become key='value' pairs joined by semicolons, with percent
// escapes decoded. connect_timeout is added as 5 when the address gives none, and the address's
// own value is used when it does. No other pair appears, hence the count of 5.
TEST(DatabaseOpening, ConnectionOptionsOfTheAddressArePassedOn) {
    const PostgresAddress a = PostgresAddress::parse(
        u"postgresql://kasse@db.example:6543/shop?sslmode=verify-full&sslrootcert=/etc/ca%20root.pem&application_name=kasse%201"_qs);
    EXPECT_EQ(a.location(), u"kasse@db.example:6543/shop"_qs);
    const QStringList options = a.driverOptions().split(u';');
    for (const QString& option :
         {u"port='6543'"_qs, u"sslmode='verify-full'"_qs, u"sslrootcert='/etc/ca root.pem'"_qs,
          u"application_name='kasse 1'"_qs, u"connect_timeout='5'"_qs})
        EXPECT_TRUE(options.contains(option))
            << option.toStdString() << " in " << a.driverOptions().toStdString();
    EXPECT_EQ(options.size(), 5);
    EXPECT_EQ(PostgresAddress::parse(u"postgres://k@h/d?connect_timeout=30"_qs).driverOptions(),
              u"connect_timeout='30'"_qs);

    // The rest needs a live server, named by the JINLV_TEST_PG variable.
    if (!test::usingPostgres()) return;
    // On the server: the name given reaches it, and a demand for TLS the server cannot meet is not dropped.
    QUrl server(qEnvironmentVariable("JINLV_TEST_PG"));
    QUrlQuery query;
    query.addQueryItem(u"application_name"_qs, u"jinlv-opening-test"_qs);
    server.setQuery(query);
    auto db = Database::open(server.toString(), Database::OpenMode::Any);
    EXPECT_EQ(db->scalar(u"SELECT current_setting('application_name')"_qs).toString(),
              u"jinlv-opening-test"_qs);
    // The TLS demand can only be checked against a server without TLS; sslmode=require must then
    // fail with the engine's SSL text rather than connect plainly.
    const bool serverHasTls = db->scalar(u"SELECT current_setting('ssl')"_qs).toString() == u"on"_qs;
    if (serverHasTls) return;
    query.clear();
    query.addQueryItem(u"sslmode"_qs, u"require"_qs);
    server.setQuery(query);
    try {
        Database::open(server.toString(), Database::OpenMode::Any);
        ADD_FAILURE() << "connected without TLS";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.engineText().contains(u"SSL"_qs, Qt::CaseInsensitive)) << e.fullText().toStdString();
    }
}

// Makes a scratch server database named after the process id and puts an unknown table in it.
// InitDatabase must refuse it as AlreadyExists, naming the database, and create no SYSFZXX. The
// inner block closes that connection before the database is dropped, since PostgreSQL will not
// drop a database that still has a connection open.
TEST(DatabaseOpening, InitRefusesAServerDatabaseHoldingAnotherProgramsTables) {
    if (!test::usingPostgres()) GTEST_SKIP() << "a server matter";
    QUrl server(qEnvironmentVariable("JINLV_TEST_PG"));
    const QString name = u"jinlv_foreign_%1"_qs.arg(QCoreApplication::applicationPid());
    auto admin = Database::open(server.toString(), Database::OpenMode::Any);
    admin->exec(u"DROP DATABASE IF EXISTS %1"_qs.arg(name));
    admin->exec(u"CREATE DATABASE %1"_qs.arg(name));
    QUrl foreign = server;
    foreign.setPath(u"/"_qs + name);
    {
        auto other = Database::open(foreign.toString(), Database::OpenMode::Any);
        other->exec(u"CREATE TABLE recipes (name TEXT)"_qs);
        StartOptions options;
        options.databaseUrl = foreign.toString();
        try {
            InitDatabase(options);
            ADD_FAILURE() << "created among another program's tables";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), Kind::AlreadyExists);
            EXPECT_TRUE(e.message().contains(name)) << e.message().toStdString();
        }
        EXPECT_FALSE(other->tableExists(u"SYSFZXX"_qs));
    }
    admin->exec(u"DROP DATABASE %1"_qs.arg(name));
}

}  // namespace
}  // namespace jinlv
