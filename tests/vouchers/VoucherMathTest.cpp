/*
 * These tests pin down the voucher arithmetic by exact decimal text. LineAmountsFor splits
 * quantity times price into supply value, VAT and total under a VatSettings rate, decimals and
 * rounding modes. SignedForVariant moves a return's sign onto the price. SplitPayment puts the
 * amount less its second argument into cash or credit. CheckCreditLimit tests credit plus a new
 * amount against a limit and builds a notice. Every expectation compares toText output, so a
 * change in digits, sign or trailing zeros fails a case.
 */
#include "vouchers/VoucherMath.h"

#include "support/CaseName.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

using hv::Decimal;

namespace {

// A text that does not parse records a non-fatal failure naming the text and yields a default
// Decimal, so the rest of the case still runs and reports its own mismatches.
Decimal m(const char* text)
{
    const std::optional<Decimal> v = Decimal::parse(QString::fromUtf8(text));
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Decimal());
}

// The case comments use mark '-' or ' ' for taxable, '@' for VAT included and '*' for exempt. The
// amount and VAT modes follow the cases' names: 1 rounds up, 2 cuts and 3 rounds half up. Supply,
// vat and total are the expected texts.
struct LineCase {
    const char* name;
    const char* qty;
    const char* price;
    char mark;
    const char* rate;
    int amtDecimals, amtMode, vatDecimals, vatMode;
    const char* supply;
    const char* vat;
    const char* total;
};

// Without this overload gtest would print a failing parameter as raw struct bytes; this prints
// only the case name.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineAmountsTest : public ::testing::TestWithParam<LineCase> {};

// Only the rate, the two decimal counts and the two modes are set on VatSettings; every other
// setting keeps its default in every case.
TEST_P(LineAmountsTest, SupplyVatAndTotal)
{
    const LineCase& c = GetParam();
    hv::VatSettings s;
    s.rate = m(c.rate);
    s.amtDecimals = c.amtDecimals;
    s.amtMode = c.amtMode;
    s.vatDecimals = c.vatDecimals;
    s.vatMode = c.vatMode;
    const hv::LineAmounts a = hv::LineAmountsFor(m(c.qty), m(c.price), QLatin1Char(c.mark), s);
    EXPECT_EQ(a.supply.toText(), QString::fromUtf8(c.supply)) << c.name;
    EXPECT_EQ(a.vat.toText(), QString::fromUtf8(c.vat)) << c.name;
    EXPECT_EQ(a.total.toText(), QString::fromUtf8(c.total)) << c.name;
}

// For example, "included 1000" gives 1000 / 1.1 = 909.09, so the supply value is 909 and the VAT
// is 91, the rest. "amount 2 decimals cut" gives 1.5 × 3.333 = 4.9995, which is cut to 4.99; the
// VAT of 0.499 is cut to one decimal, 0.4, and the total is 5.39. "beyond 32 bits" gives 3 ×
// 999999999 = 2999999997, above the signed 32-bit range. Test names come from CaseName applied to
// each case name.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineAmountsTest,
    ::testing::Values(
        // taxable, the three VAT rounding modes of Z404
        LineCase{"taxable half up", "1", "1234", '-', "10", 0, 3, 0, 3, "1234", "123", "1357"},
        LineCase{"taxable up", "1", "1234", '-', "10", 0, 3, 0, 1, "1234", "124", "1358"},
        LineCase{"taxable cut", "1", "1234", '-', "10", 0, 3, 0, 2, "1234", "123", "1357"},
        LineCase{"blank mark is taxable", "2", "500", ' ', "10", 0, 3, 0, 3, "1000", "100", "1100"},
        // a return carries its sign in the price and rounds like the sale
        LineCase{"return cut", "1", "-1234", '-', "10", 0, 3, 0, 2, "-1234", "-123", "-1357"},
        LineCase{"return half up", "1", "-1235", '-', "10", 0, 3, 0, 3, "-1235", "-124", "-1359"},
        LineCase{"return up", "1", "-1234", '-', "10", 0, 3, 0, 1, "-1234", "-124", "-1358"},
        // VAT included: the supply value at whole units, halves away from zero, whatever the VAT
        // rounding mode; the VAT the rest
        LineCase{"included 11000", "1", "11000", '@', "10", 0, 3, 0, 3, "10000", "1000", "11000"},
        LineCase{"included 1000", "1", "1000", '@', "10", 0, 3, 0, 3, "909", "91", "1000"},
        LineCase{"included 1000 cut", "1", "1000", '@', "10", 0, 3, 0, 2, "909", "91", "1000"},
        LineCase{"included 1000 up", "1", "1000", '@', "10", 0, 3, 0, 1, "909", "91", "1000"},
        LineCase{"included half goes up", "1", "9", '@', "20", 0, 3, 0, 3, "8", "1", "9"},
        LineCase{"included half goes up, cut", "1", "9", '@', "20", 0, 3, 0, 2, "8", "1", "9"},
        LineCase{"included 1005", "1", "1005", '@', "10", 0, 3, 0, 2, "914", "91", "1005"},
        LineCase{"included return", "1", "-1000", '@', "10", 0, 3, 0, 3, "-909", "-91", "-1000"},
        LineCase{"included return half", "1", "-9", '@', "20", 0, 3, 0, 2, "-8", "-1", "-9"},
        // VAT included with amount decimals: the VAT at the smaller of the two decimals, the
        // supply value the rest
        LineCase{"included decimals, whole VAT", "1", "1000.55", '@', "10", 2, 3, 0, 2, "909.55", "91", "1000.55"},
        LineCase{"included decimals, VAT decimals", "1", "1000.55", '@', "10", 2, 3, 2, 2, "910", "90.55",
                 "1000.55"},
        LineCase{"included decimals, one VAT decimal", "1", "1000.55", '@', "10", 2, 3, 1, 3, "909.95", "90.6",
                 "1000.55"},
        LineCase{"included, no rate", "1", "1000.4", '@', "0", 1, 3, 0, 3, "1000.4", "0", "1000.4"},
        // exempt
        LineCase{"exempt", "3", "1500", '*', "10", 0, 3, 0, 3, "4500", "0", "4500"},
        // decimals 1 to 3
        LineCase{"amount 2 decimals half up", "1.5", "3.333", '-', "10", 2, 3, 1, 3, "5", "0.5", "5.5"},
        LineCase{"amount 2 decimals cut", "1.5", "3.333", '-', "10", 2, 2, 1, 2, "4.99", "0.4", "5.39"},
        LineCase{"amount 2 decimals up", "1.5", "3.333", '-', "10", 2, 1, 1, 1, "5", "0.5", "5.5"},
        LineCase{"three decimals", "2", "0.3335", '-', "10", 3, 3, 3, 3, "0.667", "0.067", "0.734"},
        LineCase{"one decimal VAT", "1", "1.05", '-', "10", 1, 3, 1, 3, "1.1", "0.1", "1.2"},
        // beyond 32 bits
        LineCase{"beyond 32 bits", "3", "999999999", '-', "10", 0, 3, 0, 3, "2999999997", "300000000",
                 "3299999997"},
        LineCase{"beyond 32 bits included", "99999999", "999999999", '@', "10", 0, 3, 0, 3, "90909089909090910",
                 "9090908990909091", "99999998900000001"},
        // another rate
        LineCase{"rate 5.5", "1", "1000", '-', "5.5", 0, 3, 0, 3, "1000", "55", "1055"},
        LineCase{"zero", "0", "1000", '-', "10", 0, 3, 0, 3, "0", "0", "0"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return CaseName(info.param.name); });

// When ret is true, the result always has a positive quantity and a negative price, whatever the
// input signs; for example, -3 and 1500 become 3 and -1500. When ret is false, both values come
// back unchanged.
TEST(VoucherMath, ReturnsTakeTheSignInThePrice)
{
    struct Case {
        const char *qty, *price;
        bool ret;
        const char *eqty, *eprice;
    };
    for (const Case& c : {Case{"3", "1500", true, "3", "-1500"}, Case{"-3", "1500", true, "3", "-1500"},
                          Case{"-3", "-1500", true, "3", "-1500"}, Case{"3", "-1500", false, "3", "-1500"},
                          Case{"-3", "1500", false, "-3", "1500"}}) {
        const hv::QtyPrice p = hv::SignedForVariant(m(c.qty), m(c.price), c.ret);
        EXPECT_EQ(p.qty.toText(), QString::fromUtf8(c.eqty)) << c.qty << " " << c.price;
        EXPECT_EQ(p.price.toText(), QString::fromUtf8(c.eprice)) << c.qty << " " << c.price;
    }
}

// An amount of 11000 less 1000 gives 10000. It goes wholly to cash under "0" and wholly to credit
// under "1". A negative return of -11000 stays negative in cash.
TEST(VoucherMath, DiscountAndCashPart)
{
    hv::PaymentSplit cash = hv::SplitPayment(m("11000"), m("1000"), QStringLiteral("0"));
    EXPECT_EQ(cash.cash.toText(), QStringLiteral("10000"));
    EXPECT_EQ(cash.credit.toText(), QStringLiteral("0"));
    hv::PaymentSplit credit = hv::SplitPayment(m("11000"), m("1000"), QStringLiteral("1"));
    EXPECT_EQ(credit.credit.toText(), QStringLiteral("10000"));
    EXPECT_EQ(credit.cash.toText(), QStringLiteral("0"));
    hv::PaymentSplit ret = hv::SplitPayment(m("-11000"), m("0"), QStringLiteral("0"));
    EXPECT_EQ(ret.cash.toText(), QStringLiteral("-11000"));
}

// The first argument selects the behaviour. The first process text reports an excess without
// stopping, the second sets stop, and the third never reports an excess. For example, 900000 +
// 150000 = 1050000 exceeds 1000000 by 50000, while 850000 + 150000 equals the limit and is not
// over. A zero limit is never exceeded. The last check keeps 3e9-scale values beyond 32 bits,
// where 2999999999 + 2 is over by 1.
TEST(VoucherMath, CreditLimit)
{
    const QString process = QStringLiteral("표기-처리");
    hv::CreditCheck over = hv::CheckCreditLimit(process, m("1000000"), m("900000"), m("150000"));
    EXPECT_TRUE(over.exceeded);
    EXPECT_FALSE(over.stop);
    EXPECT_EQ(over.notice.title, QStringLiteral("여신한도 초과"));
    // Each amount is right-aligned in an 18-character field after its label: 12 spaces plus
    // "50,000" and 11 spaces plus "900,000" both make 18.
    EXPECT_TRUE(over.notice.text.endsWith(QStringLiteral("   초과금액 : ") + QString(12, QLatin1Char(' ')) +
                                          QStringLiteral("50,000")))
        << over.notice.text.toStdString();
    EXPECT_TRUE(over.notice.text.contains(QStringLiteral("   외상합계 : ") + QString(11, QLatin1Char(' ')) +
                                          QStringLiteral("900,000")));
    EXPECT_FALSE(hv::CheckCreditLimit(process, m("1000000"), m("850000"), m("150000")).exceeded);
    EXPECT_TRUE(hv::CheckCreditLimit(QStringLiteral("표기-미처리"), m("1000000"), m("900000"), m("150000")).stop);
    EXPECT_FALSE(hv::CheckCreditLimit(QStringLiteral("미표기"), m("1000000"), m("900000"), m("150000")).exceeded);
    EXPECT_FALSE(hv::CheckCreditLimit(process, m("0"), m("900000"), m("150000")).exceeded);
    EXPECT_TRUE(hv::CheckCreditLimit(process, m("3000000000"), m("2999999999"), m("2")).exceeded);
}

}  // namespace
