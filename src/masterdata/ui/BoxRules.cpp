/*
 * Attaches text rules to a screen's boxes. Each focus rule is an event-filter object parented to
 * its box, so the rule lives and dies with the box. Focus-out rules carry one object name, which
 * lets ApplyLeaveRules find and run all of them before a save. Also holds the focus helpers for
 * add/edit and the pre-save check of typed amounts and dates, which stops at the first box the
 * operator does not accept.
 */
#include "masterdata/ui/BoxRules.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "docframe/RecordNavigator.h"
#include "masterdata/RecordFields.h"
#include "shell/ui/MessageBoxes.h"

namespace jinlv::BoxRules {

namespace {

// The object name that marks a watcher as a rule "on leaving"; ApplyLeaveRules searches for it.
const QString kLeaveRuleName = u"BoxRules.OnLeave"_qs;

class FocusWatcher : public QObject {
public:
    // The box becomes the watcher's parent, so the watcher is deleted with the box and needs no
    // other owner.
    FocusWatcher(QWidget* box, QEvent::Type type, std::function<void()> action)
        : QObject(box), type_(type), action_(std::move(action)) {
        if (type == QEvent::FocusOut) setObjectName(kLeaveRuleName);
        box->installEventFilter(this);
    }
    void run() { action_(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event is never consumed: the base filter returns false, so the box still handles its
        // own focus change.
        if (event->type() == type_) action_();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

}  // namespace

void OnLeave(QWidget* box, std::function<void()> action) {
    // The raw `new` is owned by the box through the parent set in the constructor.
    new FocusWatcher(box, QEvent::FocusOut, std::move(action));
}

void CutOnLeave(QLineEdit* box, int limit) {
    OnLeave(box, [box, limit] {
        // A locked box keeps its displayed value unchanged.
        if (box->isReadOnly()) return;
        const QString cut = CutText(box->text(), limit);
        // Only an actual change is written back, so an unchanged text fires no change signals.
        if (cut != box->text()) box->setText(cut);
    });
}

void CutOnLeave(QPlainTextEdit* box, int limit) {
    OnLeave(box, [box, limit] {
        if (box->isReadOnly()) return;
        const QString text = box->toPlainText();
        const QString cut = CutText(text, limit);
        if (cut != text) box->setPlainText(cut);
    });
}

void CutWhileTyping(QLineEdit* box, int limit) {
    // Setting the cut text emits textChanged once more with text already within the limit, which
    // ends the round. Unlike the leave rules, this also runs on read-only boxes.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, limit](const QString& text) {
        const QString cut = CutText(text, limit);
        if (cut != text) box->setText(cut);
    });
}

void PostalCodeOnLeave(QLineEdit* box) {
    OnLeave(box, [box] {
        if (box->isReadOnly()) return;
        // Example: "12-3456" becomes "12", and an empty box becomes "0".
        const QString code = PostalCodeText(box->text());
        if (code != box->text()) box->setText(code);
    });
}

void SelectAllOnFocus(QLineEdit* box) {
    // Selected after the focus-in handling, which would otherwise place the cursor where the click was.
    new FocusWatcher(box, QEvent::FocusIn,
                     [box] { QTimer::singleShot(0, box, [box] { box->selectAll(); }); });
}

void ApplyLeaveRules(QWidget* root) {
    // Only the watchers of the rules "on leaving" carry this name.
    for (QObject* rule : root->findChildren<QObject*>(kLeaveRuleName))
        static_cast<FocusWatcher*>(rule)->run();
}

void FocusFirstOpenBox(QWidget* root) {
    // Walks the whole focus chain once, starting after `root` and stopping when it wraps back to
    // it. Widgets outside `root` are passed over.
    for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (!root->isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(root->window())) continue;
        // Skips widgets reached only by clicking, or not at all, through the Qt::TabFocus bit.
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        // Read-only edits are enabled and focusable but locked, so typing there would go nowhere.
        if (auto* line = qobject_cast<QLineEdit*>(w); line && line->isReadOnly()) continue;
        if (auto* text = qobject_cast<QPlainTextEdit*>(w); text && text->isReadOnly()) continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

void FocusFirstOpenBoxWhenAdding(QWidget* root, const RecordNavigator& navigator) {
    // Only the Adding mode moves the focus; browsing, and an empty list, leave it alone.
    if (navigator.mode() == RecordNavigator::Mode::Adding) FocusFirstOpenBox(root);
}

bool AcceptTypedValues(QWidget* screen, const QList<QPair<QWidget*, TypedValue>>& values) {
    // The values are checked in list order, so the first rejected box in that order gets the focus
    // and the rest are not checked.
    for (const auto& [box, value] : values) {
        const TypedValueVerdict verdict = CheckTypedValue(value);
        bool accepted = true;
        switch (verdict.kind) {
            case TypedValueVerdict::Kind::Accepted:
                break;
            case TypedValueVerdict::Kind::Confirm:
                // Answering no counts as a rejection; the text is not replaced by its leading
                // number here.
                accepted = AskYesNo(screen, verdict.text);
                break;
            case TypedValueVerdict::Kind::Refused:
                ShowMessage(screen, NoticeIcon::Warning, verdict.text);
                accepted = false;
                break;
        }
        if (accepted) continue;
        // Only a QLineEdit gets its text selected; other widgets just receive the focus.
        box->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
        return false;
    }
    // An empty list, or one where every value is accepted, gives true.
    return true;
}

}  // namespace jinlv::BoxRules
