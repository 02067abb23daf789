/*
 * Checks the small date and period widgets in isolation: the date field reads dates back padded
 * and falls back to the clock's today, the period field builds a six-character key from year and
 * period, the account period panel shows, stores and advances the current period through the
 * system parameters, and the ellipsis button clicks and keeps its border width. The date field
 * gets a clock fixed at one moment, so "today" is the same on every run.
 */
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>

#include "docframe/ui/AccountPeriodPanel.h"
#include "docframe/ui/DateField.h"
#include "docframe/ui/EllipsisButton.h"
#include "docframe/ui/PeriodField.h"
#include "store/LoginContext.h"
#include "store/SystemParameters.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

using PeriodPanelTest = test::ScreenTest;

TEST(DateFieldWidget, ReadsBackYearMonthDayAndIsReadOnlyWhileBrowsing) {
    DateField field(Clock::fixedAt(QDateTime(QDate(2026, 12, 15), QTime(9, 0))));
    EXPECT_EQ(field.C_MASK_DATE(), u"2026/12/15"_qs) << "a new field shows today";
    // Setting a real date first and then an empty text shows that the empty text brings back today
    // rather than keeping the earlier date.
    field.setC_MASK_DATE(u"2004/2/29"_qs);
    field.setC_MASK_DATE(QString());
    EXPECT_EQ(field.C_MASK_DATE(), u"2026/12/15"_qs) << "an empty text shows today";
    field.setC_MASK_DATE(u"2004/2/29"_qs);
    // A one-digit month is padded on the way back: "2004/2/29" reads "2004/02/29". 2004 is a leap
    // year, so the date is kept as given.
    EXPECT_EQ(field.C_MASK_DATE(), u"2004/02/29"_qs);
    EXPECT_EQ(field.CMask_Str(), u"2004/02/29"_qs);
    auto* picker = control<QDateEdit>(&field, u"DTPicker1"_qs);
    ASSERT_TRUE(picker);
    // A new field starts in browsing: the edit flag is off and the picker is read-only until the
    // flag is set.
    EXPECT_FALSE(field.C_MASKEdit_BO());
    EXPECT_TRUE(picker->isReadOnly());
    field.setC_MASKEdit_BO(true);
    EXPECT_FALSE(picker->isReadOnly());
    EXPECT_EQ(DateField::date_mstr(QDate(2004, 1, 5)), u"2004/01/05"_qs);
}

TEST(PeriodFieldWidget, KeyIsYearAndTwoDigitPeriod) {
    LoginContext context;
    context.PeriodYear = u"2004"_qs;
    context.PeriodMonth = 11;
    PeriodField field(context);  // the open period from the start
    EXPECT_EQ(field.findChild<QSpinBox*>(u"Text1"_qs)->value(), 2004);
    EXPECT_EQ(field.findChild<QSpinBox*>(u"Text2"_qs)->value(), 11);
    // The key is the year followed by the period padded to two digits: year 2004 with period 11
    // gives "200411", and period 3 gives "200403".
    EXPECT_EQ(field.str_kjq(), u"200411"_qs);
    QSignalSpy changed(&field, &PeriodField::changed);
    control<QSpinBox>(&field, u"Text2"_qs)->setValue(3);
    EXPECT_EQ(field.str_kjq(), u"200403"_qs);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PeriodPanelTest, PeriodPanelShowsRangesStoresAndAdvances) {
    SystemParameters rows(db());
    rows.reload();
    LoginContext context;
    context.PeriodStart = QDate(2026, 12, 1);
    context.PeriodEnd = QDate(2026, 12, 31);
    AccountPeriodPanel panel;
    panel.Rs_FzJxc = &rows;
    panel.context = &context;
    // Brush fills the read-only year and month boxes. After SaveSz they show the stored 2004 and
    // "3", with no padding, unlike the period field's key.
    panel.Brush();
    EXPECT_EQ(panel.findChild<QLineEdit*>(u"Text4"_qs)->text(), u"2026"_qs);
    EXPECT_EQ(panel.findChild<QLineEdit*>(u"Text6"_qs)->text(), u"12"_qs);
    EXPECT_EQ(panel.openRangeText(), u"2026年12月1日 — 2026年12月31日"_qs);

    panel.IniBank();
    EXPECT_TRUE(panel.openRangeText().isEmpty());
    control<QSpinBox>(&panel, u"Text1"_qs)->setValue(2004);
    control<QSpinBox>(&panel, u"Text2"_qs)->setValue(3);
    EXPECT_EQ(panel.rangeText(), u"2004年3月1日 — 2004年3月31日"_qs);
    // Text3 moves both ends of the range forward by that many days: 1 March + 5 is 6 March, and 31
    // March + 5 is 5 April.
    control<QSpinBox>(&panel, u"Text3"_qs)->setValue(5);
    EXPECT_EQ(panel.findChild<QLabel*>(u"Str_LabelRq"_qs)->text(), u"2004年3月6日 — 2004年4月5日"_qs);
    panel.SaveSz();
    panel.Brush();
    EXPECT_EQ(panel.findChild<QLineEdit*>(u"Text4"_qs)->text(), u"2004"_qs);
    EXPECT_EQ(panel.findChild<QLineEdit*>(u"Text6"_qs)->text(), u"3"_qs);

    // With the current period at 12, YJ goes to the next year: LCurQj 200412 becomes LNextQj
    // 200501, and the stored text and value become "2005" and 1.
    rows.SetSysValue(u"当前会计期"_qs, 12);
    panel.Brush();
    panel.YJ();
    EXPECT_EQ(panel.LCurQj, 200412);
    EXPECT_EQ(panel.LNextQj, 200501);
    EXPECT_EQ(rows.SysTextOf(u"当前会计期"_qs), u"2005"_qs);
    EXPECT_EQ(rows.SysValueOf(u"当前会计期"_qs), 1);
}

TEST(EllipsisButtonWidget, ClicksAndKeepsItsBorderWidth) {
    EllipsisButton button;
    button.show();
    EXPECT_EQ(button.text(), u"..."_qs);
    button.setBorderWidth(3);
    EXPECT_EQ(button.BorderWidth(), 3);
    QSignalSpy clicked(&button, &EllipsisButton::clicked);
    button.click();
    EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
}  // namespace jinlv
