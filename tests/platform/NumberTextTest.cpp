// Numbers typed into boxes: the digit-group commas the program shows are read, any other text is
// no number rather than the digits before its first odd character.
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(NumberText, TypedNumbersAreReadWholeOrNotAtAll)
{
    // Each case pairs what a user types with the text the parsed value prints back, or nullptr
    // where the whole entry must be refused.
    struct Case {
        const char* typed;
        const char* read;  // nullptr: no number
    };
    // Blank or all-space entries read as zero, leading zeros and a minus on zero drop away, and a
    // lone trailing dot is ignored; misplaced or doubled commas, a comma decimal mark, exponents,
    // a bare sign or dot, inner spaces and full-width digits all give no number.
    const Case cases[] = {
        {"10,000,000", "10000000"},
        {" -1,234.50 ", "-1234.50"},
        {"+7", "7"},
        {"", "0"},
        {"   ", "0"},
        {".5", "0.5"},
        {"5.", "5"},
        {"007", "7"},
        {"-0", "0"},
        {"999999999999999", "999999999999999"},
        {"12개", nullptr},
        {"abc", nullptr},
        {"1,", nullptr},
        {",5", nullptr},
        {"1,,5", nullptr},
        {"1.2.3", nullptr},
        {"1.000,5", nullptr},
        {"1e5", nullptr},
        {"-", nullptr},
        {".", nullptr},
        {"1 000", nullptr},
        {"１２", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<hv::DecimalText> d = hv::readTypedNumber(QString::fromUtf8(c.typed));
        if (!c.read) {
            EXPECT_FALSE(d.has_value()) << c.typed;
            continue;
        }
        // ASSERT ends the test at the first missing value, so d is never dereferenced empty.
        ASSERT_TRUE(d.has_value()) << c.typed;
        EXPECT_EQ(d->toString(), QString::fromUtf8(c.read)) << c.typed;
    }
}

TEST(NumberText, TheRefusalNamesTheField)
{
    // The field name goes in brackets at the head of the message, while the title and icon stay
    // fixed.
    const hv::Notice n = hv::notANumberNotice(QStringLiteral("여신한도"));
    EXPECT_EQ(n.text, QStringLiteral("[여신한도] 숫자입력오류 확인바랍니다."));
    EXPECT_EQ(n.title, QStringLiteral("입력오류"));
    EXPECT_EQ(n.icon, hv::MsgIcon::Critical);
}

}  // namespace

namespace {

TEST(NumberText, UnitsAreWrittenWithoutTrailingZeros)
{
    // Worked case: 12345000000 at scale 8 puts the point eight digits from the right,
    // 123.45000000, and dropping trailing zeros leaves 123.45; the minimum __int128 is included
    // because its negation does not fit the type.
    const __int128 big = static_cast<__int128>(1) << 100;  // beyond 64 bits
    const struct {
        __int128 units;
        int scale;
        const char* text;
    } cases[] = {
        {0, 8, "0"},
        {1, 8, "0.00000001"},
        {-50000000, 8, "-0.5"},
        {12345000000, 8, "123.45"},
        {-100000000, 8, "-1"},
        {7, 0, "7"},
        {big, 8, "12676506002282294014967.03205376"},
        {-big - 1, 0, "-1267650600228229401496703205377"},
        {std::numeric_limits<__int128>::min(), 8, "-1701411834604692317316873037158.84105728"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hv::unitsText(c.units, c.scale), QString::fromLatin1(c.text)) << c.text;
}

}  // namespace
