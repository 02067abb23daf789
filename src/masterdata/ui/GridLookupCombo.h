#pragma once

#include "masterdata/ui/LookupComboBase.h"

namespace jinlv {

// The lookup combo inside the line grid (UC_COMBOXZ): starts disabled, offers a new value on Enter (cut to
// the field's size first) and tells its host about Enter, Ctrl+Left, Ctrl+Right and Ctrl+D.
class GridLookupCombo : public LookupComboBase {
    Q_OBJECT
public:
    explicit GridLookupCombo(QWidget* parent = nullptr);

    // The list field's size in characters (0: no limit); a longer new value is stored and shown cut.
    int fieldSize = 0;
    // Free text for the host.
    QString PComLB;

Q_SIGNALS:
    void EnterPressed();
    void CtrlLeftPressed();
    void CtrlRightPressed();
    void CtrlDPressed();

protected:
    QString storedText(const QString& typed) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace jinlv
