#pragma once

#include <QDialog>

#include "store/Money.h"

class QLabel;

namespace jinlv {

// The customer-facing payment display "FrmXs_PosShow": due, paid and change in large figures. Enter confirms
// the payment (Bo_JS true, signal JSLSD) and closes; any other key closes without completing. Shown on the
// second screen when one is attached.
class PaymentDisplay : public QDialog {
    Q_OBJECT
public:
    PaymentDisplay(Money due, Money paid, Money change, int amountDecimals, QWidget* parent = nullptr);

    bool Bo_JS = false;

Q_SIGNALS:
    void JSLSD();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace jinlv
