#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "store/OpenPeriod.h"
#include "store/PeriodTiming.h"

namespace jinlv {
namespace {

OpenPeriod periodFrom(const QDate& start, const QString& year, int month) {
    return OpenPeriod{start, PeriodEndFor(start), year, month};
}

TEST(PeriodTiming, DaysLeftEarlinessAndTheTextsFollowTodayAgainstThePeriodsEnd) {
    const OpenPeriod december = periodFrom(QDate(2026, 12, 1), u"2026"_qs, 12);
    // A period that starts on the 26th (closing-day offset 25) ends on the 25th of the next month.
    const OpenPeriod shifted = periodFrom(QDate(2026, 11, 26), u"2026"_qs, 11);
    struct Case {
        const char* name;
        OpenPeriod period;
        QDate today;
        QDate end;
        qint64 daysLeft;
        bool early;
        bool ended;
    } cases[] = {
        {"the 13th", december, QDate(2026, 12, 13), QDate(2026, 12, 31), 18, true, false},
        {"the day before the last", december, QDate(2026, 12, 30), QDate(2026, 12, 31), 1, true, false},
        {"the last day", december, QDate(2026, 12, 31), QDate(2026, 12, 31), 0, false, false},
        {"the day after", december, QDate(2027, 1, 1), QDate(2026, 12, 31), -1, false, true},
        {"before the period starts", december, QDate(2026, 11, 20), QDate(2026, 12, 31), 41, true, false},
        {"offset period, in the next month", shifted, QDate(2026, 12, 20), QDate(2026, 12, 25), 5, true,
         false},
        {"offset period, after it", shifted, QDate(2026, 12, 26), QDate(2026, 12, 25), -1, false, true},
        {"no period row", OpenPeriod{}, QDate(2026, 12, 13), QDate(), 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PeriodTiming t = PeriodTimingOf(c.period, c.today);
        EXPECT_EQ(t.end, c.end);
        EXPECT_EQ(t.daysLeft, c.daysLeft);
        EXPECT_EQ(t.early(), c.early);
        EXPECT_EQ(t.ended(), c.ended);
    }

    const PeriodTiming t = PeriodTimingOf(december, QDate(2026, 12, 13));
    EXPECT_EQ(t.earlyClosingQuestion(),
              u"本期到 2026/12/31 结束，还有 18 天。现在结转后本期的单据和零售将不能再开。确定要结转吗？"_qs);
    EXPECT_EQ(PeriodTimingOf(december, QDate(2027, 1, 2)).endedNotice(),
              u"当前会计期间 2026/12 已结束，请做每月结转"_qs);
}

class PeriodTimingRead : public test::StoreTest {};

// Read from the database, the open period is the one stored now: the delivered book's 202612.
TEST_F(PeriodTimingRead, TimesThePeriodTheDatabaseHolds) {
    const PeriodTiming t = ReadPeriodTiming(db(), QDate(2026, 12, 13));
    EXPECT_EQ(t.period, u"2026/12"_qs);
    EXPECT_EQ(t.end, QDate(2026, 12, 31));
    EXPECT_EQ(t.daysLeft, 18);
}

}  // namespace
}  // namespace jinlv
