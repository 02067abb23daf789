#pragma once

#include <QDate>
#include <QString>

namespace jinlv {

class Database;
struct OpenPeriod;

// Where today lies against the open accounting period: the days it has left, whether closing it now comes
// early and whether it has ended without being closed. The month-end window, the command line and the main
// window all judge by it.
struct PeriodTiming {
    QString period;       // year/month of the open period, e.g. "2026/12"
    QDate end;            // the open period's last day
    qint64 daysLeft = 0;  // end − today; negative once today lies after the period

    // Today comes before the period's last day: a closing now is early.
    bool early() const { return daysLeft > 0; }
    // Today lies after the open period: the month is due to be closed.
    bool ended() const { return daysLeft < 0; }

    // "本期到 2026/12/31 结束，还有 18 天。现在结转后本期的单据和零售将不能再开。确定要结转吗？"
    QString earlyClosingQuestion() const;
    // The same facts without the question, for a refusal.
    QString earlyClosingWarning() const;
    // "当前会计期间 2026/12 已结束，请做每月结转"
    QString endedNotice() const;
};

// The timing of `period` on `today`; a period that is not valid (no period row) is neither early nor ended.
PeriodTiming PeriodTimingOf(const OpenPeriod& period, const QDate& today);
// The open period as the database holds it now (no lock), timed on `today`.
PeriodTiming ReadPeriodTiming(const Database& db, const QDate& today);

}  // namespace jinlv
