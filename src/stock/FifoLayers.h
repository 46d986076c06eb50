#pragma once
// The receipt layers of one product, first in, first out. Layers are added in their order
// (opening stock first, then receipts by date) and outgoing quantities take from the oldest layer
// that still holds some, in the order the outgoing movements come. Receipts and issues are matched
// by sequence: an issue dated before a receipt still takes from it once the older layers are used
// up. A purchase return is a layer of a negative quantity at its own price: an issue reaching it
// takes it whole, which lowers what the issue has and raises what it still needs from the layers
// after it. A negative outgoing quantity (a sales return) goes back onto the current layer at that
// layer's cost. Whatever leaves the layers leaves at the cost it entered with, so the value of the
// layers added, less the cost of what was taken, is always the value they still hold. The layers
// live in memory only; nothing here reads or writes the database.
#include "platform/Decimal.h"

#include <cstddef>
#include <vector>

namespace stock {

// What one outgoing quantity took: its cost (signed as the quantity) and whether the layers held
// enough. A quantity the layers cannot cover takes what is left and is not covered.
struct FifoTake {
    hv::Decimal amount;
    bool covered = true;
};

// The cost columns written for one issue: quantity valued, cost per unit and cost amount, all
// signed as the issue's quantity except the cost per unit. The cost amount is what left the
// layers, exactly; the cost per unit is rounded as unit prices are. An issue the layers do not
// cover is written 0 throughout.
struct FifoIssueCost {
    hv::Decimal qty;
    hv::Decimal unitCost;
    hv::Decimal amount;
    bool covered = true;
};

// How the cost per unit is rounded: the decimals and mode of the unit-price settings.
struct FifoRounding {
    int priceDecimals = 0;
    int priceMode = 3;

    // The session's settings.
    static FifoRounding fromSession();
};

class FifoLayers {
public:
    // A layer of `qty` units at `unitCost`, a negative quantity for a purchase return; a quantity
    // of 0 adds no layer.
    void add(hv::Decimal qty, hv::Decimal unitCost);

    // Takes a positive quantity from the oldest layers; puts a negative one back onto the current
    // layer (the last one once all are used up). A quantity the layers cannot cover takes nothing,
    // and from then on nothing is taken or put back: the order of the layers no longer holds for
    // the movements after it, which are left uncovered too. Without any layer nothing is covered
    // but 0.
    FifoTake take(hv::Decimal qty);

    // The cost columns of an issue of `qty`, taken from the layers.
    FifoIssueCost costIssue(hv::Decimal qty, const FifoRounding& rounding);

    std::size_t count() const { return layers_.size(); }
    // What the layers still hold, and its value at the layers' costs.
    hv::Decimal remaining() const;
    hv::Decimal value() const;

private:
    struct Layer {
        hv::Decimal left;
        hv::Decimal unitCost;
    };
    std::vector<Layer> layers_;
    std::size_t current_ = 0;  // the oldest layer that still holds some; count() when none does
    bool stopped_ = false;     // a quantity could not be covered
};

}  // namespace stock
