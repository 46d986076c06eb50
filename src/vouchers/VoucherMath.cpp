#include "vouchers/VoucherMath.h"

#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"

namespace hv {
namespace {

using i128 = __int128;

i128 pow10(int n)
{
    i128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

const i128 kOne = pow10(Money::kScale);

QString digitsOf(i128 v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString s;
    while (v > 0) {
        s.prepend(QChar(u'0' + static_cast<char16_t>(v % 10)));
        v /= 10;
    }
    return s;
}

// Rounds the magnitude m / den (both not negative) to a whole number by the first dropped digit.
i128 roundQuotient(i128 m, i128 den, int mode)
{
    const i128 q = m / den;
    const i128 rem = m % den;
    if (rem == 0)
        return q;
    const i128 firstDropped = rem * 10 / den;
    if (mode == RoundUp && firstDropped != 0)
        return q + 1;
    if (mode == RoundHalfUp && firstDropped >= 5)
        return q + 1;
    return q;
}

int clampDecimals(int d)
{
    return d < 0 ? 0 : (d > Money::kScale ? Money::kScale : d);
}

// "#,###" with the zero shown as nothing, filled with blanks in front to 18 characters.
QString boxAmount(Money m)
{
    return m.format(QStringLiteral("#,###")).rightJustified(18, QLatin1Char(' '));
}

}  // namespace

Money Money::whole(long long v)
{
    return fromUnits(static_cast<i128>(v) * kOne);
}

std::optional<Money> Money::parse(const QString& text)
{
    const std::optional<DecimalText> d = readTypedNumber(text);
    if (!d || d->intDigits.size() > 21)
        return std::nullopt;
    i128 intPart = 0;
    for (QChar c : d->intDigits)
        intPart = intPart * 10 + c.digitValue();
    if (intPart > pow10(20))
        return std::nullopt;
    const QString fracDigits = d->fracDigits.left(kScale);
    i128 frac = 0;
    for (QChar c : fracDigits)
        frac = frac * 10 + c.digitValue();
    const i128 u = intPart * kOne + frac * pow10(kScale - static_cast<int>(fracDigits.size()));
    return fromUnits(d->negative ? -u : u);
}

Money Money::value(const QString& text)
{
    return parse(text).value_or(Money());
}

QString Money::toText() const
{
    const i128 m = u_ < 0 ? -u_ : u_;
    QString s = digitsOf(m / kOne);
    i128 frac = m % kOne;
    if (frac != 0) {
        QString f = digitsOf(frac).rightJustified(kScale, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    if (u_ < 0)
        s.prepend(QLatin1Char('-'));
    return s;
}

QString Money::format(const QString& displayFormat) const
{
    return formatNumber(toText(), displayFormat);
}

Money Money::operator*(Money o) const
{
    return fromUnits(u_ * o.u_ / kOne);
}

Money RoundTo(Money v, int decimals, int mode)
{
    const i128 step = pow10(Money::kScale - clampDecimals(decimals));
    const i128 m = v.units() < 0 ? -v.units() : v.units();
    const i128 r = roundQuotient(m, step, mode) * step;
    return Money::fromUnits(v.isNegative() ? -r : r);
}

Money RoundRatio(Money v, Money num, Money den, int decimals, int mode)
{
    if (den.isZero())
        return Money();
    // |v| * |num| / |den| in units of 10^-decimals: v and num carry kScale decimals each, den
    // kScale too, so the quotient of |v| * |num| * 10^decimals and |den| * 10^kScale is it.
    const bool negative = (v.isNegative() != num.isNegative()) != den.isNegative();
    const i128 numer = v.abs().units() * num.abs().units() * pow10(clampDecimals(decimals));
    const i128 denom = den.abs().units() * kOne;
    const i128 q = roundQuotient(numer, denom, mode);
    const i128 u = q * pow10(Money::kScale - clampDecimals(decimals));
    return Money::fromUnits(negative && u != 0 ? -u : u);
}

VatSettings CurrentVatSettings()
{
    VatSettings s;
    s.rate = Money::value(hv::session().gVATRate);
    s.amtDecimals = hv::session().gAmtDecimals;
    s.amtMode = hv::session().gAmtRoundMode;
    s.vatDecimals = hv::session().gVATDecimals;
    s.vatMode = hv::session().gVATRoundMode;
    return s;
}

VatSplit SplitVatIncluded(Money amount, Money rate, int amtDecimals, int vatDecimals)
{
    const Money hundred = Money::whole(100);
    const Money wholeSupply = RoundRatio(amount, hundred, hundred + rate, 0, RoundHalfUp);
    VatSplit s;
    s.vat = RoundTo(amount - wholeSupply, qMin(amtDecimals, vatDecimals), RoundHalfUp);
    s.supply = amount - s.vat;
    return s;
}

LineAmounts LineAmountsFor(Money qty, Money price, QChar taxMark, const VatSettings& s)
{
    LineAmounts a;
    const Money amount = RoundTo(qty * price, s.amtDecimals, s.amtMode);
    if (taxMark == QLatin1Char('*')) {
        a.supply = amount;
    } else if (taxMark == QLatin1Char('@')) {
        const VatSplit split = SplitVatIncluded(amount, s.rate, s.amtDecimals, s.vatDecimals);
        a.supply = split.supply;
        a.vat = split.vat;
    } else {
        a.supply = amount;
        a.vat = RoundRatio(amount, s.rate, Money::whole(100), s.vatDecimals, s.vatMode);
    }
    a.total = a.supply + a.vat;
    return a;
}

QtyPrice SignedForVariant(Money qty, Money price, bool isReturn)
{
    if (!isReturn)
        return {qty, price};
    return {qty.abs(), -price.abs()};
}

PaymentSplit SplitPayment(Money total, Money discount, const QString& payType)
{
    const Money due = total - discount;
    if (payType.trimmed() == QLatin1String("1"))
        return {due, Money()};
    return {Money(), due};
}

CreditCheck CheckCreditLimit(const QString& mode, Money limit, Money balance, Money voucherAmount)
{
    CreditCheck c;
    if (mode.left(2) != QStringLiteral("표기") || limit <= Money())
        return c;
    const Money after = balance + voucherAmount;
    if (after <= limit)
        return c;
    c.exceeded = true;
    c.stop = mode == QStringLiteral("표기-미처리");
    const QString cr2 = QStringLiteral("\r\r");
    c.notice.title = QStringLiteral("여신한도 초과");
    c.notice.icon = MsgIcon::Critical;
    c.notice.text = QStringLiteral(" 여신한도를 초과합니다.       확인바랍니다. ") + QStringLiteral("\r\r\r\r") +
                    QStringLiteral("   외상합계 : ") + boxAmount(balance) + cr2 + QStringLiteral("   당회발생 : ") +
                    boxAmount(voucherAmount) + cr2 + QStringLiteral("   여신한도 : ") + boxAmount(limit) + cr2 +
                    QStringLiteral("   ") + QString(36, QLatin1Char('-')) + QString(16, QLatin1Char(' ')) + cr2 +
                    QStringLiteral("   초과금액 : ") + boxAmount(after - limit);
    return c;
}

}  // namespace hv
