/*
 * A line edit for optional dates that reads through ReadTypedDate and shows dates as yyyy/MM/dd,
 * which fits its ten-character limit.
 */
#include "masterdata/ui/DateBox.h"

#include "masterdata/TypedValueCheck.h"

namespace jinlv {

DateBox::DateBox(QWidget* parent) : QLineEdit(parent) {
    setPlaceholderText(u"yyyy/mm/dd"_qs);
    setMaxLength(10);
}

QDate DateBox::date() const {
    return ReadTypedDate(text());
}

void DateBox::setDate(const QDate& date) {
    setText(date.isValid() ? date.toString(u"yyyy/MM/dd"_qs) : QString());
}

}  // namespace jinlv
