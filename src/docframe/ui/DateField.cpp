/*
 * Wraps a calendar-popup date edit that starts on the clock's today, hands its date in and out as
 * text through MaskDateText and ParseMaskDate, forwards its date changes as dateChanged, and makes
 * it read-only while not editable.
 */
#include "docframe/ui/DateField.h"

#include <QDateEdit>
#include <QVBoxLayout>

#include "docframe/AccountPeriods.h"

namespace jinlv {

DateField::DateField(const Clock& clock, QWidget* parent) : QWidget(parent), clock_(clock) {
    setObjectName(u"UC_date1"_qs);
    picker_ = new QDateEdit(clock_.today(), this);
    picker_->setObjectName(u"DTPicker1"_qs);
    picker_->setCalendarPopup(true);
    picker_->setDisplayFormat(u"yyyy/MM/dd"_qs);
    connect(picker_, &QDateEdit::dateChanged, this, &DateField::dateChanged);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picker_);
    setFocusProxy(picker_);
    // The field starts in browsing mode, not editable.
    setC_MASKEdit_BO(false);
}

QString DateField::C_MASK_DATE() const {
    return MaskDateText(picker_->date());
}

void DateField::setC_MASK_DATE(const QString& text) {
    const QDate d = ParseMaskDate(text, clock_.today());
    // Text that does not parse into a valid date shows the clock's today.
    picker_->setDate(d.isValid() ? d : clock_.today());
}

void DateField::setC_MASKEdit_BO(bool editable) {
    editable_ = editable;
    picker_->setReadOnly(!editable);
}

QString DateField::date_mstr(const QDate& date) {
    return MaskDateText(date);
}

}  // namespace jinlv
