#pragma once

#include "masterdata/EmployeeFields.h"
#include "masterdata/ui/MasterRecordScreen.h"

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace jinlv {

class DateBox;
class LookupCombo;
class PicturePanel;

// "职员管理" (frmjcxxzy): the employees (Jcxxzy) with sex, dates, department and position lookups, salary and
// a photograph. An emptied date, department or position keeps what was stored.
class EmployeeScreen : public MasterRecordScreen {
    Q_OBJECT
public:
    explicit EmployeeScreen(Session& session, QWidget* parent = nullptr);

    EmployeeEntry entry() const;

private:
    // The leave rules applied and the typed dates and amounts checked; false refuses the save.
    bool acceptTyped();
    void showFields() override;
    void showBlank() override;
    void setEditable(bool on) override;
    void saveNew() override;
    void saveEdit() override;
    void setSex(bool male, bool known);

    QLineEdit* number_;
    QLineEdit* name_;
    DateBox* birth_;
    DateBox* joined_;
    DateBox* left_;
    LookupCombo* department_;
    LookupCombo* position_;
    QLineEdit* salary_;
    QLineEdit* bonus_;
    QLineEdit* postal_;
    QLineEdit* telephone_;
    QLineEdit* mobile_;
    QLineEdit* address_;
    QLineEdit* identityCard_;
    QPlainTextEdit* profile_;
    QRadioButton* male_;
    QRadioButton* female_;
    PicturePanel* photo_;
};

}  // namespace jinlv
