/*
 * Pins the behaviour of shared helpers: year/month/day date text, money formatting and parsing on
 * exact Money values, and rounding. It also covers division that yields zero instead of failing,
 * and the Nz readers that turn null or unreadable variants into neutral values. Padding, condition
 * captions, capital digits, code segments and accounting periods are tested too. Most readers are
 * fed QVariants of several kinds (double, int, text, held Money, null) to show that all of them
 * are accepted.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include "store/CommonRoutines.h"

namespace jinlv {
namespace {

// Builds an exact Money from decimal text, so expectations carry no binary floating-point noise.
Money money(const char* text) {
    return Money::fromDecimalText(QString::fromUtf8(text));
}

// The year is zero-padded to four digits (987 gives 0987), and an invalid date gives the null
// string. Reading back uses only the leading date, so a trailing time is ignored; month 13 gives
// an invalid date.
TEST(CommonRoutines, DateToYmdPadsMonthAndDayAndReadsBack) {
    EXPECT_EQ(DateToYmd(QDate(2004, 3, 5)), u"2004/03/05"_qs);
    EXPECT_EQ(u"#"_qs + DateToYmd(QDate(2004, 3, 5)) + u"#"_qs, u"#2004/03/05#"_qs);
    EXPECT_EQ(DateToYmd(QDate(987, 12, 31)), u"0987/12/31"_qs);
    EXPECT_EQ(DateToYmd(QDate()), QString());

    EXPECT_EQ(YmdTextToDate(u"2004/03/05"_qs), QDate(2004, 3, 5));
    EXPECT_EQ(YmdTextToDate(u"2004-12-31 10:00"_qs), QDate(2004, 12, 31));
    EXPECT_EQ(YmdTextToDate(DateToYmd(QDate(2024, 2, 29))), QDate(2024, 2, 29));
    EXPECT_FALSE(YmdTextToDate(u"2004/13/05"_qs).isValid());
    EXPECT_FALSE(YmdTextToDate(u"abc"_qs).isValid());
}

// A decimals argument of 0 gives two places, while 1 and 2 give four, as the cases show. Halves
// round away from zero (2.005 to 2.01, -2.005 to -2.01). A negative value that rounds to zero
// loses its sign (-0.001 to 0.00), and non-numeric text formats as zero.
TEST(CommonRoutines, FormatMoney) {
    struct Case {
        QVariant value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {1234567.891, 0, "1,234,567.89"},
        {1234567.891, 1, "1,234,567.8910"},
        {u"1234567.891"_qs, 0, "1,234,567.89"},
        {0, 0, "0.00"},
        {0, 1, "0.0000"},
        {u"abc"_qs, 0, "0.00"},
        {u"abc"_qs, 2, "0.0000"},
        {QVariant(), 0, "0.00"},
        {-1234.5, 0, "-1,234.50"},
        {-0.001, 0, "0.00"},
        {2.005, 0, "2.01"},
        {-2.005, 0, "-2.01"},
        {999.999, 0, "1,000.00"},
        {123, 0, "123.00"},
        {u"1,234.5"_qs, 0, "1,234.50"},
        {QVariant::fromValue(money("12345.6789")), 0, "12,345.68"},
        {QVariant::fromValue(money("-100000")), 1, "-100,000.0000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMoney(c.value, c.decimals), QString::fromUtf8(c.expected))
            << c.value.toString().toStdString() << " decimals " << c.decimals;
}

// Spaces and commas inside the number are skipped, and reading stops at the first character that
// cannot continue it: " - 1 2.5x" gives -12.5 and "12.3.4" gives 12.3. Four decimals are kept, so
// 0.00005 becomes 0.0001.
TEST(CommonRoutines, ParseMoneyReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"1,234.50", "1234.5"}, {"abc", "0"},       {"", "0"},
        {" - 1 2.5x", "-12.5"}, {"12.3.4", "12.3"}, {"12abc", "12"},
        {".5", "0.5"},          {"-", "0"},         {"1,234,567.891", "1234567.891"},
        {"0.00005", "0.0001"},  {"+7", "7"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseMoney(QString::fromUtf8(c.text)), money(c.expected)) << c.text;
    // Formatting and reading back gives the rounded cell value.
    EXPECT_EQ(ParseMoney(FormatMoney(1234567.891, 0)), money("1234567.89"));
}

// Halves round away from zero on both sides (2.5 to 3, -0.5 to -1), while 2.49 stays 2.
TEST(CommonRoutines, RoundWholeHalvesAwayFromZero) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {{"2.5", "3"},    {"-2.5", "-3"}, {"2.49", "2"}, {"-2.49", "-2"},
                          {"0.4999", "0"}, {"0", "0"},     {"7", "7"},    {"-0.5", "-1"}};
    for (const Case& c : cases) EXPECT_EQ(RoundWhole(money(c.in)), money(c.out)) << c.in;
}

// Double, text, int, held Money and null inputs are all accepted; unreadable text and null read as
// 0.
TEST(CommonRoutines, Round4KeepsFourDecimalsInSinglePrecision) {
    EXPECT_FLOAT_EQ(Round4(1.23456), 1.2346f);
    EXPECT_FLOAT_EQ(Round4(-1.23456), -1.2346f);
    EXPECT_FLOAT_EQ(Round4(u"2.00004"_qs), 2.0f);
    EXPECT_FLOAT_EQ(Round4(12), 12.0f);
    EXPECT_FLOAT_EQ(Round4(u"abc"_qs), 0.0f);
    EXPECT_FLOAT_EQ(Round4(QVariant()), 0.0f);
    EXPECT_FLOAT_EQ(Round4(QVariant::fromValue(money("3.25"))), 3.25f);
    // Single precision: a figure beyond 7 significant digits loses its tail.
    EXPECT_FLOAT_EQ(Round4(123456789.125), 123456792.0f);
}

// Quotients keep four decimals (10/3 gives 3.3333). A zero, null or unreadable divisor, or an
// unreadable dividend, gives a zero Money rather than an error.
TEST(CommonRoutines, SafeDivide) {
    EXPECT_EQ(SafeDivide(10, 4), money("2.5"));
    EXPECT_EQ(SafeDivide(10, 3), money("3.3333"));
    EXPECT_EQ(SafeDivide(-1, 8), money("-0.125"));
    EXPECT_EQ(SafeDivide(u"100"_qs, u"8"_qs), money("12.5"));
    EXPECT_EQ(SafeDivide(QVariant::fromValue(money("7.5")), 2), money("3.75"));
    EXPECT_EQ(SafeDivide(10, 0), Money{});
    EXPECT_EQ(SafeDivide(10, u"0.00"_qs), Money{});
    EXPECT_EQ(SafeDivide(u"x"_qs, 2), Money{});
    EXPECT_EQ(SafeDivide(2, QVariant()), Money{});
}

// NzInt rounds a held Money half away from zero (12.5 to 13, -12.5 to -13) and keeps 64-bit
// values. NzText turns null, empty and all-blank text into one space but keeps other text with its
// spaces. HasText is true for any non-blank value, including 0.
TEST(CommonRoutines, NzReadersGiveNeutralValues) {
    const QVariant heldMoney = QVariant::fromValue(money("12.5"));

    EXPECT_EQ(NzMoney(QVariant()), Money{});
    EXPECT_EQ(NzMoney(u""_qs), Money{});
    EXPECT_EQ(NzMoney(u"abc"_qs), Money{});
    EXPECT_EQ(NzMoney(u" 3.5 "_qs), money("3.5"));
    EXPECT_EQ(NzMoney(4), money("4"));
    EXPECT_EQ(NzMoney(heldMoney), money("12.5"));

    EXPECT_EQ(NzInt(QVariant()), 0);
    EXPECT_EQ(NzInt(u""_qs), 0);
    EXPECT_EQ(NzInt(u"x1"_qs), 0);
    EXPECT_EQ(NzInt(u"42"_qs), 42);
    EXPECT_EQ(NzInt(qint64(5000000000)), 5000000000);
    EXPECT_EQ(NzInt(heldMoney), 13);
    EXPECT_EQ(NzInt(QVariant::fromValue(money("-12.5"))), -13);

    struct TextCase {
        QVariant value;
        const char* expected;
    };
    const TextCase texts[] = {
        {QVariant(), " "},    {u""_qs, " "}, {u"   "_qs, " "},    {u" a "_qs, " a "},
        {u"门店"_qs, "门店"}, {12, "12"},    {heldMoney, "12.5"}, {QVariant::fromValue(money("3")), "3"},
    };
    for (const TextCase& c : texts)
        EXPECT_EQ(NzText(c.value), QString::fromUtf8(c.expected)) << c.value.toString().toStdString();

    EXPECT_FALSE(HasText(QVariant()));
    EXPECT_FALSE(HasText(u"  "_qs));
    EXPECT_TRUE(HasText(u" x"_qs));
    EXPECT_TRUE(HasText(0));
    EXPECT_TRUE(HasText(heldMoney));

    // A line's key texts: "nothing" is the empty text (not Null), any other text stays as it is.
    for (const QString& blank : {QString(), u""_qs, u" "_qs, u"   "_qs}) {
        EXPECT_FALSE(StoredKeyText(blank).isNull());
        EXPECT_EQ(StoredKeyText(blank), u""_qs);
    }
    EXPECT_EQ(StoredKeyText(u" 红"_qs), u" 红"_qs);
}

// Pads by character count, so two Chinese characters padded to 4 gain two spaces; longer text is
// never cut.
TEST(CommonRoutines, PadRight) {
    EXPECT_EQ(PadRight(u"ab"_qs, 5), u"ab   "_qs);
    EXPECT_EQ(PadRight(u"abcde"_qs, 5), u"abcde"_qs);
    EXPECT_EQ(PadRight(u"abcdef"_qs, 5), u"abcdef"_qs);
    EXPECT_EQ(PadRight(u"袜子"_qs, 4), u"袜子  "_qs);
    EXPECT_EQ(PadRight(QString(), 2), u"  "_qs);
}

// Each single-quoted literal is listed with a semicolon after it, a doubled quote inside reads as
// one, and an unclosed literal runs to the end. Values outside quotes are not listed.
TEST(CommonRoutines, ConditionCaptionListsTheQuotedLiterals) {
    struct Case {
        const char* condition;
        const char* expected;
    };
    const Case cases[] = {
        {" WHERE KHBH = 'A01' AND HWMC = '门店'", "查询条件:A01;门店;"},
        {"", "查询条件:"},
        {" WHERE QJ = 0", "查询条件:"},
        {" WHERE KHMC = 'O''Brien'", "查询条件:O'Brien;"},
        {" WHERE A = '' AND B = 'x'", "查询条件:;x;"},
        {" WHERE A = 'open", "查询条件:open;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConditionCaption(QString::fromUtf8(c.condition)), QString::fromUtf8(c.expected))
            << c.condition;
}

// Only a single character converts, and a single non-digit gives 零; longer text, even "-1", gives
// the null string.
TEST(CommonRoutines, DigitToCapital) {
    const char* capitals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(DigitToCapital(QString::number(d)), QString::fromUtf8(capitals[d])) << d;
    EXPECT_EQ(DigitToCapital(u"x"_qs), u"零"_qs);
    EXPECT_EQ(DigitToCapital(u"-"_qs), u"零"_qs);
    EXPECT_EQ(DigitToCapital(u"12"_qs), QString());
    EXPECT_EQ(DigitToCapital(u"-1"_qs), QString());
}

// The segment start is 1-based, and a start of 0 or past the end gives empty text. A length
// reaching past the end is cut at the end. Goods and size codes are cut the same way in every
// case.
TEST(CommonRoutines, CodeSegments) {
    struct Case {
        const char* code;
        CodeSegment segment;
        const char* expected;
    };
    const Case cases[] = {
        {"A1234XL", {1, 5}, "A1234"},
        {"A1234XL", {6, 2}, "XL"},
        {"A1234XL", {6, 10}, "XL"},
        {"A1234XL", {8, 2}, ""},
        {"A1234XL", {7, 1}, "L"},
        {"A1234XL", {0, 5}, ""},
        {"", {1, 3}, ""},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(GoodsCodeOf(code, c.segment), QString::fromUtf8(c.expected))
            << c.code << " " << c.segment.start;
        EXPECT_EQ(SizeCodeOf(code, c.segment), QString::fromUtf8(c.expected))
            << c.code << " " << c.segment.start;
    }
}

// The open period's own text reads as 0 and any other period as its number, e.g. 200402;
// unreadable text gives -1. InPeriod includes both end dates and rejects an invalid date.
TEST(CommonRoutines, PeriodNumberReadsOpenPeriodAsZero) {
    const QString open = PeriodText(2004, 3);
    EXPECT_EQ(open, u"200403"_qs);
    EXPECT_EQ(PeriodText(2004, 12), u"200412"_qs);
    EXPECT_EQ(PeriodNumberFor(u"200403"_qs, open), 0);
    EXPECT_EQ(PeriodNumberFor(u"200402"_qs, open), 200402);
    EXPECT_EQ(PeriodNumberFor(u"200312"_qs, open), 200312);
    EXPECT_EQ(PeriodNumberFor(u"abc"_qs, open), -1);

    const QDate start(2004, 3, 1);
    const QDate end(2004, 3, 31);
    EXPECT_TRUE(InPeriod(start, start, end));
    EXPECT_TRUE(InPeriod(end, start, end));
    EXPECT_FALSE(InPeriod(QDate(2004, 2, 29), start, end));
    EXPECT_FALSE(InPeriod(QDate(2004, 4, 1), start, end));
    EXPECT_FALSE(InPeriod(QDate(), start, end));
}

}  // namespace
}  // namespace jinlv
