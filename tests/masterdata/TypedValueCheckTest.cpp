/*
 * Checks CheckTypedValue, which takes a kind, the box label and the typed text and returns a
 * verdict with a message. Blank text or a plain number passes as an amount; an amount with more
 * than a number asks for confirmation and names the leading number that would be stored. Dates
 * pass when blank or readable and are refused when unreadable or impossible.
 */
#include <gtest/gtest.h>

#include "masterdata/TypedValueCheck.h"

namespace jinlv {
namespace {

TEST(TypedValueCheck, AmountsWithMoreThanANumberAreConfirmedUnreadableDatesRefused) {
    using Kind = TypedValue::Kind;
    using Verdict = TypedValueVerdict::Kind;
    const struct {
        Kind kind;
        const char16_t* text;
        Verdict verdict;
        // Null where the message need not name a stored value.
        const char16_t* stored;  // what the question says will be stored
    } cases[] = {
        {Kind::Amount, u"", Verdict::Accepted, nullptr},
        {Kind::Amount, u"  ", Verdict::Accepted, nullptr},
        {Kind::Amount, u"1280", Verdict::Accepted, nullptr},
        {Kind::Amount, u" 1280.50 ", Verdict::Accepted, nullptr},
        {Kind::Amount, u"-3", Verdict::Accepted, nullptr},
        {Kind::Amount, u".5", Verdict::Accepted, nullptr},
        {Kind::Amount, u"1280abc", Verdict::Confirm, u"1280"},
        {Kind::Amount, u"12.5元", Verdict::Confirm, u"12.5"},
        {Kind::Amount, u"abc", Verdict::Confirm, u"0"},
        {Kind::Amount, u"1,280", Verdict::Confirm, u"1"},
        {Kind::Date, u"", Verdict::Accepted, nullptr},
        {Kind::Date, u"2024/03/01", Verdict::Accepted, nullptr},
        {Kind::Date, u"2024-3-1", Verdict::Accepted, nullptr},
        {Kind::Date, u"20240229", Verdict::Accepted, nullptr},
        {Kind::Date, u"2024/13/45", Verdict::Refused, nullptr},
        {Kind::Date, u"2023/02/29", Verdict::Refused, nullptr},
        {Kind::Date, u"昨天", Verdict::Refused, nullptr},
    };
    // "1,280" asks to confirm storing 1 because the comma ends the leading number; "2023/02/29" is
    // refused as that year has no 29 February, while "20240229" passes.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const TypedValueVerdict v = CheckTypedValue({c.kind, u"销售价"_qs, text});
        EXPECT_EQ(v.kind, c.verdict);
        // An accepted value carries no message, so there is nothing more to check.
        if (c.verdict == Verdict::Accepted) continue;
        EXPECT_TRUE(v.text.contains(u"销售价"_qs)) << "the message names the box";
        EXPECT_TRUE(v.text.contains(text)) << "and what was typed";
        if (c.stored) {
            // The message quotes the stored value with a space on each side, as "将按 12.5 保存".
            EXPECT_TRUE(v.text.contains(u"将按 "_qs + QString::fromUtf16(c.stored) + u" 保存"_qs));
        }
    }
    // Surrounding spaces are trimmed and single-digit months and days are read.
    EXPECT_EQ(ReadTypedDate(u" 2024/3/1 "_qs), QDate(2024, 3, 1));
    EXPECT_FALSE(ReadTypedDate(u"2024/13/45"_qs).isValid());
}

}  // namespace
}  // namespace jinlv
