/*
 * Spells amounts in Chinese capital numerals. partsOf normalises the text: trimmed, commas
 * removed, one leading minus taken as the sign, split at the first point, non-digits turned into 0
 * and leading zeros stripped. AmountInWordsRefusal checks those parts, and AmountInWords builds
 * the words right to left, prepending one piece per digit, then appends 角 and 分 and finally the
 * sign.
 */
#include "store/AmountInWords.h"

#include "store/CommonRoutines.h"

namespace jinlv {

namespace {

constexpr int kMaxIntegerDigits = 20;

// The unit of the first digit of each group of four, counted from the right.
QString groupUnit(int group) {
    if (group == 0) return u"元"_qs;
    // Groups 1 and 3 read 万 and group 2 reads 亿, so a digit in group 3 is followed by 万 and then
    // the 亿 group.
    return group % 2 == 1 ? u"万"_qs : u"亿"_qs;
}

QString placeUnit(int placeInGroup) {
    switch (placeInGroup) {
        case 1:
            return u"拾"_qs;
        case 2:
            return u"佰"_qs;
        default:
            return u"仟"_qs;
    }
}

// Non-digits count as 0, as they do for a single digit.
QString digitsOnly(const QString& text) {
    QString out;
    out.reserve(text.size());
    // "1a2" becomes "102".
    for (QChar c : text) out += (c >= u'0' && c <= u'9') ? c : u'0';
    return out;
}

bool allZero(const QString& digits) {
    for (QChar c : digits)
        if (c != u'0') return false;
    return true;
}

// The amount's text without separators, its sign and its integer and fraction digits.
struct AmountParts {
    QString text;
    bool negative = false;
    qsizetype point = -1;
    QString integerDigits;
    QString fractionDigits;
};

AmountParts partsOf(const QString& amountText) {
    AmountParts p;
    p.text = amountText.trimmed();
    p.text.remove(u',');
    // Empty text returns with no sign and point -1.
    if (p.text.isEmpty()) return p;
    if (p.text.startsWith(u'-')) {
        p.negative = true;
        p.text.remove(0, 1);
    }
    p.point = p.text.indexOf(u'.');
    p.integerDigits = digitsOnly(p.point < 0 ? p.text : p.text.left(p.point));
    p.fractionDigits = p.point < 0 ? QString() : digitsOnly(p.text.mid(p.point + 1));
    while (p.integerDigits.size() > 1 && p.integerDigits.startsWith(u'0')) p.integerDigits.remove(0, 1);
    if (p.integerDigits.isEmpty()) p.integerDigits = u"0"_qs;
    return p;
}

}  // namespace

Outcome AmountInWordsRefusal(const QString& amountText) {
    const AmountParts p = partsOf(amountText);
    // A lone "-" passes, since its sign was set, and is spelled from the integer digits "0".
    if (p.text.isEmpty() && !p.negative)
        return Outcome::refused(u"没有数字，不能转换!"_qs, NoticeIcon::Question);
    if (p.integerDigits.size() > kMaxIntegerDigits)
        return Outcome::refused(u"金额太大，不能转换!"_qs, NoticeIcon::Warning);
    return Outcome::done();
}

QString AmountInWords(const QString& amountText) {
    if (!AmountInWordsRefusal(amountText).ok()) return {};
    const AmountParts parts = partsOf(amountText);
    const bool negative = parts.negative;
    const qsizetype point = parts.point;
    const QString& integerDigits = parts.integerDigits;
    const QString& fractionDigits = parts.fractionDigits;

    const int count = static_cast<int>(integerDigits.size());
    // i counts from the right starting at 1: in "1234", i = 1 gives "4".
    auto digitFromRight = [&](int i) { return integerDigits.mid(count - i, 1); };  // i is 1-based

    QString words;
    for (int i = 1; i <= count; ++i) {
        const QString digit = digitFromRight(i);
        const bool zero = digit == u"0"_qs;
        const int group = (i - 1) / 4;
        const int placeInGroup = (i - 1) % 4;
        QString piece;
        if (placeInGroup == 0) {
            // A 万 group of four zeros below a higher group is read as a plain zero, not as 万.
            const bool emptyWanGroup =
                group % 2 == 1 && count > i + 3 && allZero(integerDigits.mid(count - (i + 3), 4));
            if (emptyWanGroup)
                piece = u"零"_qs;
            else
                piece = zero ? groupUnit(group) : DigitToCapital(digit) + groupUnit(group);
        } else {
            piece = zero ? u"零"_qs : DigitToCapital(digit) + placeUnit(placeInGroup);
        }
        // A 零 is dropped when the words so far begin with 零 or a unit. For "1005" this gives 伍元,
        // then 零伍元, the second zero is skipped, then 壹仟零伍元.
        if (piece == u"零"_qs && (words.startsWith(u'零') || words.startsWith(u'元') ||
                                  words.startsWith(u'万') || words.startsWith(u'亿')))
            continue;
        words.prepend(piece);
    }

    if (point >= 0) {
        const QString jiao = fractionDigits.mid(0, 1);
        const QString fen = fractionDigits.mid(1, 1);
        // Zero digits give nothing, so "0.05" reads 元伍分 with no 零 for the 角.
        if (!jiao.isEmpty() && jiao != u"0"_qs) words += DigitToCapital(jiao) + u"角"_qs;
        if (!fen.isEmpty() && fen != u"0"_qs) words += DigitToCapital(fen) + u"分"_qs;
    }

    // Only the integer digits and the first two fraction digits count, so "-0.001" reads 元 with no
    // 负.
    const bool anyDigit = !allZero(integerDigits) || !allZero(fractionDigits.left(2));
    if (negative && anyDigit) words.prepend(u"负"_qs);
    return words;
}

}  // namespace jinlv
