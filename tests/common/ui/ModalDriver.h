#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "store/Notice.h"

class QWidget;

namespace jinlv {
class ScopedMessageAnswerer;
}

namespace jinlv::test {

// The one way widget tests meet modal dialogs and message boxes.
//
// Message boxes (ShowMessage / AskYesNo) and the notices of core routines are recorded while the driver lives
// and no window opens for them; a question is answered by the next answer queued with answerNext(), else by
// the standing answer (Yes unless told otherwise). With MessageBoxes::Real the boxes open as real
// QMessageBoxes and are answered like dialogs (expectMessageBox).
//
// Modal dialogs (exec()) are answered in the order the test expects them: each expect…() call queues one
// answer, which runs as soon as the next modal dialog's event loop runs. An answer may queue further ones for
// dialogs that open from inside it. A modal dialog that opens when no answer is queued fails the test and is
// closed; so is one that is still open after its answer ran; an expected dialog that never opened fails the
// test at verify() or when the driver ends. Nothing here waits for time to pass.
class ModalDriver : public QObject {
    Q_OBJECT
public:
    enum class MessageBoxes { Recorded, Real };
    explicit ModalDriver(MessageBoxes boxes = MessageBoxes::Recorded);
    ~ModalDriver() override;
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // What a message box or a notice said.
    struct Told {
        NoticeIcon icon = NoticeIcon::Information;
        QString text;
        QString title;
        bool question = false;
    };
    const QList<Told>& told() const { return told_; }
    // The texts of the messages (notices included) and of the questions, in the order they came.
    QStringList messages() const;
    QStringList questions() const;
    // Forgets what was told so far.
    void clearTold() { told_.clear(); }

    // The standing answer to questions.
    void setAnswer(bool yes) { standingAnswer_ = yes; }
    // Answers the next question only.
    void answerNext(bool yes) { nextAnswers_.append(yes); }

    // Runs `act` on the next modal dialog, which must be a T.
    template <class T>
    void expect(std::function<void(T* dialog)> act) {
        expectWindow(QString::fromLatin1(T::staticMetaObject.className()), [act](QWidget* w) {
            if (T* typed = qobject_cast<T*>(w)) {
                act(typed);
                return true;
            }
            return false;
        });
    }
    // Any next modal window.
    void expectAny(std::function<void(QWidget* window)> act);
    // Presses the button of the next modal dialog whose text (without its '&') is `buttonText`.
    void expectButton(const QString& buttonText);
    // Ends the next modal dialog with `result` (QDialog::Accepted / Rejected).
    void expectDone(QDialog::DialogCode result);
    // Presses a button of the next real message box, by role or by its text; the box's text is recorded.
    void expectMessageBox(QMessageBox::StandardButton button);
    void expectMessageBox(const QString& buttonText);
    // The texts of the real message boxes answered so far.
    const QStringList& boxTexts() const { return boxTexts_; }

    // Fails the test for every expected dialog that has not opened; true when none is left.
    bool verify();
    int pending() const { return static_cast<int>(expected_.size()); }
    // How many modal windows opened while the driver ran.
    int modalWindowsShown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expected {
        QString what;
        std::function<bool(QWidget*)> act;  // false: the window was not of the expected kind
    };
    void expectWindow(const QString& what, std::function<bool(QWidget*)> act);
    void answer(QPointer<QWidget> window, int loopLevelAtShow);
    bool answerQuestion();

    QList<Told> told_;
    QStringList boxTexts_;
    QList<bool> nextAnswers_;
    bool standingAnswer_ = true;
    int shown_ = 0;
    std::vector<Expected> expected_;
    std::unique_ptr<ScopedMessageAnswerer> answerer_;
    std::unique_ptr<ScopedNoticeHandler> notices_;
};

// Marks a test's stand-in dialog that closes itself, so that the driver leaves it alone.
void AnswersItself(QWidget* dialog);

// Delivers the posted events and the deferred deletes that are due (deleteLater, WA_DeleteOnClose) at once.
void RunDeferredDeletes();

}  // namespace jinlv::test
