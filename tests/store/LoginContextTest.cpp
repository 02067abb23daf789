#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "store/CompanyRow.h"
#include "store/LoginContext.h"
#include "store/PosSettingsRows.h"
#include "store/SystemParameters.h"

namespace jinlv {
namespace {

using test::StoreTest;

TEST(PeriodEnd, IsOneCalendarMonthLaterLessADay) {
    struct Case {
        QDate start, end;
    } cases[] = {
        {{2004, 3, 1}, {2004, 3, 31}}, {{2004, 1, 26}, {2004, 2, 25}},  {{2005, 1, 31}, {2005, 3, 2}},
        {{2004, 1, 31}, {2004, 3, 1}}, {{2004, 12, 26}, {2005, 1, 25}}, {{2004, 12, 1}, {2004, 12, 31}},
        {{2004, 2, 1}, {2004, 2, 29}},
    };
    for (const Case& c : cases) EXPECT_EQ(PeriodEndFor(c.start), c.end) << c.start.toString().toStdString();
}

void setPeriod(Database& db, const QDate& start) {
    db.exec(u"UPDATE SYSFZXX SET SYSDATE = ?, SYSVAL = ?, SYSTEXT = ? WHERE SYSID = '当前会计期'"_qs,
            {start, start.month(), u" %1 "_qs.arg(start.year())});
}

TEST_F(StoreTest, LoadSystemParametersFillsPeriodAndOptions) {
    setPeriod(db(), QDate(2005, 1, 31));
    db().exec(u"UPDATE SYSFZXX SET SYSVAL = 1 WHERE SYSID = '允许负库存'"_qs);
    db().exec(u"UPDATE SYSFZXX SET SYSVAL = 2 WHERE SYSID = '打印状态板'"_qs);
    db().exec(u"UPDATE SYSFZXX SET SYSVAL = 3 WHERE SYSID = '金额位数'"_qs);
    SystemParameters rows(db());
    LoginContext c;
    LoadSystemParameters(c, rows);
    EXPECT_EQ(c.PeriodStart, QDate(2005, 1, 31));
    EXPECT_EQ(c.PeriodEnd, QDate(2005, 3, 2));
    EXPECT_EQ(c.PeriodYear, u"2005"_qs);
    EXPECT_EQ(c.PeriodMonth, 1);
    EXPECT_EQ(c.PeriodMonthText, u"01"_qs);
    EXPECT_EQ(c.OpenPeriodText(), u"200501"_qs);
    EXPECT_TRUE(c.AllowNegativeStock);
    EXPECT_TRUE(c.ShowPrintOptions);
    EXPECT_EQ(c.AmountDecimals, 3);
    EXPECT_TRUE(c.ListPickAllowed);
    EXPECT_GT(c.GoodsCodeSegment.start, 0);

    // 允许负库存 counts only as 1; a missing 物料编码体系 row means bar-code entry only;
    // a missing row leaves its field as it was, a missing segment row reads 0.
    db().exec(u"UPDATE SYSFZXX SET SYSVAL = 2 WHERE SYSID = '允许负库存'"_qs);
    db().exec(u"DELETE FROM SYSFZXX WHERE SYSID IN ('物料编码体系', '打印状态板', '主面料起始位置')"_qs);
    LoadSystemParameters(c, rows);
    EXPECT_FALSE(c.AllowNegativeStock);
    EXPECT_FALSE(c.ListPickAllowed);
    EXPECT_TRUE(c.ShowPrintOptions);
    EXPECT_EQ(c.GoodsCodeSegment.start, 0);
}

TEST_F(StoreTest, ParameterWritesGoThroughToTheDatabase) {
    SystemParameters rows(db());
    rows.reload();
    EXPECT_EQ(rows.SysValueOf(u"没有这个参数"_qs), 0);
    EXPECT_EQ(rows.SysTextOf(u"没有这个参数"_qs), QString());
    EXPECT_EQ(rows.SysTextOf(u"系统识别"_qs), u" "_qs);
    rows.SetSysValue(u"金额位数"_qs, 1);
    rows.SetSysValue(u"新参数"_qs, 7);  // a missing row is added
    rows.SetSysText(u"帐本名称"_qs, u"O'Neil 的店"_qs);
    SystemParameters again(db());
    again.reload();
    EXPECT_EQ(again.SysValueOf(u"金额位数"_qs), 1);
    EXPECT_EQ(again.SysValueOf(u"新参数"_qs), 7);
    EXPECT_EQ(again.SysTextOf(u"帐本名称"_qs), u"O'Neil 的店"_qs);
    EXPECT_EQ(rows.SysValueOf(u"新参数"_qs), 7);

    const qint64 before = rows.SysValueOf(u"库存记帐顺序"_qs);
    EXPECT_EQ(rows.NextPostingSequence(), before + 1);
    EXPECT_EQ(rows.NextPostingSequence(), before + 2);
    db().exec(u"DELETE FROM SYSFZXX WHERE SYSID = '库存记帐顺序'"_qs);
    EXPECT_EQ(rows.NextPostingSequence(), 0);
}

TEST_F(StoreTest, MissingCompanyRowReadsEmptyAndIsAddedOnceBySaving) {
    db().exec(u"DELETE FROM FZGsXx"_qs);
    CompanyRecord c = LoadCompanyRow(db());
    EXPECT_EQ(c.GSMC.trimmed(), QString());
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM FZGsXx"_qs).toInt(), 0) << "reading writes nothing";
    c.GSMC = u"锦履服饰"_qs;
    c.NSRH = u"9135'0100"_qs;
    SaveCompanyRow(db(), c);
    EXPECT_EQ(LoadCompanyRow(db()).NSRH, u"9135'0100"_qs);
    EXPECT_EQ(db().scalar(u"SELECT count(*) FROM FZGsXx"_qs).toInt(), 1);
}

TEST_F(StoreTest, PosSettingsAreHeldByName) {
    PosSettingsRows pos;
    pos.load(db());
    EXPECT_FALSE(pos.rows().isEmpty());
    EXPECT_NE(pos.find(u"打印宽度"_qs), nullptr);
    EXPECT_EQ(pos.value(u"没有"_qs), 0);
}

}  // namespace
}  // namespace jinlv
