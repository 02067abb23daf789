#pragma once

#include <QDialog>

class QLineEdit;

namespace jinlv {

class AccountPeriodPanel;
class Session;

// "系统启用设置" (Frmfzglqyxt): names the account book and fixes its first period.
class AccountBookSetupDialog : public QDialog {
    Q_OBJECT
public:
    AccountBookSetupDialog(Session& session, QWidget* parent = nullptr);

private:
    void confirm();

    Session& session_;
    QLineEdit* name_;
    AccountPeriodPanel* period_;
};

}  // namespace jinlv
