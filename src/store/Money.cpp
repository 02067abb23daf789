#include "store/Money.h"

#include <algorithm>
#include <cmath>

namespace jinlv {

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
        bool okD = false;
        const double d = s.toDouble(&okD);
        if (ok) *ok = okD;
        return okD ? fromDouble(d) : Money{};
    }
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
    if (value.canConvert<Money>() && value.metaType() == QMetaType::fromType<Money>()) return value.value<Money>();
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
    a = (a + divisor / 2) / divisor;  // half away from zero
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const int64_t whole = a / scale;
    const int64_t frac = a % scale;
    QString out = QString::number(whole);
    if (decimals > 0) out += u'.' + QString::number(frac).rightJustified(decimals, u'0');
    if (negative && a != 0) out.prepend(u'-');
    return out;
}

}  // namespace jinlv
