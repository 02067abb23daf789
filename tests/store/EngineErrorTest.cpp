/*
 * Checks how database failures become DbError values. EngineErrorKind sorts an engine's error
 * code, message text and the libpq connection flag into a Kind. EngineError wraps that kind with a
 * fixed user message, keeps the statement apart from the reason, and ends its full text with the
 * engine's words. ConnectionFailure takes its kind from a login's SQLSTATE, or from how the server
 * answered when there is none, and ends its message with the connection target. The fixture test
 * then provokes real errors on whichever engine StoreTest runs.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "store/EngineError.h"

namespace jinlv {
namespace {

using test::StoreTest;
using Kind = DbError::Kind;

TEST(EngineError, EveryEngineErrorHasAKindAndPlainWords) {
    // SQLite extended codes keep their primary code in the low byte: 517 carries 5 and 1032
    // carries 8. All constraint failures share primary 19, so only the extended code separates
    // Duplicate (2067 unique, 1555 primary key) from Constraint (1299 not null, 787 foreign key).
    struct Case {
        Engine engine;
        const char* code;
        const char* text;
        Kind kind;
        bool connectionBad = false;  // libpq found the connection gone
    } cases[] = {
        {Engine::Sqlite, "5", "database is locked", Kind::Busy},
        {Engine::Sqlite, "517", "database is locked", Kind::Busy},  // SQLITE_BUSY_SNAPSHOT
        {Engine::Sqlite, "6", "database table is locked", Kind::Busy},
        {Engine::Sqlite, "13", "database or disk is full", Kind::DiskFull},
        {Engine::Sqlite, "8", "attempt to write a readonly database", Kind::ReadOnly},
        {Engine::Sqlite, "1032", "attempt to write a readonly database", Kind::ReadOnly},
        {Engine::Sqlite, "2067", "UNIQUE constraint failed: FzSpys.SPYS", Kind::Duplicate},
        {Engine::Sqlite, "1555", "UNIQUE constraint failed: FzSpys.SPYS", Kind::Duplicate},
        {Engine::Sqlite, "1299", "NOT NULL constraint failed: FzSpys.SPYS", Kind::Constraint},
        {Engine::Sqlite, "787", "FOREIGN KEY constraint failed", Kind::Constraint},
        {Engine::Sqlite, "18", "string or blob too big", Kind::ValueTooLong},
        {Engine::Sqlite, "11", "database disk image is malformed", Kind::Damaged},
        {Engine::Sqlite, "26", "file is not a database", Kind::Damaged},
        {Engine::Sqlite, "1", "no such table: Nothing", Kind::Statement},
        {Engine::Postgres, "55P03", "canceling statement due to lock timeout", Kind::Busy},
        {Engine::Postgres, "57014", "canceling statement due to statement timeout", Kind::Busy},
        {Engine::Postgres, "40001", "could not serialize access", Kind::Busy},
        {Engine::Postgres, "40P01", "deadlock detected", Kind::Busy},
        {Engine::Postgres, "53100", "could not extend file: No space left on device", Kind::DiskFull},
        {Engine::Postgres, "25006", "cannot execute INSERT in a read-only transaction", Kind::ReadOnly},
        {Engine::Postgres, "23505", "duplicate key value violates unique constraint", Kind::Duplicate},
        {Engine::Postgres, "23502", "null value in column violates not-null constraint", Kind::Constraint},
        {Engine::Postgres, "23503", "violates foreign key constraint", Kind::Constraint},
        {Engine::Postgres, "22001", "value too long for type character varying(10)", Kind::ValueTooLong},
        {Engine::Postgres, "57P01", "terminating connection due to administrator command",
         Kind::ConnectionLost},
        {Engine::Postgres, "08006", "connection failure", Kind::ConnectionLost},
        {Engine::Postgres, "", "server closed the connection unexpectedly", Kind::ConnectionLost, true},
        {Engine::Postgres, "", "服务器意外地关闭了联接", Kind::ConnectionLost, true},
        // The words alone tell nothing: a message that sounds like a lost connection on a live one.
        {Engine::Postgres, "", "no connection to the server", Kind::Statement, false},
        {Engine::Postgres, "XX001", "invalid page in block 7", Kind::Damaged},
        {Engine::Postgres, "42P01", "relation \"nothing\" does not exist", Kind::Statement},
    };
    // Each case must agree in both the bare mapping and the built error.
    for (const Case& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(EngineErrorKind(c.engine, code, text, c.connectionBad), c.kind) << c.text;
        // BEGIN is passed as the statement so the checks below can find it in statement() but not
        // in fullText().
        const DbError e = EngineError(c.engine, code, text, u"BEGIN"_qs, c.connectionBad);
        EXPECT_EQ(e.kind(), c.kind);
        // The message depends only on the kind, never on the engine's own text.
        EXPECT_EQ(e.message(), EngineErrorMessage(c.kind));
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_FALSE(e.fullText().contains(u"BEGIN"_qs)) << "the SQL is never the reason";
        EXPECT_EQ(e.statement(), u"BEGIN"_qs);
        // The engine's words stay at the end for diagnosis, after the readable reason.
        EXPECT_TRUE(e.fullText().endsWith(text));
    }
    // These are the exact words the user is shown for these kinds.
    EXPECT_EQ(EngineErrorMessage(Kind::Busy), u"数据库正被其他电脑使用，请稍后再试"_qs);
    EXPECT_EQ(EngineErrorMessage(Kind::ValueTooLong), u"输入的字段可能过长"_qs);
    // A full disk and an over-long value must not share one message.
    EXPECT_NE(EngineErrorMessage(Kind::DiskFull), EngineErrorMessage(Kind::ValueTooLong));
}

TEST(EngineError, AFailedConnectionIsToldFromItsSqlStateOrHowTheServerAnswered) {
    struct Case {
        const char* sqlstate;
        ServerReply reply;
        Kind kind;
        const char* reason;
    } cases[] = {
        {"28P01", ServerReply::Answered, Kind::LoginRefused, "用户名或密码不对"},
        {"28000", ServerReply::Answered, Kind::LoginRefused, "数据库服务器不允许这个用户登录"},
        {"3D000", ServerReply::Answered, Kind::FileMissing, "数据库不存在"},
        {"57P03", ServerReply::Answered, Kind::Unreachable, "数据库服务器正在启动或关闭"},
        {"53300", ServerReply::Answered, Kind::Busy, "数据库服务器的连接已满"},
        {"42501", ServerReply::Answered, Kind::LoginRefused, "这个用户没有连接这个数据库的权限"},
        {"XX000", ServerReply::Answered, Kind::Unreachable, "数据库服务器拒绝连接"},
        {"", ServerReply::NoResponse, Kind::Unreachable, "无法连接服务器"},
        {"", ServerReply::Rejected, Kind::Unreachable, "服务器拒绝连接"},
        {"", ServerReply::NoAttempt, Kind::BadUrl, "数据库地址有误"},
        {"", ServerReply::Answered, Kind::LoginRefused, "数据库服务器拒绝登录"},
    };
    // The SQLSTATE decides the kind when there is one. An empty state falls back to the reply,
    // where even Answered gives LoginRefused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const DbError e =
            ConnectionFailure(QString::fromUtf8(c.sqlstate), c.reply, u"kasse@db:5432/shop"_qs, u"libpq"_qs);
        EXPECT_EQ(e.kind(), c.kind);
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.reason))) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(u"kasse@db:5432/shop"_qs));
        // code() holds the SQLSTATE exactly as given, so an empty state stays empty.
        EXPECT_EQ(e.code(), QString::fromUtf8(c.sqlstate));
        EXPECT_EQ(e.engineText(), u"libpq"_qs);
    }
}

// The errors a running program meets come through the mapping with the engine's code.
TEST_F(StoreTest, StatementErrorsAreToldByKind) {
    // Runs the SQL, expects a DbError, and returns its kind. The message must not repeat the SQL.
    auto kindOf = [&](const QString& sql) {
        try {
            db().exec(sql);
        } catch (const DbError& e) {
            EXPECT_FALSE(e.fullText().contains(sql)) << e.fullText().toStdString();
            return e.kind();
        }
        ADD_FAILURE() << sql.toStdString();
        // FileMissing matches none of the kinds expected below, so a statement that did not throw
        // also fails its comparison.
        return Kind::FileMissing;
    };
    // This row makes the next identical insert a duplicate.
    db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('K1')"_qs);
    EXPECT_EQ(kindOf(u"INSERT INTO FzSpys (SPYS) VALUES ('K1')"_qs), Kind::Duplicate);
    EXPECT_EQ(kindOf(u"INSERT INTO NoSuchTable (x) VALUES (1)"_qs), Kind::Statement);
    db().exec(u"CREATE TABLE ShortText (t VARCHAR(3) NOT NULL)"_qs);
    // A NULL into a NOT NULL column gives Constraint on both engines.
    EXPECT_EQ(kindOf(u"INSERT INTO ShortText (t) VALUES (NULL)"_qs), Kind::Constraint);
    // SQLite does not enforce VARCHAR lengths, so the over-long value is tried on Postgres only.
    if (db().engine() == Engine::Postgres) {
        EXPECT_EQ(kindOf(u"INSERT INTO ShortText (t) VALUES ('abcdef')"_qs), Kind::ValueTooLong);
    }
}

}  // namespace
}  // namespace jinlv
