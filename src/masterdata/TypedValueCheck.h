#pragma once

#include <QDate>
#include <QString>

namespace jinlv {

// A value as the operator typed it into a box that holds an amount or a date. Nothing typed is changed or
// dropped without the operator being told: an amount is stored as the number its text begins with, and
// text beyond that number is confirmed first; a date that cannot be read is refused, and the box keeps what
// was typed. An empty box is always accepted (it means "no value").
struct TypedValue {
    enum class Kind { Amount, Date };
    Kind kind;
    QString caption;  // the box's label, as the message names it
    QString text;
};

struct TypedValueVerdict {
    enum class Kind { Accepted, Confirm, Refused };
    Kind kind = Kind::Accepted;
    QString text;  // the question (Confirm) or the message (Refused)
};

TypedValueVerdict CheckTypedValue(const TypedValue& value);

// A date typed as 2024/03/01, 2024-3-1, 2024.3.1 or 20240301; invalid when empty or not a date.
QDate ReadTypedDate(const QString& text);
// A number typed with an optional sign and decimals ("-1280.50") and nothing else: what the stored rule
// reads in full.
bool IsTypedNumber(const QString& text);

}  // namespace jinlv
