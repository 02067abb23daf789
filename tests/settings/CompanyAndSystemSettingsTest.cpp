/*
 * Tests company and system settings through a Session that SetUp marks as logged in and fills with
 * LoadLoginContext. Company boxes are saved to a single row with a trailing blank added and cut to
 * 50 characters, and they are shown again trimmed. System settings are read from
 * session->systemRows. Saving them updates the rows that exist, creates only the 金额位数 row and
 * reloads the login context. The tests check the stored values as well as what the session holds
 * afterwards.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "settings/CompanySettings.h"
#include "settings/SystemSettings.h"
#include "store/Session.h"

namespace jinlv {
namespace {

using test::StoreTest;

class SettingsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        session = std::make_unique<Session>(db(), DefaultStartOptions(fresh().dataDir()));
        session->context.LoggedIn = true;
        LoadLoginContext(*session);
    }
    std::unique_ptr<Session> session;
};

// Worked numbers: 49 eights plus the blank make 50. Sixty nines are cut to 50, so no blank is
// left. Box 0 is GSMC, 1 is YWMC, 4 is TEL and 14 is NSRH.
TEST_F(SettingsTest, CompanyBoxesAreStoredWithATrailingBlankCutToFifty) {
    QStringList boxes(kCompanyBoxCount, QString());
    boxes[0] = u"锦履服装"_qs;
    boxes[4] = QString(49, u'8');
    boxes[14] = QString(60, u'9');
    SaveCompanyBoxes(*session, boxes);

    const CompanyRecord stored = LoadCompanyRow(db());
    EXPECT_EQ(stored.GSMC, u"锦履服装 "_qs);
    EXPECT_EQ(stored.YWMC, u" "_qs);  // an empty box stores a single blank
    EXPECT_EQ(stored.TEL, QString(49, u'8') + u' ');
    EXPECT_EQ(stored.NSRH, QString(50, u'9'));
    // The session's copy of the company row is updated by the save as well.
    EXPECT_EQ(session->companyRow.GSMC, u"锦履服装 "_qs);
    // Shown again: trimmed, and the blank of an empty field shows as nothing.
    const QStringList shown = CompanyBoxTexts(stored);
    EXPECT_EQ(shown[0], u"锦履服装"_qs);
    EXPECT_EQ(shown[1], QString());
}

// These are the values the delivered SYSFZXX rows give.
TEST_F(SettingsTest, SystemSettingsReadTheDeliveredRows) {
    const SystemSettings s = ReadSystemSettings(session->systemRows);
    EXPECT_EQ(s.bookName, u"锦履服装鞋业"_qs);
    EXPECT_TRUE(s.allowNegativeStock);
    EXPECT_TRUE(s.rememberDealPrice);
    EXPECT_FALSE(s.showPrintOptions);
    EXPECT_FALSE(s.useLastDealPrice);
    EXPECT_FALSE(s.roundDiscountPrice);
    EXPECT_FALSE(s.fourDecimals);
}

TEST_F(SettingsTest, SavingSystemSettingsWritesExistingRowsAndReloadsTheContext) {
    // Two rows are removed and the context is reloaded, so the save below meets a missing row for
    // 调用交易价格 and for 金额位数.
    db().exec(u"DELETE FROM SYSFZXX WHERE SYSID IN ('调用交易价格', '金额位数')"_qs);
    LoadLoginContext(*session);

    SystemSettings s = ReadSystemSettings(session->systemRows);
    // A 60-character book name is stored as its first 50 characters, as the check on SYSTEXT
    // shows.
    s.bookName = QString(60, u'帐');
    s.showPrintOptions = true;
    s.allowNegativeStock = false;
    s.useLastDealPrice = true;  // its row is missing: not created
    s.fourDecimals = true;      // "金额位数" is created
    SaveSystemSettings(*session, s);

    auto value = [&](const QString& id) {
        return db().scalar(u"SELECT SYSVAL FROM SYSFZXX WHERE SYSID = ?"_qs, {id});
    };
    EXPECT_EQ(db().scalar(u"SELECT SYSTEXT FROM SYSFZXX WHERE SYSID = '帐本名称'"_qs).toString(),
              QString(50, u'帐'));
    EXPECT_EQ(value(u"打印状态板"_qs).toInt(), 1);
    EXPECT_EQ(value(u"允许负库存"_qs).toInt(), 0);
    // The row for 调用交易价格 was not created, so the query returns an invalid value.
    EXPECT_FALSE(value(u"调用交易价格"_qs).isValid());
    EXPECT_EQ(value(u"金额位数"_qs).toInt(), 1);
    // The whole login context follows.
    EXPECT_TRUE(session->context.ShowPrintOptions);
    EXPECT_FALSE(session->context.AllowNegativeStock);
    EXPECT_EQ(session->context.AmountDecimals, 1);
    // The main window caption is the stored book name followed by 锦履版.
    EXPECT_EQ(MainWindowCaption(db()), QString(50, u'帐') + u"锦履版"_qs);

    // Saving again with fourDecimals false writes 0 to the row created above and sets
    // AmountDecimals back to 0.
    s.fourDecimals = false;
    SaveSystemSettings(*session, s);
    EXPECT_EQ(value(u"金额位数"_qs).toInt(), 0);
    EXPECT_EQ(session->context.AmountDecimals, 0);
}

}  // namespace
}  // namespace jinlv
