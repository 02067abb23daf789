#include <gtest/gtest.h>

#include <limits>

#include "store/Money.h"

namespace jinlv {
namespace {

Money money(const char* text) {
    return Money::fromDecimalText(QString::fromUtf8(text));
}

constexpr Rounding kAway = Rounding::HalfAwayFromZero;
constexpr Rounding kEven = Rounding::HalfToEven;

TEST(Money, RoundedToDecimalsByRule) {
    struct Case {
        const char* value;
        int decimals;
        Rounding rule;
        const char* expected;
    };
    const Case cases[] = {
        {"2.5", 0, kAway, "3"},          {"-2.5", 0, kAway, "-3"},        {"2.49", 0, kAway, "2"},
        {"16.5", 0, kEven, "16"},        {"17.5", 0, kEven, "18"},        {"-16.5", 0, kEven, "-16"},
        {"-17.5", 0, kEven, "-18"},      {"16.5001", 0, kEven, "17"},     {"16.4999", 0, kEven, "16"},
        {"1.005", 2, kAway, "1.01"},     {"1.005", 2, kEven, "1.00"},     {"1.015", 2, kEven, "1.02"},
        {"-1.005", 2, kAway, "-1.01"},   {"85.4701", 2, kAway, "85.47"},  {"1.2345", 4, kEven, "1.2345"},
        {"0.00005", 4, kAway, "0.0001"}, {"12.3456", 3, kAway, "12.346"}, {"12.3455", 3, kEven, "12.346"},
        {"12.3445", 3, kEven, "12.344"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(money(c.value).rounded(c.decimals, c.rule), money(c.expected))
            << c.value << " to " << c.decimals << (c.rule == kEven ? " even" : " away");
}

TEST(Money, MultipliedByQuantitiesAndFactors) {
    // Whole quantities are exact.
    EXPECT_EQ(money("85.47").times(int64_t{5}), money("427.35"));
    EXPECT_EQ(money("-0.0001").times(int64_t{3}), money("-0.0003"));

    struct Case {
        const char* amount;
        const char* factor;
        int decimals;
        Rounding rule;
        const char* expected;
    };
    const Case cases[] = {
        {"85.47", "2.5", 4, kAway, "213.675"},    {"85.47", "2.5", 2, kAway, "213.68"},
        {"85.47", "2.5", 2, kEven, "213.68"},     {"0.01", "0.5", 2, kAway, "0.01"},
        {"0.01", "0.5", 2, kEven, "0"},           {"-0.01", "0.5", 2, kAway, "-0.01"},
        {"85.47", "1.17", 4, kAway, "99.9999"},   {"100", "0.3333", 4, kAway, "33.33"},
        {"1.2345", "1.0001", 4, kAway, "1.2346"}, {"1.2345", "1.0001", 4, kEven, "1.2346"},
        {"0.0001", "0.5", 4, kAway, "0.0001"},    {"0.0001", "0.5", 4, kEven, "0"},
        {"0.0003", "0.5", 4, kEven, "0.0002"},    {"12345678.9", "3", 4, kAway, "37037036.7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(money(c.amount).times(money(c.factor), c.decimals, c.rule), money(c.expected))
            << c.amount << " x " << c.factor;

    // A quantity held as a number is taken to 4 decimals first: a single-precision 2.3 is 2.3 here.
    EXPECT_EQ(money("85.47").times(static_cast<double>(2.3f)), money("196.581"));
    EXPECT_EQ(money("85.47").times(5.0, 2), money("427.35"));
    EXPECT_EQ(money("10").times(-1.5), money("-15"));
}

TEST(Money, PercentDivideAndMulDiv) {
    struct Case {
        const char* amount;
        const char* other;
        int decimals;
        Rounding rule;
        const char* expected;
    };
    const Case percents[] = {
        {"100", "17", 4, kAway, "17"},        {"100", "85", 2, kAway, "85"},
        {"85.47", "95", 4, kAway, "81.1965"}, {"85.47", "95", 2, kAway, "81.20"},
        {"0.05", "50", 2, kEven, "0.02"},     {"0.05", "50", 2, kAway, "0.03"},
        {"-0.05", "50", 2, kAway, "-0.03"},
    };
    for (const Case& c : percents)
        EXPECT_EQ(money(c.amount).percent(money(c.other), c.decimals, c.rule), money(c.expected))
            << c.amount << " % " << c.other;

    const Case quotients[] = {
        {"100", "1.17", 4, kAway, "85.4701"}, {"100", "1.17", 2, kAway, "85.47"},
        {"1", "3", 4, kAway, "0.3333"},       {"2", "3", 4, kAway, "0.6667"},
        {"-2", "3", 4, kAway, "-0.6667"},     {"0.0001", "2", 4, kAway, "0.0001"},
        {"0.0001", "2", 4, kEven, "0"},       {"0.0003", "2", 4, kEven, "0.0002"},
        {"10", "-4", 4, kAway, "-2.5"},       {"10", "4", 0, kEven, "2"},
        {"10", "4", 0, kAway, "3"},           {"5", "0", 4, kAway, "0"},
    };
    for (const Case& c : quotients)
        EXPECT_EQ(money(c.amount).dividedBy(money(c.other), c.decimals, c.rule), money(c.expected))
            << c.amount << " / " << c.other;

    // One rounding at the end: 85.47 × 100 / 95 = 89.968421…, not (85.47 / 95 rounded) × 100.
    EXPECT_EQ(money("85.47").mulDiv(money("100"), money("95")), money("89.9684"));
    EXPECT_EQ(money("85.47").mulDiv(money("100"), money("95"), 2), money("89.97"));
    EXPECT_EQ(money("85.47").mulDiv(money("100"), money("0")), Money{});
    EXPECT_EQ(money("1").mulDiv(money("1"), money("8"), 2, kEven), money("0.12"));
    EXPECT_EQ(money("3").mulDiv(money("1"), money("8"), 2, kEven), money("0.38"));
}

TEST(Money, ResultsBeyondTheRangeAreHeldAtTheLimits) {
    const Money big = Money::fromUnits(std::numeric_limits<int64_t>::max() / 2);
    EXPECT_EQ(big.times(int64_t{4}).units(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(big.times(int64_t{-4}).units(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(big.times(money("3")).units(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(big.dividedBy(money("0.0001")).units(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Money::fromInteger(7), money("7"));
}

}  // namespace
}  // namespace jinlv
