#pragma once

#include <QString>

namespace jinlv {

class Database;

// The value's digits preceded by "0" up to `width`. A value with more digits than `width` cannot be formatted:
// the operator is told "编号溢出" and the text "溢出编号" is returned.
QString ZeroPad(qint64 value, int width);

// The number the next TakeNumber(kind) would give, without changing anything. Empty text for an unknown kind.
QString PeekNumber(const Database& db, const QString& kind);

// Consumes a number: advances the kind's counter in one atomic statement, so that every copy of the program
// working on the same database gets a different number. Empty text for an unknown kind.
QString TakeNumber(Database& db, const QString& kind);

}  // namespace jinlv
