/*
 * Converts stored and typed values into amounts, numbers, dates and text for the screens. toAmount
 * and toNumber accept Money, integer, floating, boolean or text variants and report through ok
 * whether the value was usable; the public routines wrap them and give a zero amount, 0 or a blank
 * " " when it was not. Text is read with commas removed, and leadingNumber takes the numeric
 * prefix of typed text. Amount routines work on Money's fixed-point units, while Round4 and
 * SafeDivide go through single-precision floats.
 */
#include "store/CommonRoutines.h"

#include <cmath>

#include "store/RowSet.h"

namespace jinlv {

namespace {

// More whole digits than this do not fit the fixed-point amount; such text is treated as no amount.
constexpr int kMaxWholeDigits = 14;

bool holdsMoney(const QVariant& v) {
    // Only an exact Money meta type counts; a variant merely convertible to Money does not.
    return v.isValid() && v.metaType() == QMetaType::fromType<Money>();
}

bool isBlank(QChar c) {
    // Also covers the ideographic space U+3000.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u3000';
}

// True when a plain decimal text has few enough whole digits to be an amount.
bool fitsAmount(const QString& text) {
    // Counts digits before the first point, skipping leading zeros and non-digits:
    // "000123456789012345.5" has 15 whole digits and does not fit.
    int whole = 0;
    bool leading = true;
    for (QChar c : text) {
        if (c == u'.') break;
        if (!c.isDigit()) continue;
        if (leading && c == u'0') continue;
        leading = false;
        ++whole;
    }
    return whole <= kMaxWholeDigits;
}

// A stored or typed value as an amount. Text may carry thousands separators, as grid cells do.
Money toAmount(const QVariant& v, bool* ok) {
    *ok = false;
    if (!v.isValid() || v.isNull()) return {};
    if (holdsMoney(v)) {
        *ok = true;
        return v.value<Money>();
    }
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            // Numbers that are not finite or are at least 1e14 in size are refused, the same limit
            // as 14 whole digits in text.
            if (!std::isfinite(d) || std::fabs(d) >= 1e14) return {};
            *ok = true;
            return Money::fromVariant(v);
        }
        case QMetaType::Bool:
            *ok = true;
            return Money::fromVariant(v);
        default:
            break;
    }
    QString text = v.toString().trimmed();
    text.remove(u',');
    // Text with more than 14 whole digits leaves ok false and gives a zero amount.
    if (!fitsAmount(text)) return {};
    return Money::fromDecimalText(text, ok);
}

// A stored or typed value as a number, for the single-precision routines.
double toNumber(const QVariant& v, bool* ok) {
    *ok = false;
    if (!v.isValid() || v.isNull()) return 0;
    if (holdsMoney(v)) {
        *ok = true;
        return v.value<Money>().toDouble();
    }
    switch (v.metaType().id()) {
        case QMetaType::Bool:
            *ok = true;
            // True reads as -1, false as 0.
            return v.toBool() ? -1 : 0;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            *ok = std::isfinite(d);
            return *ok ? d : 0;
        }
        default:
            break;
    }
    QString text = v.toString().trimmed();
    text.remove(u',');
    const double d = text.toDouble(ok);
    if (!*ok || !std::isfinite(d)) {
        *ok = false;
        return 0;
    }
    return d;
}

// The leading number of a text as typed: one sign, digits and one decimal point, blanks skipped,
// reading stops at the first other character.
QString leadingNumber(const QString& text) {
    QString out;
    bool seenPoint = false;
    bool seenDigitOrPoint = false;
    for (QChar c : text) {
        if (isBlank(c)) continue;
        // A sign counts only as the first kept character; blanks are skipped anywhere, so " - 1 2"
        // reads "-12".
        if ((c == u'-' || c == u'+') && out.isEmpty()) {
            out += c;
        } else if (c.isDigit() && c.digitValue() >= 0 && c.unicode() < 128) {
            out += c;
            seenDigitOrPoint = true;
        } else if (c == u'.' && !seenPoint) {
            out += c;
            seenPoint = true;
            seenDigitOrPoint = true;
        } else {
            break;
        }
    }
    // A sign with no digit or point gives empty text.
    return seenDigitOrPoint ? out : QString();
}

QString withThousandsSeparators(const QString& plain) {
    QString sign;
    QString digits = plain;
    if (digits.startsWith(u'-')) {
        sign = u"-"_qs;
        digits.remove(0, 1);
    }
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point);
    // Commas go in every three digits from the right of the whole part, never in front:
    // "-1234567.89" gives "-1,234,567.89", and "123" is unchanged.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, u',');
    return sign + whole + fraction;
}

QString codeSegmentOf(const QString& code, CodeSegment segment) {
    // start counts from 1; a start outside the code or a length of zero or less gives empty text,
    // and mid cuts a length that runs past the end.
    if (segment.start < 1 || segment.start > code.size() || segment.length <= 0) return {};
    return code.mid(segment.start - 1, segment.length);
}

}  // namespace

QString DateToYmd(const QDate& date) {
    if (!date.isValid()) return {};
    // The result is yyyy/MM/dd, zero-padded; an invalid date gives empty text.
    return u"%1/%2/%3"_qs.arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QDate YmdTextToDate(const QString& text) {
    // The parts are read at fixed places, year at 0-3, month at 5-6 and day at 8-9, whatever the
    // separators are; an unreadable part reads 0, so the date is invalid.
    auto part = [&](int from, int length) { return leadingNumber(text.mid(from, length)).toInt(); };
    return QDate(part(0, 4), part(5, 2), part(8, 2));
}

QString FormatMoney(const QVariant& value, int amountDecimals) {
    // Any option above 0 gives 4 decimals, else 2; an unusable value prints as zero.
    const int decimals = amountDecimals > 0 ? 4 : 2;
    bool ok = false;
    const Money amount = toAmount(value, &ok);
    return withThousandsSeparators((ok ? amount : Money{}).toPlainText(decimals));
}

Money ParseMoney(const QString& text) {
    QString rest = text;
    // "1,234.5元" reads as 1234.5; more than 14 whole digits or no number gives a zero amount.
    rest.remove(u',');
    const QString number = leadingNumber(rest);
    if (number.isEmpty() || !fitsAmount(number)) return {};
    bool ok = false;
    const Money amount = Money::fromDecimalText(number, &ok);
    return ok ? amount : Money{};
}

float Round4(const QVariant& value) {
    bool ok = false;
    const double d = toNumber(value, &ok);
    if (!ok) return 0;
    const float single = static_cast<float>(d);
    if (!std::isfinite(single)) return 0;
    // Whole values come back unchanged; others are rounded to 4 decimals, halves away from zero,
    // so 2.34567 gives the float nearest 2.3457.
    if (std::trunc(single) == single) return single;
    return static_cast<float>(std::round(static_cast<double>(single) * 10000.0) / 10000.0);
}

Money RoundWhole(Money amount) {
    const int64_t units = amount.units();
    const int64_t magnitude = units < 0 ? -units : units;
    // The magnitude is rounded half up and the sign put back, so 2.5 gives 3 and -2.5 gives -3.
    const int64_t whole = (magnitude + Money::kScale / 2) / Money::kScale;
    return Money::fromUnits((units < 0 ? -whole : whole) * Money::kScale);
}

Money SafeDivide(const QVariant& a, const QVariant& b) {
    bool okA = false;
    bool okB = false;
    const float dividend = static_cast<float>(toNumber(a, &okA));
    const float divisor = static_cast<float>(toNumber(b, &okB));
    // An unusable operand or a zero divisor gives a zero amount, not an error; both operands go
    // through float, so the quotient has single precision.
    if (!okA || !okB || divisor == 0.0f) return {};
    const float quotient = dividend / divisor;
    // Quotients that are not finite or are at least 1e14 in size also give zero.
    if (!std::isfinite(quotient) || std::fabs(quotient) >= 1e14f) return {};
    return Money::fromDouble(static_cast<double>(quotient));
}

Money NzMoney(const QVariant& value) {
    bool ok = false;
    const Money amount = toAmount(value, &ok);
    return ok ? amount : Money{};
}

qint64 NzInt(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    if (holdsMoney(value)) {
        const int64_t units = value.value<Money>().units();
        const int64_t magnitude = units < 0 ? -units : units;
        // Money rounds to whole units the same way as RoundWhole.
        const int64_t whole = (magnitude + Money::kScale / 2) / Money::kScale;
        return units < 0 ? -whole : whole;
    }
    switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            return stored::toInteger(value);
        default:
            break;
    }
    QString text = value.toString().trimmed();
    text.remove(u',');
    bool ok = false;
    // Whole-number text is taken exactly; other text goes through double with llround, and values
    // of 9.2e18 or more give 0 to stay within qint64.
    const qint64 whole = text.toLongLong(&ok);
    if (ok) return whole;
    const double d = toNumber(value, &ok);
    if (!ok || std::fabs(d) >= 9.2e18) return 0;
    return static_cast<qint64>(std::llround(d));
}

QString NzText(const QVariant& value) {
    QString text;
    if (holdsMoney(value)) {
        text = value.value<Money>().toPlainText(4);
        if (text.contains(u'.')) {
            while (text.endsWith(u'0')) text.chop(1);
            if (text.endsWith(u'.')) text.chop(1);
        }
    } else {
        text = stored::toText(value);
    }
    // Empty or blank text becomes a single space, the marker HasText tests for.
    return text.trimmed().isEmpty() ? u" "_qs : text;
}

bool HasText(const QVariant& value) {
    return NzText(value) != u" "_qs;
}

QString StoredKeyText(const QString& text) {
    // A blank key is stored as empty text rather than as the " " marker.
    return HasText(text) ? text : QString(u""_qs);
}

QString PadRight(const QString& text, int n) {
    if (text.size() >= n) return text;
    return text + QString(n - text.size(), u' ');
}

QString ConditionCaption(const QString& condition) {
    QString caption = u"查询条件:"_qs;
    qsizetype i = 0;
    const qsizetype n = condition.size();
    while (i < n) {
        // Text outside single quotes is dropped; each quoted literal follows the caption with a
        // ";", so a='x''y' gives "查询条件:x'y;".
        if (condition[i] != u'\'') {
            ++i;
            continue;
        }
        ++i;
        QString literal;
        while (i < n) {
            if (condition[i] == u'\'') {
                if (i + 1 < n && condition[i + 1] == u'\'') {
                    literal += u'\'';
                    i += 2;
                    continue;
                }
                break;
            }
            literal += condition[i++];
        }
        // An unclosed literal runs to the end of the condition.
        ++i;  // past the closing quote (or the end of an unclosed literal)
        caption += literal + u';';
    }
    return caption;
}

QString DigitToCapital(const QString& digit) {
    static const QString kCapitals[] = {u"零"_qs, u"壹"_qs, u"贰"_qs, u"叁"_qs, u"肆"_qs,
                                        u"伍"_qs, u"陆"_qs, u"柒"_qs, u"捌"_qs, u"玖"_qs};
    // The digit goes through leadingNumber, so " 7" reads 7 and empty text reads 0, 零; anything
    // outside 0..9 or not whole gives empty text.
    const QString number = leadingNumber(digit);
    const double value = number.isEmpty() ? 0.0 : number.toDouble();
    if (value < 0 || value > 9 || std::trunc(value) != value) return {};
    return kCapitals[static_cast<int>(value)];
}

QString GoodsCodeOf(const QString& code, CodeSegment segment) {
    return codeSegmentOf(code, segment);
}

QString SizeCodeOf(const QString& code, CodeSegment segment) {
    return codeSegmentOf(code, segment);
}

int PeriodNumberFor(const QString& periodText, const QString& openPeriodText) {
    const QString text = periodText.trimmed();
    // The open period's text gives 0, other numeric text its number, and anything else -1.
    if (text == openPeriodText.trimmed()) return 0;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : -1;
}

QString PeriodText(int year, int month) {
    // The month is padded to two digits, so month 7 is appended as "07".
    return QString::number(year) + u"%1"_qs.arg(month, 2, 10, QLatin1Char('0'));
}

bool InPeriod(const QDate& date, const QDate& start, const QDate& end) {
    // Both ends are inclusive, and an invalid date is never in a period.
    return date.isValid() && start <= date && date <= end;
}

}  // namespace jinlv
