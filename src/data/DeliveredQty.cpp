#include "data/DeliveredQty.h"

#include <algorithm>

std::vector<double> SpreadDelivered(const std::vector<OrderLineQty>& lines, double qty)
{
    std::vector<double> out;
    out.reserve(lines.size());
    for (const OrderLineQty& l : lines)
        out.push_back(l.delivered);
    if (out.empty() || qty == 0)
        return out;

    if (qty > 0) {
        double rest = qty;
        for (size_t i = 0; i < lines.size() && rest > 0; ++i) {
            const double open = std::max(0.0, lines[i].ordered - out[i]);
            const double take = std::min(rest, open);
            out[i] += take;
            rest -= take;
        }
        if (rest > 0)
            out.back() += rest;  // delivered beyond the order
        return out;
    }

    double rest = -qty;
    for (size_t i = lines.size(); i-- > 0 && rest > 0;) {
        const double take = std::min(rest, std::max(0.0, out[i]));
        out[i] -= take;
        rest -= take;
    }
    return out;
}
