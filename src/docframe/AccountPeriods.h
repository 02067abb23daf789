#pragma once

#include <QDate>
#include <QString>

namespace jinlv {

class SystemParameters;

// The date field's text: yyyy/mm/dd. Reading accepts one-digit months and days ("2004/2/29") and "-" as the
// separator; an empty text is today; an invalid text gives an invalid date.
QString MaskDateText(const QDate& date);
QDate ParseMaskDate(const QString& text, const QDate& today);

// The period field's key: the year followed by the two-digit period ("200405").
QString PeriodKeyText(int year, int period);

struct DateRange {
    QDate start;
    QDate end;
};

// The dates of a period of an account book that starts in `month` of `year` and has `monthsPerPeriod` months
// per period, each period starting `closingDayOffset` days after the first of its month.
DateRange AccountPeriodRange(int year, int month, int monthsPerPeriod, int closingDayOffset);
// "2004年3月1日 — 2004年3月31日".
QString RangeText(const DateRange& range);

// The account-book settings the period panel shows and stores.
struct AccountBookSettings {
    int startYear = 1999;
    int startMonth = 1;
    int closingDayOffset = 0;
    int monthsPerPeriod = 1;
    int openYear = 0;  // 0: no open period shown
    int openMonth = 0;
};

// Defaults for a new account book: this month, no offset, one month per period, no open period.
AccountBookSettings NewAccountBookSettings(const QDate& today);
// The stored settings ("启用会计期", "结帐日期", "会计期间隔", "当前会计期").
AccountBookSettings StoredAccountBookSettings(const SystemParameters& rows);
// Stores the settings of a new account book: the open and the first period, the closing day, the months per
// period and the four posting sequences, in one transaction.
void SaveAccountBookSettings(SystemParameters& rows, const AccountBookSettings& settings);

// The period numbers of a month-end advance (year × 100 + month).
struct PeriodAdvance {
    qint32 LCurQj = 0;
    qint32 LNextQj = 0;
    QDate nextStart;
};
// Moves the open period from (openYear, openMonth) to the next month: "当前会计期" gets the next month, year
// and first day (plus the closing-day offset) and "库存记帐顺序" the next period number with sequence 0, in
// one transaction.
PeriodAdvance AdvanceOpenPeriod(SystemParameters& rows, int openYear, int openMonth, int closingDayOffset);

}  // namespace jinlv
