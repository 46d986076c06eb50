/*
 * Copies each line's delivered quantity, then moves qty onto the lines front to back or off them
 * back to front. With no lines or a qty of 0, the copy is returned unchanged.
 */
#include "data/DeliveredQty.h"

#include <algorithm>

using hv::Decimal;

std::vector<Decimal> SpreadDelivered(const std::vector<OrderLineQty>& lines, Decimal qty)
{
    std::vector<Decimal> out;
    out.reserve(lines.size());
    for (const OrderLineQty& l : lines)
        out.push_back(l.delivered);
    if (out.empty() || qty == 0)
        return out;

    if (qty > 0) {
        Decimal rest = qty;
        for (size_t i = 0; i < lines.size() && rest > 0; ++i) {
            // A line already past its order has an open quantity of 0: ordered 5 and delivered 7
            // gives 0, so it takes nothing.
            const Decimal open = std::max(Decimal(0), lines[i].ordered - out[i]);
            const Decimal take = std::min(rest, open);
            out[i] += take;
            rest -= take;
        }
        if (rest > 0)
            out.back() += rest;  // delivered beyond the order
        return out;
    }

    Decimal rest = -qty;
    // The test i-- > 0 runs before the decrement, so the loop visits the last index down to 0
    // without wrapping.
    for (size_t i = lines.size(); i-- > 0 && rest > 0;) {
        const Decimal take = std::min(rest, std::max(Decimal(0), out[i]));
        out[i] -= take;
        rest -= take;
    }
    return out;
}
