/*
 * The customer kind of CodePicker. It relays chosen as ShowKH and starts locked: the box is
 * read-only and the button does nothing until setUClook(false).
 */
#include "masterdata/ui/CustomerPicker.h"

#include <QLineEdit>

#include "docframe/ui/EllipsisButton.h"

namespace jinlv {

CustomerPicker::CustomerPicker(Database& db, QWidget* parent) : CodePicker(db, Kind::Customer, parent) {
    setObjectName(u"UC_KH1"_qs);
    connect(this, &CodePicker::chosen, this, &CustomerPicker::ShowKH);
    setUClook(true);
}

void CustomerPicker::setUClook(bool locked) {
    pickLocked_ = locked;
    textBox()->setReadOnly(locked);
}

}  // namespace jinlv
