/*
 * Turns a failure reported by SQLite or PostgreSQL into a DbError: a kind, a fixed operator
 * message, the engine's own first line of text and the SQL cut to 300 characters. EngineError gets
 * the kind from EngineErrorKind, which picks the mapping for the engine, and then takes the
 * message for that kind from EngineErrorMessage. The QSqlError overload reads the native code
 * itself. Failed connection attempts go through ConnectionFailure instead, which maps a refusing
 * SQLSTATE first and falls back to how the server answered the ping only when there is none.
 */
#include "store/EngineError.h"

#include <QSqlError>

namespace jinlv {

namespace {

using Kind = DbError::Kind;

// A code that is not a number cannot be looked up, so only then is the text searched for the
// unique-constraint phrase; any other text becomes a plain statement error.
Kind sqliteKind(const QString& code, const QString& text) {
    bool ok = false;
    const int extended = code.toInt(&ok);
    if (!ok) return text.contains(u"UNIQUE constraint failed"_qs) ? Kind::Duplicate : Kind::Statement;
    // The low byte of an extended result code is its primary code: 2067 is 8·256+19 and 1555 is
    // 6·256+19, so both land in case 19. There the full value tells a duplicate key from other
    // constraint failures.
    switch (extended & 0xff) {
        case 5:  // SQLITE_BUSY
        case 6:  // SQLITE_LOCKED
            return Kind::Busy;
        case 8:  // SQLITE_READONLY
            return Kind::ReadOnly;
        case 11:  // SQLITE_CORRUPT
        case 26:  // SQLITE_NOTADB
            return Kind::Damaged;
        case 13:  // SQLITE_FULL
            return Kind::DiskFull;
        case 18:  // SQLITE_TOOBIG
            return Kind::ValueTooLong;
        case 19:  // SQLITE_CONSTRAINT: UNIQUE (2067) and PRIMARYKEY (1555) are duplicates
            return extended == 2067 || extended == 1555 ? Kind::Duplicate : Kind::Constraint;
        default:
            return Kind::Statement;
    }
}

Kind postgresKind(const QString& code, bool connectionBad) {
    // The tests run in order, so the exact 23505 becomes a duplicate before the rest of class 23
    // falls to Constraint. An unknown code stays a statement error.
    if (code == u"23505"_qs) return Kind::Duplicate;
    if (code.startsWith(u"23"_qs)) return Kind::Constraint;
    if (code == u"22001"_qs) return Kind::ValueTooLong;
    if (code == u"40001"_qs || code == u"40P01"_qs || code == u"55P03"_qs || code == u"57014"_qs ||
        code == u"53300"_qs)
        return Kind::Busy;  // conflict, deadlock, lock timeout, statement timeout, too many connections
    if (code == u"53100"_qs || code == u"53200"_qs) return Kind::DiskFull;
    if (code == u"25006"_qs) return Kind::ReadOnly;
    if (code.startsWith(u"08"_qs) || code == u"57P01"_qs || code == u"57P02"_qs || code == u"57P03"_qs)
        return Kind::ConnectionLost;
    if (code == u"XX001"_qs || code == u"XX002"_qs) return Kind::Damaged;
    // Without any SQLSTATE, only a connection the client library found bad counts as lost.
    if (code.isEmpty() && connectionBad) return Kind::ConnectionLost;
    return Kind::Statement;
}

}  // namespace

DbError::Kind EngineErrorKind(Engine engine, const QString& code, const QString& engineText,
                              bool connectionBad) {
    return engine == Engine::Sqlite ? sqliteKind(code, engineText) : postgresKind(code, connectionBad);
}

QString EngineErrorMessage(DbError::Kind kind) {
    switch (kind) {
        case Kind::Busy:
            return u"数据库正被其他电脑使用，请稍后再试"_qs;
        case Kind::DiskFull:
            return u"磁盘已满，数据没有保存，请腾出磁盘空间后再试"_qs;
        case Kind::ReadOnly:
            return u"数据库只读，不能写入"_qs;
        case Kind::Duplicate:
            return u"记录重复"_qs;
        case Kind::Constraint:
            return u"数据不符合数据库的规定（必填的项目为空，或记录仍被其他记录使用），没有保存"_qs;
        case Kind::ValueTooLong:
            return u"输入的字段可能过长"_qs;
        case Kind::ConnectionLost:
            return u"与数据库服务器的连接断开了，刚才的操作没有完成，请再试一次"_qs;
        case Kind::Damaged:
        case Kind::NotADatabase:
            return u"数据库文件已损坏，请用备份恢复"_qs;
        default:
            return u"数据库操作失败"_qs;
    }
}

QString EngineTextOf(const QSqlError& error) {
    // Only the first line is kept because the server may quote the statement after it; "ERROR:" is
    // six characters, hence mid(6). An empty engine text falls back to the driver's.
    QString text = error.databaseText().section(u'\n', 0, 0).trimmed();
    if (text.startsWith(u"ERROR:"_qs)) text = text.mid(6).trimmed();
    if (text.isEmpty()) text = error.driverText().trimmed();
    return text;
}

DbError EngineError(Engine engine, const QString& code, const QString& engineText, const QString& sql,
                    bool connectionBad) {
    const Kind kind = EngineErrorKind(engine, code, engineText, connectionBad);
    return DbError(kind, EngineErrorMessage(kind), engineText, code, sql.simplified().left(300));
}

}  // namespace jinlv

namespace jinlv {

DbError EngineError(Engine engine, const QSqlError& error, const QString& sql, bool connectionBad) {
    const QString code = error.nativeErrorCode();
    // The kind is mapped from error.text(), while the engine text stored in the error is the
    // shorter EngineTextOf form.
    const DbError::Kind kind = EngineErrorKind(engine, code, error.text(), connectionBad);
    return DbError(kind, EngineErrorMessage(kind), EngineTextOf(error), code, sql.simplified().left(300));
}

}  // namespace jinlv

namespace jinlv {

namespace {

struct ConnectionReason {
    DbError::Kind kind;
    const char16_t* text;  // %1: where the server is
};

ConnectionReason connectionReason(const QString& sqlstate, ServerReply reply) {
    using Kind = DbError::Kind;
    // 28P01 is tested before the general class-28 test so a wrong password keeps its own wording.
    // Any other non-empty SQLSTATE means the server refused; the ping reply decides only when no
    // SQLSTATE came back.
    if (sqlstate == u"28P01"_qs) return {Kind::LoginRefused, u"用户名或密码不对，数据库服务器拒绝登录：%1"};
    if (sqlstate == u"28000"_qs || sqlstate.startsWith(u"28"_qs))
        return {Kind::LoginRefused, u"数据库服务器不允许这个用户登录：%1"};
    if (sqlstate == u"42501"_qs) return {Kind::LoginRefused, u"这个用户没有连接这个数据库的权限：%1"};
    if (sqlstate == u"3D000"_qs) return {Kind::FileMissing, u"数据库不存在：%1"};
    if (sqlstate == u"57P03"_qs) return {Kind::Unreachable, u"数据库服务器正在启动或关闭，请稍后再试：%1"};
    if (sqlstate == u"53300"_qs) return {Kind::Busy, u"数据库服务器的连接已满，请稍后再试：%1"};
    if (!sqlstate.isEmpty()) return {Kind::Unreachable, u"数据库服务器拒绝连接：%1"};
    switch (reply) {
        case ServerReply::NoResponse:
            return {Kind::Unreachable, u"无法连接服务器：%1"};
        case ServerReply::Rejected:
            return {Kind::Unreachable, u"服务器拒绝连接：%1"};
        case ServerReply::NoAttempt:
            return {Kind::BadUrl, u"数据库地址有误：%1"};
        case ServerReply::Answered:
            break;
    }
    // The server answered, but the client library gave up on the login itself (no password to give, an
    // authentication or encryption the two could not agree on).
    return {Kind::LoginRefused, u"数据库服务器拒绝登录：%1"};
}

}  // namespace

DbError ConnectionFailure(const QString& sqlstate, ServerReply reply, const QString& location,
                          const QString& engineText) {
    const ConnectionReason reason = connectionReason(sqlstate, reply);
    // The reason's %1 is filled with the location, so the message names the server that failed.
    return DbError(reason.kind, QString::fromUtf16(reason.text).arg(location), engineText, sqlstate);
}

}  // namespace jinlv
