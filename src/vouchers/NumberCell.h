#pragma once
// What the text typed into a number cell of an entry grid (quantity, unit price, VAT) becomes
// when the cell is left: read once into the line's value, kept within its range, given the
// sign of a return and written back at the kind's decimals in its display format. The window
// keeps the value beside the display text; the rules read the value, never the text again.
#include "platform/Notice.h"
#include "vouchers/VoucherMath.h"

#include <QString>
#include <optional>

namespace vouchers {

struct NumberCellRule {
    enum class Sign { AsTyped, Positive, Negative };
    hv::Decimal max;                 // the largest value accepted; 0: no limit
    bool magnitudeLimit = true;    // the limit bounds the magnitude, else the value itself
    hv::Notice rangeNotice;        // beyond the limit: shown, and the value becomes 1
    bool refuseNonNumber = true;   // a text that is no number is refused, else it counts as 0
    QString caption;               // names the cell in the refusal
    Sign sign = Sign::AsTyped;
    int decimals = hv::Decimal::kScale;
    int mode = hv::RoundCut;
    QString format;                // the display format; "" the plain decimal text
};

struct NumberCell {
    bool ok = false;                   // false: refused, the text before the edit comes back
    std::optional<hv::Notice> notice;  // to show: the refusal, or the range notice
    hv::Decimal value;                   // the cell's value, when ok
    QString text;                      // its display text, when ok
};

NumberCell ReadNumberCell(const QString& typed, const NumberCellRule& rule);

// The rules of the trade voucher's cells: the quantity (at most 99,999,999, positive on a
// return), the unit price (at most 999,999,999, negative on a return) and a typed VAT (no limit,
// cut at the VAT decimals, negative on a return), by the program's decimals and formats.
NumberCellRule QuantityCellRule(bool isReturn);
NumberCellRule PriceCellRule(bool isReturn);
NumberCellRule VatCellRule(bool isReturn);
// A rule as the order-document and stock-move grids apply it: a text that is no number counts
// as 0, the limit bounds the value itself and the sign stays as typed.
NumberCellRule LenientCellRule(NumberCellRule rule);

}  // namespace vouchers
