/*
 * Shared field helpers for the record screens: writing column values into a record set's pending
 * row, cutting text to a box limit, and reading or showing leading numbers.
 */
#include "masterdata/RecordFields.h"

#include "docframe/RecordSet.h"
#include "settings/NumberingSettings.h"

namespace jinlv {

void ApplyFields(RecordSet& rs, const FieldValues& values) {
    for (const auto& [name, value] : values) rs.setField(name, value);
}

QString CutText(const QString& text, int limit) {
    return limit > 0 && text.size() > limit ? text.left(limit) : text;
}

double LeadingNumberOf(const QString& text) {
    return LeadingNumber(text);
}

QString NumberText(double value) {
    // Format 'g' with 15 significant digits drops trailing zeros, so 12.50 shows as "12.5" and 3.0
    // as "3".
    return QString::number(value, 'g', 15);
}

QString PostalCodeText(const QString& text) {
    return NumberText(LeadingNumber(text.left(6)));
}

}  // namespace jinlv
