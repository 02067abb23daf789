/*
 * Drives modal windows in widget tests. A test queues expectations, each an action for the next
 * modal window shown. The driver, an application-wide event filter, answers each window once that
 * window's event loop runs. Message boxes and notices go through scoped handlers into one record
 * that messages() and questions() split. Unexpected windows, or windows still open after their
 * answer, fail the test and are closed so it does not hang.
 */
#include "ui/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "shell/ui/MessageBoxes.h"

namespace jinlv::test {

namespace {
ModalDriver*& current() {
    static ModalDriver* driver = nullptr;
    return driver;
}

// Builds failure text from the class name plus whichever of object name, title and message-box
// text are set, e.g. QMessageBox titled "Save" saying "Overwrite?".
std::string describe(const QWidget* w) {
    QString d = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) d += u" \""_qs + w->objectName() + u'"';
    if (!w->windowTitle().isEmpty()) d += u" titled \""_qs + w->windowTitle() + u'"';
    if (auto* box = qobject_cast<const QMessageBox*>(w)) d += u" saying \""_qs + box->text() + u'"';
    return d.toStdString();
}

void closeWindow(QWidget* w) {
    // A dialog is rejected so its exec() returns; any other window is just closed.
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else
        w->close();
}

QString withoutAccelerator(QString text) {
    // Strips a trailing accelerator in parentheses, then any remaining ampersand: "保存(&S)" becomes
    // "保存" and "&Save" becomes "Save".
    static const QRegularExpression trailing(u"\\(&.\\)$"_qs);
    text.remove(trailing);
    return text.remove(u'&');
}
}  // namespace

ModalDriver::ModalDriver(MessageBoxes boxes) {
    if (current()) ADD_FAILURE() << "a second modal driver while one is running; use the fixture's";
    current() = this;
    // With Recorded, message boxes are answered without showing. A question takes an answer from
    // answerQuestion, and any other box is acknowledged with true.
    if (boxes == MessageBoxes::Recorded)
        answerer_ = std::make_unique<ScopedMessageAnswerer>([this](const Notice& n, bool question) {
            told_.append({n.icon, n.text, n.title, question});
            return question ? answerQuestion() : true;
        });
    notices_ = std::make_unique<ScopedNoticeHandler>([this](const Notice& n) {
        told_.append({n.icon, n.text, n.title});
    });
    qApp->installEventFilter(this);
}

ModalDriver::~ModalDriver() {
    qApp->removeEventFilter(this);
    verify();
    notices_.reset();
    answerer_.reset();
    if (current() == this) current() = nullptr;
}

QStringList ModalDriver::messages() const {
    QStringList out;
    for (const Told& t : told_)
        if (!t.question) out << t.text;
    return out;
}

QStringList ModalDriver::questions() const {
    QStringList out;
    for (const Told& t : told_)
        if (t.question) out << t.text;
    return out;
}

bool ModalDriver::answerQuestion() {
    // Queued answers are used once each, in order; once they run out, every later question gets
    // standingAnswer_.
    return nextAnswers_.isEmpty() ? standingAnswer_ : nextAnswers_.takeFirst();
}

void ModalDriver::expectWindow(const QString& what, std::function<bool(QWidget*)> act) {
    expected_.push_back({what, std::move(act)});
}

void ModalDriver::expectAny(std::function<void(QWidget*)> act) {
    expectWindow(u"a modal window"_qs, [act](QWidget* w) {
        act(w);
        return true;
    });
}

void ModalDriver::expectButton(const QString& buttonText) {
    expectWindow(u"a dialog with the button "_qs + buttonText, [buttonText](QWidget* w) {
        // Only visible buttons count. On no match the window is closed after the failure and true
        // is returned, so answer() adds no second failure.
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible() && withoutAccelerator(b->text()) == buttonText) {
                b->click();
                return true;
            }
        ADD_FAILURE() << describe(w) << " has no button " << buttonText.toStdString();
        closeWindow(w);
        return true;
    });
}

void ModalDriver::expectDone(QDialog::DialogCode result) {
    expectWindow(u"a dialog"_qs, [result](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        // Returning false makes answer() report that some other window opened instead of the
        // expected dialog.
        if (!dialog) return false;
        dialog->done(result);
        return true;
    });
}

void ModalDriver::expectMessageBox(QMessageBox::StandardButton button) {
    expect<QMessageBox>([this, button](QMessageBox* box) {
        boxTexts_ << box->text();
        QAbstractButton* b = box->button(button);
        if (!b) {
            ADD_FAILURE() << describe(box) << " has no button " << int(button);
            closeWindow(box);
            return;
        }
        b->click();
    });
}

void ModalDriver::expectMessageBox(const QString& buttonText) {
    expect<QMessageBox>([this, buttonText](QMessageBox* box) {
        boxTexts_ << box->text();
        for (QAbstractButton* b : box->buttons())
            if (withoutAccelerator(b->text()) == buttonText) {
                b->click();
                return;
            }
        ADD_FAILURE() << describe(box) << " has no button " << buttonText.toStdString();
        closeWindow(box);
    });
}

bool ModalDriver::verify() {
    for (const Expected& e : expected_)
        ADD_FAILURE() << "expected " << e.what.toStdString() << ", none opened";
    // The queue is emptied, so a second call reports nothing.
    const bool met = expected_.empty();
    expected_.clear();
    return met;
}

bool ModalDriver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Windows marked by AnswersItself are left alone; every other modal window counts in
        // shown_ and gets one deferred answer.
        if (w->isWindow() && w->isModal() && !w->property("answersItself").toBool()) {
            ++shown_;
            const int level = QThread::currentThread()->loopLevel();
            // Runs once the dialog's own event loop runs (exec() shows the dialog before it starts the loop),
            // after whatever the dialog and its children set off for that moment themselves.
            QTimer::singleShot(0, this,
                               [this, window = QPointer<QWidget>(w), level] { answer(window, level); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalDriver::answer(QPointer<QWidget> window, int loopLevelAtShow) {
    if (!window || !window->isVisible()) return;  // it closed by itself
    if (expected_.empty()) {
        // A modal window a test showed with show() is its own business; one whose exec() waits for an answer
        // that nobody will give fails the test instead of hanging it.
        if (QThread::currentThread()->loopLevel() <= loopLevelAtShow) return;
        ADD_FAILURE() << "an unexpected modal window opened: " << describe(window);
        closeWindow(window);
        return;
    }
    // Expectations are matched in queue order, one per window.
    Expected e = std::move(expected_.front());
    expected_.erase(expected_.begin());
    if (!e.act(window)) {
        ADD_FAILURE() << "expected " << e.what.toStdString() << ", but " << describe(window) << " opened";
        if (window) closeWindow(window);
        return;
    }
    // An answer that left the window open is checked again on the next loop pass, after the click
    // has had its effect.
    if (window && window->isVisible())
        QTimer::singleShot(0, this, [window] {
            if (!window || !window->isVisible()) return;
            ADD_FAILURE() << describe(window) << " was still open after the test's answer";
            closeWindow(window);
        });
}

void AnswersItself(QWidget* dialog) {
    dialog->setProperty("answersItself", true);
}

void RunDeferredDeletes() {
    // A close can post further work (a frame that follows its screen, then its own delete): a few rounds
    // settle it.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace jinlv::test
