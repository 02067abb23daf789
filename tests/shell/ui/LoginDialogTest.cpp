/*
 * Drives the login dialog against a test database holding one extra group and one clerk operator.
 * It checks the listed operators, how a typed password is judged, and what the dialog shows and
 * returns for each outcome. SetUp seeds the group and the clerk; tryLogin finds the combo,
 * password box and OK button by object name, so a dialog must exist first, and result checks also
 * need it shown. Failed tries are read back through the fixture's modals recorder, which the tests
 * clear before acting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "TestDatabase.h"
#include "security/PasswordHash.h"
#include "shell/ui/LoginDialog.h"
#include "shell/ui/MessageBoxes.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

class LoginDialogTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Inserted before the operator row that names it; an accepted clerk later reports this
        // group name through acceptedOperator().
        db().exec(u"INSERT INTO FzUserGroup (GroupName) VALUES ('店员')"_qs);
        // KEY holds the hash of "Abc1", not the text itself, so a login succeeds only when the
        // typed password, after trimming, verifies against that hash.
        db().exec(u"INSERT INTO FZUSE (USENAME, KEY, GroupName) VALUES ('小王', ?, '店员')"_qs,
                  {HashPassword(u"Abc1"_qs)});
    }

    // Shows a fresh dialog, chooses `name` (empty: none) and types `password`, then clicks OK.
    void tryLogin(LoginDialog& dialog, const QString& name, const QString& password) {
        auto* list = control<QComboBox>(&dialog, u"Combo1"_qs);
        // Index -1 leaves nothing chosen, which is how the "no user" case arises; findText also
        // gives -1 for a name missing from the list.
        list->setCurrentIndex(name.isEmpty() ? -1 : list->findText(name));
        auto* box = control<QLineEdit>(&dialog, u"txtPassword"_qs);
        // Cleared first because keyClicks appends, and the same dialog may take several tries in
        // one test.
        box->clear();
        QTest::keyClicks(box, password);
        QTest::mouseClick(control<QPushButton>(&dialog, u"cmdOK"_qs), Qt::LeftButton);
    }
};

// The list shows the built-in System row and then the seeded clerk, in row order, with no default
// choice; the caption carries the database path given to the constructor.
TEST_F(LoginDialogTest, ListsOperatorsInRowOrderWithNothingChosen) {
    LoginDialog dialog(db(), u"/data/LanxDb.db"_qs);
    EXPECT_EQ(dialog.windowTitle(), u"登录 - (/data/LanxDb.db)"_qs);
    auto* list = control<QComboBox>(&dialog, u"Combo1"_qs);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), u"System"_qs);
    EXPECT_EQ(list->itemText(1), u"小王"_qs);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(list->isEditable());
    EXPECT_EQ(dialog.findChild<QLineEdit*>(u"txtPassword"_qs)->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog.findChild<QPushButton*>(u"cmdOK"_qs)->isDefault());
}

// The cases show that System has an empty password, so blanks or spaces pass. Spaces around the
// clerk's password are ignored, but letter case is not. An empty password or no chosen user fails
// with a message.
TEST_F(LoginDialogTest, PasswordsAreTrimmedAndCaseSensitive) {
    struct Case {
        QString name, password;
        bool accepted;
        QString message;
    } cases[] = {
        {u"System"_qs, u""_qs, true, {}},
        {u"System"_qs, u"  "_qs, true, {}},
        {u"System"_qs, u"x"_qs, false, u"密码错误，再试一次！"_qs},
        {u"小王"_qs, u"Abc1"_qs, true, {}},
        {u"小王"_qs, u"  Abc1 "_qs, true, {}},
        {u"小王"_qs, u"abc1"_qs, false, u"密码错误，再试一次！"_qs},
        {u"小王"_qs, u""_qs, false, u"密码错误，再试一次！"_qs},
        {u""_qs, u""_qs, false, u"请选择用户！"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.name + u'/' + c.password).toStdString());
        modals.clearTold();
        // A fresh dialog for each case, so no earlier acceptance or typed text carries over.
        // show() is needed because a failure is judged by the dialog staying visible.
        LoginDialog dialog(db(), u"x"_qs);
        dialog.show();
        tryLogin(dialog, c.name, c.password);
        EXPECT_EQ(dialog.operatorAccepted(), c.accepted);
        // A failed try never finishes the dialog, so result() keeps QDialog's initial Rejected.
        EXPECT_EQ(dialog.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        if (c.accepted) {
            EXPECT_TRUE(modals.told().isEmpty());
            EXPECT_EQ(dialog.acceptedOperator().USENAME, c.name);
            EXPECT_EQ(dialog.acceptedOperator().GroupName,
                      c.name == u"System"_qs ? u"系统管理员组"_qs : u"店员"_qs);
            EXPECT_FALSE(dialog.isVisible());
        } else {
            ASSERT_EQ(modals.told().size(), 1);
            EXPECT_EQ(modals.told()[0].text, c.message);
            EXPECT_EQ(modals.told()[0].title, u"登录"_qs);
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for another try";
        }
    }
}

TEST_F(LoginDialogTest, WrongPasswordSelectsTheWholePasswordForTheNextTry) {
    modals.clearTold();
    LoginDialog dialog(db(), u"x"_qs);
    dialog.show();
    // The window must be active for hasFocus() on the password box to become true.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    tryLogin(dialog, u"小王"_qs, u"wrong"_qs);
    auto* box = control<QLineEdit>(&dialog, u"txtPassword"_qs);
    EXPECT_TRUE(box->hasFocus());
    // After a wrong password the box keeps focus with all its text selected, so the next typing
    // replaces it.
    EXPECT_EQ(box->selectedText(), u"wrong"_qs);
    // Another try without limit.
    tryLogin(dialog, u"小王"_qs, u"Abc1"_qs);
    EXPECT_TRUE(dialog.operatorAccepted());
    // One message in total means the second, correct try raised none.
    EXPECT_EQ(messages(), QStringList{u"密码错误，再试一次！"_qs});
}

// Covers the three ways of ending without an operator: Cancel, the close box, and OK against an
// empty FZUSE. The list is empty after the delete, so System is a FZUSE row too.
TEST_F(LoginDialogTest, CancelAndEmptyUserTableAcceptNobody) {
    {
        LoginDialog dialog(db(), u"x"_qs);
        dialog.show();
        QTest::mouseClick(control<QPushButton>(&dialog, u"cmdCancel"_qs), Qt::LeftButton);
        EXPECT_FALSE(dialog.operatorAccepted());
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        LoginDialog dialog(db(), u"x"_qs);
        dialog.show();
        dialog.close();  // the window's close box
        EXPECT_FALSE(dialog.operatorAccepted());
    }
    db().exec(u"DELETE FROM FZUSE"_qs);
    modals.clearTold();
    LoginDialog dialog(db(), u"x"_qs);
    dialog.show();
    EXPECT_EQ(dialog.findChild<QComboBox*>(u"Combo1"_qs)->count(), 0);
    tryLogin(dialog, {}, {});
    EXPECT_FALSE(dialog.operatorAccepted());
    EXPECT_EQ(messages(), QStringList{u"请选择用户！"_qs});
}

}  // namespace
}  // namespace jinlv
