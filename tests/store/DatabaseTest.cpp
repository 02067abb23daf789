/*
 * Checks how the store layer opens databases and reports failures, and how its statements, rows
 * and transactions behave. The opening tests call Database::open and InitDatabase on prepared
 * files, addresses, a locked file and a read-only file. Each expects a DbError whose kind names
 * the problem, and most also check that nothing was written. The StoreTest cases use the fixture's
 * db() to cover bound values, LIKE escaping, reading nulls, round-tripping types, scoped and
 * nested transactions, and two competing writers. setSqliteBusyTimeoutForTests is lowered only
 * around opens that must fail fast, then set back to 2000 ms.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TestDatabase.h"
#include "store/DatabaseSetup.h"
#include "store/DeliveredDatabase.h"

namespace jinlv {
// The tests set this to 100 ms just before a connection or open that must give up quickly on a
// lock, and back to 2000 ms right after.
void setSqliteBusyTimeoutForTests(int ms);
namespace {

using test::StoreTest;
using Kind = DbError::Kind;

// Returns the kind of the DbError that opening url throws. If the open succeeds, the test is
// marked failed and Kind::Statement is returned, which no caller here expects, so the caller's
// EXPECT_EQ fails as well.
Kind openFailure(const QString& url, Database::OpenMode mode = Database::OpenMode::Existing) {
    try {
        Database::open(url, mode);
    } catch (const DbError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "opened " << url.toStdString();
    return Kind::Statement;
}

TEST(DatabaseOpen, BadFilesGiveDistinctErrorsNamingTheFileAndWriteNothing) {
    QTemporaryDir dir;
    const QString missing = dir.path() + u"/none.db"_qs;
    const QString empty = dir.path() + u"/empty.db"_qs;
    const QString text = dir.path() + u"/notes.db"_qs;
    const QString foreign = dir.path() + u"/other.db"_qs;
    // Opening with WriteOnly creates the file with zero length, and the temporary QFile closes it
    // at once.
    QFile(empty).open(QIODevice::WriteOnly);
    {
        // Scoped so the text is written out and the file closed before anything tries to open it
        // as a database.
        QFile f(text);
        f.open(QIODevice::WriteOnly);
        f.write("this is a shopping list, not a database\n");
    }
    {
        // A valid SQLite file without this program's tables. Its handle goes out of scope at the
        // closing brace, before the loop opens the file.
        auto other = Database::open(u"sqlite:"_qs + foreign, Database::OpenMode::Create);
        other->exec(u"CREATE TABLE recipes (name TEXT)"_qs);
    }
    // A snapshot of the text file's bytes, compared after the refused open.
    const QByteArray textBefore = [&] {
        QFile f(text);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    struct Case {
        QString path;
        Kind kind;
    } cases[] = {{missing, Kind::FileMissing},
                 {empty, Kind::NotADatabase},
                 {text, Kind::NotADatabase},
                 {foreign, Kind::ForeignDatabase}};
    // Each open uses the default Existing mode, so a missing file must be reported, not created.
    // The message must also contain the path.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            Database::open(u"sqlite:"_qs + c.path);
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_TRUE(e.message().contains(c.path)) << e.message().toStdString();
        }
    }
    // After all four refusals, the missing file still does not exist, the empty file is still zero
    // bytes, the text file is byte-for-byte unchanged, and it has no write-ahead log beside it.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(QFile(empty).size(), 0);
    QFile f(text);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), textBefore);
    EXPECT_FALSE(QFile::exists(text + u"-wal"_qs));
}

TEST(DatabaseOpen, UnknownAddressIsRefused) {
    // An address with the mysql scheme and a sqlite: address with nothing after it are both
    // BadUrl.
    EXPECT_EQ(openFailure(u"mysql://x@y/z"_qs), Kind::BadUrl);
    EXPECT_EQ(openFailure(u"sqlite:"_qs), Kind::BadUrl);
}

TEST(DatabaseOpen, InitRefusesToOverwriteAnExistingDatabase) {
    QTemporaryDir dir;
    // DefaultStartOptions places the database under the temporary directory. The first
    // InitDatabase creates it, and its handle is released at the closing brace.
    const StartOptions options = DefaultStartOptions(dir.path());
    { auto db = InitDatabase(options); }
    try {
        InitDatabase(options);
        ADD_FAILURE() << "overwrote";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), Kind::AlreadyExists);
    }
    // The first database survived the refused init: it still has sysfzxx and still reports the wal
    // journal mode.
    auto db = Database::open(options.databaseUrl);
    EXPECT_TRUE(db->tableExists(u"sysfzxx"_qs));
    EXPECT_EQ(db->scalar(u"PRAGMA journal_mode"_qs).toString(), u"wal"_qs);
}

TEST(DatabaseOpen, FileHeldExclusivelyByAnotherProgramIsReportedAsLocked) {
    QTemporaryDir dir;
    const QString url = u"sqlite:"_qs + dir.path() + u"/LanxDb.db"_qs;
    {
        auto db = Database::open(url, Database::OpenMode::Create);
        CreateDeliveredDatabase(*db);
    }
    // A second connection takes the file exclusively. It sets exclusive locking mode, begins an
    // exclusive transaction, and runs an UPDATE that matches no row (WHERE 1 = 0), so a write
    // statement runs without changing data.
    auto holder = Database::open(url);
    holder->exec(u"PRAGMA locking_mode=EXCLUSIVE"_qs);
    holder->exec(u"BEGIN EXCLUSIVE"_qs);
    holder->exec(u"UPDATE SYSFZXX SET SYSVAL = SYSVAL WHERE 1 = 0"_qs);
    // With only 100 ms to wait, the open fails quickly with Locked. The 2000 ms wait is restored
    // before the holder commits.
    setSqliteBusyTimeoutForTests(100);
    EXPECT_EQ(openFailure(url), Kind::Locked);
    setSqliteBusyTimeoutForTests(2000);
    holder->exec(u"COMMIT"_qs);
}

TEST(DatabasePg, RefusedLoginIsReportedAsSuch) {
    // Runs only against a PostgreSQL test cluster that takes password logins, as signalled by
    // JINLV_TEST_PG_AUTH=1.
    if (!test::usingPostgres() || qEnvironmentVariable("JINLV_TEST_PG_AUTH") != u"1"_qs)
        GTEST_SKIP() << "needs the test cluster with a password role";
    QUrl admin(qEnvironmentVariable("JINLV_TEST_PG"));
    {
        // The count check lets a rerun on the same cluster reuse the role instead of failing to
        // create it again.
        auto a = Database::open(admin.toString(), Database::OpenMode::Any);
        if (a->scalar(u"SELECT count(*) FROM pg_roles WHERE rolname = 'jinlv_pwtest'"_qs).toInt() == 0)
            a->exec(u"CREATE ROLE jinlv_pwtest LOGIN PASSWORD 'right-one'"_qs);
    }
    // Only the user and password differ from the admin address, so the wrong password is the sole
    // cause of LoginRefused. The right one must then open.
    QUrl wrong = admin;
    wrong.setUserName(u"jinlv_pwtest"_qs);
    wrong.setPassword(u"wrong-one"_qs);
    EXPECT_EQ(openFailure(wrong.toString(), Database::OpenMode::Any), Kind::LoginRefused);
    wrong.setPassword(u"right-one"_qs);
    EXPECT_NO_THROW(Database::open(wrong.toString(), Database::OpenMode::Any));
}

TEST_F(StoreTest, HostileTextIsStoredAndFoundAsTyped) {
    // Each value is bound as a parameter, so quotes, SQL fragments, LIKE wildcards and a backslash
    // must be stored verbatim. The seven values are distinct, so each should be found exactly
    // once.
    const QStringList values = {u"O'Brien"_qs,     u"50% off_sale"_qs,
                                u"a*b?c"_qs,       u"x'; DROP TABLE FzSpys; --"_qs,
                                u"' OR '1'='1"_qs, u"UNION SELECT USENAME FROM FZUSE"_qs,
                                u"back\\slash"_qs};
    for (const QString& v : values) db().exec(u"INSERT INTO FzSpys (SPYS) VALUES (?)"_qs, {v});
    for (const QString& v : values) {
        SCOPED_TRACE(v.toStdString());
        EXPECT_EQ(db().scalar(u"SELECT count(*) FROM FzSpys WHERE SPYS = ?"_qs, {v}).toInt(), 1);
        // Found literally by a search box: the typed text with its wildcards matched as themselves.
        const QString pattern = u"%"_qs + Dialect::escapeLike(v) + u"%"_qs;
        EXPECT_EQ(
            db().scalar(u"SELECT count(*) FROM FzSpys WHERE "_qs + db().dialect().likeClause(u"SPYS"_qs),
                        {pattern})
                .toInt(),
            1);
    }
    // FZUSE, named inside one of the values, still exists. In the next check, "50%*" matches only
    // "50% off_sale", the one value starting with the literal text 50%.
    EXPECT_TRUE(db().tableExists(u"FZUSE"_qs));
    // An operator's pattern: '*' and '?' are wildcards, '%' is a plain character.
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM FzSpys WHERE "_qs + db().dialect().likeClause(u"SPYS"_qs),
                          {Dialect::toLikePattern(u"50%*"_qs)})
                  .toInt(),
              1);
    // Here '?' matches exactly one character, so "a?c*" needs 'c' as the third character. "a*b?c"
    // has 'b' there, so nothing matches.
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM FzSpys WHERE "_qs + db().dialect().likeClause(u"SPYS"_qs),
                          {Dialect::toLikePattern(u"a?c*"_qs)})
                  .toInt(),
              0);
}

TEST_F(StoreTest, NullsReadAsEmptyZeroOrFalse) {
    // Only the key GZBH is set, so every other selected column reads back as null.
    db().exec(u"INSERT INTO JcxxZY (GZBH) VALUES ('E1')"_qs);
    const Row r = *db().queryOne(u"SELECT gzbh, ZYXM, XB, CSRQ, JBGZ FROM JcxxZY"_qs);
    EXPECT_EQ(r.text(u"GZBH"_qs), u"E1"_qs);  // column names without regard to case
    EXPECT_EQ(r.text(u"zyxm"_qs), QString());
    EXPECT_FALSE(r.flag(u"XB"_qs));
    EXPECT_FALSE(r.date(u"CSRQ"_qs).isValid());
    EXPECT_EQ(r.number(u"JBGZ"_qs), 0.0);
    EXPECT_EQ(r.money(u"JBGZ"_qs), Money());
    // A column the row lacks reads as 0 rather than raising an error.
    EXPECT_EQ(r.integer(u"NOSUCHCOLUMN"_qs), 0);
}

TEST_F(StoreTest, TypesRoundTrip) {
    // A date, an integer, a double, a Money value and a boolean are all bound as QVariants. The
    // BETWEEN with bound dates must find the row dated inside the range.
    db().exec(u"INSERT INTO Xs_xsd (XSDH, KPRQ, XSZT, JSHJ) VALUES (?, ?, ?, ?)"_qs,
              {u"XS1"_qs, QDate(2004, 3, 5), 1, 1234.5});
    // The Money value has eight integer digits and four decimals, and it must come back as exactly
    // the same plain text.
    db().exec(u"INSERT INTO Xs_xsdmx (XSDH, DJ, SL) VALUES (?, ?, ?)"_qs,
              {u"XS1"_qs, QVariant::fromValue(Money::fromDecimalText(u"12345678.1234"_qs)), 3});
    db().exec(u"INSERT INTO FzCw_Pzk (SYH, SH) VALUES (?, ?)"_qs, {u"SK1"_qs, true});
    const Row h = *db().queryOne(u"SELECT KPRQ, XSZT, JSHJ FROM Xs_xsd WHERE KPRQ BETWEEN ? AND ?"_qs,
                                 {QDate(2004, 3, 1), QDate(2004, 3, 31)});
    EXPECT_EQ(h.date(u"KPRQ"_qs), QDate(2004, 3, 5));
    EXPECT_EQ(h.integer(u"XSZT"_qs), 1);
    EXPECT_DOUBLE_EQ(h.number(u"JSHJ"_qs), 1234.5);
    EXPECT_EQ(db().queryOne(u"SELECT DJ FROM Xs_xsdmx"_qs)->money(u"DJ"_qs).toPlainText(),
              u"12345678.1234"_qs);
    EXPECT_TRUE(db().queryOne(u"SELECT SH, GZ FROM FzCw_Pzk"_qs)->flag(u"SH"_qs));
    // GZ was never set, so it is null and flag() reads it as false.
    EXPECT_FALSE(db().queryOne(u"SELECT SH, GZ FROM FzCw_Pzk"_qs)->flag(u"GZ"_qs));
}

TEST_F(StoreTest, TransactionIsWholeOrNothing) {
    // Counts the rows whose SPYS starts with T; the test expects none before its own inserts.
    const auto count = [&] {
        return db().scalar(u"SELECT count(*) FROM FzSpys WHERE SPYS LIKE 'T%'"_qs).toInt();
    };
    // The second insert hits the duplicate key. transaction() rethrows the DbError, and the first
    // insert is undone as well, so the count stays 0.
    EXPECT_THROW(db().transaction([&] {
        db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('T1')"_qs);
        db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('T1')"_qs);  // duplicate key: the whole write goes
    }),
                 DbError);
    EXPECT_EQ(count(), 0);
    {
        // A Transaction destroyed without commit() undoes its insert.
        Transaction t(db());
        db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('T2')"_qs);
        // no commit: rolled back when t goes
    }
    EXPECT_EQ(count(), 0);
    // A transaction() nested in another must not fail, and both T3 and T4 are kept once the outer
    // call returns, giving 2.
    db().transaction([&] {
        db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('T3')"_qs);
        db().transaction([&] { db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('T4')"_qs); });
    });
    EXPECT_EQ(count(), 2);
    try {
        // Outside any transaction, a repeated key comes back as Kind::Duplicate.
        db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('T3')"_qs);
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), Kind::Duplicate);
    }
}

TEST_F(StoreTest, SecondWriterWaitsForTheFirst) {
    // Opened before the first writer starts, so this connection already exists while db() holds
    // the write.
    auto other = fresh().openAnother();
    Transaction first(db());
    db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('W1')"_qs);
    // The refusal is checked on SQLite only. A connection opened while the wait is 100 ms gives up
    // with Busy, while connections opened afterwards get 2000 ms.
    if (db().engine() == Engine::Sqlite) {
        setSqliteBusyTimeoutForTests(100);
        auto impatient = fresh().openAnother();
        setSqliteBusyTimeoutForTests(2000);
        try {
            impatient->transaction([&] { impatient->exec(u"INSERT INTO FzSpys (SPYS) VALUES ('W2')"_qs); });
            ADD_FAILURE() << "wrote while another writer held the database";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), Kind::Busy);
        }
    }
    // Once the first writer commits, the other connection can write, and db() then sees both W1
    // and W2.
    first.commit();
    other->transaction([&] { other->exec(u"INSERT INTO FzSpys (SPYS) VALUES ('W2')"_qs); });
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM FzSpys WHERE SPYS IN ('W1','W2')"_qs).toInt(), 2);
}

TEST(DatabaseScript, SplitsOnSemicolonsOutsideQuotesAndComments) {
    // The semicolon in the -- comment and the one inside the quoted string (whose '' is an escaped
    // quote) do not split. The trailing blank lines add no empty statement, and the second
    // statement comes back without its semicolon.
    const QStringList s = Database::splitScript(
        u"CREATE TABLE a (x TEXT); -- a comment; still comment\nINSERT INTO a VALUES ('x;y''z');\n\n"_qs);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[1], u"INSERT INTO a VALUES ('x;y''z')"_qs);
}

}  // namespace
}  // namespace jinlv

#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace jinlv {
namespace {

// Opening the file for writing must fail with ReadOnly, name the file, and create no -wal file.
void expectReadOnlyRefused(const QString& path) {
    try {
        Database::open(u"sqlite:"_qs + path);
        ADD_FAILURE() << "opened a read-only file for writing";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::ReadOnly);
        EXPECT_TRUE(e.message().contains(path));
    }
    EXPECT_FALSE(QFile::exists(path + u"-wal"_qs));
}

TEST(DatabaseOpen, ReadOnlyFileIsRefusedBeforeAnythingIsWritten) {
    // Run again as an ordinary user by the superuser's run below: the file is the one it prepared.
    const QString prepared = qEnvironmentVariable("JINLV_READONLY_DB");
    // In the child run, the environment variable carries the prepared file, and only the refusal
    // is checked.
    if (!prepared.isEmpty()) return expectReadOnlyRefused(prepared);

    QTemporaryDir dir;
    const QString path = dir.path() + u"/LanxDb.db"_qs;
    {
        auto db = Database::open(u"sqlite:"_qs + path, Database::OpenMode::Create);
        CreateDeliveredDatabase(*db);
    }
    // The log and shared-memory files are removed so the later -wal check shows that the refused
    // open made none. The file itself is then made readable by everyone and writable by no one.
    QFile::remove(path + u"-wal"_qs);
    QFile::remove(path + u"-shm"_qs);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // For an ordinary user, the permissions alone must cause the refusal, so the check runs in
    // this process.
    if (geteuid() != 0) return expectReadOnlyRefused(path);

    // The superuser may write any file, so the check runs as the unprivileged user "nobody".
    const QString runuser = QStandardPaths::findExecutable(u"runuser"_qs);
    if (runuser.isEmpty()) GTEST_SKIP() << "runuser is needed to test as an ordinary user";
    // QTemporaryDir creates its directory for the owner only. Granting read and search to group
    // and others lets the user nobody reach the file, while write stays with the owner.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"JINLV_READONLY_DB"_qs, path);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // The child is this same test binary, filtered to this test and run as nobody through runuser.
    // Its output is forwarded, and an exit code of 0 means the child's check passed.
    child.start(runuser, {u"-u"_qs, u"nobody"_qs, u"--"_qs, QCoreApplication::applicationFilePath(),
                          u"--gtest_filter=DatabaseOpen.ReadOnlyFileIsRefusedBeforeAnythingIsWritten"_qs});
    // Waits up to 60 seconds, then confirms that no -wal file appeared.
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(path + u"-wal"_qs));
}

}  // namespace
}  // namespace jinlv
