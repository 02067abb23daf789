/*
 * Keeps the base colour of line and text boxes in step with their read-only flag through one
 * application-wide event filter. A locked box gets the standard window brush as its base and an
 * unlocked one the standard base brush. InstallLockedBoxLook creates the filter once and gives it
 * to the application as parent. Only a change of the flag triggers a repaint.
 */
#include "shell/ui/LockedBoxLook.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>

namespace jinlv {

namespace {

void paintAsLocked(QWidget* box, bool locked) {
    // The application palette for this widget's class is the reference, so unlocking restores the
    // standard base even after a lock changed the widget's own palette.
    const QPalette standard = QApplication::palette(box);
    QPalette p = box->palette();
    p.setBrush(QPalette::Base, standard.brush(locked ? QPalette::Window : QPalette::Base));
    box->setPalette(p);
}

class LockedBoxWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only ReadOnlyChange is handled, and no event is ever consumed, so other filters and the
        // widget still receive it.
        if (event->type() != QEvent::ReadOnlyChange) return QObject::eventFilter(watched, event);
        // QPlainTextEdit does not derive from QTextEdit, so each kind is checked separately.
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            paintAsLocked(line, line->isReadOnly());
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(watched))
            paintAsLocked(plain, plain->isReadOnly());
        else if (auto* rich = qobject_cast<QTextEdit*>(watched); rich && !qobject_cast<QTextBrowser*>(rich))
            paintAsLocked(rich, rich->isReadOnly());  // a browser is read-only by nature, not locked
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void InstallLockedBoxLook() {
    // The static guard turns repeated calls into no-ops; with no application yet nothing is
    // installed, and a later call can still install.
    static LockedBoxWatcher* installed = nullptr;
    if (installed || !qApp) return;
    installed = new LockedBoxWatcher(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace jinlv
