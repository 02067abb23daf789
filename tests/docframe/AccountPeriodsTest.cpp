/*
 * Tests the date and account-period helpers: masked date text, period ranges built from year,
 * month, months per period and closing-day offset, and the system parameter rows written when
 * settings are saved or the open period advances. The database tests read the rows back through a
 * second SystemParameters, so they see what was stored rather than what is cached.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "docframe/AccountPeriods.h"
#include "store/SystemParameters.h"

// Lets gtest print QStrings as quoted text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

using test::StoreTest;

TEST(DateField, TextIsYearMonthDayWithTwoDigitsAndEmptyMeansToday) {
    const QDate today(2026, 12, 12);
    EXPECT_EQ(MaskDateText(ParseMaskDate(u"2004/2/29"_qs, today)), u"2004/02/29"_qs);
    EXPECT_EQ(MaskDateText(ParseMaskDate(u"2004-12-01"_qs, today)), u"2004/12/01"_qs);
    EXPECT_EQ(ParseMaskDate(QString(), today), today);
    // 2003 is no leap year, so 29 February gives an invalid date instead of rolling into March.
    EXPECT_FALSE(ParseMaskDate(u"2003/2/29"_qs, today).isValid());
    EXPECT_EQ(PeriodKeyText(2004, 11), u"200411"_qs);
    EXPECT_EQ(PeriodKeyText(2004, 3), u"200403"_qs);
}

TEST(AccountPeriodRange, StartsAfterTheOffsetAndLastsThePeriodsMonths) {
    struct Case {
        int year, month, months, offset;
        QString text;
    };
    // A range starts the day after the offset and lasts months-per-period months. With 3 months
    // per period, month 2 starts at month (2−1)×3+1 = 4, April to June. Month 5 starts at 13,
    // which rolls into January of the next year.
    const QList<Case> cases = {
        {2004, 3, 1, 0, u"2004年3月1日 — 2004年3月31日"_qs},
        {2004, 3, 1, 5, u"2004年3月6日 — 2004年4月5日"_qs},
        {2004, 2, 1, 0, u"2004年2月1日 — 2004年2月29日"_qs},
        {2004, 12, 1, 25, u"2004年12月26日 — 2005年1月25日"_qs},
        {2004, 2, 3, 0, u"2004年4月1日 — 2004年6月30日"_qs},  // the second quarter
        {2004, 5, 3, 0, u"2005年1月1日 — 2005年3月31日"_qs},  // months above 12 roll into the next year
    };
    for (const Case& c : cases)
        EXPECT_EQ(RangeText(AccountPeriodRange(c.year, c.month, c.months, c.offset)), c.text) << c.month;
}

TEST_F(StoreTest, SavedSettingsAreReadBackAndSetEverySequence) {
    SystemParameters rows(db());
    rows.reload();
    SaveAccountBookSettings(rows, {2004, 3, 5, 1});
    const AccountBookSettings s = StoredAccountBookSettings(rows);
    EXPECT_EQ(s.startYear, 2004);
    EXPECT_EQ(s.startMonth, 3);
    EXPECT_EQ(s.closingDayOffset, 5);
    EXPECT_EQ(s.monthsPerPeriod, 1);
    EXPECT_EQ(s.openYear, 2004);
    EXPECT_EQ(s.openMonth, 3);
    // The open period's date is the start month's first day moved by the offset: 1 March plus 5
    // days is 6 March.
    EXPECT_EQ(rows.SysDateOf(u"当前会计期"_qs), QDate(2004, 3, 6));
    SystemParameters stored(db());
    stored.reload();
    for (const QString& id :
         {u"库存记帐顺序"_qs, u"现金银行记帐顺序"_qs, u"应收记帐顺序"_qs, u"应付记帐顺序"_qs}) {
        EXPECT_EQ(stored.SysTextOf(id), u"200403"_qs) << id.toStdString();
        EXPECT_EQ(stored.SysValueOf(id), 0);
    }
    EXPECT_EQ(stored.SysDateOf(u"启用会计期"_qs), QDate(2004, 3, 6));
    // A new book takes the given date's year and month and has no open period yet, shown by
    // openYear 0.
    const AccountBookSettings fresh = NewAccountBookSettings(QDate(2026, 7, 9));
    EXPECT_EQ(fresh.startYear, 2026);
    EXPECT_EQ(fresh.startMonth, 7);
    EXPECT_EQ(fresh.monthsPerPeriod, 1);
    EXPECT_EQ(fresh.openYear, 0);
}

TEST_F(StoreTest, AdvancingDecemberOpensJanuaryOfTheNextYear) {
    SystemParameters rows(db());
    rows.reload();
    // Period keys are year×100+month, so advancing 200412 opens 200501. Its date is 1 January plus
    // the offset of 3, which is 4 January.
    const PeriodAdvance a = AdvanceOpenPeriod(rows, 2004, 12, 3);
    EXPECT_EQ(a.LCurQj, 2004 * 100 + 12);
    EXPECT_EQ(a.LNextQj, 2005 * 100 + 1);
    SystemParameters stored(db());
    stored.reload();
    EXPECT_EQ(stored.SysTextOf(u"当前会计期"_qs), u"2005"_qs);
    EXPECT_EQ(stored.SysValueOf(u"当前会计期"_qs), 1);
    EXPECT_EQ(stored.SysDateOf(u"当前会计期"_qs), QDate(2005, 1, 4));
    EXPECT_EQ(stored.SysTextOf(u"库存记帐顺序"_qs), u"200501"_qs);
    EXPECT_EQ(AdvanceOpenPeriod(rows, 2005, 1, 0).LNextQj, 200502);
}

}  // namespace
}  // namespace jinlv
