/*
 * Classifies a typed amount or date as accepted, to be confirmed, or refused, and supplies the
 * message to show. Dates are read by trying a list of formats in turn. Amounts are matched against
 * a strict number pattern, and the leading number is offered as the value that will be stored.
 */
#include "masterdata/TypedValueCheck.h"

#include <QRegularExpression>

#include "masterdata/RecordFields.h"

namespace jinlv {

QDate ReadTypedDate(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return {};
    // The formats are tried in order and the first valid date wins. "2024/3/1" fails the two dash
    // formats and is read by "yyyy/M/d".
    for (const QString& format :
         {u"yyyy-MM-dd"_qs, u"yyyy-M-d"_qs, u"yyyy/M/d"_qs, u"yyyyMMdd"_qs, u"yyyy.M.d"_qs}) {
        const QDate d = QDate::fromString(text, format);
        if (d.isValid()) return d;
    }
    return {};
}

bool IsTypedNumber(const QString& typed) {
    // Accepts "12", "12.", ".5" and "-1280.50". Rejects "1e3", "1,280" and an empty text.
    static const QRegularExpression number(u"^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"_qs);
    return number.match(typed.trimmed()).hasMatch();
}

TypedValueVerdict CheckTypedValue(const TypedValue& value) {
    using Kind = TypedValueVerdict::Kind;
    const QString text = value.text.trimmed();
    if (text.isEmpty()) return {};
    switch (value.kind) {
        case TypedValue::Kind::Amount:
            if (IsTypedNumber(text)) return {};
            // Example: "12abc" is not a number, and LeadingNumberOf gives 12, so the question says
            // it will be saved as 12. The message quotes the text as typed, untrimmed.
            return {Kind::Confirm, QStringLiteral("%1“%2”不是一个数字，将按 %3 保存。是否继续？")
                                       .arg(value.caption, value.text, NumberText(LeadingNumberOf(text)))};
        case TypedValue::Kind::Date:
            if (ReadTypedDate(text).isValid()) return {};
            return {Kind::Refused,
                    QStringLiteral("%1“%2”不是一个有效的日期，请按“年/月/日”输入，例如 2024/03/01。")
                        .arg(value.caption, value.text)};
    }
    // Reached only for a kind outside the enum, which is then accepted.
    return {};
}

}  // namespace jinlv
