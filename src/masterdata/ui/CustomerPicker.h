#pragma once

#include "masterdata/ui/CodePicker.h"

namespace jinlv {

// The customer picker (UC_KH): locked by default; UCKH is the box's text.
class CustomerPicker : public CodePicker {
    Q_OBJECT
public:
    explicit CustomerPicker(Database& db, QWidget* parent = nullptr);
    QString UCKH() const { return code(); }
    void setUCKH(const QString& code) { setCode(code); }
    bool UClook() const { return pickLocked_; }
    void setUClook(bool locked);

Q_SIGNALS:
    void ShowKH();
};

}  // namespace jinlv
