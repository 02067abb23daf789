/*
 * Drives UserManagementDialog the way a user would: selecting tree nodes, clicking its buttons and
 * filling in the modal GroupRightsDialog and OperatorDialog. The modals.expect callbacks do the
 * filling, while messages() collects the message boxes shown. The fixture adds group 店员 with
 * operator 小王 before the screen is built, so the tree opens with two groups. Each test checks the
 * tree, the enabled buttons, the messages and the tables afterwards. The last test checks that the
 * screen can be created from the registry.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "TestDatabase.h"
#include "security/PasswordHash.h"
#include "security/UserAdministration.h"
#include "security/ui/GroupRightsDialog.h"
#include "security/ui/OperatorDialog.h"
#include "security/ui/UserManagementDialog.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ScreenRegistry.h"
#include "store/Session.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

class UserManagementTest : public test::ScreenTest {
protected:
    // The group and operator are added before the dialog is constructed so that its tree already
    // includes them.
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(AddGroup(db(), u"店员"_qs, LoadGroupRights(db(), AdministratorGroupName())),
                  UserAdminResult::Done);
        ASSERT_EQ(AddOperator(db(), u"小王"_qs, u"1"_qs, u"1"_qs, u"店员"_qs), UserAdminResult::Done);
        screen = std::make_unique<UserManagementDialog>(db());
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    }
    // The dialog is destroyed before the base fixture's teardown runs.
    void TearDown() override {
        screen.reset();
        ScreenTest::TearDown();
    }

    QTreeWidget* tree() { return screen->tree(); }
    // Searches the whole tree for an exact text match and returns the first one found, or nullptr
    // if there is none.
    QTreeWidgetItem* node(const QString& text) {
        const auto found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // A failed ASSERT here ends only this helper. The calling test goes on with the old selection.
    void select(const QString& text) {
        QTreeWidgetItem* item = node(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        tree()->setCurrentItem(item);
    }
    QPushButton* button(const QString& name) { return control<QPushButton>(screen, name); }
    // The enabled state of the six buttons: add/edit/delete group, add/delete user, password.
    QString buttonStates() {
        QString s;
        for (const char16_t* n : {u"cmdAddGroup", u"cmdEditGroup", u"cmdDeleteGroup", u"cmdAddUser",
                                  u"cmdDeleteUser", u"cmdPassword"})
            s += button(QString::fromUtf16(n))->isEnabled() ? u'1' : u'0';
        return s;
    }
    int count(const QString& sql) { return db().scalar(sql).toInt(); }
    QString keyOf(const QString& name) {
        return db().scalar(u"SELECT KEY FROM FZUSE WHERE USENAME = ?"_qs, {name}).toString();
    }
    // Scrolls the item into view first, then clicks once and double-clicks at the centre of the
    // cell.
    static void doubleClick(QTableWidget* grid, int row, int column) {
        QTableWidgetItem* item = grid->item(row, column);
        grid->scrollToItem(item);
        const QPoint at = grid->visualItemRect(item).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    // Matches the caption in column 1 and returns -1 if no row matches. Every row must have an
    // item in column 1.
    static int rowOf(QTableWidget* grid, const QString& caption) {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 1)->text() == caption) return r;
        return -1;
    }
    std::unique_ptr<UserManagementDialog> screen;
};

// The cases show that group nodes enable the group buttons, except edit and delete on the
// administrators' group. Operator nodes, System included, enable add user, delete user and
// password.
TEST_F(UserManagementTest, TreeAndButtonsFollowTheSelectedNode) {
    EXPECT_EQ(screen->windowTitle(), u"用户管理"_qs);
    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    EXPECT_EQ(tree()->topLevelItem(0)->text(0), u"系统管理员组"_qs);
    EXPECT_EQ(tree()->topLevelItem(1)->child(0)->text(0), u"小王"_qs);
    EXPECT_TRUE(tree()->topLevelItem(1)->isExpanded());
    EXPECT_EQ(tree()->currentItem(), tree()->topLevelItem(0)) << "the first node is selected";

    struct Case {
        QString node, states;
    } cases[] = {
        {u"系统管理员组"_qs, u"100100"_qs},  // the administrators can be neither edited nor deleted
        {u"店员"_qs, u"111100"_qs},
        {u"小王"_qs, u"000111"_qs},
        {u"System"_qs, u"000111"_qs},
    };
    for (const Case& c : cases) {
        select(c.node);
        EXPECT_EQ(buttonStates(), c.states) << c.node.toStdString();
    }
}

// In add mode the name starts empty and editable. The add button stays disabled while the name is
// empty or only blanks.
TEST_F(UserManagementTest, NewGroupStartsFromTheTemplateAsEditedInTheGrid) {
    select(u"店员"_qs);
    modals.expect<GroupRightsDialog>([this](GroupRightsDialog* editor) {
        auto* name = control<QLineEdit>(editor, u"Text1"_qs);
        auto* add = control<QPushButton>(editor, u"cmdAdd"_qs);
        EXPECT_TRUE(name->text().isEmpty());
        EXPECT_FALSE(name->isReadOnly());
        EXPECT_FALSE(add->isEnabled()) << "nothing to add while the name is empty";
        QTest::keyClicks(name, u"  "_qs);
        EXPECT_FALSE(add->isEnabled());
        QTableWidget* grid = editor->grid();
        const int sales = rowOf(grid, u"销货单"_qs);
        ASSERT_GE(sales, 0);
        // Heading rows are captioned in 【】 and placed directly above their first function row.
        EXPECT_EQ(rowOf(grid, u"【销售管理】"_qs), sales - 1) << "heading rows are bracketed";
        // The stored values checked after the dialog closes fix the column meanings: 8 is SecSH, 4
        // is SecAdd, 7 is SecPrint and 6 is SecDel. Column 6 is set to "*" and stays "*" after a
        // double click, so it is stored as 2.
        doubleClick(grid, sales, 8);  // 审核: 可用 → 禁止
        doubleClick(grid, sales, 4);  // 添加: 可用 → 禁止 → 可用
        doubleClick(grid, sales, 4);
        doubleClick(grid, sales, 7);  // 打印: 可用 → 禁止
        grid->item(sales, 6)->setText(u"*"_qs);
        doubleClick(grid, sales, 6);  // "*" stays
        EXPECT_EQ(grid->item(sales, 8)->text(), u"禁止"_qs);
        EXPECT_EQ(grid->item(sales, 4)->text(), u"可用"_qs);
        EXPECT_EQ(grid->item(sales, 6)->text(), u"*"_qs);

        // A name in use is refused and the editor stays.
        name->setText(u"店员 "_qs);
        QTest::mouseClick(add, Qt::LeftButton);
        EXPECT_EQ(messages(), QStringList{u"用户组名重复，请重新输入"_qs});
        EXPECT_TRUE(editor->isVisible());
        // The padded name is stored as 收银组. That add closes the editor, and the tree then shows
        // the new group.
        name->setText(u" 收银组 "_qs);
        QTest::mouseClick(add, Qt::LeftButton);
    });
    QTest::mouseClick(button(u"cmdAddGroup"_qs), Qt::LeftButton);
    ASSERT_NE(node(u"收银组"_qs), nullptr) << "the tree shows the new group";
    const auto rights = LoadGroupRights(db(), u"收银组"_qs);
    ASSERT_EQ(rights.size(), LoadGroupRights(db(), AdministratorGroupName()).size());
    for (const GroupRightsRow& r : rights) {
        if (r.XTMC == u"销货单"_qs) {
            EXPECT_EQ(r.SecSH, 0);
            EXPECT_EQ(r.SecAdd, 1);
            EXPECT_EQ(r.SecPrint, 0);
            EXPECT_EQ(r.SecDel, 2);
        } else if (r.XTMC == u"销售管理"_qs) {
            EXPECT_EQ(r.SecCZ, 1);
        }
    }
}

// In edit mode the name is read-only and columns 0 and 3 are hidden. Double-clicking columns 2 and
// 9 on the 客户 row turns SecCX and SecCB from 1 to 0.
TEST_F(UserManagementTest, EditingAGroupSavesAndStaysOpen) {
    select(u"店员"_qs);
    modals.expect<GroupRightsDialog>([this](GroupRightsDialog* editor) {
        auto* name = control<QLineEdit>(editor, u"Text1"_qs);
        EXPECT_EQ(name->text(), u"店员"_qs);
        EXPECT_TRUE(name->isReadOnly());
        QTableWidget* grid = editor->grid();
        EXPECT_TRUE(grid->isColumnHidden(0));
        EXPECT_TRUE(grid->isColumnHidden(3));
        const int row = rowOf(grid, u"客户"_qs);
        doubleClick(grid, row, 2);
        doubleClick(grid, row, 9);
        // Save writes the change while the editor stays open, and only 店员's row changes. Cancel
        // then closes the editor without a message.
        QTest::mouseClick(control<QPushButton>(editor, u"cmdSave"_qs), Qt::LeftButton);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(count(u"SELECT SecCX + SecCB FROM FzUserQx WHERE GroupName = '店员' AND XTMC = '客户'"_qs),
                  0);
        EXPECT_EQ(count(u"SELECT SecCX FROM FzUserQx WHERE GroupName = '系统管理员组' AND XTMC = '客户'"_qs),
                  1);
        QTest::mouseClick(control<QPushButton>(editor, u"cmdCancel"_qs), Qt::LeftButton);
    });
    QTest::mouseClick(button(u"cmdEditGroup"_qs), Qt::LeftButton);
    EXPECT_TRUE(messages().isEmpty());
}

// The button shows its message and the group is then deleted anyway, together with 小王 and its
// rights rows.
TEST_F(UserManagementTest, DeletingAGroupTakesItsOperators) {
    select(u"店员"_qs);
    QTest::mouseClick(button(u"cmdDeleteGroup"_qs), Qt::LeftButton);
    EXPECT_EQ(messages(), QStringList{u"在删除用户组前，请先删除该组的用户"_qs});
    EXPECT_EQ(node(u"店员"_qs), nullptr);
    EXPECT_EQ(node(u"小王"_qs), nullptr);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FZUSE WHERE USENAME = '小王'"_qs), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzUserQx WHERE GroupName = '店员'"_qs), 0);

    // The administrators' group, should its button be reached, is refused after the same first message.
    modals.clearTold();
    // The button is disabled for this node, so deleteGroup is called directly. It shows the same
    // first message, then the refusal, and System stays in the tree.
    select(u"系统管理员组"_qs);
    screen->deleteGroup();
    EXPECT_EQ(messages(),
              (QStringList{u"在删除用户组前，请先删除该组的用户"_qs, u"不能删除 '系统管理员组'"_qs}));
    EXPECT_NE(node(u"System"_qs), nullptr);
}

// System is refused with a message. 小王 goes without any message, and its group stays in the tree.
TEST_F(UserManagementTest, DeletingOperatorsAsksNothingButSparesSystem) {
    select(u"System"_qs);
    QTest::mouseClick(button(u"cmdDeleteUser"_qs), Qt::LeftButton);
    EXPECT_EQ(messages(), QStringList{u"不能删除系统用户"_qs});
    EXPECT_NE(node(u"System"_qs), nullptr);
    modals.clearTold();
    select(u"小王"_qs);
    QTest::mouseClick(button(u"cmdDeleteUser"_qs), Qt::LeftButton);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(node(u"小王"_qs), nullptr);
    EXPECT_NE(node(u"店员"_qs), nullptr);
}

// In add mode the old-password box is disabled and all three password boxes hide their text. Each
// step breaks one rule in AddOperator's check order and expects exactly one message. The dialog
// stays open and keeps its entries.
TEST_F(UserManagementTest, AddingAnOperatorRefusesUntilEverythingFits) {
    select(u"小王"_qs);  // a selected operator adds to its group
    modals.expect<OperatorDialog>([this](OperatorDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), u"权限设置"_qs);
        auto* name = control<QLineEdit>(dialog, u"Text4"_qs);
        auto* old = control<QLineEdit>(dialog, u"Text1"_qs);
        auto* fresh = control<QLineEdit>(dialog, u"Text2"_qs);
        auto* repeat = control<QLineEdit>(dialog, u"Text3"_qs);
        auto* ok = control<QPushButton>(dialog, u"cmdOK"_qs);
        EXPECT_FALSE(old->isEnabled());
        for (QLineEdit* e : {old, fresh, repeat}) EXPECT_EQ(e->echoMode(), QLineEdit::Password);
        struct Step {
            QString name, fresh, repeat, message;
        } steps[] = {
            {u"小李"_qs, u"a"_qs, u"b"_qs, u" 请重新输入密码"_qs},
            {u""_qs, u"a"_qs, u"a"_qs, u"请输入用户名"_qs},
            {u"System"_qs, u"a"_qs, u"a"_qs, u"用户名重复，请重新输入"_qs},
            {u"店员"_qs, u"a"_qs, u"a"_qs, u"用户名与权限组名不能相同，请重新输入"_qs},
        };
        for (const Step& s : steps) {
            modals.clearTold();
            name->setText(s.name);
            fresh->setText(s.fresh);
            repeat->setText(s.repeat);
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_EQ(messages(), QStringList{s.message});
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(name->text(), s.name) << "the entries stay";
        }
        modals.clearTold();
        name->setText(u"小李"_qs);
        // " pw" and "pw " agree once trimmed. The new operator lands under 店员, the group of the
        // selected operator.
        fresh->setText(u" pw"_qs);
        repeat->setText(u"pw "_qs);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(button(u"cmdAddUser"_qs), Qt::LeftButton);
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_NE(node(u"小李"_qs), nullptr);
    EXPECT_EQ(node(u"小李"_qs)->parent()->text(0), u"店员"_qs);
    EXPECT_TRUE(VerifyPassword(u"pw"_qs, keyOf(u"小李"_qs)));
}

// The name is shown disabled. A wrong old password and then mismatched new ones are each refused
// without touching the key. The third click saves the change and closes the dialog.
TEST_F(UserManagementTest, ChangingAPasswordChecksTheOldOne) {
    const QString original = keyOf(u"小王"_qs);
    select(u"小王"_qs);
    modals.expect<OperatorDialog>([this, original](OperatorDialog* dialog) {
        auto* name = control<QLineEdit>(dialog, u"Text4"_qs);
        EXPECT_EQ(name->text(), u"小王"_qs);
        EXPECT_FALSE(name->isEnabled());
        auto* old = control<QLineEdit>(dialog, u"Text1"_qs);
        auto* fresh = control<QLineEdit>(dialog, u"Text2"_qs);
        auto* repeat = control<QLineEdit>(dialog, u"Text3"_qs);
        auto* ok = control<QPushButton>(dialog, u"cmdOK"_qs);
        old->setText(u"9"_qs);
        fresh->setText(u"new"_qs);
        repeat->setText(u"new"_qs);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(messages(), QStringList{u"原密码错误，不能更新密码，请重新输入"_qs});
        EXPECT_EQ(keyOf(u"小王"_qs), original);
        old->setText(u"1"_qs);
        repeat->setText(u"New"_qs);
        QTest::mouseClick(ok, Qt::LeftButton);
        // The message list is not cleared between clicks, so only the last entry is checked.
        EXPECT_EQ(messages().last(), u" 请重新输入新密码"_qs);
        EXPECT_EQ(keyOf(u"小王"_qs), original);
        EXPECT_TRUE(dialog->isVisible());
        repeat->setText(u"new"_qs);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(button(u"cmdPassword"_qs), Qt::LeftButton);
    EXPECT_TRUE(VerifyPassword(u"new"_qs, keyOf(u"小王"_qs)));
    EXPECT_FALSE(VerifyPassword(u"1"_qs, keyOf(u"小王"_qs)));
}

// The screen is built from a Session over its own fresh test database, under the form name
// FrmFzUserGL.
TEST(SecurityScreens, UserManagementIsRegisteredUnderItsFormName) {
    test::TestDatabase fresh;
    Session session(fresh.db(), DefaultStartOptions(fresh.dataDir()));
    ScreenRegistry registry;
    RegisterSecurityScreens(registry);
    ASSERT_TRUE(registry.has(u"FrmFzUserGL"_qs));
    std::unique_ptr<QWidget> screen(registry.create(u"FrmFzUserGL"_qs, session, nullptr));
    EXPECT_NE(qobject_cast<UserManagementDialog*>(screen.get()), nullptr);
}

}  // namespace
}  // namespace jinlv
