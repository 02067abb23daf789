#include "masterdata/ui/LookupCombo.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "shell/ui/MessageBoxes.h"
#include "store/DbError.h"

namespace jinlv {

LookupCombo::LookupCombo(QWidget* parent) : LookupComboBase(parent) {
    setObjectName(u"ComBoXz1"_qs);
    combo_->setToolTip(tr("新记录直接输入，Delete键可删除"));
}

QVector<LookupKey> LookupCombo::newRowKeys() const {
    return {{ComKey, ComKeyValue}, {ComFd1, ComValue1}, {ComFd2, ComVAlue2}};
}

void LookupCombo::addFailed(const DbError& error) {
    ShowMessage(this, NoticeIcon::Warning, error.fullText());
}

bool LookupCombo::eventFilter(QObject* watched, QEvent* event) {
    // The combo holds the focus for its editor; a popup of its own list is not a leave.
    if (event->type() == QEvent::FocusOut && watched == combo_ &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        offerNewValue();
    return LookupComboBase::eventFilter(watched, event);
}

}  // namespace jinlv
