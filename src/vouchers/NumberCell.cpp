#include "vouchers/NumberCell.h"

#include "common/VoucherGridLayout.h"
#include "data/Globals.h"
#include "vouchers/TradeVoucher.h"

namespace trade {

using hv::Money;

NumberCell ReadNumberCell(const QString& typed, const NumberCellRule& rule)
{
    NumberCell out;
    std::optional<Money> v = Money::parse(typed);
    if (!v) {
        if (rule.refuseNonNumber) {
            out.notice = NotANumberNotice(rule.caption);
            return out;
        }
        v = Money();
    }
    const bool beyond = !rule.max.isZero() && (rule.magnitudeLimit ? v->abs() : *v) > rule.max;
    if (beyond) {
        out.notice = rule.rangeNotice;
        v = Money::whole(1);
    }
    if (rule.sign == NumberCellRule::Sign::Positive)
        v = v->abs();
    else if (rule.sign == NumberCellRule::Sign::Negative)
        v = -v->abs();
    out.ok = true;
    out.value = hv::RoundTo(*v, rule.decimals, rule.mode);
    out.text = rule.format.isEmpty() ? out.value.toText() : out.value.format(rule.format);
    return out;
}

namespace {

using Sign = NumberCellRule::Sign;

NumberCellRule cellRule(int col, Money max, const hv::Notice& rangeNotice, Sign sign, int decimals, int mode,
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
                    gQtyDecimals, gQtyRoundMode, gQtyFormat);
}

NumberCellRule PriceCellRule(bool isReturn)
{
    return cellRule(TradeGrid::Price, hv::MaxUnitPrice(), PriceRangeNotice(), isReturn ? Sign::Negative : Sign::AsTyped,
                    gPriceDecimals, gPriceRoundMode, gPriceFormat);
}

NumberCellRule VatCellRule(bool isReturn)
{
    return cellRule(TradeGrid::Vat, Money(), {}, isReturn ? Sign::Negative : Sign::AsTyped, gVATDecimals, hv::RoundCut,
                    gVATFormat);
}

NumberCellRule LenientCellRule(NumberCellRule rule)
{
    rule.refuseNonNumber = false;
    rule.magnitudeLimit = false;
    rule.sign = NumberCellRule::Sign::AsTyped;
    return rule;
}

}  // namespace trade
