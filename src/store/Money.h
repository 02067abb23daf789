#pragma once

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>

namespace jinlv {

// A fixed-point amount in ten-thousandths, the store's currency type (NUMERIC(19,4)).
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

    Money operator+(Money o) const { return fromUnits(units_ + o.units_); }
    Money operator-(Money o) const { return fromUnits(units_ - o.units_); }
    Money operator-() const { return fromUnits(-units_); }
    Money& operator+=(Money o) { units_ += o.units_; return *this; }
    Money& operator-=(Money o) { units_ -= o.units_; return *this; }
    constexpr auto operator<=>(const Money&) const = default;

private:
    int64_t units_ = 0;
};

}  // namespace jinlv

Q_DECLARE_METATYPE(jinlv::Money)
