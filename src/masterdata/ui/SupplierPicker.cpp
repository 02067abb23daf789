/*
 * Makes a supplier CodePicker, relays its chosen signal as ShowKS and starts locked: the flag is
 * set and the text box made read-only.
 */
#include "masterdata/ui/SupplierPicker.h"

#include <QLineEdit>

#include "docframe/ui/EllipsisButton.h"

namespace jinlv {

SupplierPicker::SupplierPicker(Database& db, QWidget* parent) : CodePicker(db, Kind::Supplier, parent) {
    setObjectName(u"UC_KS1"_qs);
    connect(this, &CodePicker::chosen, this, &SupplierPicker::ShowKS);
    setUClook(true);
}

void SupplierPicker::setUClook(bool locked) {
    pickLocked_ = locked;
    textBox()->setReadOnly(locked);
}

}  // namespace jinlv
