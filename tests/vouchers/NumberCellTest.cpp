// What a number cell's typed text becomes when the cell is left: refused or read as 0, kept
// within its limit, signed for a return, rounded and shown by its format.
#include "vouchers/NumberCell.h"

#include <gtest/gtest.h>

using hv::Decimal;
using Sign = vouchers::NumberCellRule::Sign;

namespace {

vouchers::NumberCellRule rule(Sign sign, bool strict, long long max = 1000)
{
    vouchers::NumberCellRule r;
    r.max = Decimal::whole(max);
    r.rangeNotice = {QStringLiteral("범위"), QStringLiteral("범위초과"), hv::MsgIcon::Critical};
    r.caption = QStringLiteral("수량");
    r.sign = sign;
    r.decimals = 1;
    r.mode = hv::RoundHalfUp;
    r.format = QStringLiteral("#,##0.0");
    return strict ? r : vouchers::LenientCellRule(r);
}

TEST(NumberCell, TypedTextToValueAndDisplay)
{
    const struct {
        const char* typed;
        vouchers::NumberCellRule rule;
        bool ok;
        const char* notice;  // title, "" none
        const char* value;
        const char* text;
    } cases[] = {
        {"1,234.56", rule(Sign::AsTyped, true, 9999), true, "", "1234.6", "1,234.6"},
        {"", rule(Sign::AsTyped, true), true, "", "0", "0.0"},
        {"12a", rule(Sign::AsTyped, true), false, "입력오류", "0", ""},
        {"12a", rule(Sign::AsTyped, false), true, "", "0", "0.0"},
        {"1001", rule(Sign::AsTyped, true), true, "범위초과", "1", "1.0"},
        {"-1001", rule(Sign::AsTyped, true), true, "범위초과", "1", "1.0"},     // the magnitude is bounded
        {"-1001", rule(Sign::AsTyped, false), true, "", "-1001", "-1,001.0"},  // the value itself
        {"1000", rule(Sign::AsTyped, true), true, "", "1000", "1,000.0"},
        {"-2.25", rule(Sign::Positive, true), true, "", "2.3", "2.3"},
        {"2.25", rule(Sign::Negative, true), true, "", "-2.3", "-2.3"},
        {"5", rule(Sign::AsTyped, true, 0), true, "", "5", "5.0"},  // no limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const vouchers::NumberCell cell = vouchers::ReadNumberCell(QString::fromLatin1(c.typed), c.rule);
        EXPECT_EQ(cell.ok, c.ok);
        EXPECT_EQ(cell.notice ? cell.notice->title : QString(), QString::fromUtf8(c.notice));
        if (!c.ok)
            continue;
        EXPECT_EQ(cell.value.toText(), QString::fromLatin1(c.value));
        EXPECT_EQ(cell.text, QString::fromLatin1(c.text));
    }
}

}  // namespace
