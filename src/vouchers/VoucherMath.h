#pragma once
// The arithmetic of a trade voucher: line amounts, VAT by tax mark and the VAT settings,
// the voucher totals, the discount and the cash or credit part. Every value is an exact
// hv::Decimal and rounds by hv::RoundTo / hv::RoundRatio; nothing here goes through binary
// floating point.
#include "platform/Decimal.h"
#include "platform/Notice.h"

#include <QChar>
#include <QString>

namespace hv {

// What the VAT of a line depends on.
struct VatSettings {
    Decimal rate;             // percent (Z103)
    int amtDecimals = 0;      // Z403
    int amtMode = RoundHalfUp;
    int vatDecimals = 0;      // Z404: the VAT rounding
    int vatMode = RoundHalfUp;
};
// The settings the program has loaded (gVATRate, gAmtDecimals, gAmtRoundMode, gVATDecimals,
// gVATRoundMode).
VatSettings CurrentVatSettings();

struct LineAmounts {
    Decimal supply;  // 공급가액
    Decimal vat;     // 부가세
    Decimal total;   // 합계금액
};

// A VAT-included amount taken apart: the supply value is amount / (1 + rate / 100) at whole
// units, halves away from zero, whatever the VAT rounding mode says; the VAT is the rest
// (1,000 at 10 % gives 909 and 91). An amount that carries decimals keeps them: its VAT is held
// at the smaller of the amount and VAT decimals (halves away from zero) and the supply value is
// what is left, so that supply + VAT is always the amount. Every window and report that splits
// a VAT-included amount goes through here.
struct VatSplit {
    Decimal supply;
    Decimal vat;
};
VatSplit SplitVatIncluded(Decimal amount, Decimal rate, int amtDecimals, int vatDecimals);

// The amounts of a line of quantity and unit price under its tax mark: the amount is
// quantity x price at the amount decimals. "*" exempt: no VAT. "@" VAT included: the amount is
// the total, split by SplitVatIncluded. Any other mark (taxable): VAT = amount x rate / 100 by
// the VAT rounding.
LineAmounts LineAmountsFor(Decimal qty, Decimal price, QChar taxMark, const VatSettings& s);

// A typed VAT stands: the total is supply + that VAT.
inline Decimal LineTotal(Decimal supply, Decimal vat) { return supply + vat; }

// The sign rule of returns: a return carries its sign in the unit price, so on a return the
// quantity is taken positive and the price negative, whatever was typed; a normal voucher keeps
// both as typed.
struct QtyPrice {
    Decimal qty;
    Decimal price;
};
QtyPrice SignedForVariant(Decimal qty, Decimal price, bool isReturn);

// Voucher totals of the lines that will be saved.
struct VoucherTotals {
    Decimal supply;
    Decimal vat;
    Decimal qty;
    Decimal total() const { return supply + vat; }
};

// How the voucher total less the discount is paid: payment type "1" (credit) puts it into the
// credit part PE_MISU, any other type into the cash part PE_EC; the other part is 0.
struct PaymentSplit {
    Decimal credit;  // PE_MISU
    Decimal cash;    // PE_EC
};
PaymentSplit SplitPayment(Decimal total, Decimal discount, const QString& payType);

// The limits of a typed quantity and unit price (the values themselves are accepted).
inline Decimal MaxQuantity() { return Decimal::whole(99999999); }
inline Decimal MaxUnitPrice() { return Decimal::whole(999999999); }

// The credit-limit check of the confirm command for a normal credit sale. mode is Z123: no
// check unless its first two characters are "표기"; a limit not above 0 means no check. The
// check fails when balance + voucher amount > limit; `stop` is then true for the mode
// "표기-미처리" exactly, and `notice` is the box the window shows.
struct CreditCheck {
    bool exceeded = false;
    bool stop = false;
    Notice notice;
};
CreditCheck CheckCreditLimit(const QString& mode, Decimal limit, Decimal balance, Decimal voucherAmount);

}  // namespace hv
