/*
 * Builds a goods picker on CodePicker: a choice is forwarded to ShowSP. UClook locks only the
 * button, while UcTextLook separately locks typing in the box.
 */
#include "masterdata/ui/GoodsPicker.h"

#include <QLineEdit>

#include "docframe/ui/EllipsisButton.h"

namespace jinlv {

GoodsPicker::GoodsPicker(Database& db, QWidget* parent) : CodePicker(db, Kind::Goods, parent) {
    setObjectName(u"UC_ListSP1"_qs);
    connect(this, &CodePicker::chosen, this, &GoodsPicker::ShowSP);
}

void GoodsPicker::setUClook(bool locked) {
    pickLocked_ = locked;
    // Locking only disables the button; the box's read-only state is set through setUcTextLook.
    pickButton()->setEnabled(!locked);
}

bool GoodsPicker::UcTextLook() const {
    return textBox()->isReadOnly();
}

void GoodsPicker::setUcTextLook(bool locked) {
    textBox()->setReadOnly(locked);
}

}  // namespace jinlv
