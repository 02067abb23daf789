#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "security/OperatorLogin.h"
#include "security/PasswordHash.h"

namespace jinlv {
namespace {

using test::StoreTest;

TEST_F(StoreTest, DeliveredSystemOperatorLogsInWithAnEmptyPassword) {
    const auto ops = LoadOperators(db());
    ASSERT_FALSE(ops.isEmpty());
    EXPECT_TRUE(ops.first().KEY.startsWith(u"$argon2id$"_qs));  // never the password itself
    OperatorRow accepted;
    EXPECT_EQ(CheckLogin(ops, u"System"_qs, QString(), &accepted), LoginResult::Accepted);
    EXPECT_EQ(accepted.GroupName, u"系统管理员组"_qs);
    EXPECT_EQ(CheckLogin(ops, u"System"_qs, u"   "_qs), LoginResult::Accepted);
    EXPECT_EQ(CheckLogin(ops, u"System"_qs, u"x"_qs), LoginResult::WrongPassword);
    EXPECT_EQ(CheckLogin(ops, QString(), QString()), LoginResult::NoOperatorChosen);
}

// Who is let in without being asked: an operator whose stored password is the empty one.
TEST(OperatorLogin, OnlyAnOperatorWithAnEmptyPasswordIsLetInWithoutOne) {
    struct Case {
        QString key;
        bool hasPassword;
    } cases[] = {{HashPassword(QString()), false},
                 {QString(), false},
                 {HashPassword(u"1"_qs), true},
                 {u"plain"_qs, true}};  // a key that is not a hash accepts nothing, not even nothing
    for (const Case& c : cases)
        EXPECT_EQ(HasPassword(OperatorRow{u"A"_qs, c.key, u"G"_qs}), c.hasPassword) << c.key.toStdString();
    EXPECT_EQ(LoginRefusalText(LoginResult::WrongPassword), u"密码错误，再试一次！"_qs);
    EXPECT_EQ(LoginRefusalText(LoginResult::NoOperatorChosen), u"请选择用户！"_qs);
    EXPECT_TRUE(LoginRefusalText(LoginResult::Accepted).isEmpty());
}

TEST(PasswordHash, TrimmedCaseSensitiveComparison) {
    const QString stored = HashPassword(u"  Secret9 "_qs);
    EXPECT_NE(stored, u"Secret9"_qs);
    struct Case {
        QString typed;
        bool ok;
    } cases[] = {{u"Secret9"_qs, true},  {u"  Secret9"_qs, true}, {u"Secret9\t "_qs, true},
                 {u"secret9"_qs, false}, {u"SECRET9"_qs, false},  {u""_qs, false},
                 {u"Secret"_qs, false}};
    for (const Case& c : cases) EXPECT_EQ(VerifyPassword(c.typed, stored), c.ok) << c.typed.toStdString();
    // A key left empty accepts only an empty password; a key that is not a hash accepts nothing.
    EXPECT_TRUE(VerifyPassword(u" "_qs, QString()));
    EXPECT_FALSE(VerifyPassword(u"a"_qs, QString()));
    EXPECT_FALSE(VerifyPassword(u"plain"_qs, u"plain"_qs));
    // Two hashes of one password differ (salted) and both verify.
    const QString again = HashPassword(u"Secret9"_qs);
    EXPECT_NE(again, stored);
    EXPECT_TRUE(VerifyPassword(u"Secret9"_qs, again));
}

}  // namespace
}  // namespace jinlv
