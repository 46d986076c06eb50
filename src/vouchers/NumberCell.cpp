/*
 * Turns the text typed into a trade grid's number cell into a checked, signed and rounded value
 * with its display text, and builds the per-column rules that drive that reading. ReadNumberCell
 * applies one NumberCellRule in a fixed order: parse, range test, sign, rounding, then formatting.
 * The rule builders fill a rule from the session's decimals, rounding modes and formats, and
 * LenientCellRule relaxes any of them.
 */
#include "vouchers/NumberCell.h"

#include "common/VoucherGridLayout.h"
#include "data/Session.h"
#include "vouchers/TradeVoucher.h"

namespace vouchers {

using hv::Decimal;

// A refusal returns with ok false and no value; every other path ends ok, even after a range
// notice. Example: max 100 with magnitudeLimit, sign Negative, typed "-150": |-150| > 100 gives
// the notice and 1, the sign makes it -1, then it is rounded and formatted.
NumberCell ReadNumberCell(const QString& typed, const NumberCellRule& rule)
{
    NumberCell out;
    std::optional<Decimal> v = Decimal::parse(typed);
    if (!v) {
        if (rule.refuseNonNumber) {
            out.notice = NotANumberNotice(rule.caption);
            return out;
        }
        v = Decimal();
    }
    // A zero max turns the test off. VatCellRule passes a default Decimal, so a typed VAT is never
    // limited.
    const bool beyond = !rule.max.isZero() && (rule.magnitudeLimit ? v->abs() : *v) > rule.max;
    if (beyond) {
        out.notice = rule.rangeNotice;
        v = Decimal::whole(1);
    }
    // The sign is forced after the range reset, so a value replaced by 1 still takes the return's
    // sign.
    if (rule.sign == NumberCellRule::Sign::Positive)
        v = v->abs();
    else if (rule.sign == NumberCellRule::Sign::Negative)
        v = -v->abs();
    out.ok = true;
    // Rounding comes before formatting, so the display text is made from the rounded value that is
    // kept.
    out.value = hv::RoundTo(*v, rule.decimals, rule.mode);
    out.text = rule.format.isEmpty() ? out.value.toText() : out.value.format(rule.format);
    return out;
}

namespace {

using Sign = NumberCellRule::Sign;

// The caption comes from the grid's column table, so col must be a valid TradeGrid column index.
NumberCellRule cellRule(int col, Decimal max, const hv::Notice& rangeNotice, Sign sign, int decimals, int mode,
                        const QString& format)
{
    return {.max = max,
            .rangeNotice = rangeNotice,
            .caption = TradeGrid::kColumns[static_cast<size_t>(col)].captionText(),
            .sign = sign,
            .decimals = decimals,
            .mode = mode,
            .format = format};
}

}  // namespace

NumberCellRule QuantityCellRule(bool isReturn)
{
    // A negative quantity on a return still books a return.
    return cellRule(TradeGrid::Qty, hv::MaxQuantity(), QuantityRangeNotice(), isReturn ? Sign::Positive : Sign::AsTyped,
                    hv::session().gQtyDecimals, hv::session().gQtyRoundMode, hv::session().gQtyFormat);
}

NumberCellRule PriceCellRule(bool isReturn)
{
    return cellRule(TradeGrid::Price, hv::MaxUnitPrice(), PriceRangeNotice(), isReturn ? Sign::Negative : Sign::AsTyped,
                    hv::session().gPriceDecimals, hv::session().gPriceRoundMode, hv::session().gPriceFormat);
}

NumberCellRule VatCellRule(bool isReturn)
{
    return cellRule(TradeGrid::Vat, Decimal(), {}, isReturn ? Sign::Negative : Sign::AsTyped, hv::session().gVATDecimals, hv::RoundCut,
                    hv::session().gVATFormat);
}

// Max, decimals, rounding mode and format of the given rule are kept; only the handling of a bad
// entry, the limit and the sign changes.
NumberCellRule LenientCellRule(NumberCellRule rule)
{
    rule.refuseNonNumber = false;
    rule.magnitudeLimit = false;
    rule.sign = NumberCellRule::Sign::AsTyped;
    return rule;
}

}  // namespace vouchers
