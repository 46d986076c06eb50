#include "stock/FifoLayers.h"

#include "data/Session.h"

#include <algorithm>

namespace stock {

using hv::Decimal;

FifoRounding FifoRounding::fromSession()
{
    const hv::Session& s = hv::session();
    return {s.gPriceDecimals, s.gPriceRoundMode};
}

void FifoLayers::add(Decimal qty, Decimal unitCost)
{
    if (!qty.isZero())
        layers_.push_back({qty, unitCost});
}

FifoTake FifoLayers::take(Decimal qty)
{
    FifoTake out;
    if (qty.isZero())
        return out;
    if (stopped_) {
        out.covered = false;
        return out;
    }
    if (qty.isNegative()) {
        if (layers_.empty()) {
            out.covered = false;
            return out;
        }
        current_ = std::min(current_, layers_.size() - 1);
        Layer& layer = layers_[current_];
        layer.left -= qty;
        out.amount = qty * layer.unitCost;
        return out;
    }
    // Covered when the layers from the current one on reach the quantity at some layer; a
    // purchase return on the way lowers what the earlier ones gave.
    Decimal held;
    std::size_t last = current_;
    for (; last < layers_.size(); ++last) {
        held += layers_[last].left;
        if (held >= qty)
            break;
    }
    if (last == layers_.size()) {
        stopped_ = true;
        out.covered = false;
        return out;
    }
    Decimal need = qty;
    while (need > 0 && current_ < layers_.size()) {
        Layer& layer = layers_[current_];
        const Decimal part = std::min(need, layer.left);
        out.amount += part * layer.unitCost;
        layer.left -= part;
        need -= part;
        if (layer.left <= 0)
            ++current_;
    }
    return out;
}

FifoIssueCost FifoLayers::costIssue(Decimal qty, const FifoRounding& rounding)
{
    const FifoTake taken = take(qty);
    FifoIssueCost cost;
    cost.covered = taken.covered;
    if (!taken.covered || qty.isZero())
        return cost;
    cost.qty = qty;
    // The quotient of two amounts signed alike: the cost per unit of a return is that of a sale.
    cost.unitCost = taken.amount.dividedBy(qty, rounding.priceDecimals, rounding.priceMode).value_or(Decimal());
    cost.amount = taken.amount;
    return cost;
}

Decimal FifoLayers::remaining() const
{
    Decimal sum;
    for (std::size_t i = current_; i < layers_.size(); ++i)
        sum += layers_[i].left;
    return sum;
}

Decimal FifoLayers::value() const
{
    Decimal sum;
    for (std::size_t i = current_; i < layers_.size(); ++i)
        sum += layers_[i].left * layers_[i].unitCost;
    return sum;
}

}  // namespace stock
