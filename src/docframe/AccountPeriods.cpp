/*
 * Converts between dates, period keys and date texts for the account-period fields, and reads and
 * writes the account-book settings kept in system parameter rows. One parameter row carries
 * several parts: for "启用会计期" and "当前会计期" the year sits in its text, the month in its value and the
 * period's first day in its date. Both writers run their sets in one transaction through
 * writeTogether, which rereads the held rows when the transaction throws and passes the exception
 * on.
 */
#include "docframe/AccountPeriods.h"

#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/SystemParameters.h"

namespace jinlv {

QString MaskDateText(const QDate& date) {
    return DateToYmd(date);
}

QDate ParseMaskDate(const QString& text, const QDate& today) {
    const QString t = text.trimmed();
    // An empty field means today; a text that fits neither format gives an invalid date.
    if (t.isEmpty()) return today;
    for (const QString& format : {u"yyyy/M/d"_qs, u"yyyy-M-d"_qs}) {
        const QDate d = QDate::fromString(t, format);
        if (d.isValid()) return d;
    }
    return {};
}

QString PeriodKeyText(int year, int period) {
    return PeriodText(year, period);
}

DateRange AccountPeriodRange(int year, int month, int monthsPerPeriod, int closingDayOffset) {
    const int k = monthsPerPeriod;
    // With k=1 and month=3, monthIndex is 3, giving 1 Mar to 31 Mar. With k=3 and month=2,
    // monthIndex is 1+3×1=4, giving 1 Apr to 30 Jun. An offset of 5 with k=1 and month=3 gives 6
    // Mar to 5 Apr.
    const int monthIndex = k > 1 ? 1 + k * (month - 1) : k * month;
    // Months above 12 roll into the following years.
    const QDate start = QDate(year, 1, 1).addMonths(monthIndex - 1).addDays(closingDayOffset);
    return {start, start.addMonths(k).addDays(-1)};
}

QString RangeText(const DateRange& range) {
    auto text = [](const QDate& d) { return u"%1年%2月%3日"_qs.arg(d.year()).arg(d.month()).arg(d.day()); };
    return text(range.start) + u" — "_qs + text(range.end);
}

AccountBookSettings NewAccountBookSettings(const QDate& today) {
    AccountBookSettings s;
    s.startYear = today.year();
    s.startMonth = today.month();
    return s;
}

AccountBookSettings StoredAccountBookSettings(const SystemParameters& rows) {
    AccountBookSettings s;
    // The year comes from the row's text and the month from its value; the open period is read the
    // same way from "当前会计期".
    s.startYear = rows.SysTextOf(u"启用会计期"_qs).trimmed().toInt();
    s.startMonth = static_cast<int>(rows.SysValueOf(u"启用会计期"_qs));
    s.closingDayOffset = static_cast<int>(rows.SysValueOf(u"结帐日期"_qs));
    s.monthsPerPeriod = static_cast<int>(rows.SysValueOf(u"会计期间隔"_qs));
    s.openYear = rows.SysTextOf(u"当前会计期"_qs).trimmed().toInt();
    s.openMonth = static_cast<int>(rows.SysValueOf(u"当前会计期"_qs));
    return s;
}

namespace {

// Runs the writes in one transaction; when they fail the held rows are read again, so that they never show
// what the database does not hold.
template <class Fn>
void writeTogether(SystemParameters& rows, Fn fn) {
    try {
        rows.database().transaction(fn);
    } catch (...) {
        // The held rows are reread before rethrowing, so the caller still sees the failure.
        rows.reload();
        throw;
    }
}

}  // namespace

void SaveAccountBookSettings(SystemParameters& rows, const AccountBookSettings& s) {
    // Both the open and the first period get this same start, so a new book opens at its first
    // period.
    const QDate start = QDate(s.startYear, s.startMonth, 1).addDays(s.closingDayOffset);
    const QString sequence = PeriodText(s.startYear, s.startMonth);
    writeTogether(rows, [&] {
        for (const QString& id : {u"当前会计期"_qs, u"启用会计期"_qs}) {
            rows.SetSysDate(id, start);
            rows.SetSysValue(id, s.startMonth);
            rows.SetSysText(id, QString::number(s.startYear));
        }
        rows.SetSysValue(u"结帐日期"_qs, s.closingDayOffset);
        rows.SetSysValue(u"会计期间隔"_qs, s.monthsPerPeriod);
        // Each posting sequence restarts at the start period with counter 0.
        for (const QString& id :
             {u"库存记帐顺序"_qs, u"现金银行记帐顺序"_qs, u"应收记帐顺序"_qs, u"应付记帐顺序"_qs}) {
            rows.SetSysText(id, sequence);
            rows.SetSysValue(id, 0);
        }
    });
}

PeriodAdvance AdvanceOpenPeriod(SystemParameters& rows, int openYear, int openMonth, int closingDayOffset) {
    // Opening (2004, 12) gives LCurQj 200412, LNextQj 200501 and nextStart 1 Jan 2005 plus the
    // offset; only the stock posting sequence is rewritten here.
    const int nextYear = openMonth < 12 ? openYear : openYear + 1;
    const int nextMonth = openMonth < 12 ? openMonth + 1 : 1;
    PeriodAdvance a;
    a.LCurQj = openYear * 100 + openMonth;
    a.LNextQj = nextYear * 100 + nextMonth;
    a.nextStart = QDate(nextYear, nextMonth, 1).addDays(closingDayOffset);
    writeTogether(rows, [&] {
        rows.SetSysValue(u"当前会计期"_qs, nextMonth);
        rows.SetSysText(u"当前会计期"_qs, QString::number(nextYear));
        rows.SetSysDate(u"当前会计期"_qs, a.nextStart);
        rows.SetSysText(u"库存记帐顺序"_qs, QString::number(a.LNextQj));
        rows.SetSysValue(u"库存记帐顺序"_qs, 0);
    });
    return a;
}

}  // namespace jinlv
