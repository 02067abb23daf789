#pragma once

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>

namespace jinlv {

// How a result that falls between two steps is settled.
enum class Rounding {
    HalfAwayFromZero,  // 2.5 -> 3, -2.5 -> -3: the system's rule for amounts and prices
    HalfToEven,        // 16.5 -> 16, 17.5 -> 18: the tax rate taken to a whole percent in the price steps
};

// A fixed-point amount in ten-thousandths, the store's currency type (NUMERIC(19,4)).
// Arithmetic on amounts never goes through floating point: a product or quotient is computed exactly and
// rounded once, to the decimals (0..4) and by the rule the caller names. Results beyond the range of the
// type are held at its limits.
class Money {
public:
    static constexpr int64_t kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(int64_t units) {
        Money m;
        m.units_ = units;
        return m;
    }
    // Rounds to 4 decimals, halves away from zero.
    static Money fromDouble(double value);
    // Exact decimal text such as "-1234.5" or "12.34567" (rounded to 4 decimals); invalid text gives 0.
    static Money fromDecimalText(const QString& text, bool* ok = nullptr);
    // A stored value: a number, a decimal text or Null (0).
    static Money fromVariant(const QVariant& value);

    constexpr int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / kScale; }
    // Plain decimal text with exactly `decimals` (0..4) places, no separators, e.g. "-1234.50".
    QString toPlainText(int decimals = 4) const;
    bool isZero() const { return units_ == 0; }

    // The amount rounded to `decimals` places (0..4).
    Money rounded(int decimals, Rounding rule = Rounding::HalfAwayFromZero) const;
    // The amount times a whole quantity: exact.
    Money times(int64_t quantity) const;
    // The amount times a decimal factor (a quantity such as 2.5, a rate such as 1.17) held as fixed-point.
    Money times(Money factor, int decimals = 4, Rounding rule = Rounding::HalfAwayFromZero) const;
    // The amount times a quantity held as a number (a stored SL, a single-precision row quantity): the
    // quantity is first taken to 4 decimals, then multiplied exactly.
    Money times(double quantity, int decimals = 4, Rounding rule = Rounding::HalfAwayFromZero) const;
    // The amount times rate / 100 (a discount or tax rate in percent).
    Money percent(Money rate, int decimals = 4, Rounding rule = Rounding::HalfAwayFromZero) const;
    // The amount divided by a fixed-point divisor; 0 when the divisor is 0.
    Money dividedBy(Money divisor, int decimals = 4, Rounding rule = Rounding::HalfAwayFromZero) const;
    // amount × multiplier / divisor with a single rounding at the end; 0 when the divisor is 0.
    Money mulDiv(Money multiplier, Money divisor, int decimals = 4,
                 Rounding rule = Rounding::HalfAwayFromZero) const;
    // A quantity as a fixed-point number with 4 decimals (representation noise removed first).
    static Money fromQuantity(double quantity) { return fromDouble(quantity); }
    // A whole number.
    static constexpr Money fromInteger(int64_t whole) { return fromUnits(whole * kScale); }

    Money operator+(Money o) const { return fromUnits(units_ + o.units_); }
    Money operator-(Money o) const { return fromUnits(units_ - o.units_); }
    Money operator-() const { return fromUnits(-units_); }
    Money& operator+=(Money o) {
        units_ += o.units_;
        return *this;
    }
    Money& operator-=(Money o) {
        units_ -= o.units_;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    int64_t units_ = 0;
};

}  // namespace jinlv

Q_DECLARE_METATYPE(jinlv::Money)
