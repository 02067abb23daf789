#pragma once

#include <QWidget>

#include "docframe/AccountPeriods.h"
#include "store/Clock.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace jinlv {

struct LoginContext;
class SystemParameters;

// The account-period panel of the account-book set-up and of month-end closing (UC_DateKJQ): the first
// period, the closing day, the months per period and the open period, each with its date range. The screen
// hands over the parameter rows (Rs_FzJxc) and the login context before calling Brush, SaveSz or YJ.
class AccountPeriodPanel : public QWidget {
    Q_OBJECT
public:
    explicit AccountPeriodPanel(QWidget* parent = nullptr);

    SystemParameters* Rs_FzJxc = nullptr;
    const LoginContext* context = nullptr;
    // Where the defaults of a new account book take today's date from.
    Clock clock;
    qint32 LCurQj = 0;
    qint32 LNextQj = 0;

    // Defaults for a new account book.
    void IniBank();
    // Shows the stored settings.
    void Brush();
    // Stores the settings of a new account book. Throws DbError.
    void SaveSz();
    // Advances the open period by one month. Throws DbError.
    void YJ();

    AccountBookSettings settings() const;
    QString rangeText() const;      // Str_LabelRq
    QString openRangeText() const;  // str_kjq

private:
    void showSettings(const AccountBookSettings& s);
    void refreshRanges();

    QSpinBox* startYear_;
    QSpinBox* startMonth_;
    QSpinBox* offset_;
    QSpinBox* monthsPerPeriod_;
    QLineEdit* openYear_;
    QLineEdit* openMonth_;
    QLabel* range_;
    QLabel* openRange_;
};

}  // namespace jinlv
