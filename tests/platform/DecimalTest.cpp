#include "platform/Decimal.h"

#include "support/CaseName.h"
#include "support/DecimalCompare.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>
#include <type_traits>

using hv::Decimal;

namespace {

// A number as a person types it; the case fails when the text is refused.
Decimal typed(const char* text)
{
    const std::optional<Decimal> v = Decimal::parse(QString::fromUtf8(text));
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Decimal());
}

// A text and the value read from it, as plain text.
struct TextRead {
    const char* text;
    const char* read;
};

struct RoundCase {
    const char* value;
    int decimals;
    int mode;
    const char* expected;
};

void PrintTo(const RoundCase& c, std::ostream* os)
{
    *os << c.value << " to " << c.decimals << " decimals, mode " << c.mode;
}

std::string RoundCaseName(const ::testing::TestParamInfo<RoundCase>& info)
{
    const RoundCase& c = info.param;
    const char* mode = c.mode == hv::RoundUp ? "Up" : c.mode == hv::RoundCut ? "Cut" : "HalfUp";
    return mode + CaseName(c.value) + "To" + std::to_string(c.decimals);
}

class RoundToTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToTest, RoundsTheMagnitudeKeepingTheSign)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(hv::RoundTo(typed(c.value), c.decimals, c.mode).toText(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundToTest,
                         ::testing::Values(RoundCase{"1.005", 2, hv::RoundHalfUp, "1.01"},
                                           RoundCase{"1.004", 2, hv::RoundHalfUp, "1"},
                                           RoundCase{"100.5", 0, hv::RoundHalfUp, "101"},
                                           RoundCase{"-100.5", 0, hv::RoundHalfUp, "-101"},
                                           RoundCase{"101.5", 0, hv::RoundHalfUp, "102"},
                                           RoundCase{"-123.4", 0, hv::RoundCut, "-123"},
                                           RoundCase{"123.4", 0, hv::RoundCut, "123"},
                                           RoundCase{"123.4", 0, hv::RoundUp, "124"},
                                           RoundCase{"-123.4", 0, hv::RoundUp, "-124"},
                                           // only the first dropped digit decides
                                           RoundCase{"123.04", 0, hv::RoundUp, "123"},
                                           RoundCase{"1.0049", 2, hv::RoundHalfUp, "1"},
                                           RoundCase{"2.999", 3, hv::RoundCut, "2.999"},
                                           RoundCase{"-0.4", 0, hv::RoundHalfUp, "0"},
                                           RoundCase{"9999999999999.5", 0, hv::RoundHalfUp, "10000000000000"}),
                         RoundCaseName);

TEST(DecimalTest, ReadsNumbersAsShown)
{
    const TextRead cases[] = {
        {"1,500", "1500"}, {" -1,234.50 ", "-1234.5"}, {"", "0"}, {"  ", "0"}, {".5", "0.5"},
        {"1,250,000", "1250000"}, {"-3.5", "-3.5"}, {"100000000000000000000", "100000000000000000000"},
        {"0.123456789", "0.12345678"},  // digits beyond the eighth decimal are cut
    };
    for (const auto& c : cases)
        EXPECT_EQ(typed(c.text).toText(), QString::fromUtf8(c.read)) << c.text;
    // Refused: anything but a number as the program shows it, and a number beyond the range.
    for (const char* bad : {"abc", "1,,5", "1.2.3", "12a", "-", ",5", "1,", "1e5", "12개", "1 000", "--1",
                            "100000000000000000001"}) {
        EXPECT_FALSE(Decimal::parse(QString::fromUtf8(bad)).has_value()) << bad;
        EXPECT_TRUE(Decimal::value(QString::fromUtf8(bad)).isZero()) << bad;
    }
    EXPECT_EQ(typed("1234567.5").format(QStringLiteral("###,##0")), QStringLiteral("1,234,568"));
    EXPECT_EQ(typed("-5000").format(QStringLiteral("###,##0")), QStringLiteral("-5,000"));
    EXPECT_EQ(typed("1234.5").format(QStringLiteral("#,##0.00")), QStringLiteral("1,234.50"));
}

// Whole amounts as the database gives them are read without the general reading; they must come
// out as that reading gives them (the same text with ".0" goes through it).
TEST(DecimalTest, WholeAmountsReadAsTheGeneralReadingDoes)
{
    const TextRead cases[] = {
        {"125000", "125000"},  {"-125000", "-125000"}, {"0", "0"}, {"-0", "0"}, {"007", "7"},
        {"999999999999999999", "999999999999999999"},  {"-999999999999999999", "-999999999999999999"},
        {"1234567890123456789", "1234567890123456789"},  // more digits than the direct reading takes
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(Decimal::fromText(text).toText(), QString::fromLatin1(c.read)) << c.text;
        EXPECT_EQ(Decimal::fromText(text), Decimal::fromText(text + QStringLiteral(".0"))) << c.text;
    }
    EXPECT_EQ(Decimal::fromText(QStringLiteral("-")).toText(), QStringLiteral("0"));
    EXPECT_EQ(Decimal::fromText(QStringLiteral("12.5")).toText(), QStringLiteral("12.5"));
    EXPECT_EQ((Decimal::fromText(QStringLiteral("1500")) + Decimal::fromText(QStringLiteral("-0.25"))).toText(),
              QStringLiteral("1499.75"));
}

// A stored text is read by the general reading: the number it begins with, 0 when there is none
// or when it lies beyond the range.
TEST(DecimalTest, StoredTextsReadTheNumberTheyBeginWith)
{
    const TextRead cases[] = {
        {"1,234", "1"},    {"1.5e3", "1500"}, {" 12 3", "123"}, {"12abc", "12"},   {"abc", "0"},
        {"+7", "7"},       {"-0.5", "-0.5"},  {"1e300", "0"},   {"1e-300", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromText(QString::fromLatin1(c.text)).toText(), QString::fromLatin1(c.read)) << c.text;
}

TEST(DecimalTest, SumsBeyond32Bits)
{
    Decimal sum;
    for (int i = 0; i < 5; ++i)
        sum += typed("1,000,000,000.01");
    EXPECT_EQ(sum.toText(), QStringLiteral("5000000000.05"));
    EXPECT_EQ((sum - typed("5000000000.05")).toText(), QStringLiteral("0"));
    sum -= typed("0.05");
    EXPECT_EQ(sum.toText(), QStringLiteral("5000000000"));
}

// A whole number stands for itself, beyond 32 bits too; a double does not convert by itself.
TEST(DecimalTest, WholeNumbersAreDecimals)
{
    EXPECT_EQ(Decimal(-3).toText(), QStringLiteral("-3"));
    EXPECT_EQ(Decimal(5'000'000'000LL), typed("5,000,000,000"));
    EXPECT_TRUE(typed("0.5") > 0 && typed("-0.5") < 0 && typed("0") == 0);
    static_assert(!std::is_convertible_v<double, Decimal> && !std::is_convertible_v<bool, Decimal>);
}

TEST(DecimalTest, Products)
{
    const struct {
        const char *a, *b, *product;
    } cases[] = {
        {"99999999", "999999999", "99999998900000001"},
        {"1.5", "3.333", "4.9995"},
        {"-2", "0.3335", "-0.667"},
        {"0.0001", "0.0001", "0.00000001"},
        {"0.0001", "0.00001", "0"},         // beyond the scale: the surplus digits are cut
        {"-0.00001", "0.0001", "0"},        // toward zero
        {"1000000000000000", "10000000000000", "10000000000000000000000000000"},  // no room needed beyond the result
    };
    for (const auto& c : cases)
        EXPECT_EQ((typed(c.a) * typed(c.b)).toText(), QString::fromLatin1(c.product)) << c.a << " x " << c.b;
}

TEST(DecimalTest, DividesByAQuantity)
{
    const struct {
        const char *value, *by;
        int decimals, mode;
        const char* quotient;
    } cases[] = {
        {"1000", "3", 0, hv::RoundHalfUp, "333"},
        {"1000", "3", 2, hv::RoundHalfUp, "333.33"},
        {"1000", "3", 2, hv::RoundUp, "333.34"},
        {"2000", "3", 2, hv::RoundHalfUp, "666.67"},
        {"2000", "3", 2, hv::RoundCut, "666.66"},
        {"-2000", "3", 2, hv::RoundHalfUp, "-666.67"},  // on the magnitude, the sign kept
        {"2000", "-3", 0, hv::RoundCut, "-666"},
        {"10.001", "10", 2, hv::RoundUp, "1"},           // only the first dropped digit decides
        {"10.01", "10", 2, hv::RoundUp, "1.01"},
        {"1", "0.0003", 8, hv::RoundHalfUp, "3333.33333333"},
        {"0", "7", 0, hv::RoundUp, "0"},
    };
    for (const auto& c : cases) {
        const std::optional<Decimal> q = typed(c.value).dividedBy(typed(c.by), c.decimals, c.mode);
        ASSERT_TRUE(q.has_value()) << c.value << " / " << c.by;
        EXPECT_EQ(q->toText(), QString::fromLatin1(c.quotient)) << c.value << " / " << c.by;
    }
    EXPECT_FALSE(typed("1000").dividedBy(Decimal(), 0, hv::RoundHalfUp).has_value());
    EXPECT_TRUE(hv::RoundRatio(typed("1000"), typed("10"), Decimal(), 0, hv::RoundHalfUp).isZero());
}

TEST(DecimalTest, RatioOfTheLargestFigures)
{
    // A stock times its purchases' amount over their quantity: the product passes 128 bits near
    // the largest quantity and amount, the quotient is still an amount.
    const struct {
        const char* v;
        const char* num;
        const char* den;
        int decimals;
        int mode;
        const char* ratio;
    } cases[] = {
        {"3", "10", "4", 0, hv::RoundHalfUp, "8"},
        {"999999999999", "999999999999999", "999999999999", 0, hv::RoundHalfUp, "999999999999999"},
        {"500000000000", "999999999999999.9999", "1000000000000", 0, hv::RoundHalfUp, "500000000000000"},
        {"500000000000", "999999999999999.9999", "1000000000000", 0, hv::RoundCut, "499999999999999"},
        {"500000000000", "999999999999999.9999", "1000000000000", 4, hv::RoundCut, "499999999999999.9999"},
        {"-999999999999", "999999999999998.9999", "999999999999", 0, hv::RoundHalfUp, "-999999999999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hv::RoundRatio(typed(c.v), typed(c.num), typed(c.den), c.decimals, c.mode).toText(),
                  QString::fromLatin1(c.ratio))
            << c.v << " * " << c.num << " / " << c.den;
    }
}

TEST(DecimalTest, SqliteValues)
{
    EXPECT_TRUE(Decimal::fromSql(QVariant()).isZero());
    EXPECT_EQ(Decimal::fromSql(QVariant(qlonglong(-125000))).toText(), QStringLiteral("-125000"));
    EXPECT_EQ(Decimal::fromSql(QVariant(300000.0)).toText(), QStringLiteral("300000"));
    EXPECT_EQ(Decimal::fromSql(QVariant(0.1)).toText(), QStringLiteral("0.1"));
    EXPECT_EQ(Decimal::fromSql(QVariant(QStringLiteral("12.50"))).toText(), QStringLiteral("12.5"));
    EXPECT_EQ(Decimal::fromReal(1234.5678).toText(), QStringLiteral("1234.5678"));
    // Whole values, read without their text, and values either side of the largest whole figure.
    const struct {
        double v;
        const char* text;
    } reals[] = {{0.0, "0"},
                 {-0.0, "0"},
                 {-125000.0, "-125000"},
                 {999999999999999.0, "999999999999999"},
                 {-999999999999999.0, "-999999999999999"},
                 {1e15, "1000000000000000"},
                 {2.5, "2.5"},
                 {-0.0001, "-0.0001"}};
    for (const auto& r : reals)
        EXPECT_EQ(Decimal::fromReal(r.v).toText(), QString::fromLatin1(r.text)) << r.v;
    EXPECT_EQ(typed("0.1").toDouble(), 0.1);
    EXPECT_EQ(typed("-1234.5678").toDouble(), -1234.5678);
}

}  // namespace
