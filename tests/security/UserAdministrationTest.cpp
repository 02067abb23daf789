/*
 * Tests the administration functions that maintain FZUSE (operators), FzUserGroup and FzUserQx
 * (rights per group and function). Each call returns a UserAdminResult, and UserAdminMessage turns
 * a result into the text the screens show. The helper addClerks builds group 店员 by copying the
 * administrators' rights grid as a template and adds operator 小王 to it. The tests check the order
 * of validation, that trimming is applied to names and passwords, that refused or failed calls
 * leave the tables unchanged, and which rows deleting a group or an operator takes with it.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "security/GroupRights.h"
#include "security/PasswordHash.h"
#include "security/UserAdministration.h"
#include "store/DbError.h"

namespace jinlv {
namespace {

using R = UserAdminResult;

class UserAdministrationTest : public test::StoreTest {
protected:
    // Runs a scalar query and returns its result as an int. The COUNT(*) checks below use it.
    int count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toInt();
    }
    QString keyOf(const QString& name) {
        return db().scalar(u"SELECT KEY FROM FZUSE WHERE USENAME = ?"_qs, {name}).toString();
    }
    // A group "店员" made from the template, with one operator "小王" (password "1").
    void addClerks() {
        // A failed ASSERT inside this void helper returns only from the helper, not from the
        // calling test.
        ASSERT_EQ(AddGroup(db(), u"店员"_qs, LoadGroupRights(db(), AdministratorGroupName())), R::Done);
        ASSERT_EQ(AddOperator(db(), u"小王"_qs, u"1"_qs, u"1"_qs, u"店员"_qs), R::Done);
    }
};

TEST_F(UserAdministrationTest, NewGroupCopiesTheTemplateWithTheEditedGrid) {
    QVector<GroupRightsRow> grid = LoadGroupRights(db(), AdministratorGroupName());
    // The size check makes sure the edits below find rows to change in the template.
    ASSERT_GT(grid.size(), 40);
    for (GroupRightsRow& g : grid) {
        // The comma operator makes both assignments happen under the one if.
        if (g.XTMC == u"销货单"_qs) g.SecSH = 0, g.SecDel = 0;
        // SecAdd is set to 2 here, the "*" value, to show that it is stored unchanged.
        if (g.XTMC == u"权限设置"_qs) g.SecCX = 0, g.SecAdd = 2;
    }
    // The name is padded with blanks here. The grid loaded back under "店员" having the same size
    // shows the name was stored trimmed.
    EXPECT_EQ(AddGroup(db(), u"  店员 "_qs, grid), R::Done);

    const QVector<GroupRightsRow> stored = LoadGroupRights(db(), u"店员"_qs);
    ASSERT_EQ(stored.size(), grid.size()) << "the name is stored trimmed";
    // Rows are compared by index, which relies on LoadGroupRights returning the copy in the same
    // row order as the grid.
    for (int i = 0; i < stored.size(); ++i) {
        const GroupRightsRow& s = stored[i];
        const GroupRightsRow& g = grid[i];
        EXPECT_EQ(s.XTMC, g.XTMC);
        EXPECT_EQ(s.SXH, g.SXH);
        EXPECT_EQ(s.SecCZ, g.SecCZ) << "heading marks are copied unchanged";
        EXPECT_EQ(QList<int>({s.SecCX, s.SecAdd, s.SecEdit, s.SecDel, s.SecPrint, s.SecSH, s.SecCB}),
                  QList<int>({g.SecCX, g.SecAdd, g.SecEdit, g.SecDel, g.SecPrint, g.SecSH, g.SecCB}))
            << s.XTMC.toStdString();
    }
    // The template itself is untouched.
    const auto admin = LoadGroupRights(db(), AdministratorGroupName());
    // The copy was made from the edited grid, so the template's own 销货单 row keeps SecSH 1.
    for (const auto& a : admin)
        if (a.XTMC == u"销货单"_qs) {
            EXPECT_EQ(a.SecSH, 1);
        }
}

// Duplicate names are checked after trimming and against every group, including the
// administrators'. A name that is blank once trimmed gives GroupNameEmpty.
TEST_F(UserAdministrationTest, GroupNamesMustBeNewAndNotBlank) {
    addClerks();
    const int groups = count(u"SELECT COUNT(*) FROM FzUserGroup"_qs);
    const int rights = count(u"SELECT COUNT(*) FROM FzUserQx"_qs);
    EXPECT_EQ(AddGroup(db(), u"店员"_qs, {}), R::GroupNameDuplicate);
    EXPECT_EQ(AddGroup(db(), u" 系统管理员组  "_qs, {}), R::GroupNameDuplicate);
    EXPECT_EQ(AddGroup(db(), u"   "_qs, {}), R::GroupNameEmpty);
    // The table counts are unchanged, so a refused add writes nothing.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzUserGroup"_qs), groups);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzUserQx"_qs), rights);
    EXPECT_EQ(UserAdminMessage(R::GroupNameDuplicate), u"用户组名重复，请重新输入"_qs);
}

// Only the seven right columns are written. SecCZ 7 and SXH 999 from the grid never reach the
// table, and the administrators' rows keep SecEdit set.
TEST_F(UserAdministrationTest, SavingAGroupWritesOnlyItsRights) {
    addClerks();
    auto grid = LoadGroupRights(db(), u"店员"_qs);
    for (auto& g : grid) g.SecEdit = 0, g.SecCZ = 7, g.SXH = 999;
    EXPECT_EQ(SaveGroupRights(db(), u"店员"_qs, grid), R::Done);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzUserQx WHERE GroupName = '店员' AND SecEdit <> 0"_qs), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzUserQx WHERE SXH = 999 OR SecCZ = 7"_qs), 0);
    EXPECT_GT(count(u"SELECT COUNT(*) FROM FzUserQx WHERE GroupName = '系统管理员组' AND SecEdit <> 0"_qs),
              0);
    // Saving to an unknown group returns GroupMissing and does not create rows for it.
    EXPECT_EQ(SaveGroupRights(db(), u"无此组"_qs, grid), R::GroupMissing);
}

// Deleting 店员 removes its operators, its group row and its rights rows in one call. The
// administrators' group is refused by name.
TEST_F(UserAdministrationTest, DeletingAGroupTakesItsOperatorsAndRightsWithIt) {
    addClerks();
    EXPECT_EQ(DeleteGroup(db(), AdministratorGroupName()), R::CannotDeleteAdministratorGroup);
    EXPECT_EQ(UserAdminMessage(R::CannotDeleteAdministratorGroup), u"不能删除 '系统管理员组'"_qs);
    EXPECT_EQ(DeleteGroup(db(), u"店员"_qs), R::Done);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FZUSE WHERE GroupName = '店员'"_qs), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzUserGroup WHERE GroupName = '店员'"_qs), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzUserQx WHERE GroupName = '店员'"_qs), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FZUSE WHERE USENAME = 'System'"_qs), 1);
    EXPECT_GT(count(u"SELECT COUNT(*) FROM FzUserQx WHERE GroupName = '系统管理员组'"_qs), 40);
}

// The trigger makes the engine reject every insert into FzUserQx. On Postgres it is set up through
// a plpgsql function, on SQLite through RAISE(ABORT).
TEST_F(UserAdministrationTest, AddingAGroupThatFailsHalfWayLeavesNothing) {
    // The rights copy is refused by the engine after the group row was written.
    if (test::usingPostgres()) {
        db().exec(
            u"CREATE FUNCTION refuse_rights() RETURNS trigger AS 'BEGIN RAISE EXCEPTION ''refused''; END' "
            "LANGUAGE plpgsql"_qs);
        db().exec(
            u"CREATE TRIGGER refuse BEFORE INSERT ON FzUserQx FOR EACH ROW EXECUTE FUNCTION refuse_rights()"_qs);
    } else {
        db().exec(
            u"CREATE TRIGGER refuse BEFORE INSERT ON FzUserQx BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    }
    // AddGroup lets the DbError propagate. The group row written before the rights copy is not
    // left behind.
    EXPECT_THROW(AddGroup(db(), u"店员"_qs, LoadGroupRights(db(), AdministratorGroupName())), DbError);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzUserGroup WHERE GroupName = '店员'"_qs), 0);
}

// The cases follow the check order: first the passwords, then a blank name, then a duplicate
// operator name, then a name equal to a group that has operators. In the second case " a " and "a"
// match once trimmed, so the blank name is what gets reported.
TEST_F(UserAdministrationTest, AddingAnOperatorChecksInOrder) {
    addClerks();
    struct Case {
        QString name, newPassword, repeat;
        R expected;
    } cases[] = {
        // The passwords are checked before the name, so an empty name with differing passwords is about them.
        {u""_qs, u"a"_qs, u"b"_qs, R::PasswordsDiffer},
        {u"   "_qs, u"a"_qs, u" a "_qs, R::NameEmpty},
        {u"小王"_qs, u"a"_qs, u"a"_qs, R::NameDuplicate},
        {u"System"_qs, u""_qs, u""_qs, R::NameDuplicate},
        // A name that is the group of an operator.
        {u"店员"_qs, u"a"_qs, u"a"_qs, R::NameIsGroupName},
        {u"系统管理员组"_qs, u"a"_qs, u"a"_qs, R::NameIsGroupName},
    };
    const int before = count(u"SELECT COUNT(*) FROM FZUSE"_qs);
    for (const Case& c : cases)
        EXPECT_EQ(AddOperator(db(), c.name, c.newPassword, c.repeat, u"店员"_qs), c.expected)
            << c.name.toStdString();
    // The operator count is unchanged, so no refused case wrote a row.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FZUSE"_qs), before);

    // A group without operators does not block the name; the password is stored as a hash of the trimmed
    // text.
    ASSERT_EQ(AddGroup(db(), u"空组"_qs, {}), R::Done);
    // 空组 has no operators, so it does not block the name. The passwords " pw " and "pw" agree once
    // trimmed.
    EXPECT_EQ(AddOperator(db(), u"空组"_qs, u" pw "_qs, u"pw"_qs, u"店员"_qs), R::Done);
    const QString key = keyOf(u"空组"_qs);
    EXPECT_NE(key, u"pw"_qs);
    EXPECT_TRUE(VerifyPassword(u"pw"_qs, key));
    EXPECT_EQ(db().scalar(u"SELECT GroupName FROM FZUSE WHERE USENAME = '空组'"_qs).toString(), u"店员"_qs);
}

// ChangePassword checks the old password first, then whether the two new ones match, and stores
// nothing unless both pass.
TEST_F(UserAdministrationTest, ChangingAPasswordNeedsTheOldOne) {
    addClerks();
    const QString original = keyOf(u"小王"_qs);
    EXPECT_EQ(ChangePassword(db(), u"小王"_qs, u"2"_qs, u"x"_qs, u"x"_qs), R::OldPasswordWrong);
    EXPECT_EQ(ChangePassword(db(), u"小王"_qs, u"1"_qs, u"x"_qs, u"y"_qs), R::NewPasswordsDiffer);
    // The old password is checked first, even when the new ones differ.
    EXPECT_EQ(ChangePassword(db(), u"小王"_qs, u"2"_qs, u"x"_qs, u"y"_qs), R::OldPasswordWrong);
    // An unknown operator gives OperatorMissing even when every password is empty.
    EXPECT_EQ(ChangePassword(db(), u"无此人"_qs, u""_qs, u""_qs, u""_qs), R::OperatorMissing);
    EXPECT_EQ(keyOf(u"小王"_qs), original);

    // The inputs are trimmed: " 1 " matches the old password "1", and "New" and "New " agree.
    EXPECT_EQ(ChangePassword(db(), u"小王"_qs, u" 1 "_qs, u"New"_qs, u"New "_qs), R::Done);
    EXPECT_TRUE(VerifyPassword(u"New"_qs, keyOf(u"小王"_qs)));
    EXPECT_FALSE(VerifyPassword(u"1"_qs, keyOf(u"小王"_qs)));
    EXPECT_EQ(UserAdminMessage(R::OldPasswordWrong), u"原密码错误，不能更新密码，请重新输入"_qs);
    EXPECT_EQ(UserAdminMessage(R::NewPasswordsDiffer), u" 请重新输入新密码"_qs);
}

// Only System is refused. Any other operator is removed with no further check.
TEST_F(UserAdministrationTest, SystemCannotBeDeletedOthersGoWithoutAsking) {
    addClerks();
    EXPECT_EQ(DeleteOperator(db(), u"System"_qs), R::CannotDeleteSystemOperator);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FZUSE WHERE USENAME = 'System'"_qs), 1);
    EXPECT_EQ(DeleteOperator(db(), u"小王"_qs), R::Done);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FZUSE WHERE USENAME = '小王'"_qs), 0);
}

// 孤儿 is inserted directly with a group that does not exist. It appears under no node, so the tree
// holds only the two real groups.
TEST_F(UserAdministrationTest, TreeHangsOperatorsUnderTheirGroups) {
    addClerks();
    ASSERT_EQ(AddOperator(db(), u"小李"_qs, {}, {}, u"店员"_qs), R::Done);
    db().exec(u"INSERT INTO FZUSE (USENAME, KEY, GroupName) VALUES ('孤儿', '', '无此组')"_qs);
    const auto tree = LoadUserTree(db());
    ASSERT_EQ(tree.size(), 2);
    EXPECT_EQ(tree[0].name, u"系统管理员组"_qs);
    EXPECT_EQ(tree[0].operators, QStringList{u"System"_qs});
    EXPECT_EQ(tree[1].name, u"店员"_qs);
    EXPECT_EQ(tree[1].operators, (QStringList{u"小王"_qs, u"小李"_qs}));
}

// Stored values 0, 1 and 2 map to 禁止, 可用 and "*", and RightsValueOf maps each text back to its
// value. Toggling swaps 可用 and 禁止 and leaves "*" unchanged. The row built with 1 as its third
// value gets its caption in 【】, while the one built with 0 does not.
TEST(RightsValues, TextsAndToggling) {
    EXPECT_EQ(RightsValueText(0), u"禁止"_qs);
    EXPECT_EQ(RightsValueText(1), u"可用"_qs);
    EXPECT_EQ(RightsValueText(2), u"*"_qs);
    for (int v : {0, 1, 2}) EXPECT_EQ(RightsValueOf(RightsValueText(v)), v);
    EXPECT_EQ(ToggledRightsText(u"可用"_qs), u"禁止"_qs);
    EXPECT_EQ(ToggledRightsText(u"禁止"_qs), u"可用"_qs);
    EXPECT_EQ(ToggledRightsText(u"*"_qs), u"*"_qs);
    GroupRightsRow heading{u"销售管理"_qs, 1, 1};
    EXPECT_EQ(heading.caption(), u"【销售管理】"_qs);
    GroupRightsRow plain{u"销货单"_qs, 2, 0};
    EXPECT_EQ(plain.caption(), u"销货单"_qs);
}

}  // namespace
}  // namespace jinlv
