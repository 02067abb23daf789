#pragma once

#include <QDate>
#include <QString>

#include "store/Outcome.h"

namespace jinlv {

// A value as the operator typed it into a box that holds a number or a date. Where no rule of the screen
// says what becomes of text that cannot be read, it is refused with a message naming the box, and the box
// keeps what was typed; an empty box is always accepted (it means "no value").
struct TypedValue {
    enum class Kind { Number, Date };
    Kind kind;
    QString caption;  // the box's label, as the message names it
    QString text;
};

Outcome CheckTypedValue(const TypedValue& value);

// A date typed as 2024/03/01, 2024-3-1, 2024.3.1 or 20240301; invalid when empty or not a date.
QDate ReadTypedDate(const QString& text);
// A number typed with an optional sign, thousands separators and decimals ("1,280.50").
bool IsTypedNumber(const QString& text);

}  // namespace jinlv
