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

QString captionOf(int col)
{
    return TradeGrid::kColumns[static_cast<size_t>(col)].captionText();
}

}  // namespace

NumberCellRule QuantityCellRule(bool isReturn)
{
    NumberCellRule r;
    r.max = hv::MaxQuantity();
    r.rangeNotice = QuantityRangeNotice();
    r.caption = captionOf(TradeGrid::Qty);
    // A negative quantity on a return still books a return.
    r.sign = isReturn ? NumberCellRule::Sign::Positive : NumberCellRule::Sign::AsTyped;
    r.decimals = gQtyDecimals;
    r.mode = gQtyRoundMode;
    r.format = gQtyFormat;
    return r;
}

NumberCellRule PriceCellRule(bool isReturn)
{
    NumberCellRule r;
    r.max = hv::MaxUnitPrice();
    r.rangeNotice = PriceRangeNotice();
    r.caption = captionOf(TradeGrid::Price);
    r.sign = isReturn ? NumberCellRule::Sign::Negative : NumberCellRule::Sign::AsTyped;
    r.decimals = gPriceDecimals;
    r.mode = gPriceRoundMode;
    r.format = gPriceFormat;
    return r;
}

NumberCellRule VatCellRule(bool isReturn)
{
    NumberCellRule r;
    r.caption = captionOf(TradeGrid::Vat);
    r.sign = isReturn ? NumberCellRule::Sign::Negative : NumberCellRule::Sign::AsTyped;
    r.decimals = gVATDecimals;
    r.mode = hv::RoundCut;
    r.format = gVATFormat;
    return r;
}

NumberCellRule LenientCellRule(NumberCellRule rule)
{
    rule.refuseNonNumber = false;
    rule.magnitudeLimit = false;
    rule.sign = NumberCellRule::Sign::AsTyped;
    return rule;
}

}  // namespace trade
