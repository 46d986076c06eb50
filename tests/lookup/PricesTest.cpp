// Price rules as a table: price types of sales and purchases, contract prices and grades,
// dates around a contract's end and a release-price change, returns, box and single items;
// and failed reads told apart from "no price".
#include "data/VornDBPro.h"
#include "lookup/Prices.h"
#include "support/DecimalCompare.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Products: P1 with every price and a release-price change on 2024-03-10 12:00:00; P2 without a
// change; P3 without any list price; BX a box of ten P1.
// Customers (type CT_DANCK / default grade CT_DANLE): C0 0/1, C1 1/2, C2 2/"", C3 3/3, C4 4/1,
// C5 4/1, CE ""/1, C9 7/1; suppliers S0..S4 of types 0..4.
const char* const kFixture[] = {
    "INSERT INTO PR (PR_CODE, PR_NAME, PR_OP0, PR_OP1, PR_OP2, PR_DATEOP1, PR_UPRCODE, PR_UPRQTY) VALUES "
    "('P1', '볼펜', 800, 1000, 900, '2024-03-10 12:00:00', NULL, NULL), "
    "('P2', '공책', 500, 700, 650, NULL, NULL, NULL), "
    "('P3', '지우개', 0, 0, 0, NULL, NULL, NULL), "
    "('BX', '볼펜(10개입)', 7500, 9800, 9000, NULL, 'P1', 10)",
    "INSERT INTO UP (UP_PRCODE, DP0, DP1, DP2, DP3) VALUES ('P1', 777, 850, 820, 810), ('P2', 0, 640, 600, 0)",
    "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_DANCK, CT_DANLE) VALUES "
    "('C0', '최근가', 'A002', '0', '1'), ('C1', '계약가', 'A002', '1', '2'), ('C2', '최근-계약', 'A002', '2', ''), "
    "('C3', '계약-최근', 'A002', '3', '3'), ('C4', '변경후', 'A002', '4', '1'), ('C5', '변경후2', 'A002', '4', '1'), "
    "('CE', '형태없음', 'A002', '', '1'), ('C9', '모르는형태', 'A002', '7', '1'), "
    "('S0', '매입0', 'A003', '0', '0'), ('S1', '매입1', 'A003', '1', '0'), ('S2', '매입2', 'A003', '2', '0'), "
    "('S3', '매입3', 'A003', '3', '0'), ('S4', '매입4', 'A003', '4', '0')",
    "INSERT INTO CTP (CTP_ID, CT_CODE, CTP_PRCODE, CTP_GU, CTP_UP, CTP_BEGIN, CTP_END) VALUES "
    "('K1', 'C1', 'P1', '2', 880, '2024-01-01', '2024-03-31'), "
    "('K2', 'C1', 'P1', '3', 0, '2024-04-01', '2024-12-31'), "
    "('K3', 'C3', 'P1', '1', 870, '2024-01-01', '2024-12-31')",
    // Vouchers: id, kind, variant, customer, date.
    "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_CTCODE, PE_PDATE) VALUES "
    "('V01', '13', 'J', '1', 'C0', '2024-03-01 09:00:00'), "
    "('V02', '13', 'J', '0', 'C0', '2024-03-05 09:00:00'), "  // an unconfirmed voucher counts too
    "('V03', '13', 'R', '1', 'C0', '2024-03-08 09:00:00'), "  // a return never counts
    "('V04', '23', 'J', '1', 'C0', '2024-03-09 09:00:00'), "  // a purchase does not count for sales
    "('V05', '13', 'J', '1', 'C2', '2024-02-01 09:00:00'), "
    "('V06', '13', 'J', '1', 'C3', '2024-02-01 09:00:00'), "
    "('V07', '13', 'J', '1', 'C4', '2024-03-09 09:00:00'), "
    "('V08', '13', 'J', '1', 'C4', '2024-03-10 12:00:00'), "  // at the change itself: does not count
    "('V09', '13', 'J', '1', 'C5', '2024-03-11'), "           // a bare date after the change
    "('V10', '23', 'J', '1', 'S0', '2024-02-01 09:00:00'), "
    "('V11', '23', 'J', '1', 'S3', '2024-02-02 09:00:00'), "
    "('V12', '23', 'J', '1', 'S2', '2024-02-03 09:00:00'), "
    "('V13', '12', 'J', '1', 'C0', '2024-03-20 09:00:00')",   // an order is no sale
    "INSERT INTO PS (PE_ID, PS_NO, PR_CODE, PS_UP) VALUES "
    "('V01', 1, 'P1', 950), ('V02', 1, 'P2', 690), ('V02', 2, 'P1', 960), ('V02', 3, 'BX', 9500), "
    "('V03', 1, 'P1', 999), ('V04', 1, 'P1', 111), ('V05', 1, 'P2', 720), ('V06', 1, 'P3', 333), "
    "('V07', 1, 'P1', 940), ('V07', 2, 'P2', 710), ('V08', 1, 'P1', 945), ('V09', 1, 'P1', 955), "
    "('V10', 1, 'P1', 780), ('V11', 1, 'P3', 300), ('V12', 1, 'P2', 480), ('V13', 1, 'P1', 222)",
};

class PricesTest : public ::testing::Test {
protected:
    // A company of each test's own: the session a test runs in holds the open database.
    void SetUp() override
    {
        db = std::make_unique<TestCompany>();
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        for (const char* sql : kFixture)
            ASSERT_TRUE(db->exec(QString::fromUtf8(sql))) << sql << "\n" << db->lastError().toStdString();
    }

    std::unique_ptr<TestCompany> db;
};

struct PriceCase {
    const char* label;
    const char* customer;
    const char* product;
    const char* date;
    const char* override;
    const char* kind;
    const char* variant;
    double expected;
};

const PriceCase kPriceCases[] = {
    // Sales, type "0": the customer's newest normal sale of the product.
    {"sale, last price", "C0", "P1", "2024-04-01", "", "13", "J", 960},
    {"estimate takes sale prices", "C0", "P1", "2024-04-01", "", "11", "J", 960},
    {"order takes sale prices", "C0", "P1", "2024-04-01", "", "12", "J", 960},
    {"return negates", "C0", "P1", "2024-04-01", "", "13", "R", -960},
    {"box product has its own price", "C0", "BX", "2024-04-01", "", "13", "J", 9500},
    {"no earlier sale", "C0", "P3", "2024-04-01", "", "13", "J", 0},
    {"no earlier sale, return gives 0", "C0", "P3", "2024-04-01", "", "13", "R", 0},
    // Type "1": contract price, else the grade.
    {"contract valid", "C1", "P1", "2024-03-15", "", "13", "J", 880},
    {"contract on its last day", "C1", "P1", "2024-03-31", "", "13", "J", 880},
    {"contract 0 falls back to its own grade 3", "C1", "P1", "2024-04-01", "", "13", "J", 820},
    {"before any contract: customer's grade 2", "C1", "P1", "2023-12-31", "", "13", "J", 850},
    {"no contract for the product: grade 2", "C1", "P2", "2024-03-15", "", "13", "J", 640},
    {"override type 1 on a type-0 customer: grade 1", "C0", "P1", "2024-03-15", "1", "13", "J", 900},
    // Type "2": last price, else contract.
    {"type 2 with a sale", "C2", "P2", "2024-04-01", "", "13", "J", 720},
    {"type 2, no sale, no contract, empty grade: grade 0", "C2", "P1", "2024-04-01", "", "13", "J", 1000},
    // Type "3": contract, else last price.
    {"type 3 with a contract", "C3", "P1", "2024-04-01", "", "13", "J", 870},
    {"type 3 without a contract: grade 3", "C3", "P2", "2024-04-01", "", "13", "J", 600},
    {"type 3, grade price 0: last price", "C3", "P3", "2024-04-01", "", "13", "J", 333},
    // Type "4": last price after the release-price change, else contract.
    {"type 4, sales before and at the change: grade 1", "C4", "P1", "2024-04-01", "", "13", "J", 900},
    {"type 4, sale after the change", "C5", "P1", "2024-04-01", "", "13", "J", 955},
    {"type 4 without a change behaves as type 2", "C4", "P2", "2024-04-01", "", "13", "J", 710},
    // Types no rule knows, kinds no rule knows.
    {"empty price type, sale", "CE", "P1", "2024-04-01", "", "13", "J", 0},
    {"empty price type, purchase", "CE", "P1", "2024-04-01", "", "23", "J", 0},
    {"unknown price type", "C9", "P1", "2024-04-01", "", "13", "J", 0},
    {"other kind", "C0", "P1", "2024-04-01", "", "81", "J", 0},
    {"empty product", "C0", "", "2024-04-01", "", "13", "J", 0},
    {"customer without a row: type 0, no sale", "ZZ", "P1", "2024-04-01", "", "13", "J", 0},
    // Purchases.
    {"purchase, last price", "S0", "P1", "2024-04-01", "", "23", "J", 780},
    {"purchase order takes purchase prices", "S0", "P1", "2024-04-01", "", "22", "J", 780},
    {"purchase return", "S0", "P1", "2024-04-01", "", "23", "R", -780},
    {"purchase type 1: purchase price", "S1", "P1", "2024-04-01", "", "23", "J", 800},
    {"purchase type 1 for any supplier", "C0", "P1", "2024-04-01", "1", "21", "J", 800},
    {"purchase type 2 with a purchase", "S2", "P2", "2024-04-01", "", "23", "J", 480},
    {"purchase type 2 without one: purchase price", "S2", "P1", "2024-04-01", "", "23", "J", 800},
    {"purchase type 3: purchase price", "S3", "P1", "2024-04-01", "", "23", "J", 800},
    {"purchase type 3, purchase price 0: last price", "S3", "P3", "2024-04-01", "", "23", "J", 300},
    {"purchase type 4 as type 2", "S4", "P2", "2024-04-01", "", "23", "J", 500},
};

TEST_F(PricesTest, PriceRules)
{
    for (const PriceCase& c : kPriceCases) {
        bool ok = false;
        EXPECT_EQ(lookup::GET_PRICE(c.customer, c.product, c.date, c.override, c.kind, c.variant, &ok), c.expected)
            << c.label;
        EXPECT_TRUE(ok) << c.label;
    }
}

TEST_F(PricesTest, LastPriceOfAnyCustomer)
{
    EXPECT_EQ(lookup::GET_LAST_PRICE_ANY("P1", "13"), 955);  // C5's sale, the newest normal sale
    EXPECT_EQ(lookup::GET_LAST_PRICE_ANY("P1", "23"), 111);  // C0's purchase on 2024-03-09
    EXPECT_EQ(lookup::GET_LAST_PRICE_ANY("P2", "23"), 480);
    EXPECT_EQ(lookup::GET_LAST_PRICE_ANY("P9", "13"), 0);
}

TEST_F(PricesTest, SmallGetters)
{
    EXPECT_EQ(lookup::GET_CT_DANLE("C1"), QStringLiteral("2"));
    EXPECT_EQ(lookup::GET_CT_DANLE("ZZ"), QStringLiteral("0"));
    EXPECT_EQ(lookup::GET_CT_DANCK("C3"), QStringLiteral("3"));
    EXPECT_EQ(lookup::GET_CT_DANCK("ZZ"), QStringLiteral("0"));
    EXPECT_EQ(lookup::GET_PR_DATEOP1("P1"), QStringLiteral("2024-03-10 12:00:00"));
    EXPECT_EQ(lookup::GET_PR_DATEOP1("P2"), QString());
    EXPECT_EQ(lookup::GET_IN_PRICE("anyone", "P2", "2000-01-01"), 500);
    EXPECT_EQ(lookup::GET_IN_PRICE("anyone", "P9", "2000-01-01"), 0);
    // Grades: 0 PR_OP1, 1 PR_OP2, g >= 2 DP(g-1); halves to even; unknown grades 0.
    const struct {
        const char* grade;
        double expected;
    } grades[] = {{"0", 1000}, {"1", 900}, {"2", 850}, {"3", 820}, {"4", 810}, {"2.5", 820}, {"1.5", 900},
                  {"", 1000},  {"11", 0},  {"-3", 0},  {"NONE", 850}};
    for (const auto& g : grades)
        EXPECT_EQ(lookup::GET_GRADE_PRICE("C1", "P1", g.grade), g.expected) << g.grade;
    EXPECT_EQ(lookup::GET_GRADE_PRICE("C1", "P3", "3"), 0);  // no UP row
}

// A failed read gives 0 with ok false, and no fallback is taken after it.
TEST(PricesFailure, AFailedReadIsNotNoPrice)
{
    TestCompany db;
    ASSERT_TRUE(db.ok());
    for (const char* sql : kFixture)
        ASSERT_TRUE(db.exec(QString::fromUtf8(sql)));

    const struct {
        const char* table;
        const char* customer;
        const char* product;
        const char* kind;
    } cases[] = {
        {"PS", "C2", "P1", "13"},   // type 2: the last price fails; the contract must not be used
        {"CTP", "C3", "P3", "13"},  // type 3: the contract fails; the last price must not be used
        {"UP", "C1", "P1", "13"},   // type 1 before any contract: the grade price fails
        {"CT", "C0", "P1", "13"},   // the price type cannot be read
        {"PR", "S3", "P1", "23"},   // type 3 purchase: the purchase price fails
    };
    for (const auto& c : cases) {
        const QString table = QString::fromUtf8(c.table);
        ASSERT_TRUE(db.exec("ALTER TABLE " + table + " RENAME TO GONE")) << db.lastError().toStdString();
        bool ok = true;
        EXPECT_EQ(lookup::GET_PRICE(c.customer, c.product, "2023-12-31", "", c.kind, "J", &ok), 0) << c.table;
        EXPECT_FALSE(ok) << c.table;
        ASSERT_TRUE(db.exec("ALTER TABLE GONE RENAME TO " + table));
        EXPECT_NE(lookup::GET_PRICE(c.customer, c.product, "2023-12-31", "", c.kind, "J", &ok), 0) << c.table;
        EXPECT_TRUE(ok) << c.table;
    }
    session->gDBPro->DBClose();
    bool ok = true;
    EXPECT_EQ(lookup::GET_LAST_PRICE_ANY("P1", "13", &ok), 0);
    EXPECT_FALSE(ok);
}

}  // namespace
