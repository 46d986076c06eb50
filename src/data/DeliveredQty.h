#pragma once
// The quantity delivered against an order, spread over the order's lines of one
// product: a delivery fills the lines in line order, each up to its open
// quantity (what is left over goes onto the last line); a quantity given back
// comes off the lines in reverse order, each down to zero, and never takes a line
// below zero (the posting refuses to give back more than the lines hold). Giving
// back what was delivered restores the lines.
#include "platform/Decimal.h"

#include <vector>

struct OrderLineQty {
    hv::Decimal ordered = 0;    // PS_SQTY
    hv::Decimal delivered = 0;  // PS_EQTY
};

// The delivered quantities of the lines after qty was delivered (qty > 0) or given back
// (qty < 0), in the order of the lines handed in.
std::vector<hv::Decimal> SpreadDelivered(const std::vector<OrderLineQty>& lines, hv::Decimal qty);
