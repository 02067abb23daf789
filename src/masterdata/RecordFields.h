#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <utility>

namespace jinlv {

class RecordSet;

// The columns a record screen writes into the pending row, in writing order, as column name and value.
using FieldValues = QVector<std::pair<QString, QVariant>>;

// Puts every value into the record set's pending row (added or edited).
void ApplyFields(RecordSet& rs, const FieldValues& values);

// The first `limit` characters of the text (0: no limit), as a box with a character limit keeps it.
QString CutText(const QString& text, int limit);

// The number a text begins with (blanks skipped, read as far as it goes); 0 when it begins with none. Prices,
// salaries and postal codes are read this way.
double LeadingNumberOf(const QString& text);

// The postal-code box keeps only the number its first six characters begin with, as text: "12-3456" → "12",
// "" → "0", "012345" → "12345".
QString PostalCodeText(const QString& text);

// A number in its plain text form as boxes show stored prices (12.5 → "12.5", 3 → "3").
QString NumberText(double value);

}  // namespace jinlv
