/*
 * Holds the exact Decimal arithmetic of voucher lines: VAT settings read from the session, the
 * split of a VAT-included amount, line amounts by tax mark, the sign rule of returns, the cash or
 * credit part, and the credit-limit check with its message box. None of it keeps state between
 * calls; CurrentVatSettings re-reads the session each time.
 */
#include "vouchers/VoucherMath.h"

#include "data/Session.h"

namespace hv {
namespace {

// "#,###" with the zero shown as nothing, filled with blanks in front to 18 characters.
QString boxAmount(Decimal m)
{
    // The fixed width of 18 lines the amounts of the limit box up under each other.
    return m.format(QStringLiteral("#,###")).rightJustified(18, QLatin1Char(' '));
}

}  // namespace

VatSettings CurrentVatSettings()
{
    VatSettings s;
    s.rate = Decimal::value(hv::session().gVATRate);
    s.amtDecimals = hv::session().gAmtDecimals;
    s.amtMode = hv::session().gAmtRoundMode;
    s.vatDecimals = hv::session().gVATDecimals;
    s.vatMode = hv::session().gVATRoundMode;
    return s;
}

VatSplit SplitVatIncluded(Decimal amount, Decimal rate, int amtDecimals, int vatDecimals)
{
    const Decimal hundred = Decimal::whole(100);
    // The supply is cut to whole units first. For 1,000 at rate 10: 1000×100/110 = 909.09 rounds
    // to 909, so VAT is 91. For 1000.5 with one amount decimal and no VAT decimals: 909.545 rounds
    // to 910, 90.5 rounds half up to 91, and the supply is 909.5.
    const Decimal wholeSupply = RoundRatio(amount, hundred, hundred + rate, 0, RoundHalfUp);
    VatSplit s;
    s.vat = RoundTo(amount - wholeSupply, qMin(amtDecimals, vatDecimals), RoundHalfUp);
    s.supply = amount - s.vat;
    return s;
}

LineAmounts LineAmountsFor(Decimal qty, Decimal price, QChar taxMark, const VatSettings& s)
{
    LineAmounts a;
    const Decimal amount = RoundTo(qty * price, s.amtDecimals, s.amtMode);
    if (taxMark == QLatin1Char('*')) {
        a.supply = amount;
    } else if (taxMark == QLatin1Char('@')) {
        const VatSplit split = SplitVatIncluded(amount, s.rate, s.amtDecimals, s.vatDecimals);
        a.supply = split.supply;
        a.vat = split.vat;
    } else {
        a.supply = amount;
        // Qty 3 at 1,234 gives an amount of 3,702, and at rate 10 the VAT is 370.2, which becomes
        // 370 at 0 VAT decimals.
        a.vat = RoundRatio(amount, s.rate, Decimal::whole(100), s.vatDecimals, s.vatMode);
    }
    a.total = a.supply + a.vat;
    return a;
}

QtyPrice SignedForVariant(Decimal qty, Decimal price, bool isReturn)
{
    if (!isReturn)
        return {qty, price};
    // A return typed as qty -2 at 500 becomes qty 2 at -500.
    return {qty.abs(), -price.abs()};
}

PaymentSplit SplitPayment(Decimal total, Decimal discount, const QString& payType)
{
    const Decimal due = total - discount;
    if (payType.trimmed() == QLatin1String("1"))
        return {due, Decimal()};
    return {Decimal(), due};
}

CreditCheck CheckCreditLimit(const QString& mode, Decimal limit, Decimal balance, Decimal voucherAmount)
{
    CreditCheck c;
    // Returns an unexceeded, non-stopping result when the mode does not start with "표기" or the
    // limit is 0 or less.
    if (mode.left(2) != QStringLiteral("표기") || limit <= Decimal())
        return c;
    const Decimal after = balance + voucherAmount;
    // Balance 800 with a voucher of 300 against a limit of 1,000 gives 1,100, which exceeds it,
    // and the box shows an excess of 100.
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
