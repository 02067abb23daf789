#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace jinlv {

class AccountPeriodPanel;
class Session;

// "月结" (Frmfzglyj): shows the open period and closes it; before the period's last day only after the
// operator confirms. After a closing the tidy-up dialog is offered, the window closes, "系统将退出" is shown
// and the program ends.
class MonthEndWindow : public QWidget {
    Q_OBJECT
public:
    MonthEndWindow(Session& session, QWidget* parent = nullptr);

    // How the program ends after a closing (tests replace it).
    std::function<void()> endProgram;

private:
    void closeMonth();

    Session& session_;
    AccountPeriodPanel* period_;
    QLabel* backupFile_;
    QProgressBar* progress_;
    QPushButton* confirm_;
    QPushButton* cancel_;
};

}  // namespace jinlv
