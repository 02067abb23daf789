#pragma once

#include <QDate>
#include <QString>

namespace jinlv {

class Database;
struct SystemRow;

// The open accounting period as SYSFZXX stores it in the row "当前会计期": its first day (SYSDATE), month
// (SYSVAL) and year (SYSTEXT).
struct OpenPeriod {
    QDate start;
    QDate end;  // PeriodEndFor(start)
    QString year;
    int month = 0;

    bool isValid() const { return start.isValid(); }
    // The month with two digits, e.g. "03".
    QString monthText() const;
    // Year and two-digit month, e.g. "200403".
    QString text() const { return year + monthText(); }
    bool contains(const QDate& date) const;
};

// The last day of a period that starts on `start`: the same day one calendar month later, less one day.
// The day overflows into the following month as a calendar date does (31 January → 2 or 1 March).
QDate PeriodEndFor(const QDate& start);

// The open period of a "当前会计期" row.
OpenPeriod OpenPeriodFromRow(const SystemRow& row);

// How a read of the open period inside a write transaction holds the period row.
enum class PeriodRowHold {
    None,
    // On the server the row stays locked against a month-end closing until the transaction ends (FOR SHARE);
    // on SQLite the write transaction already excludes the closing.
    Shared,
};

// Reads the open period as the database holds it now (inside the caller's transaction, if one is open), so
// that a month another copy of the program has closed is seen. Not valid when the row is missing.
OpenPeriod ReadOpenPeriod(const Database& db, PeriodRowHold hold = PeriodRowHold::None);

}  // namespace jinlv
