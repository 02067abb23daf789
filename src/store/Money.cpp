/*
 * Does fixed-point money arithmetic on a count of ten-thousandths held in 64 bits. Products and
 * quotients are formed in 128-bit integers, then divided and rounded once by the shared rounded
 * helper to the requested number of decimals, and clamped to the 64-bit range by saturate.
 * Conversions from doubles, decimal text and QVariants, and formatting back to text, round to the
 * same four-place grid.
 */
#include "store/Money.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace jinlv {

namespace {

using Wide = __int128;

constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};

int64_t saturate(Wide v) {
    constexpr Wide kMax = std::numeric_limits<int64_t>::max();
    constexpr Wide kMin = std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v > kMax ? kMax : v < kMin ? kMin : v);
}

// numerator / denominator to a whole number by the rule (denominator > 0).
Wide divideRounded(Wide numerator, Wide denominator, Rounding rule) {
    // The magnitude is rounded and the sign put back, so −2.5 rounds like 2.5. A remainder past
    // half rounds up. An exact half rounds up under HalfAwayFromZero, and under any other rule
    // only when the quotient is odd: 25/10 gives 3 away from zero, 2 otherwise.
    const bool negative = numerator < 0;
    const Wide magnitude = negative ? -numerator : numerator;
    Wide quotient = magnitude / denominator;
    const Wide remainder = magnitude % denominator;
    const Wide twice = remainder * 2;
    if (twice > denominator ||
        (twice == denominator && (rule == Rounding::HalfAwayFromZero || quotient % 2 != 0)))
        ++quotient;
    return negative ? -quotient : quotient;
}

// numerator / denominator in ten-thousandths, rounded to `decimals` places by the rule.
Money rounded(Wide numerator, Wide denominator, int decimals, Rounding rule) {
    // A zero divisor gives zero instead of dividing. A negative divisor is moved onto the
    // numerator because divideRounded needs a positive one.
    if (denominator == 0) return {};
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // decimals is clamped to 0–4. At 2 the step is 100, so 12345 units (1.2345) become 123 steps,
    // which is 12300 units (1.23).
    const int64_t step = kPowersOfTen[4 - std::clamp(decimals, 0, 4)];
    const Wide steps = divideRounded(numerator, denominator * step, rule);
    return Money::fromUnits(saturate(steps * step));
}

}  // namespace

Money Money::rounded(int decimals, Rounding rule) const {
    return jinlv::rounded(units_, 1, decimals, rule);
}

Money Money::times(int64_t quantity) const {
    return fromUnits(saturate(static_cast<Wide>(units_) * quantity));
}

Money Money::times(Money factor, int decimals, Rounding rule) const {
    // Both factors carry the scale, so the product is divided by it once. percent also divides by
    // 100, dividedBy multiplies the dividend by the scale instead, and in mulDiv the scales
    // cancel.
    return jinlv::rounded(static_cast<Wide>(units_) * factor.units_, kScale, decimals, rule);
}

Money Money::times(double quantity, int decimals, Rounding rule) const {
    return times(fromQuantity(quantity), decimals, rule);
}

Money Money::percent(Money rate, int decimals, Rounding rule) const {
    return jinlv::rounded(static_cast<Wide>(units_) * rate.units_, Wide{kScale} * 100, decimals, rule);
}

Money Money::dividedBy(Money divisor, int decimals, Rounding rule) const {
    return jinlv::rounded(static_cast<Wide>(units_) * kScale, divisor.units_, decimals, rule);
}

Money Money::mulDiv(Money multiplier, Money divisor, int decimals, Rounding rule) const {
    return jinlv::rounded(static_cast<Wide>(units_) * multiplier.units_, divisor.units_, decimals, rule);
}

Money Money::fromDouble(double value) {
    if (!std::isfinite(value)) return {};
    double scaled = value * kScale;
    // Remove representation noise before rounding (1.005 * 10000 = 10049.999999...).
    scaled = std::round(scaled * 1e6) / 1e6;
    return fromUnits(static_cast<int64_t>(std::llround(scaled)));
}

Money Money::fromDecimalText(const QString& text, bool* ok) {
    const QString s = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';
    int64_t whole = 0;
    int digits = 0;
    while (i < s.size() && s[i].isDigit()) {
        whole = whole * 10 + s[i++].digitValue();
        ++digits;
    }
    int64_t frac = 0;
    int fracDigits = 0;
    int roundDigit = 0;
    // Four decimals are kept, the fifth rounds the magnitude half up, and later ones are ignored:
    // "-1.23456" gives 10000+2345+1 = 12346 units, negated. digits counts both parts, so ".5" is
    // valid and "." is not.
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit()) {
            if (fracDigits < 4) {
                frac = frac * 10 + s[i].digitValue();
                ++fracDigits;
            } else if (fracDigits == 4) {
                roundDigit = s[i].digitValue();
                ++fracDigits;
            }
            ++digits;
            ++i;
        }
    }
    // Accept an exponent form as the engine may print it ("1e+06").
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        // The whole trimmed text is parsed again as a double and goes through fromDouble.
        bool okD = false;
        const double d = s.toDouble(&okD);
        if (ok) *ok = okD;
        return okD ? fromDouble(d) : Money{};
    }
    // Any text left after the number makes it invalid and yields zero.
    const bool valid = digits > 0 && i == s.size();
    if (ok) *ok = valid;
    if (!valid) return {};
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    int64_t units = whole * kScale + frac + (roundDigit >= 5 ? 1 : 0);
    return fromUnits(negative ? -units : units);
}

Money Money::fromVariant(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    if (value.canConvert<Money>() && value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    // Integer types are whole amounts and are scaled up; text and any other type go through
    // fromDecimalText.
    switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return fromUnits(value.toLongLong() * kScale);
        case QMetaType::Double:
        case QMetaType::Float:
            return fromDouble(value.toDouble());
        case QMetaType::Bool:
            return fromUnits(value.toBool() ? -kScale : 0);
        default:
            return fromDecimalText(value.toString());
    }
}

QString Money::toPlainText(int decimals) const {
    decimals = std::clamp(decimals, 0, 4);
    int64_t divisor = 1;
    for (int i = decimals; i < 4; ++i) divisor *= 10;
    int64_t u = units_;
    const bool negative = u < 0;
    int64_t a = negative ? -u : u;
    // Example: 12345 units at 2 decimals give divisor 100 and (12345+50)/100 = 123, then whole 1
    // and fraction 23, so "1.23".
    a = (a + divisor / 2) / divisor;  // half away from zero
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const int64_t whole = a / scale;
    const int64_t frac = a % scale;
    QString out = QString::number(whole);
    if (decimals > 0) out += u'.' + QString::number(frac).rightJustified(decimals, u'0');
    // The sign is added only when the rounded value is non-zero, so −4 units at 2 decimals prints
    // "0.00".
    if (negative && a != 0) out.prepend(u'-');
    return out;
}

}  // namespace jinlv
