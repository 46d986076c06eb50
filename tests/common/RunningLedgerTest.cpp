// The running balance shared by the customer ledgers: when a discount row is due, and the
// voucher id in it as the text it is.
#include "common/RunningLedger.h"

#include <gtest/gtest.h>

TEST(RunningLedger, ADiscountRowFollowsTheLastLineOfItsVoucher)
{
    RunningLedger l(hv::Decimal(1000));
    EXPECT_FALSE(l.next(QStringLiteral("V1"), hv::Decimal::value(QStringLiteral("10.5"))));
    l.post(hv::Decimal(200), {});
    EXPECT_FALSE(l.next(QStringLiteral("V1"), hv::Decimal::value(QStringLiteral("10.5"))));  // the same voucher
    l.post(hv::Decimal(300), {});
    const auto due = l.next(QStringLiteral("A1"), {});
    ASSERT_TRUE(due);
    EXPECT_EQ(due->id, "V1");
    EXPECT_EQ(due->discount.toText(), "10.5");
    EXPECT_EQ(l.post({}, due->discount).toText(), "1489.5");
    EXPECT_FALSE(l.next(QStringLiteral("V2"), {}));  // a settlement has no discount
    EXPECT_FALSE(l.finish());                        // nor has the last voucher
    EXPECT_FALSE(l.next(QStringLiteral("V3"), hv::Decimal(-5)));
    const auto last = l.finish();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->discount.toText(), "-5");
}

TEST(RunningLedger, AVoucherIdIsShownAsTheTextItIs)
{
    const struct {
        const char* id;
        const char* label;
    } cases[] = {
        {"123", "[할인:000000000000000123]"},
        {"202612031300010001", "[할인:202612031300010001]"},  // eighteen digits beyond a double's precision
        {"9999999999999999999", "[할인:9999999999999999999]"},
        {"20261203130001ADM", "[할인:20261203130001ADM]"},
        {"", "[할인:]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunningLedger::discountLabel(QString::fromUtf8(c.id)), QString::fromUtf8(c.label)) << c.id;
}
