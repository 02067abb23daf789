#pragma once

#include <QSqlError>
#include <QString>

#include "store/DbError.h"
#include "store/Dialect.h"

namespace jinlv {

// The one mapping from the engines' errors to kinds the program acts on and the operator can read.
// SQLite: the (extended) result code; PostgreSQL: the SQLSTATE, or the text when the client library lost the
// connection before the server could answer.
DbError::Kind EngineErrorKind(Engine engine, const QString& code, const QString& engineText);

// What the operator reads for a kind of engine error, in plain words.
QString EngineErrorMessage(DbError::Kind kind);

// The engine's own words of an error, without the SQL the server may quote after them: the first line of the
// engine's text ("ERROR:" dropped), else the client library's.
QString EngineTextOf(const QSqlError& error);

// The error for a failed statement: kind and message from the mapping, the engine's text after it, the SQL
// kept apart.
DbError EngineError(Engine engine, const QString& code, const QString& engineText, const QString& sql);
DbError EngineError(Engine engine, const QSqlError& error, const QString& sql);

}  // namespace jinlv
