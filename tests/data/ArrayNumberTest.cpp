// The one form of a figure in a document array: what the rules write, the posting reads back.
#include "data/ArrayNumber.h"

#include <gtest/gtest.h>

namespace ArrayNumber {

// The figure read as a double, for the tables of cases below written in doubles.
static bool read(const QString& element, double* value)
{
    const std::optional<hv::Decimal> v = read(element);
    if (v)
        *value = v->toDouble();
    return v.has_value();
}

}  // namespace ArrayNumber

namespace {

// An exact figure at four decimals, as the rules' number types hold them.
struct Units4 {
    static constexpr int kScale = 4;
    __int128 u = 0;
    __int128 units() const { return u; }
};

TEST(ArrayNumber, WrittenFormReadsBack)
{
    const struct {
        long long units;
        const char* text;
        double value;
    } cases[] = {
        {15000000, "1500", 1500},   {-125000, "-12.5", -12.5}, {0, "0", 0},
        {1, "0.0001", 0.0001},      {-1, "-0.0001", -0.0001},  {123456789012345678, "12345678901234.5678", 12345678901234.5678},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString element = ArrayNumber::of(Units4{c.units});
        EXPECT_EQ(element, QString::fromLatin1(c.text));
        double v = -1;
        ASSERT_TRUE(ArrayNumber::read(element, &v));
        EXPECT_DOUBLE_EQ(v, c.value);
    }
}

TEST(ArrayNumber, ReadsWhatOtherFillersWriteAndRefusesTheRest)
{
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"", true, 0},          {" 1,234.5 ", true, 1234.5}, {"1e3", true, 1000}, {"-.5", true, -0.5},
        {"12a", false, 0},      {"1,23", false, 0},          {".", false, 0},     {"1e400", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double v = 0;
        EXPECT_EQ(ArrayNumber::read(QString::fromLatin1(c.text), &v), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value);
        }
    }
}

}  // namespace
