/*
 * Tests Rights, which looks up one operator's group and reads that group's FzUserQx row for one
 * function name into a set of boolean flags, along with the operator's name, group and stored key.
 * The fixture adds a group 店员 with one operator 小王 and a single rights row for 销货单, next to the
 * delivered System operator and administrators' group. The tests cover which stored values grant a
 * right, what an object holds when no row matches, the order in which the setters trigger loading,
 * and that a Rights object keeps what it read even after the table changes.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "security/PasswordHash.h"
#include "security/Rights.h"

namespace jinlv {
namespace {

class RightsTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        db().exec(u"INSERT INTO FzUserGroup (GroupName) VALUES ('店员')"_qs);
        // The key is stored as a hash of "1", so the test below checks it through VerifyPassword
        // and not by comparing text.
        db().exec(u"INSERT INTO FZUSE (USENAME, KEY, GroupName) VALUES ('小王', ?, '店员')"_qs,
                  {HashPassword(u"1"_qs)});
        // Query and print only; approve fixed with "*"; no row at all for "进货单".
        db().exec(
            u"INSERT INTO FzUserQx (GroupName, XTMC, SXH, SecCX, SecCZ, SecAdd, SecEdit, SecDel, SecPrint, "
            "SecSH, SecCB) VALUES ('店员', '销货单', 2, 1, 0, 0, 0, 0, 1, 2, 0)"_qs);
    }
};

TEST_F(RightsTest, EachRightComesFromTheOperatorsGroupRow) {
    // The stored row has SecCX 1, SecCZ 0, SecAdd 0, SecEdit 0, SecDel 0, SecPrint 1, SecSH 2 and
    // SecCB 0. The flags come out true, false, false, false, false, true, true, false, so both 1
    // and 2 grant a right and 0 refuses it.
    Rights r(db(), u"小王"_qs, u"销货单"_qs);
    EXPECT_EQ(r.UserName(), u"小王"_qs);
    EXPECT_EQ(r.UserGroup(), u"店员"_qs);
    EXPECT_EQ(r.UserXtmc(), u"销货单"_qs);
    EXPECT_TRUE(VerifyPassword(u"1"_qs, r.UserKey()));
    EXPECT_TRUE(r.SecCX);
    EXPECT_FALSE(r.SecCZ);
    EXPECT_FALSE(r.SecAdd);
    EXPECT_FALSE(r.SecEdit);
    EXPECT_FALSE(r.SecDel);
    EXPECT_TRUE(r.SecPrint);
    EXPECT_TRUE(r.SecSH) << "a value of 2 (\"*\") grants";
    EXPECT_FALSE(r.SecCB);
}

// Each Right value has a caption and a matching flag that allows() reports. SecCZ is not one of
// the seven rights listed here.
TEST_F(RightsTest, EachRightIsOneColumnOfTheEditor) {
    const Rights r(db(), u"小王"_qs, u"销货单"_qs);
    struct Case {
        Right right;
        const char16_t* caption;
        bool allowed;
    } cases[] = {{Right::Query, u"查询", true}, {Right::Add, u"添加", false},
                 {Right::Edit, u"修改", false}, {Right::Delete, u"删除", false},
                 {Right::Print, u"打印", true}, {Right::Approve, u"审核", true},
                 {Right::Cost, u"成本", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(RightCaption(c.right), QString::fromUtf16(c.caption));
        EXPECT_EQ(r.allows(c.right), c.allowed) << QString::fromUtf16(c.caption).toStdString();
    }
}

// The cases are a function without a row, an unknown operator, an empty function and an empty
// operator. In each case the names and the key stay empty as well as the rights, so an object that
// loaded nothing carries no identity.
TEST_F(RightsTest, NoRowMeansNoRightsAndNoNames) {
    struct Case {
        const char16_t* operatorName;
        const char16_t* function;
    } cases[] = {{u"小王", u"进货单"}, {u"无此人", u"销货单"}, {u"小王", u""}, {u"", u"销货单"}};
    for (const Case& c : cases) {
        Rights r(db(), QString::fromUtf16(c.operatorName), QString::fromUtf16(c.function));
        const QString label = QString::fromUtf16(c.operatorName) + u'/' + QString::fromUtf16(c.function);
        EXPECT_TRUE(r.UserName().isEmpty()) << label.toStdString();
        EXPECT_TRUE(r.UserGroup().isEmpty()) << label.toStdString();
        EXPECT_TRUE(r.UserKey().isEmpty()) << label.toStdString();
        EXPECT_FALSE(r.SecCX || r.SecCZ || r.SecAdd || r.SecEdit || r.SecDel || r.SecPrint || r.SecSH ||
                     r.SecCB)
            << label.toStdString();
    }
}

// In the delivered administrators' group, the heading row 销售管理 sets only SecCZ and grants none of
// the rights, while 权限设置 grants all seven.
TEST_F(RightsTest, HeadingRowsOfTheAdministratorsGrantNothingButAreMarked) {
    Rights heading(db(), u"System"_qs, u"销售管理"_qs);
    EXPECT_TRUE(heading.SecCZ);
    EXPECT_FALSE(heading.SecCX || heading.SecAdd || heading.SecSH);
    Rights full(db(), u"System"_qs, u"权限设置"_qs);
    EXPECT_TRUE(full.SecCX && full.SecAdd && full.SecEdit && full.SecDel && full.SecPrint && full.SecSH &&
                full.SecCB);
}

// Loading happens when the second of the two names is set, whichever order they come in. A later
// function with no row clears the rights and the loaded user name too.
TEST_F(RightsTest, SettersLoadOnceBothNamesAreKnownInEitherOrder) {
    Rights a(db());
    a.setUserName(u"小王"_qs);
    EXPECT_FALSE(a.SecCX) << "nothing loads before the function name is set";
    a.setUserXtmc(u"销货单"_qs);
    EXPECT_TRUE(a.SecCX);
    EXPECT_EQ(a.UserGroup(), u"店员"_qs);

    Rights b(db());
    b.setUserXtmc(u"权限设置"_qs);
    b.setUserName(u"System"_qs);
    EXPECT_TRUE(b.SecAdd);
    // Switching to a function the group has no row for clears what was loaded before.
    b.setUserXtmc(u"无此功能"_qs);
    EXPECT_FALSE(b.SecAdd);
    EXPECT_TRUE(b.UserName().isEmpty());

    // UserQxsz with an empty name clears everything.
    Rights c(db(), u"System"_qs, u"销货单"_qs);
    ASSERT_TRUE(c.SecSH);
    c.UserQxsz(QString(), u"销货单"_qs);
    EXPECT_FALSE(c.SecSH);
    EXPECT_TRUE(c.UserXtmc().isEmpty());
}

// Values are copied when the object is built. The UPDATE affects only objects constructed after
// it.
TEST_F(RightsTest, RightsAreReadOnceAndKeptWhenTheTableChanges) {
    Rights before(db(), u"小王"_qs, u"销货单"_qs);
    db().exec(u"UPDATE FzUserQx SET SecCX = 0, SecPrint = 0 WHERE GroupName = '店员'"_qs);
    EXPECT_TRUE(before.SecCX);
    EXPECT_TRUE(before.SecPrint);
    Rights after(db(), u"小王"_qs, u"销货单"_qs);
    EXPECT_FALSE(after.SecCX);
    EXPECT_FALSE(after.SecPrint);
}

}  // namespace
}  // namespace jinlv
