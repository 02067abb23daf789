#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace jinlv {

class Session;

// "系统参数设置" (Frmfzxtcssz), a child window: the account-book name and the system options. Confirming
// stores them and reloads the login context, so every screen opened afterwards follows.
class SystemSettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SystemSettingsWindow(Session& session, QWidget* parent = nullptr);

private:
    void save();
    void closeWindow();

    Session& session_;
    QLineEdit* bookName_;
    QCheckBox* showPrintOptions_;
    QCheckBox* allowNegativeStock_;
    QCheckBox* rememberDealPrice_;
    QCheckBox* useLastDealPrice_;
    QCheckBox* roundDiscountPrice_;
    QCheckBox* fourDecimals_;
};

}  // namespace jinlv
