#pragma once

#include <QString>

#include "store/DbError.h"

namespace jinlv {

struct PostgresAddress;

// Why a connection to the server at `address` failed, asked of libpq after the driver's attempt failed:
// first a ping (is anything there, does it take connections), then, when the server is up, one more login
// attempt that keeps the SQLSTATE the server refused it with. The kind and the Chinese reason come from
// EngineError's mapping; driverText (the driver's words, without the password) follows the reason.
DbError ServerConnectionFailure(const PostgresAddress& address, const QString& driverText);

// The SQLSTATE in libpq's report of a failed login made with PQERRORS_SQLSTATE verbosity: the code that
// ends a line ("FATAL:  28P01"), the last one when several hosts were tried; empty when the server sent none.
QString SqlStateOfLoginReport(const QString& report);

}  // namespace jinlv
