#pragma once

#include <QString>

#include "store/Outcome.h"

namespace jinlv {

class Database;

// The value's digits preceded by "0" up to `width`. A value with more digits than `width` cannot be
// formatted: the text "溢出编号" is returned (NumberNotice tells the operator).
QString ZeroPad(qint64 value, int width);

// What the operator is told about a number once the transaction that took it has ended: "编号溢出" when the
// counter had more digits than a number holds (the record still gets the number "溢出编号"); done otherwise.
// Core never shows it itself: a number is often taken inside a write transaction.
Outcome NumberNotice(const QString& number);

// The number the next TakeNumber(kind) would give, without changing anything. Empty text for an unknown kind.
QString PeekNumber(const Database& db, const QString& kind);

// Consumes a number: advances the kind's counter in one atomic statement, so that every copy of the program
// working on the same database gets a different number. Empty text for an unknown kind.
QString TakeNumber(Database& db, const QString& kind);

}  // namespace jinlv
