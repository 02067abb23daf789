#include "masterdata/ui/LookupCombo.h"

#include <QComboBox>
#include <QEvent>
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
    // The focus moving between the combo and its own editor is not a leave.
    if (event->type() == QEvent::FocusOut && watched == combo_->lineEdit() && !combo_->hasFocus())
        offerNewValue();
    return LookupComboBase::eventFilter(watched, event);
}

}  // namespace jinlv
