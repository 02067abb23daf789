/*
 * Adapts the lookup combo for the line grid. It starts disabled, cuts a new value to fieldSize
 * through storedText, and turns Enter and three Ctrl shortcuts into signals for the host. Keys it
 * does not handle, Delete included, go on to the base filter.
 */
#include "masterdata/ui/GridLookupCombo.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace jinlv {

GridLookupCombo::GridLookupCombo(QWidget* parent) : LookupComboBase(parent) {
    setObjectName(u"UC_COMBOXZ1"_qs);
    PComBoEdit(false);
}

QString GridLookupCombo::storedText(const QString& typed) const {
    return CutToFieldSize(typed, fieldSize);
}

// Only a plain Ctrl modifier counts, so Ctrl+Shift+Left passes through. On Enter the typed value
// is offered before the host is told, and the key is consumed either way.
bool GridLookupCombo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == combo_ || watched == combo_->lineEdit())) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() == Qt::ControlModifier;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            offerNewValue();
            Q_EMIT EnterPressed();
            return true;
        }
        if (ctrl && key->key() == Qt::Key_Left) {
            Q_EMIT CtrlLeftPressed();
            return true;
        }
        if (ctrl && key->key() == Qt::Key_Right) {
            Q_EMIT CtrlRightPressed();
            return true;
        }
        if (ctrl && key->key() == Qt::Key_D) {
            Q_EMIT CtrlDPressed();
            return true;
        }
    }
    return LookupComboBase::eventFilter(watched, event);
}

}  // namespace jinlv
