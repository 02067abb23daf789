#pragma once

#include "masterdata/ui/LookupComboBase.h"

namespace jinlv {

// The lookup combo of the record screens (ComBoXz): a new value is offered when the combo loses the focus;
// new rows also get the key pairs that are set.
class LookupCombo : public LookupComboBase {
    Q_OBJECT
public:
    explicit LookupCombo(QWidget* parent = nullptr);

    QString ComKey, ComKeyValue;
    QString ComFd1, ComValue1;
    QString ComFd2, ComVAlue2;

protected:
    QVector<LookupKey> newRowKeys() const override;
    void addFailed(const DbError& error) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace jinlv
