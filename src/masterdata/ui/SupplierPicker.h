#pragma once

#include "masterdata/ui/CodePicker.h"

namespace jinlv {

// The supplier picker (UC_KS): locked by default; UCKS is the box's text.
class SupplierPicker : public CodePicker {
    Q_OBJECT
public:
    explicit SupplierPicker(Database& db, QWidget* parent = nullptr);
    QString UCKS() const { return code(); }
    void setUCKS(const QString& code) { setCode(code); }
    bool UClook() const { return pickLocked_; }
    void setUClook(bool locked);

Q_SIGNALS:
    void ShowKS();
};

}  // namespace jinlv
