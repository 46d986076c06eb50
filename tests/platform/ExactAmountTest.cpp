#include "platform/ExactAmount.h"

#include <gtest/gtest.h>

namespace {

// Whole amounts as the database gives them are read without the general reading; they must come
// out as that reading gives them (the same text with ".0" goes through it).
TEST(ExactAmountTest, WholeAmountsReadAsTheGeneralReadingDoes)
{
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {"125000", "125000"},  {"-125000", "-125000"}, {"0", "0"}, {"-0", "0"}, {"007", "7"},
        {"999999999999999999", "999999999999999999"},  {"-999999999999999999", "-999999999999999999"},
        {"1234567890123456789", "1234567890123456789"},  // more digits than the direct reading takes
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ExactAmount::fromText(text).toString(), QString::fromLatin1(c.read)) << c.text;
        EXPECT_EQ(ExactAmount::fromText(text), ExactAmount::fromText(text + QStringLiteral(".0"))) << c.text;
    }
    EXPECT_EQ(ExactAmount::fromText(QStringLiteral("-")).toString(), QStringLiteral("0"));
    EXPECT_EQ(ExactAmount::fromText(QStringLiteral("12.5")).toString(), QStringLiteral("12.5"));
    EXPECT_EQ((ExactAmount::fromText(QStringLiteral("1500")) + ExactAmount::fromText(QStringLiteral("-0.25"))).toString(),
              QStringLiteral("1499.75"));
}

}  // namespace
