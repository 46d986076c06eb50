#pragma once
// The arithmetic of a trade voucher: line amounts, VAT by tax mark and the VAT settings,
// rounding, the voucher totals, the discount and the cash or credit part.
//
// Money is exact: every value is a decimal number held as a whole count of 10^-8 units in a
// 128-bit integer, so sums beyond 32 (and 64) bits add up and 1.005 rounds to 1.01. Nothing
// here goes through binary floating point.
//
// Rounding modes are those of the decimals settings Z401..Z404: 1 up, 2 cut, 3 half up; only
// the first dropped digit decides. Rounding works on the magnitude and keeps the sign, so a
// return rounds exactly like the sale it reverses (cutting -123.4 gives -123, half up of
// -100.5 gives -101).
#include "platform/Notice.h"

#include <QChar>
#include <QString>
#include <optional>

namespace hv {

class Money {
public:
    static constexpr int kScale = 8;  // decimals carried

    Money() = default;
    static Money fromUnits(__int128 units) { Money m; m.u_ = units; return m; }
    static Money whole(long long v);

    // Reads a number as the program shows or stores it: blanks around it, a sign, digit-group
    // commas, one point. An empty (or blank) text is 0. Anything else is no number.
    static std::optional<Money> parse(const QString& text);
    // The same, 0 for a text that is no number (for stored texts the program wrote itself).
    static Money value(const QString& text);

    // Plain decimal text without grouping and without trailing zeros: "1500", "-12.5", "0".
    QString toText() const;
    // The display text in a display format such as "###,##0" (hv::formatNumber, exact digits).
    QString format(const QString& displayFormat) const;

    __int128 units() const { return u_; }
    bool isZero() const { return u_ == 0; }
    bool isNegative() const { return u_ < 0; }
    Money abs() const { return fromUnits(u_ < 0 ? -u_ : u_); }

    Money operator+(Money o) const { return fromUnits(u_ + o.u_); }
    Money operator-(Money o) const { return fromUnits(u_ - o.u_); }
    Money operator-() const { return fromUnits(-u_); }
    Money& operator+=(Money o) { u_ += o.u_; return *this; }
    // Exact while the two factors carry no more than kScale decimals together; beyond that the
    // surplus digits are cut.
    Money operator*(Money o) const;
    auto operator<=>(const Money&) const = default;

private:
    __int128 u_ = 0;
};

// Rounding modes of Z401..Z404.
enum RoundMode : int { RoundUp = 1, RoundCut = 2, RoundHalfUp = 3 };

// The value at `decimals` places (0..kScale) by the mode, on the magnitude, the sign kept. Any
// mode other than 1 and 3 cuts.
Money RoundTo(Money v, int decimals, int mode);

// v * num / den at `decimals` places by the mode, on the magnitude, the sign kept; only the
// first dropped digit of the exact quotient decides. A zero den gives 0.
Money RoundRatio(Money v, Money num, Money den, int decimals, int mode);

// What the VAT of a line depends on.
struct VatSettings {
    Money rate;               // percent (Z103)
    int amtDecimals = 0;      // Z403
    int amtMode = RoundHalfUp;
    int vatDecimals = 0;      // Z404: the VAT rounding
    int vatMode = RoundHalfUp;
};
// The settings the program has loaded (gVATRate, gAmtDecimals, gAmtRoundMode, gVATDecimals,
// gVATRoundMode).
VatSettings CurrentVatSettings();

struct LineAmounts {
    Money supply;  // 공급가액
    Money vat;     // 부가세
    Money total;   // 합계금액
};

// A VAT-included amount taken apart: the supply value is amount / (1 + rate / 100) at whole
// units, halves away from zero, whatever the VAT rounding mode says; the VAT is the rest
// (1,000 at 10 % gives 909 and 91). An amount that carries decimals keeps them: its VAT is held
// at the smaller of the amount and VAT decimals (halves away from zero) and the supply value is
// what is left, so that supply + VAT is always the amount. Every window and report that splits
// a VAT-included amount goes through here.
struct VatSplit {
    Money supply;
    Money vat;
};
VatSplit SplitVatIncluded(Money amount, Money rate, int amtDecimals, int vatDecimals);

// The amounts of a line of quantity and unit price under its tax mark: the amount is
// quantity x price at the amount decimals. "*" exempt: no VAT. "@" VAT included: the amount is
// the total, split by SplitVatIncluded. Any other mark (taxable): VAT = amount x rate / 100 by
// the VAT rounding.
LineAmounts LineAmountsFor(Money qty, Money price, QChar taxMark, const VatSettings& s);

// A typed VAT stands: the total is supply + that VAT.
inline Money LineTotal(Money supply, Money vat) { return supply + vat; }

// The sign rule of returns: a return carries its sign in the unit price, so on a return the
// quantity is taken positive and the price negative, whatever was typed; a normal voucher keeps
// both as typed.
struct QtyPrice {
    Money qty;
    Money price;
};
QtyPrice SignedForVariant(Money qty, Money price, bool isReturn);

// Voucher totals of the lines that will be saved.
struct VoucherTotals {
    Money supply;
    Money vat;
    Money qty;
    Money total() const { return supply + vat; }
};

// How the voucher total less the discount is paid: payment type "1" (credit) puts it into the
// credit part PE_MISU, any other type into the cash part PE_EC; the other part is 0.
struct PaymentSplit {
    Money credit;  // PE_MISU
    Money cash;    // PE_EC
};
PaymentSplit SplitPayment(Money total, Money discount, const QString& payType);

// The limits of a typed quantity and unit price (the values themselves are accepted).
inline Money MaxQuantity() { return Money::whole(99999999); }
inline Money MaxUnitPrice() { return Money::whole(999999999); }

// The credit-limit check of the confirm command for a normal credit sale. mode is Z123: no
// check unless its first two characters are "표기"; a limit not above 0 means no check. The
// check fails when balance + voucher amount > limit; `stop` is then true for the mode
// "표기-미처리" exactly, and `notice` is the box the window shows.
struct CreditCheck {
    bool exceeded = false;
    bool stop = false;
    Notice notice;
};
CreditCheck CheckCreditLimit(const QString& mode, Money limit, Money balance, Money voucherAmount);

}  // namespace hv
