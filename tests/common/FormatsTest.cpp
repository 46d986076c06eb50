// Display formats, numbers cut to their kind's decimals, amounts in Korean numerals.
#include "common/Formats.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

struct KindSettings {
    int decimals;
    int mode;
};

void setKinds(KindSettings qty, KindSettings price, KindSettings amt)
{
    session->gQtyDecimals = qty.decimals;
    session->gQtyRoundMode = qty.mode;
    session->gPriceDecimals = price.decimals;
    session->gPriceRoundMode = price.mode;
    session->gAmtDecimals = amt.decimals;
    session->gAmtRoundMode = amt.mode;
    session->gVATDecimals = 0;
    SET_DATA_FORMATS();
}

class FormatByKindTest : public ::testing::Test {
protected:
    void TearDown() override { setKinds({0, 3}, {0, 3}, {0, 3}); }
};

// The amounts written as doubles below are read as the decimal their text shows.
QString AMOUNT_IN_KOREAN(double amount, const QString& prefix = QString())
{
    return ::AMOUNT_IN_KOREAN(hv::Decimal::fromReal(amount), prefix);
}

}  // namespace

TEST(DisplayFormats, BuiltFromTheDecimals)
{
    EXPECT_EQ(DisplayFormatFor(0), "###,##0");
    EXPECT_EQ(DisplayFormatFor(1), "###,###.0");
    EXPECT_EQ(DisplayFormatFor(2), "###,###.#0");
    EXPECT_EQ(DisplayFormatFor(4), "###,###.###0");

    session->gQtyDecimals = 2;
    session->gPriceDecimals = 1;
    session->gAmtDecimals = 0;
    session->gVATDecimals = 3;
    SET_DATA_FORMATS();
    EXPECT_EQ(session->gQtyFormat, "###,###.#0");
    EXPECT_EQ(session->gPriceFormat, "###,###.0");
    EXPECT_EQ(session->gAmtFormat, "###,##0");
    EXPECT_EQ(session->gVATFormat, "###,###.##0");
    setKinds({0, 3}, {0, 3}, {0, 3});
}

TEST_F(FormatByKindTest, CutsByTheKindsDecimalsAndMode)
{
    struct Case {
        KindSettings setting;
        const char* kind;  // 수량 / 단가 / 금액 / other
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        // mode 3: half up, only the first dropped digit decides
        {{0, 3}, "금액", "1234.5", "1,235"},
        {{0, 3}, "금액", "1234.49", "1,234"},
        {{0, 3}, "금액", "1234567", "1,234,567"},
        {{0, 3}, "금액", "999.5", "1,000"},
        {{2, 3}, "수량", "12.345", "12.35"},
        {{2, 3}, "수량", "12.3449", "12.34"},
        // mode 1: up whenever the first dropped digit is not 0
        {{0, 1}, "단가", "100.1", "101"},
        {{0, 1}, "단가", "100.09", "100"},
        {{1, 1}, "단가", "9.91", "10.0"},
        // mode 2 (and any other): cut
        {{0, 2}, "금액", "1234.99", "1,234"},
        {{2, 7}, "수량", "1.999", "1.99"},
        // negatives: rounding on the magnitude, "-" put back; a zero result has no sign
        {{0, 3}, "금액", "-1234.5", "-1,235"},
        {{0, 1}, "금액", "-0.1", "-1"},
        {{0, 2}, "금액", "-0.9", "0"},
        {{2, 3}, "수량", "-0.004", "0.00"},
        // decimals are shown as the format asks
        {{2, 3}, "수량", "5", "5.00"},
        {{2, 3}, "수량", "1234.5", "1,234.50"},
        // read as a number up to the first character that cannot belong to one
        {{0, 3}, "금액", "1,234", "1"},
        {{0, 3}, "금액", "", "0"},
        {{0, 3}, "금액", "abc", "0"},
        {{0, 3}, "금액", " 12 ", "12"},
        {{0, 3}, "금액", "1.5E3", "1,500"},
    };
    for (const Case& c : cases) {
        setKinds(c.setting, c.setting, c.setting);
        EXPECT_EQ(FORMAT_BY_KIND(QString::fromUtf8(c.in), QString::fromUtf8(c.kind)), QString::fromUtf8(c.out))
            << c.kind << " " << c.in << " decimals " << c.setting.decimals << " mode " << c.setting.mode;
    }
}

TEST_F(FormatByKindTest, EachKindUsesItsOwnSettings)
{
    setKinds({3, 2}, {1, 3}, {0, 1});
    EXPECT_EQ(FORMAT_BY_KIND("1234.5678", session->gKindQty), "1,234.567");
    EXPECT_EQ(FORMAT_BY_KIND("1234.5678", session->gKindPrice), "1,234.6");
    EXPECT_EQ(FORMAT_BY_KIND("1234.5678", session->gKindAmt), "1,235");
}

TEST_F(FormatByKindTest, AnyOtherKindIsAWholeNumberUnformatted)
{
    setKinds({3, 2}, {3, 2}, {3, 2});
    EXPECT_EQ(FORMAT_BY_KIND("1234.5", "부가세"), "1235");
    EXPECT_EQ(FORMAT_BY_KIND("-1234.4", ""), "-1234");
}

TEST(AmountInKorean, Words)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"1", "일"},
        {"10", "일십"},
        {"11", "일십일"},
        {"1234", "일천이백삼십사"},
        {"10000", "일만"},
        {"100000", "일십만"},
        {"12345", "일만이천삼백사십오"},
        {"1000000", "일백만"},
        {"100000000", "일억"},
        {"100010000", "일억일만"},
        {"250000001", "이억오천만일"},
        {"1000000000000", "일조"},
        {"999999999999999", "구백구십구조구천구백구십구억구천구백구십구만구천구백구십구"},
        {"1234.99", "일천이백삼십사"},  // cut toward zero
        {"1,234,000", "일백이십삼만사천"},
        {"0", ""},
        {"0.9", ""},
        {"1E+15", ""},
        {"1000000000000000", ""},  // 10^15 is beyond the range
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AMOUNT_IN_KOREAN(QString::fromUtf8(c.in), "금"), QString::fromUtf8(c.out)) << c.in;
}

TEST(AmountInKorean, NegativeGetsThePrefixAndNumbersWork)
{
    EXPECT_EQ(AMOUNT_IN_KOREAN("-1500", "마이너스 "), "마이너스 일천오백");
    EXPECT_EQ(AMOUNT_IN_KOREAN("1500", "마이너스 "), "일천오백");
    EXPECT_EQ(AMOUNT_IN_KOREAN(-20000.7, "(-)"), "(-)이만");
    EXPECT_EQ(AMOUNT_IN_KOREAN(305.0), "삼백오");
    EXPECT_EQ(AMOUNT_IN_KOREAN(1e15), "");
    EXPECT_EQ(AMOUNT_IN_KOREAN(-0.4, "-"), "");
}

// A decimal is cut exactly: just below 10^15 is no double, whose nearest value is 10^15 itself.
TEST(AmountInKorean, ADecimalIsCutExactly)
{
    EXPECT_EQ(::AMOUNT_IN_KOREAN(hv::Decimal::value("999999999999999.99")),
              "구백구십구조구천구백구십구억구천구백구십구만구천구백구십구");
    EXPECT_EQ(::AMOUNT_IN_KOREAN(hv::Decimal::value("-1234567890123.5"), "-"),
              "-일조이천삼백사십오억육천칠백팔십구만일백이십삼");
}
