#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "settings/NumberingSettings.h"
#include "store/Numbering.h"
#include "store/SystemParameters.h"

namespace jinlv {
namespace {

using test::StoreTest;

TEST_F(StoreTest, NumberingKindsAreListedWithTheirBoxes) {
    const QVector<NumberingKind> kinds = LoadNumberingKinds(db());
    ASSERT_EQ(kinds.size(), 10);
    EXPECT_EQ(kinds.first().LB, 0);  // the master codes come first
    EXPECT_EQ(kinds.last().LB, 2);
    db().exec(u"UPDATE SysFzBh SET QCZ = 99, BHZ = 123 WHERE QZ = 'XS'"_qs);
    for (const NumberingKind& k : LoadNumberingKinds(db()))
        if (k.QZ == u"XS"_qs) {
            const NumberingBoxes b = BoxesOfKind(k);
            EXPECT_EQ(b.prefix, u"XS"_qs);
            EXPECT_EQ(b.start, u"100"_qs);
            EXPECT_EQ(b.current, u"123"_qs);
        }
}

TEST_F(StoreTest, SavingAKindStoresPrefixStartAndCounter) {
    EXPECT_EQ(SaveNumberingKind(db(), u"XS"_qs, {u"XSA"_qs, u"1001"_qs, u"41"_qs}), QString());
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XSA0000042"_qs);
    EXPECT_EQ(db().scalar(u"SELECT QCZ FROM SysFzBh WHERE QZ = 'XS'"_qs).toDouble(), 1000.0);
    // A start value that is not a number counts as 0.
    EXPECT_EQ(SaveNumberingKind(db(), u"XS"_qs, {u"XS"_qs, u"abc"_qs, u"0"_qs}), QString());
    EXPECT_EQ(db().scalar(u"SELECT QCZ FROM SysFzBh WHERE QZ = 'XS'"_qs).toDouble(), -1.0);
}

TEST_F(StoreTest, ACurrentValueThatIsNotAWholeNumberIsRefused) {
    for (const QString& current : {u"12a"_qs, QString(), u"-3"_qs, u"1.5"_qs, u"十"_qs}) {
        const QString refusal = SaveNumberingKind(db(), u"XS"_qs, {u"ZZ"_qs, u"1"_qs, current});
        EXPECT_EQ(refusal, u"当前值必须是数字"_qs) << current.toStdString();
    }
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000001"_qs);  // nothing was written
}

TEST_F(StoreTest, ReinitialisingGivesEveryKindItsCodeAndStartValue) {
    db().exec(u"UPDATE SysFzBh SET QZMC = 'Q', BHZ = 77"_qs);
    db().exec(u"UPDATE SysFzBh SET QCZ = 9 WHERE QZ = 'JH'"_qs);
    ReinitialiseNumbering(db());
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000001"_qs);
    EXPECT_EQ(PeekNumber(db(), u"KH"_qs), u"KH0000001"_qs);
    EXPECT_EQ(PeekNumber(db(), u"JH"_qs), u"JH0000010"_qs);
}

TEST_F(StoreTest, SystemValuesPrefixEveryKindAndAreRemembered) {
    SystemParameters rows(db());
    rows.reload();
    ApplySystemNumbering(db(), rows, u"A "_qs, u"0"_qs);
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"AXS0000001"_qs);
    EXPECT_EQ(PeekNumber(db(), u"ZY"_qs), u"AZY0000001"_qs);
    EXPECT_EQ(SystemNumberingPrefix(rows), u"A "_qs);
    EXPECT_EQ(db().scalar(u"SELECT SYSTEXT FROM SYSFZXX WHERE SYSID = '系统识别'"_qs).toString(), u"A "_qs);

    ApplySystemNumbering(db(), rows, QString(), u"500x"_qs);
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000501"_qs);
    EXPECT_EQ(db().scalar(u"SELECT SYSTEXT FROM SYSFZXX WHERE SYSID = '系统识别'"_qs).toString(), u" "_qs);
    EXPECT_EQ(SystemNumberingPrefix(rows), QString());
}

TEST(NumberingSettings, LeadingNumberReadsLikeTheOldBoxes) {
    EXPECT_EQ(LeadingNumber(u" 12ab"_qs), 12);
    EXPECT_EQ(LeadingNumber(u"ab"_qs), 0);
    EXPECT_EQ(LeadingNumber(u"-5"_qs), -5);
    EXPECT_EQ(LeadingNumber(u"3.5kg"_qs), 3.5);
    EXPECT_EQ(LeadingNumber(QString()), 0);
}

}  // namespace
}  // namespace jinlv
