#pragma once

#include <QSqlError>
#include <QString>

#include "store/DbError.h"
#include "store/Dialect.h"

namespace jinlv {

// The one mapping from the engines' errors to kinds the program acts on and the operator can read.
// SQLite: the (extended) result code; PostgreSQL: the SQLSTATE, or, when the server sent none, whether the
// client library found the connection gone (connectionBad) — never the words of a message, which a
// Chinese-speaking client library or server translates.
DbError::Kind EngineErrorKind(Engine engine, const QString& code, const QString& engineText,
                              bool connectionBad = false);

// What the operator reads for a kind of engine error, in plain words.
QString EngineErrorMessage(DbError::Kind kind);

// The engine's own words of an error, without the SQL the server may quote after them: the first line of the
// engine's text ("ERROR:" dropped), else the client library's.
QString EngineTextOf(const QSqlError& error);

// The error for a failed statement: kind and message from the mapping, the engine's text after it, the SQL
// kept apart.
DbError EngineError(Engine engine, const QString& code, const QString& engineText, const QString& sql,
                    bool connectionBad = false);
DbError EngineError(Engine engine, const QSqlError& error, const QString& sql, bool connectionBad = false);

// How a server answered a connection attempt that failed, as libpq's ping tells it.
enum class ServerReply {
    Answered,    // the server is up: it answered (and refused) the login
    NoResponse,  // nothing answered at the address (PQPING_NO_RESPONSE)
    Rejected,    // the server answered that it takes no connections now (PQPING_REJECT)
    NoAttempt,   // the address could not even be tried (PQPING_NO_ATTEMPT)
};

// The failure of a connection to a server: kind and reason from the SQLSTATE the server refused it with, or,
// without one, from how it answered; the location named in the message, libpq's words (engineText) after it.
DbError ConnectionFailure(const QString& sqlstate, ServerReply reply, const QString& location,
                          const QString& engineText);

}  // namespace jinlv
