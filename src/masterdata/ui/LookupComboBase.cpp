/*
 * Wraps an editable QComboBox whose list mirrors one column of a LookupList. IniComBo reloads the
 * list, offerNewValue adds a typed value to both the table and the list, and offerDelete removes
 * the shown value from both. Subclasses decide when a value is offered and supply storedText,
 * newRowKeys and addFailed. The event filter watches both the combo and its line edit for the
 * focus and for the Delete key.
 */
#include "masterdata/ui/LookupComboBase.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shell/ui/MessageBoxes.h"
#include "store/DbError.h"
#include "store/Notice.h"

namespace jinlv {

LookupComboBase::LookupComboBase(QWidget* parent) : QWidget(parent) {
    combo_ = new QComboBox(this);
    combo_->setObjectName(u"Combo1"_qs);
    combo_->setEditable(true);
    // NoInsert keeps typed text out of the list until offerNewValue has stored it in the table.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->lineEdit()->installEventFilter(this);
    combo_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(combo_);
    setFocusProxy(combo_);
}

QString LookupComboBase::ComBoValue() const {
    return combo_->currentText();
}

void LookupComboBase::setComBoValue(const QString& value) {
    combo_->setEditText(value);
}

QStringList LookupComboBase::entries() const {
    QStringList out;
    for (int i = 0; i < combo_->count(); ++i) out << combo_->itemText(i);
    return out;
}

// The shown text survives the refill. A database error warns and leaves the list empty, and the
// blocker keeps clear and addItems from emitting change signals.
void LookupComboBase::IniComBo() {
    const QString shown = combo_->currentText();
    QStringList values;
    try {
        values = ComBoRs.values();
    } catch (const DbError& e) {
        notify(NoticeIcon::Warning, e.fullText());
    }
    const QSignalBlocker block(combo_);
    combo_->clear();
    combo_->addItems(values);
    combo_->setEditText(shown);
}

void LookupComboBase::PComBoEdit(bool pe) {
    combo_->setEnabled(pe);
}

bool LookupComboBase::offerNewValue() {
    const QString typed = combo_->currentText();
    // No question is asked when the text is empty, when it already matches a list entry exactly,
    // or when no lookup table is set.
    if (typed.isEmpty() || entries().contains(typed) || !ComBoRs.isSet()) return false;
    if (!AskYesNo(this, tr("是否添加新记录"))) return false;
    const QString text = storedText(typed);
    // The cut text replaces the typed text before the store, so it stays shown even when the add
    // fails.
    if (text != typed) combo_->setEditText(text);
    try {
        ComBoRs.add(text, newRowKeys());
    } catch (const DbError& e) {
        addFailed(e);
        return false;
    }
    const QSignalBlocker block(combo_);
    combo_->addItem(text);
    combo_->setEditText(text);
    return true;
}

// Returns false only when there is nothing to delete, which lets the key reach the editor. Once
// the question has been asked, it returns true even on No or on an error, so the key is consumed.
bool LookupComboBase::offerDelete() {
    const QString shown = combo_->currentText();
    const int at = entries().indexOf(shown);
    if (shown.isEmpty() || at < 0 || !ComBoRs.isSet()) return false;
    if (!AskYesNo(this, tr("是否删除记录"))) return true;
    try {
        ComBoRs.remove(shown);
    } catch (const DbError& e) {
        ShowMessage(this, NoticeIcon::Warning, e.fullText());
        return true;
    }
    const QSignalBlocker block(combo_);
    combo_->removeItem(at);
    combo_->setEditText(QString());
    return true;
}

bool LookupComboBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == combo_ || watched == combo_->lineEdit()))
        Q_EMIT ComBoGotFocus();
    // An editable combo keeps the focus itself and hands keys to its editor directly, so both are watched.
    if (event->type() == QEvent::KeyPress && (watched == combo_ || watched == combo_->lineEdit())) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only an unmodified Delete is handled; Shift+Delete and the like go on to the editor.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier && offerDelete()) return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace jinlv
