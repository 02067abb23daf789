/*
 * Lets the operator pick an accounting year and period in two spin boxes and keeps a key text
 * built from them. Any change of either box rebuilds the key with PeriodKeyText and emits
 * changed(). The context constructor delegates to the plain one, then copies the login context's
 * open period into the boxes.
 */
#include "docframe/ui/PeriodField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "docframe/AccountPeriods.h"
#include "store/LoginContext.h"

namespace jinlv {

PeriodField::PeriodField(QWidget* parent) : QWidget(parent) {
    setObjectName(u"UC_DateQJ1"_qs);
    year_ = new QSpinBox(this);
    year_->setObjectName(u"Text1"_qs);
    year_->setRange(1900, 9999);
    period_ = new QSpinBox(this);
    period_->setObjectName(u"Text2"_qs);
    period_->setRange(1, 12);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("会计期间 为"), this));
    layout->addWidget(year_);
    layout->addWidget(new QLabel(tr("年度 第"), this));
    layout->addWidget(period_);
    layout->addWidget(new QLabel(tr("期"), this));
    connect(year_, &QSpinBox::valueChanged, this, &PeriodField::recompute);
    connect(period_, &QSpinBox::valueChanged, this, &PeriodField::recompute);
    // Computed once here so str_kjq() holds a key before either box has changed.
    recompute();
}

PeriodField::PeriodField(const LoginContext& context, QWidget* parent) : PeriodField(parent) {
    showOpenPeriod(context);
}

void PeriodField::showOpenPeriod(const LoginContext& context) {
    // A year text that is not a number gives 0, which the spin box clamps to 1900. Setting the
    // year and then the period can run recompute and emit changed() twice.
    year_->setValue(context.PeriodYear.trimmed().toInt());
    period_->setValue(context.PeriodMonth);
}

void PeriodField::recompute() {
    key_ = PeriodKeyText(year_->value(), period_->value());
    Q_EMIT changed();
}

}  // namespace jinlv
