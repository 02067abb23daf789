#pragma once

#include "masterdata/ui/CodePicker.h"

namespace jinlv {

// The goods picker (UC_ListSP): the box holds a code pattern for report conditions and is not looked up.
// UClook disables the button; UcTextLook locks the box. Both are off by default.
class GoodsPicker : public CodePicker {
    Q_OBJECT
public:
    explicit GoodsPicker(Database& db, QWidget* parent = nullptr);
    QString UCSP() const { return code(); }
    void setUCSP(const QString& code) { setCode(code); }
    bool UClook() const { return pickLocked_; }
    void setUClook(bool locked);
    bool UcTextLook() const;
    void setUcTextLook(bool locked);

Q_SIGNALS:
    void ShowSP();
};

}  // namespace jinlv
