#pragma once

#include "documents/MoneyDocumentFields.h"
#include "documents/MoneyDocumentSetup.h"
#include "documents/ui/DocumentScreen.h"

class QLabel;
class QLineEdit;

namespace jinlv {

class DateField;
class EmployeePicker;

// The receipt (FrmXs_Skd, "收款单") and the payment (FrmCg_Fkd, "付款单"): one row of FzCw_Pzk each, with the
// partner, the amount, a summary, two free reference numbers, the date and the handling employee; the
// toolbar switches between the unapproved and the approved list, approves ("审核") and un-approves ("退单").
class MoneyDocumentScreen : public DocumentScreen {
    Q_OBJECT
public:
    MoneyDocumentScreen(Session& session, const MoneyDocumentSetup& setup, QWidget* parent = nullptr);

    const MoneyDocumentSetup& setup() const { return setup_; }

protected:
    void showFields() override;
    void showBlank() override;
    void setEditable(bool on) override;
    void saveNew() override;
    void saveEdit() override;

private:
    MoneyDocumentInput input(bool adding) const;

    MoneyDocumentSetup setup_;
    QLabel* partnerName_;       // Lkhmc
    QLineEdit* summary_;        // Text4
    QLineEdit* reference_;      // Text7
    QLineEdit* amount_;         // Tjsje
    QLineEdit* business_;       // Text2
    DateField* date_;           // UC_date1
    EmployeePicker* employee_;  // UC_ZY1
    QLabel* enteredBy_;         // Kpryname
    QLabel* approvedBy_;        // Shryname
};

}  // namespace jinlv
