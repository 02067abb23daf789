#include "masterdata/ui/DateBox.h"

namespace jinlv {

DateBox::DateBox(QWidget* parent) : QLineEdit(parent) {
    setPlaceholderText(u"yyyy/mm/dd"_qs);
    setMaxLength(10);
}

QDate DateBox::date() const {
    const QString text = this->text().trimmed();
    if (text.isEmpty()) return {};
    for (const QString& format :
         {u"yyyy-MM-dd"_qs, u"yyyy-M-d"_qs, u"yyyy/M/d"_qs, u"yyyyMMdd"_qs, u"yyyy.M.d"_qs}) {
        const QDate d = QDate::fromString(text, format);
        if (d.isValid()) return d;
    }
    return {};
}

void DateBox::setDate(const QDate& date) {
    setText(date.isValid() ? date.toString(u"yyyy/MM/dd"_qs) : QString());
}

}  // namespace jinlv
