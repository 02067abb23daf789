// The test kit's modal driver: the faults it must catch fail the test that made them, and nothing hangs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/MessageBoxes.h"
#include "ui/ModalDriver.h"
#include "ui/WidgetTestSupport.h"

namespace jinlv {
namespace {

// A dialog with one button that accepts it.
struct OkDialog : QDialog {
    OkDialog() {
        auto* ok = new QPushButton(u"确定(&O)"_qs, this);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        (new QVBoxLayout(this))->addWidget(ok);
        setObjectName(u"OkDialog"_qs);
    }
};

// A control a test looks for and does not find fails that test with its name; the suite goes on.
TEST(ModalDriver, AMissingControlFailsTheTestNamingIt) {
    // An empty name must still find a button. A name that matches no child throws MissingControl,
    // whose message gives the type, the name and the searched widget's objectName.
    OkDialog dialog;
    EXPECT_NE(control<QPushButton>(&dialog, QString()), nullptr);
    try {
        control<QPushButton>(&dialog, u"Command1"_qs);
        // Reached only if control returned instead of throwing.
        FAIL() << "a missing control was returned";
    } catch (const MissingControl& e) {
        EXPECT_STREQ(e.what(), "no QPushButton named Command1 in OkDialog");
    }
    // A null parent is also reported by throwing MissingControl.
    EXPECT_THROW(control<QDialog>(nullptr, u"OkDialog"_qs), MissingControl);
}

TEST(ModalDriver, AnUnexpectedDialogFailsTheTestAndIsClosed) {
    OkDialog dialog;
    int result = -1;
    // The driver has no expectations, so this exec is unexpected. The failure is recorded as
    // nonfatal, and the driver must also close the dialog, or exec would block the test.
    EXPECT_NONFATAL_FAILURE(
        {
            test::ModalDriver modals;
            result = dialog.exec();
        },
        "unexpected modal window opened: QDialog \"OkDialog\"");
    // Rejected shows that the driver closed the dialog rather than accepting it.
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(ModalDriver, FaultsOfTheTestsAnswersAreNamed) {
    struct Case {
        const char* name;
        std::function<void(test::ModalDriver&)> expect;
        bool open;
        const char* failure;
    };
    // Each lambda sets one expectation, and open says whether a dialog is then exec'd. The driver
    // is created inside the checked block, so a failure it reports at the end of its scope, such
    // as an expectation never met, is caught there. OkDialog has only the 确定(&O) button, so the
    // last case finds no 取消.
    const Case cases[] = {
        {"expected, never opened", [](test::ModalDriver& m) { m.expectDone(QDialog::Accepted); }, false,
         "expected a dialog, none opened"},
        {"another kind opened", [](test::ModalDriver& m) { m.expectMessageBox(QMessageBox::Ok); }, true,
         "expected QMessageBox, but QDialog \"OkDialog\""},
        {"left open by its answer", [](test::ModalDriver& m) { m.expectAny([](QWidget*) {}); }, true,
         "was still open after the test's answer"},
        {"no such button", [](test::ModalDriver& m) { m.expectButton(u"取消"_qs); }, true,
         "has no button 取消"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OkDialog dialog;
        EXPECT_NONFATAL_FAILURE(
            {
                test::ModalDriver modals;
                c.expect(modals);
                if (c.open) dialog.exec();
            },
            c.failure);
        EXPECT_FALSE(dialog.isVisible()) << "nothing is left waiting";
    }
}

TEST(ModalDriver, AnswersDialogsInOrderAndRecordsMessageBoxes) {
    test::ModalDriver modals;
    OkDialog first;
    OkDialog second;
    QString seen;
    // Expectations are used in order: the first exec is answered by the button captioned 确定(&O),
    // the second by the callback's reject. Accepted on the first exec requires the text match to
    // allow for the mnemonic suffix.
    modals.expectButton(u"确定"_qs);
    modals.expect<QDialog>([&](QDialog* d) {
        seen = d->objectName();
        d->done(QDialog::Rejected);
    });
    EXPECT_EQ(first.exec(), QDialog::Accepted);
    EXPECT_EQ(second.exec(), QDialog::Rejected);
    EXPECT_EQ(seen, u"OkDialog"_qs);
    EXPECT_TRUE(modals.verify());
    // One window counted for each exec above.
    EXPECT_EQ(modals.modalWindowsShown(), 2);

    // answerNext covers only the next question; after it the standing answer applies again.
    // setAnswer changes that standing answer.
    modals.answerNext(false);
    EXPECT_FALSE(AskYesNo(nullptr, u"删除吗?"_qs));
    EXPECT_TRUE(AskYesNo(nullptr, u"再删除吗?"_qs)) << "the standing answer is Yes";
    modals.setAnswer(false);
    EXPECT_FALSE(AskYesNo(nullptr, u"退出吗?"_qs));
    ShowMessage(nullptr, NoticeIcon::Warning, u"记录已空"_qs, u"提示"_qs);
    notify(NoticeIcon::Information, u"编号重复"_qs);
    EXPECT_EQ(modals.questions(), (QStringList{u"删除吗?"_qs, u"再删除吗?"_qs, u"退出吗?"_qs}));
    EXPECT_EQ(modals.messages(), (QStringList{u"记录已空"_qs, u"编号重复"_qs}));
    // told() keeps every question and message in call order: three questions, then two messages.
    // Index 3 is therefore the ShowMessage warning with its title.
    ASSERT_EQ(modals.told().size(), 5);
    EXPECT_EQ(modals.told()[3].icon, NoticeIcon::Warning);
    EXPECT_EQ(modals.told()[3].title, u"提示"_qs);
}

TEST(ModalDriver, RealMessageBoxesAreAnsweredByRoleOrText) {
    // In Real mode the boxes are shown and answered through expectMessageBox by standard button.
    // Their texts are collected in boxTexts.
    test::ModalDriver modals(test::ModalDriver::MessageBoxes::Real);
    modals.expectMessageBox(QMessageBox::No);
    EXPECT_FALSE(AskYesNo(nullptr, u"确实要退出系统吗?"_qs));
    modals.expectMessageBox(QMessageBox::Yes);
    EXPECT_TRUE(AskYesNo(nullptr, u"是否添加新记录"_qs));
    EXPECT_EQ(modals.boxTexts(), (QStringList{u"确实要退出系统吗?"_qs, u"是否添加新记录"_qs}));
    EXPECT_TRUE(modals.told().isEmpty()) << "real boxes are not recorded as told";
}

TEST(ModalDriver, DeferredDeletesRunWithoutWaiting) {
    QPointer<QObject> gone(new QObject);
    gone->deleteLater();
    // Runs the pending deleteLater at once, so the QPointer reads null without waiting on the
    // event loop.
    test::RunDeferredDeletes();
    EXPECT_TRUE(gone.isNull());
}

}  // namespace
}  // namespace jinlv
