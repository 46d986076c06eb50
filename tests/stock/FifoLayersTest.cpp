// The layers taken first in, first out: each case lines up layers and outgoing movements (issues,
// sales returns as negative issues, purchase returns) and compares every issue's cost columns with
// figures worked out by hand.
#include "stock/FifoLayers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using hv::Decimal;

struct Layer {
    const char* qty;
    const char* cost;
};
struct Out {
    bool purchaseReturn;
    const char* qty;
};
struct Cost {
    const char* qty;
    const char* unitCost;
    const char* amount;
    bool covered;
};
struct Case {
    const char* name;
    std::vector<Layer> layers;
    std::vector<Out> outgoing;
    std::vector<Cost> issues;  // one per issue, in order
    int priceDecimals = 0;
};

constexpr bool I = false;  // an issue
constexpr bool P = true;   // a purchase return

TEST(FifoLayersTest, IssuesAreCostedFromTheOldestLayers)
{
    const Case cases[] = {
        {"spans layers", {{"10", "100"}, {"10", "200"}, {"10", "300"}}, {{I, "4"}, {I, "25"}},
         {{"4", "100", "400", true}, {"25", "212", "5300", true}}},
        {"uses a layer up exactly", {{"5", "100"}, {"5", "200"}}, {{I, "5"}, {I, "5"}},
         {{"5", "100", "500", true}, {"5", "200", "1000", true}}},
        {"sales return signed as its quantity, back onto the layer",
         {{"10", "100"}},
         {{I, "4"}, {I, "-3"}, {I, "9"}},
         {{"4", "100", "400", true}, {"-3", "100", "-300", true}, {"9", "100", "900", true}}},
        {"purchase return takes its cost out of the oldest layer", {{"10", "100"}, {"10", "200"}},
         {{P, "5"}, {I, "10"}}, {{"10", "150", "1500", true}}},
        {"partial cover leaves the issue and the later ones at 0", {{"5", "100"}},
         {{I, "3"}, {I, "4"}, {I, "1"}},
         {{"3", "100", "300", true}, {"0", "0", "0", false}, {"0", "0", "0", false}}},
        {"empty layer and zero issue", {{"0", "500"}, {"5", "100"}}, {{I, "0"}, {I, "2"}},
         {{"0", "0", "0", true}, {"2", "100", "200", true}}},
        {"no layer covers nothing", {}, {{I, "1"}, {I, "-1"}}, {{"0", "0", "0", false}, {"0", "0", "0", false}}},
        {"return after every layer went goes onto the last", {{"2", "100"}, {"3", "200"}},
         {{I, "5"}, {I, "-1"}, {I, "1"}},
         {{"5", "160", "800", true}, {"-1", "200", "-200", true}, {"1", "200", "200", true}}},
        {"cost per unit rounded by the price settings", {{"1", "100"}, {"2", "101"}}, {{I, "3"}},
         {{"3", "101", "302", true}}},
        {"cost per unit at two decimals", {{"1", "100"}, {"2", "101"}}, {{I, "3"}}, {{"3", "100.67", "302", true}}, 2},
        {"fractional quantities stay exact", {{"1.5", "10"}, {"2", "20"}}, {{I, "2.5"}},
         {{"2.5", "14", "35", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stock::FifoLayers layers;
        for (const Layer& l : c.layers)
            layers.add(Decimal::value(QString::fromLatin1(l.qty)), Decimal::value(QString::fromLatin1(l.cost)));
        const stock::FifoRounding rounding{c.priceDecimals, 3, 0, 3};
        std::vector<stock::FifoIssueCost> got;
        for (const Out& o : c.outgoing) {
            const Decimal qty = Decimal::value(QString::fromLatin1(o.qty));
            if (o.purchaseReturn)
                layers.take(qty);
            else
                got.push_back(layers.costIssue(qty, rounding));
        }
        ASSERT_EQ(got.size(), c.issues.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].qty.toText(), QString::fromLatin1(c.issues[i].qty));
            EXPECT_EQ(got[i].unitCost.toText(), QString::fromLatin1(c.issues[i].unitCost));
            EXPECT_EQ(got[i].amount.toText(), QString::fromLatin1(c.issues[i].amount));
            EXPECT_EQ(got[i].covered, c.issues[i].covered);
        }
    }
}

}  // namespace
