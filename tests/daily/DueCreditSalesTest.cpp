/*
 * Checks ReadDueCreditSales, which for one date lists the amounts due from confirmed credit sales,
 * one row per customer and contact, with a total, an ok flag and an error text. The fixture's
 * sales set the figures, for example 1650 + 440 = 2090 on 2024-02-29.
 */
#include "daily/DueCreditSales.h"

#include "daily/DailyBook.h"

#include <gtest/gtest.h>

namespace {

class DueCreditSalesTest : public DailyBook {};

TEST_F(DueCreditSalesTest, ConfirmedCreditSalesDueOnTheDayByCustomer)
{
    // 2024-02-29: S1 and S3; the edited sale S4 and the cash sale S5 stay out.
    const daily::DueCreditSales d = daily::ReadDueCreditSales(QStringLiteral("2024-02-29"));
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.rows.size(), 2U);
    EXPECT_EQ(d.rows[0].customer, QStringLiteral("가나상사"));
    EXPECT_EQ(d.rows[0].contact, QStringLiteral("김"));
    EXPECT_EQ(d.rows[0].amount, hv::Decimal(1650));
    EXPECT_EQ(d.rows[1].customer, QStringLiteral("나라상사"));
    EXPECT_EQ(d.rows[1].amount, hv::Decimal(440));
    EXPECT_EQ(d.total, hv::Decimal(2090));

    // The next day, the first of the next month, holds only its own.
    const daily::DueCreditSales next = daily::ReadDueCreditSales(QStringLiteral("2024-03-01"));
    ASSERT_EQ(next.rows.size(), 1U);
    EXPECT_EQ(next.total, hv::Decimal(2200));
    // A date with nothing due gives an empty list.
    EXPECT_TRUE(daily::ReadDueCreditSales(QStringLiteral("2024-02-28")).rows.empty());
}

TEST_F(DueCreditSalesTest, TwoContactsOfOneCustomerStayApart)
{
    // Two more sales of the second customer, both due 2024-02-29, under two different contacts,
    // for 60 and 5.
    run({"INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PAYGU, PE_PDATE, PE_ACCK, PE_CTCODE, PE_CTNAME, PE_CTMAN, "
         "PE_MISU) VALUES ('S6', '13', 'J', '1', '1', '2024-02-02', '2024-02-29', 'C2', '나라상사', '박', 60),"
         "('S7', '13', 'J', '1', '1', '2024-02-03', '2024-02-29', 'C2', '나라상사', '이', 5)"});
    const daily::DueCreditSales d = daily::ReadDueCreditSales(QStringLiteral("2024-02-29"));
    ASSERT_EQ(d.rows.size(), 3U);
    // 2090 + 60 + 5 = 2155.
    EXPECT_EQ(d.total, hv::Decimal(2155));
}

TEST_F(DueCreditSalesTest, AFailedReadSaysWhy)
{
    run({"ALTER TABLE PE RENAME TO PE_OLD"});
    // With PE renamed, the read fails and reports a non-empty error.
    const daily::DueCreditSales d = daily::ReadDueCreditSales(QStringLiteral("2024-02-29"));
    EXPECT_FALSE(d.ok);
    EXPECT_FALSE(d.error.isEmpty());
    // Restores the table's name.
    run({"ALTER TABLE PE_OLD RENAME TO PE"});
}

}  // namespace
