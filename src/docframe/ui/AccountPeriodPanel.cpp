/*
 * Lays out spin boxes for the book's first period, the closing-day offset and the months per
 * period, plus read-only fields for the open year and month. Two labels show the date ranges these
 * values give. settings() reads the widgets back into an AccountBookSettings, and showSettings
 * writes one in and recomputes the labels. Brush, SaveSz and YJ connect the panel to the parameter
 * rows in Rs_FzJxc and do nothing while that pointer is null. The open-range label also needs the
 * login context.
 */
#include "docframe/ui/AccountPeriodPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "store/LoginContext.h"
#include "store/SystemParameters.h"

namespace jinlv {

namespace {
// setRange runs before setValue so the value is clamped into the new range. With QSpinBox's
// default 0–99 range, 1999 would otherwise become 99.
QSpinBox* spin(QWidget* parent, const QString& name, int low, int high, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}
}  // namespace

AccountPeriodPanel::AccountPeriodPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(u"UC_DateKJQ1"_qs);
    // These are starting values that IniBank or Brush replace through showSettings.
    startYear_ = spin(this, u"Text1"_qs, 1900, 9999, 1999);
    startMonth_ = spin(this, u"Text2"_qs, 1, 12, 1);
    offset_ = spin(this, u"Text3"_qs, 0, 31, 0);
    monthsPerPeriod_ = spin(this, u"Text5"_qs, 1, 12, 1);
    openYear_ = new QLineEdit(this);
    openYear_->setObjectName(u"Text4"_qs);
    // The open period changes only through showSettings. YJ keeps its result in LCurQj and LNextQj
    // and does not write back into these fields.
    openYear_->setReadOnly(true);
    openMonth_ = new QLineEdit(this);
    openMonth_->setObjectName(u"Text6"_qs);
    openMonth_->setReadOnly(true);
    range_ = new QLabel(this);
    range_->setObjectName(u"Str_LabelRq"_qs);
    openRange_ = new QLabel(this);
    openRange_->setObjectName(u"str_kjq"_qs);

    auto* g = new QGridLayout(this);
    // A row holds a caption in column 0, `a` in 1, a middle label in 2, `b` in 3 and a tail label
    // in 4. An empty text or a null `b` leaves that cell empty.
    auto row = [&](int r, const QString& caption, QWidget* a, const QString& middle, QWidget* b,
                   const QString& tail) {
        g->addWidget(new QLabel(caption, this), r, 0);
        g->addWidget(a, r, 1);
        if (!middle.isEmpty()) g->addWidget(new QLabel(middle, this), r, 2);
        if (b) g->addWidget(b, r, 3);
        if (!tail.isEmpty()) g->addWidget(new QLabel(tail, this), r, 4);
    };
    row(0, tr("启用套帐期间："), startYear_, tr("年度第"), startMonth_, tr("期"));
    // The closing-day row puts a fixed label in column 1 and the offset spin box in column 3.
    row(1, tr("结帐日："), new QLabel(tr("下个月的第"), this), QString(), offset_, tr("天"));
    row(2, tr("会计期间隔："), monthsPerPeriod_, tr("月"), nullptr, QString());
    g->addWidget(new QLabel(tr("范围："), this), 3, 0);
    g->addWidget(range_, 3, 1, 1, 4);
    row(4, tr("当前会计期间："), openYear_, tr("年度第"), openMonth_, tr("期"));
    g->addWidget(new QLabel(tr("范围："), this), 5, 0);
    g->addWidget(openRange_, 5, 1, 1, 4);

    // The open year and month fields are not connected here. That is why showSettings calls
    // refreshRanges itself after filling them.
    for (QSpinBox* box : {startYear_, startMonth_, offset_, monthsPerPeriod_})
        connect(box, &QSpinBox::valueChanged, this, &AccountPeriodPanel::refreshRanges);
    refreshRanges();
}

AccountBookSettings AccountPeriodPanel::settings() const {
    // An empty open year or month reads as 0 through toInt.
    return {startYear_->value(),       startMonth_->value(),      offset_->value(),
            monthsPerPeriod_->value(), openYear_->text().toInt(), openMonth_->text().toInt()};
}

QString AccountPeriodPanel::rangeText() const {
    return range_->text();
}

QString AccountPeriodPanel::openRangeText() const {
    return openRange_->text();
}

void AccountPeriodPanel::showSettings(const AccountBookSettings& s) {
    startYear_->setValue(s.startYear);
    startMonth_->setValue(s.startMonth);
    offset_->setValue(s.closingDayOffset);
    monthsPerPeriod_->setValue(s.monthsPerPeriod);
    // A value of 0 or less shows as empty text, and refreshRanges then leaves the open range
    // blank.
    openYear_->setText(s.openYear > 0 ? QString::number(s.openYear) : QString());
    openMonth_->setText(s.openMonth > 0 ? QString::number(s.openMonth) : QString());
    refreshRanges();
}

void AccountPeriodPanel::refreshRanges() {
    const AccountBookSettings s = settings();
    range_->setText(
        RangeText(AccountPeriodRange(s.startYear, s.startMonth, s.monthsPerPeriod, s.closingDayOffset)));
    // The open range is taken from the context's PeriodStart and PeriodEnd. The open year and
    // month only decide whether it is shown, and a null context hides it.
    const bool open = !openYear_->text().isEmpty() && !openMonth_->text().isEmpty() && context;
    openRange_->setText(open ? RangeText({context->PeriodStart, context->PeriodEnd}) : QString());
}

void AccountPeriodPanel::IniBank() {
    showSettings(NewAccountBookSettings(clock.today()));
}

void AccountPeriodPanel::Brush() {
    if (Rs_FzJxc) showSettings(StoredAccountBookSettings(*Rs_FzJxc));
}

void AccountPeriodPanel::SaveSz() {
    if (Rs_FzJxc) SaveAccountBookSettings(*Rs_FzJxc, settings());
}

void AccountPeriodPanel::YJ() {
    if (!Rs_FzJxc) return;
    const AccountBookSettings s = settings();
    // The closing-day offset comes from the login context, or is 0 without one, not from the
    // offset spin box on this panel.
    const PeriodAdvance a =
        AdvanceOpenPeriod(*Rs_FzJxc, s.openYear, s.openMonth, context ? context->ClosingDayOffset : 0);
    LCurQj = a.LCurQj;
    LNextQj = a.LNextQj;
}

}  // namespace jinlv
