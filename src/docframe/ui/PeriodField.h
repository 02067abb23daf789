#pragma once

#include <QWidget>

class QSpinBox;

namespace jinlv {

struct LoginContext;

// The period field of the stock ledger filter (UC_DateQJ): "会计期间 为" year "年度 第" period "期". str_kjq
// is the year followed by the two-digit period.
class PeriodField : public QWidget {
    Q_OBJECT
public:
    // Shows the open period of `context` from the start.
    explicit PeriodField(const LoginContext& context, QWidget* parent = nullptr);
    // Without a login context: the caller shows the period with showOpenPeriod().
    explicit PeriodField(QWidget* parent = nullptr);

    // Shows the open period of the login context.
    void showOpenPeriod(const LoginContext& context);
    QString str_kjq() const { return key_; }
    QSpinBox* yearBox() const { return year_; }
    QSpinBox* periodBox() const { return period_; }

Q_SIGNALS:
    void changed();

private:
    void recompute();

    QSpinBox* year_;
    QSpinBox* period_;
    QString key_;
};

}  // namespace jinlv
