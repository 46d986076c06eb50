#pragma once
// The one exact number of the program: quantities, unit prices, amounts and unit costs alike.
// A value is a whole count of 10^-8 units in a 128-bit integer, so sums far beyond 64 bits add
// up, 1.005 rounds to 1.01 and nothing goes through binary floating point; a double appears only
// where SQLite hands a REAL over or a value is drawn or bound.
//
// Range: texts are read up to 10^20 in magnitude (a quantity of 99,999,999 times a unit price
// of 999,999,999 is 10^17); sums and products must stay within about 1.7 x 10^30, the 128-bit
// range at 8 decimals. Digits beyond the eighth decimal are cut when a text is read.
//
// Rounding modes are those of the decimals settings Z401..Z404: 1 up, 2 cut, 3 half up; only
// the first dropped digit decides. Rounding works on the magnitude and keeps the sign, so a
// return rounds exactly like the sale it reverses (cutting -123.4 gives -123, half up of
// -100.5 gives -101).
#include <QString>
#include <QVariant>
#include <concepts>
#include <optional>

namespace hv {

class Decimal {
public:
    static constexpr int kScale = 8;  // decimals carried
    static constexpr long long kUnitsPerOne = 100'000'000;  // 10^kScale

    Decimal() = default;
    // A whole number is a decimal as it stands, so that `price != 0` and `Decimal total = 0` read
    // as they are written; a double is no decimal by itself (fromReal says how it is read).
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Decimal(T v) : u_(static_cast<__int128>(v) * kUnitsPerOne) {}
    static Decimal fromUnits(__int128 units) { Decimal d; d.u_ = units; return d; }
    static Decimal whole(long long v);

    // Reads a number as a person types it and the program shows it: blanks around it, a sign,
    // digit-group commas, one point ("1,250,000", " -3.5 "). An empty (or blank) text is 0.
    // Anything else ("12개", "1e5", "1,,5", "-") or a number beyond the range is no number.
    static std::optional<Decimal> parse(const QString& text);
    // The same, 0 for a text that is no number (for texts the program wrote itself).
    static Decimal value(const QString& text);
    // The number a stored text begins with, read by the general reading of stored columns
    // (hv::readDecimal: blanks skipped, an exponent taken, reading stops at the first other
    // character, so "1,234" is 1); a text without a number, or beyond the range, is 0.
    static Decimal fromText(const QString& text);
    // A REAL as the database reads give its text (hv::plainNumber), so 0.1 is exactly 0.1.
    static Decimal fromReal(double v);
    // A value SQLite handed over: null 0, an integer exactly, a REAL by fromReal, a text by
    // fromText.
    static Decimal fromSql(const QVariant& v);

    // Plain decimal text without grouping and without trailing zeros: "1500", "-12.5", "0".
    QString toText() const;
    // The display text in a display format such as "###,##0" (hv::formatNumber, exact digits).
    QString format(const QString& displayFormat) const;
    // The nearest double, for drawing on a page and binding to SQLite only.
    double toDouble() const;

    __int128 units() const { return u_; }
    bool isZero() const { return u_ == 0; }
    bool isNegative() const { return u_ < 0; }
    Decimal abs() const { return fromUnits(u_ < 0 ? -u_ : u_); }

    Decimal operator+(Decimal o) const { return fromUnits(u_ + o.u_); }
    Decimal operator-(Decimal o) const { return fromUnits(u_ - o.u_); }
    Decimal operator-() const { return fromUnits(-u_); }
    Decimal& operator+=(Decimal o) { u_ += o.u_; return *this; }
    Decimal& operator-=(Decimal o) { u_ -= o.u_; return *this; }
    // Exact while the two factors carry no more than kScale decimals together; beyond that the
    // surplus digits are cut (toward zero).
    Decimal operator*(Decimal o) const;
    auto operator<=>(const Decimal&) const = default;

    // This value divided by `by` (a quantity) at `decimals` places (0..kScale) by the mode, on
    // the magnitude, the sign kept; only the first dropped digit of the exact quotient decides.
    // Dividing by zero has no result (nullopt): the caller says what a unit value of nothing is.
    std::optional<Decimal> dividedBy(Decimal by, int decimals, int mode) const;

private:
    __int128 u_ = 0;
};

// Rounding modes of Z401..Z404.
enum RoundMode : int { RoundUp = 1, RoundCut = 2, RoundHalfUp = 3 };

// The value at `decimals` places (0..kScale) by the mode, on the magnitude, the sign kept. Any
// mode other than 1 and 3 cuts.
Decimal RoundTo(Decimal v, int decimals, int mode);

// v * num / den at `decimals` places by the mode, on the magnitude, the sign kept; only the
// first dropped digit of the exact quotient decides. A zero den gives 0.
Decimal RoundRatio(Decimal v, Decimal num, Decimal den, int decimals, int mode);

// A figure that may be missing as its plain text; "" when it is.
inline QString optionalText(const std::optional<Decimal>& v)
{
    return v ? v->toText() : QString();
}

}  // namespace hv
