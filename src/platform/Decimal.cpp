#include "platform/Decimal.h"

#include "platform/Grid.h"
#include "platform/NumberText.h"

namespace hv {
namespace {

using i128 = __int128;

constexpr i128 pow10(int n)
{
    i128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

constexpr i128 kOne = pow10(Decimal::kScale);
constexpr int kMaxWholeDigits = 21;  // 10^20 has 21 digits
constexpr i128 kMaxWhole = pow10(20);

using u128 = unsigned __int128;

// Whether a quotient whose division left `rem` of `den` goes up by one: by its first dropped digit.
bool roundsUp(u128 rem, u128 den, int mode)
{
    if (rem == 0)
        return false;
    const u128 firstDropped = rem * 10 / den;
    return (mode == RoundUp && firstDropped != 0) || (mode == RoundHalfUp && firstDropped >= 5);
}

// Rounds the magnitude m / den (both not negative) to a whole number by the first dropped digit.
i128 roundQuotient(i128 m, i128 den, int mode)
{
    return m / den + (roundsUp(static_cast<u128>(m % den), static_cast<u128>(den), mode) ? 1 : 0);
}

// A product of two magnitudes that may pass 128 bits: high and low halves.
struct Wide {
    u128 high, low;
};

Wide multiplyWide(u128 a, u128 b)
{
    const u128 mask = ~static_cast<unsigned long long>(0);
    const u128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
    const u128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const u128 middle = (p00 >> 64) + (p01 & mask) + (p10 & mask);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | (p00 & mask)};
}

// Rounds the magnitude m / den as roundQuotient does, m being 256 bits wide; den must stay under
// 2^127. Bit by bit: taken only when a product passes 128 bits.
i128 roundWideQuotient(Wide m, i128 den, int mode)
{
    const u128 d = static_cast<u128>(den);
    u128 q = 0, rem = 0;
    for (int bit = 255; bit >= 0; --bit) {
        const u128 next = bit >= 128 ? (m.high >> (bit - 128)) & 1 : (m.low >> bit) & 1;
        rem = (rem << 1) | next;
        q <<= 1;
        if (rem >= d) {
            rem -= d;
            q |= 1;
        }
    }
    return static_cast<i128>(q) + (roundsUp(rem, d, mode) ? 1 : 0);
}

int clampDecimals(int d)
{
    return d < 0 ? 0 : (d > Decimal::kScale ? Decimal::kScale : d);
}

// The digits read out of a text as a value; digits beyond kScale decimals are cut, a whole part
// beyond the range is no value.
std::optional<Decimal> fromDigits(const DecimalText& d)
{
    if (d.intDigits.size() > kMaxWholeDigits)
        return std::nullopt;
    i128 intPart = 0;
    for (QChar c : d.intDigits)
        intPart = intPart * 10 + c.digitValue();
    if (intPart > kMaxWhole)
        return std::nullopt;
    const QString fracDigits = d.fracDigits.left(Decimal::kScale);
    i128 frac = 0;
    for (QChar c : fracDigits)
        frac = frac * 10 + c.digitValue();
    const i128 u = intPart * kOne + frac * pow10(Decimal::kScale - static_cast<int>(fracDigits.size()));
    return Decimal::fromUnits(d.negative ? -u : u);
}

}  // namespace

Decimal Decimal::whole(long long v)
{
    return fromUnits(static_cast<i128>(v) * kOne);
}

std::optional<Decimal> Decimal::parse(const QString& text)
{
    const std::optional<DecimalText> d = readTypedNumber(text);
    if (!d)
        return std::nullopt;
    return fromDigits(*d);
}

Decimal Decimal::value(const QString& text)
{
    return parse(text).value_or(Decimal());
}

Decimal Decimal::fromText(const QString& text)
{
    // A whole amount as the database gives it ("-125000") is read straight: totals of long lists
    // read thousands of them.
    const qsizetype sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() > sign && text.size() - sign <= 18) {
        i128 w = 0;
        qsizetype i = sign;
        for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
            w = w * 10 + (text[i].unicode() - '0');
        if (i == text.size())
            return fromUnits((sign ? -w : w) * kOne);
    }
    return fromDigits(readDecimal(text)).value_or(Decimal());
}

Decimal Decimal::fromReal(double v)
{
    // A whole amount, as most are, without writing and reading its text.
    if (const std::optional<qlonglong> w = plainWhole(v))
        return whole(*w);
    return fromText(plainNumber(v));
}

Decimal Decimal::fromSql(const QVariant& v)
{
    if (v.isNull())
        return Decimal();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return whole(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return fromReal(v.toDouble());
    default:
        return fromText(v.toString());
    }
}

QString Decimal::toText() const
{
    return unitsText(u_, kScale);
}

QString Decimal::format(const QString& displayFormat) const
{
    return formatNumber(toText(), displayFormat);
}

double Decimal::toDouble() const
{
    // Through the text: the one correctly rounded conversion of a decimal to binary.
    return toText().toDouble();
}

Decimal Decimal::operator*(Decimal o) const
{
    // u * o / kOne taken apart at the whole units of this factor, so that the product needs no
    // room beyond the result's own: whole and remainder share the sign, so cutting the parts
    // cuts the whole.
    return fromUnits(u_ / kOne * o.u_ + u_ % kOne * o.u_ / kOne);
}

std::optional<Decimal> Decimal::dividedBy(Decimal by, int decimals, int mode) const
{
    if (by.isZero())
        return std::nullopt;
    // |u| / |by.u| is the quotient itself; in units of 10^-decimals it is |u| * 10^decimals / |by.u|.
    const int d = clampDecimals(decimals);
    const bool negative = isNegative() != by.isNegative();
    const i128 q = roundQuotient(abs().u_ * pow10(d), by.abs().u_, mode);
    const i128 u = q * pow10(kScale - d);
    return fromUnits(negative ? -u : u);
}

Decimal RoundTo(Decimal v, int decimals, int mode)
{
    const i128 step = pow10(Decimal::kScale - clampDecimals(decimals));
    const i128 m = v.abs().units();
    const i128 r = roundQuotient(m, step, mode) * step;
    return Decimal::fromUnits(v.isNegative() ? -r : r);
}

Decimal RoundRatio(Decimal v, Decimal num, Decimal den, int decimals, int mode)
{
    if (den.isZero())
        return Decimal();
    // |v| * |num| / |den| in units of 10^-decimals: v and num carry kScale decimals each, den
    // kScale too, so the quotient of |v| * |num| * 10^decimals and |den| * 10^kScale is it.
    // A stock's quantity times its purchases' amount passes 128 bits near the largest figures
    // the program takes (a 12-digit quantity and a 15-digit amount): then the wide product.
    const bool negative = (v.isNegative() != num.isNegative()) != den.isNegative();
    const i128 scaled = num.abs().units() * pow10(clampDecimals(decimals));
    const i128 denom = den.abs().units() * kOne;
    i128 numer = 0;
    const i128 q = __builtin_mul_overflow(v.abs().units(), scaled, &numer)
                       ? roundWideQuotient(multiplyWide(static_cast<u128>(v.abs().units()), static_cast<u128>(scaled)),
                                           denom, mode)
                       : roundQuotient(numer, denom, mode);
    const i128 u = q * pow10(Decimal::kScale - clampDecimals(decimals));
    return Decimal::fromUnits(negative && u != 0 ? -u : u);
}

}  // namespace hv
