/*
 * Checks the conversion of decimal amount text into Chinese capital-numeral words. Integer digits
 * are grouped in fours with 万 and 亿, and runs of zeros collapse to one 零. Jiao and fen come from
 * the first two decimals, and a leading minus becomes 负. Each test holds a NoticeRecorder so its
 * last check can prove the converter shows no notice itself. Refusals come back as Outcome values
 * from AmountInWordsRefusal for the caller to show.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "store/AmountInWords.h"

namespace jinlv {
namespace {

// One expectation: the input text and the exact words it must give, both UTF-8 literals.
struct WordsCase {
    const char* amount;
    const char* words;
};

// Runs every case through AmountInWords and streams the input on failure, so a failing entry in a
// long list names its amount.
void expectWords(const std::initializer_list<WordsCase>& cases) {
    for (const WordsCase& c : cases)
        EXPECT_EQ(AmountInWords(QString::fromUtf8(c.amount)), QString::fromUtf8(c.words)) << c.amount;
}

// A zero integer part gives only 元 with no digit, as "0" and "0.5" show. A third decimal is
// dropped rather than rounded ("12.349" gives 叁角肆分), and surrounding spaces and leading zeros are
// ignored.
TEST(AmountInWords, UpToNineIntegerDigits) {
    test::NoticeRecorder notices;
    expectWords({
        {"1234.5", "壹仟贰佰叁拾肆元伍角"},
        {"1005", "壹仟零伍元"},
        {"100500.08", "壹拾万零伍佰元捌分"},
        {"10000", "壹万元"},
        {"0.5", "元伍角"},
        {"0", "元"},
        {"8", "捌元"},
        {"10", "壹拾元"},
        {"101", "壹佰零壹元"},
        {"1000005", "壹佰万零伍元"},
        {"10050", "壹万零伍拾元"},
        {"12345678.9", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元玖角"},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元"},
        {"100050000", "壹亿零伍万元"},
        {"200000000", "贰亿元"},
        {"100000005", "壹亿零伍元"},
        {"12.34", "壹拾贰元叁角肆分"},
        {"12.04", "壹拾贰元肆分"},
        {"12.349", "壹拾贰元叁角肆分"},
        {"12.", "壹拾贰元"},
        {" 56 ", "伍拾陆元"},
        {"0056", "伍拾陆元"},
    });
    EXPECT_TRUE(notices.notices.empty());
}

// Blank input converts to the null string, and its refusal carries a question icon; "0" is a
// number, so its outcome is ok.
TEST(AmountInWords, EmptyInputAsksForANumber) {
    for (const char* input : {"", "   "}) {
        test::NoticeRecorder notices;
        EXPECT_EQ(AmountInWords(QString::fromUtf8(input)), QString());
        const Outcome refusal = AmountInWordsRefusal(QString::fromUtf8(input));
        EXPECT_TRUE(refusal.isRefused());
        EXPECT_EQ(refusal.text(), u"没有数字，不能转换!"_qs);
        EXPECT_EQ(refusal.icon(), NoticeIcon::Question);
        EXPECT_TRUE(notices.notices.empty()) << "the caller shows the refusal";
    }
    EXPECT_TRUE(AmountInWordsRefusal(u"0"_qs).ok());
}

// Past 亿 the groups of four repeat, so 10^16 reads 壹亿亿, and a stretch of zero groups still yields
// a single 零: 10001000000000000 gives 壹亿零壹万亿.
TEST(AmountInWords, BeyondNineDigitsContinuesTheGroupsOfFour) {
    test::NoticeRecorder notices;
    expectWords({
        {"1000000000", "壹拾亿元"},
        {"1234567890", "壹拾贰亿叁仟肆佰伍拾陆万柒仟捌佰玖拾元"},
        {"100000000000", "壹仟亿元"},
        {"1000000000000", "壹万亿元"},
        {"1000000000005", "壹万亿零伍元"},
        {"1000100000000", "壹万零壹亿元"},
        {"1000000050000", "壹万亿零伍万元"},
        {"1000000000000000", "壹仟万亿元"},
        {"9999999999999999.99", "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {"10000000000000000", "壹亿亿元"},
        {"10001000000000000", "壹亿零壹万亿元"},
    });
    EXPECT_TRUE(notices.notices.empty());
}

// Minus zero loses its sign and commas are skipped. Any other stray character counts as a zero
// digit, so "1x5" reads as 105 and "12.x5" as 12.05.
TEST(AmountInWords, SignSeparatorsAndStrayCharacters) {
    test::NoticeRecorder notices;
    expectWords({
        {"-1234.5", "负壹仟贰佰叁拾肆元伍角"},
        {"-0.5", "负元伍角"},
        {"-0", "元"},
        {"-0.00", "元"},
        {"1,234.50", "壹仟贰佰叁拾肆元伍角"},
        {"1x5", "壹佰零伍元"},
        {"12.x5", "壹拾贰元伍分"},
    });
    EXPECT_TRUE(notices.notices.empty());
}

// Twenty integer digits is the limit: 21 digits is refused with a warning icon, while 20 digits
// still convert. Sign, commas and decimals do not count toward the limit.
TEST(AmountInWords, RefusesMoreThanTwentyIntegerDigits) {
    test::NoticeRecorder notices;
    EXPECT_EQ(AmountInWords(u"123456789012345678901"_qs), QString());
    const Outcome refusal = AmountInWordsRefusal(u"123456789012345678901"_qs);
    EXPECT_EQ(refusal.text(), u"金额太大，不能转换!"_qs);
    EXPECT_EQ(refusal.icon(), NoticeIcon::Warning);
    EXPECT_FALSE(AmountInWords(u"12345678901234567890"_qs).isEmpty());
    EXPECT_TRUE(AmountInWordsRefusal(u"-12,345,678,901,234,567,890.99"_qs).ok());
    EXPECT_TRUE(notices.notices.empty());
}

}  // namespace
}  // namespace jinlv
