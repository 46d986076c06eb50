// The layers taken first in, first out: each case lines up layers (purchase returns among them
// as layers of a negative quantity) and issues (sales returns as negative issues) and compares
// every issue's cost columns with figures worked out by hand. In every case the value of the
// layers added less the cost amounts of the issues is the value of the layers left.
#include "stock/FifoLayers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using hv::Decimal;

// Quantities and costs are text parsed by Decimal::value so fractions such as 1.5 stay exact; a
// negative quantity is a purchase return.
struct Layer {
    const char* qty;
    const char* cost;
};
// Expected figures per issue; covered false comes with all zeros.
struct Cost {
    const char* qty;
    const char* unitCost;
    const char* amount;
    bool covered;
};
struct Case {
    const char* name;
    std::vector<Layer> layers;
    std::vector<const char*> issues;
    std::vector<Cost> costs;  // one per issue, in order
    // Becomes the first field of FifoRounding; the second is always 3 here.
    int priceDecimals = 0;
};

TEST(FifoLayersTest, IssuesAreCostedFromTheOldestLayers)
{
    // Worked case: the issue of 25 after 4 takes 6 at 100, 10 at 200 and 9 at 300, 5300 in all,
    // 212 a unit. With the return layer the issue of 4 takes the last 2 at 100, must first cover
    // the −5 at 120 and then takes 7 at 130: 200 − 600 + 910 = 510, rounded to 128 a unit at 0
    // decimals.
    const Case cases[] = {
        {"spans layers", {{"10", "100"}, {"10", "200"}, {"10", "300"}}, {"4", "25"},
         {{"4", "100", "400", true}, {"25", "212", "5300", true}}},
        {"uses a layer up exactly", {{"5", "100"}, {"5", "200"}}, {"5", "5"},
         {{"5", "100", "500", true}, {"5", "200", "1000", true}}},
        {"sales return signed as its quantity, back onto the layer",
         {{"10", "100"}},
         {"4", "-3", "9"},
         {{"4", "100", "400", true}, {"-3", "100", "-300", true}, {"9", "100", "900", true}}},
        {"purchase return: a layer at its own price, no issue after it", {{"5", "100"}, {"-5", "120"}}, {}, {}},
        {"purchase return raises the need of the issue that reaches it",
         {{"10", "100"}, {"-5", "120"}, {"10", "130"}},
         {"8", "4"},
         {{"8", "100", "800", true}, {"4", "128", "510", true}}},
        {"partial cover leaves the issue and the later ones at 0", {{"5", "100"}},
         {"3", "4", "1"},
         {{"3", "100", "300", true}, {"0", "0", "0", false}, {"0", "0", "0", false}}},
        {"an issue not covered takes nothing, nor does anything after it", {{"5", "100"}},
         {"7", "2", "-1"},
         {{"0", "0", "0", false}, {"0", "0", "0", false}, {"0", "0", "0", false}}},
        {"empty layer and zero issue", {{"0", "500"}, {"5", "100"}}, {"0", "2"},
         {{"0", "0", "0", true}, {"2", "100", "200", true}}},
        {"no layer covers nothing", {}, {"1", "-1"}, {{"0", "0", "0", false}, {"0", "0", "0", false}}},
        {"return after every layer went goes onto the last", {{"2", "100"}, {"3", "200"}},
         {"5", "-1", "1"},
         {{"5", "160", "800", true}, {"-1", "200", "-200", true}, {"1", "200", "200", true}}},
        {"cost per unit rounded by the price settings", {{"1", "100"}, {"2", "101"}}, {"3"},
         {{"3", "101", "302", true}}},
        {"cost per unit at two decimals", {{"1", "100"}, {"2", "101"}}, {"3"}, {{"3", "100.67", "302", true}}, 2},
        {"fractional quantities stay exact", {{"1.5", "10"}, {"2", "20"}}, {"2.5"},
         {{"2.5", "14", "35", true}}},
        {"the cost amount is what left the layers, unrounded", {{"1.5", "333"}}, {"1.5"},
         {{"1.5", "333", "499.5", true}}},
    };
    // added is each layer's quantity times cost and costed the sum of issue amounts; their
    // difference must equal value() of what remains, e.g. 500 − 600 = −100 for the lone purchase
    // return.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stock::FifoLayers layers;
        Decimal added, costed;
        for (const Layer& l : c.layers) {
            const Decimal qty = Decimal::value(QString::fromLatin1(l.qty));
            const Decimal cost = Decimal::value(QString::fromLatin1(l.cost));
            layers.add(qty, cost);
            added += qty * cost;
        }
        // Rounding applies to the unit cost only: 302 over 3 gives 101 at 0 decimals and 100.67 at
        // 2, while the amount stays 302.
        const stock::FifoRounding rounding{c.priceDecimals, 3};
        std::vector<stock::FifoIssueCost> got;
        for (const char* issue : c.issues) {
            got.push_back(layers.costIssue(Decimal::value(QString::fromLatin1(issue)), rounding));
            costed += got.back().amount;
        }
        // Every issue yields one cost, covered or not, so the counts must match before the fields
        // are compared.
        ASSERT_EQ(got.size(), c.costs.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].qty.toText(), QString::fromLatin1(c.costs[i].qty));
            EXPECT_EQ(got[i].unitCost.toText(), QString::fromLatin1(c.costs[i].unitCost));
            EXPECT_EQ(got[i].amount.toText(), QString::fromLatin1(c.costs[i].amount));
            EXPECT_EQ(got[i].covered, c.costs[i].covered);
        }
        EXPECT_EQ((added - costed).toText(), layers.value().toText());
    }
}

// Quantities cancel to 0, yet the value is 5 × 100 − 5 × 120 = −100 because the return leaves at
// its own price.
TEST(FifoLayersTest, APurchaseReturnLowersTheStockAtItsOwnPrice)
{
    stock::FifoLayers layers;
    layers.add(Decimal(5), Decimal(100));
    layers.add(Decimal(-5), Decimal(120));
    EXPECT_EQ(layers.remaining().toText(), "0");
    EXPECT_EQ(layers.value().toText(), "-100");
}

}  // namespace
