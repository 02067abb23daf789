#pragma once

#include <QDate>

namespace jinlv {

class Database;

// The open accounting period and the account book's first period as stored in SYSFZXX, read inside the write
// transaction of a period operation. Reading it takes the lock on the "当前会计期" row, so an approval on
// another PC that re-reads the period waits for the operation to commit and then sees the new period.
struct ClosingPeriod {
    int year = 0;
    int month = 0;
    QDate start;  // first day of the open period
    QDate end;    // last day of the open period
    int firstYear = 0;
    int firstMonth = 0;
    int closingDayOffset = 0;

    // yyyymm of the open period, e.g. 200412.
    int number() const { return year * 100 + month; }
    int firstNumber() const { return firstYear * 100 + firstMonth; }
    bool isFirst() const { return number() <= firstNumber(); }

    // Takes the lock on the "当前会计期" row (PostgreSQL; SQLite's write transaction holds the whole
    // database).
    static void lockRow(Database& db);
    // Reads and locks; call only inside a write transaction. Throws DbError.
    static ClosingPeriod lockOpen(Database& db);
    // The open period's number, read without a lock (what a window shows before the operator confirms).
    static int openNumber(Database& db);
};

// Makes (year, month) of `period` the open period: "当前会计期" gets the month, the year and the first day,
// "库存记帐顺序" the period number with sequence 0. Part of the caller's transaction. Throws DbError.
void StoreOpenPeriod(Database& db, int period, int closingDayOffset);

// The first day of the period (year, month): the 1st of the month plus the closing-day offset.
QDate PeriodStartOf(int year, int month, int closingDayOffset);
// The period after / before yyyymm.
int NextPeriodNumber(int period);
int PreviousPeriodNumber(int period);

}  // namespace jinlv
