#include "masterdata/TypedValueCheck.h"

#include <QRegularExpression>

namespace jinlv {

QDate ReadTypedDate(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return {};
    for (const QString& format :
         {u"yyyy-MM-dd"_qs, u"yyyy-M-d"_qs, u"yyyy/M/d"_qs, u"yyyyMMdd"_qs, u"yyyy.M.d"_qs}) {
        const QDate d = QDate::fromString(text, format);
        if (d.isValid()) return d;
    }
    return {};
}

bool IsTypedNumber(const QString& typed) {
    static const QRegularExpression number(u"^[+-]?(\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d*)?$|^[+-]?\\.\\d+$"_qs);
    return number.match(typed.trimmed()).hasMatch();
}

Outcome CheckTypedValue(const TypedValue& value) {
    const QString text = value.text.trimmed();
    if (text.isEmpty()) return Outcome::done();
    switch (value.kind) {
        case TypedValue::Kind::Number:
            if (IsTypedNumber(text)) return Outcome::done();
            return Outcome::refused(
                QStringLiteral("%1“%2”不是一个数字，请重新输入。").arg(value.caption, value.text),
                NoticeIcon::Warning);
        case TypedValue::Kind::Date:
            if (ReadTypedDate(text).isValid()) return Outcome::done();
            return Outcome::refused(
                QStringLiteral("%1“%2”不是一个有效的日期，请按“年/月/日”输入，例如 2024/03/01。")
                    .arg(value.caption, value.text),
                NoticeIcon::Warning);
    }
    return Outcome::done();
}

}  // namespace jinlv
