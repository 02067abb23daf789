/*
 * Formats report cells and reads query values tolerantly; shared by the report builders.
 */
#include "reports/ReportCells.h"

#include <cmath>

#include "store/CommonRoutines.h"

namespace jinlv {

QString QuantityText(double quantity) {
    // The value is narrowed to float and printed with seven significant digits. For example,
    // 1234567.8 prints as "1234568".
    const float single = Round4(quantity);
    // Seven significant digits, as a single-precision number prints; never an exponent for whole numbers.
    if (std::fabs(single) >= 1e7f) return QString::number(static_cast<double>(single), 'f', 0);
    return QString::number(static_cast<double>(single), 'g', 7);
}

QString MoneyText(Money amount, int amountDecimals) {
    return FormatMoney(QVariant::fromValue(amount), amountDecimals);
}

QString TwoDecimalMoneyText(Money amount) {
    return FormatMoney(QVariant::fromValue(amount), 0);
}

QString KeyText(const QString& text) {
    return text.isEmpty() ? u" "_qs : u' ' + text;
}

double NumberOf(const QVariant& value) {
    // Null, invalid, non-numeric and infinite or NaN values all read as 0.
    if (!value.isValid() || value.isNull()) return 0;
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

Money MoneyOf(const QVariant& value) {
    return Money::fromDouble(NumberOf(value));
}

}  // namespace jinlv
