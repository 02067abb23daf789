// Qt's own texts are Chinese, and a message box or the login is wide enough for its whole caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include "ShellFixture.h"
#include "shell/ui/LoginDialog.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/QtTranslations.h"
#include "shell/ui/TitleWidth.h"
#include "ui/ModalDriver.h"

namespace jinlv {
namespace {

// Returns true as soon as one character falls in U+4E00..U+9FFF. An empty string or pure ASCII
// text gives false, so an untranslated button fails the check.
bool isChinese(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff) return true;
    return false;
}

TEST(MessageBoxTest, StandardButtonsAreChineseAndTheCaptionFits) {
    // Installed before the loop so that the boxes created below pick up the translated standard
    // button texts.
    ASSERT_TRUE(InstallQtTranslations()) << "qtbase_zh_CN from qt6-translations-l10n";
    struct Case {
        bool question;
        QString title;
        qsizetype buttons;
    } cases[] = {
        {true, u"退出 - 锦履服装鞋业进销存"_qs, 2},
        {false, u"登录 锦履"_qs, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QStringList buttons;
        int width = 0;
        int needed = 0;
        // Real mode lets the actual QMessageBox appear, so the callback can read its buttons and
        // width before answering.
        test::ModalDriver modals(test::ModalDriver::MessageBoxes::Real);
        modals.expect<QMessageBox>([&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            width = box->width();
            needed = TitleWidth(box);
            // done(No) ends the box's modal loop. In the question case AskYesNo therefore returns
            // false, which the EXPECT_FALSE below depends on.
            box->done(QMessageBox::No);
        });
        if (c.question)
            EXPECT_FALSE(AskYesNo(nullptr, u"确实要退出系统吗?"_qs, c.title));
        else
            ShowMessage(nullptr, NoticeIcon::Information, u"请选择用户！"_qs, c.title);
        // The question expects two buttons and the notice one. Checking the size first means a box
        // that never opened (empty list) fails here, instead of the per-button loop passing with
        // nothing to check.
        ASSERT_EQ(buttons.size(), c.buttons);
        for (const QString& b : buttons) EXPECT_TRUE(isChinese(b)) << b.toStdString();
        EXPECT_GE(width, needed) << "the whole caption shows";
    }
}

class LoginCaptionTest : public test::SessionTest {};

TEST_F(LoginCaptionTest, TheFirstLoginHasItsWholeCaptionAndNoTaskBarEntry) {
    LoginDialog login(db(), u"/home/shop/锦履/数据/LanxDb.db"_qs);
    login.show();
    EXPECT_GE(login.width(), TitleWidth(&login));
    EXPECT_EQ(login.windowType(), Qt::Tool) << "a tool window stays out of the task bar";
    QWidget owner;
    // With an owner the dialog is a plain Dialog; only the ownerless first login is expected to be
    // a Tool window.
    LoginDialog change(db(), u"/home/shop/LanxDb.db"_qs, &owner);
    EXPECT_EQ(change.windowType(), Qt::Dialog);
}

}  // namespace
}  // namespace jinlv
