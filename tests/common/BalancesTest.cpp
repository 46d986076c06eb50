#include "common/Balances.h"

#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "platform/Decimal.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

// A company with opening balances for 2023 and 2024, vouchers and settlements of two customers
// on both sides. C1 by hand:
//   2023: opening receivable 1000, payable 300; sale 400 (06-01); receipt 70 (12-31)
//   2024: opening receivable 5000 (no payable row)
//         sale 1100 less discount 100 (02-10), an unconfirmed sale 999 (02-11), a return -220 (03-01)
//         receipts: 500 into cash (02-20), 200 credited to the receivable (02-21),
//                   a debit of 50 on the receivable (02-22, raises it)
//         purchase 770 (02-15); payments: 300 from cash (02-25), 100 debited to the payable (03-05)
class BalancesTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        savedCarryYear = session->gFirstCarryYear;
        session->gFirstCarryYear = QStringLiteral("2022");
        ASSERT_TRUE(company.exec(QStringLiteral("DELETE FROM BF")));

        bf("2023", "11105001", "D", 1000, "C1");
        bf("2023", "21101001", "C", 300, "C1");
        bf("2024", "11105001", "D", 5000, "C1");
        bf("2024", "11105001", "D", 800, "C2");
        bf("2024", "21101001", "C", 250, "C2");

        pe("S0", "13", "1", "2023-06-01", 400, 0, "C1");
        pe("S1", "13", "1", "2024-02-10", 1100, 100, "C1");
        pe("S2", "13", "0", "2024-02-11", 999, 0, "C1");
        pe("S3", "13", "1", "2024-03-01", -220, 0, "C1");
        pe("B1", "23", "1", "2024-02-15", 770, 0, "C1");
        pe("S4", "13", "2", "2024-02-12", 3000, 0, "C2");
        pe("B2", "23", "1", "2024-02-12", 1200, 200, "C2");

        ac("R0", "15", "D", "111010", 70, "2023-12-31", "C1");
        ac("R1", "15", "D", "111010", 500, "2024-02-20", "C1");
        ac("R2", "15", "C", "111050", 200, "2024-02-21", "C1");
        ac("R3", "99", "D", "111050", 50, "2024-02-22", "C1");
        ac("Y1", "25", "C", "111010", 300, "2024-02-25", "C1");
        ac("Y2", "25", "D", "211010", 100, "2024-03-05", "C1");
        ac("R4", "15", "D", "111010", 1000, "2024-02-28", "C2");
        ac("Y3", "25", "C", "111010", 400, "2024-03-10", "C2");
    }

    void TearDown() override { session->gFirstCarryYear = savedCarryYear; }

    void bf(const char* year, const char* key, const char* dc, double amt, const char* ct)
    {
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO BF (BF_KEY, BF_YYYY, BF_FNKEY, BF_FN1, BF_GUBUN, BF_AMT, "
                                                "BF_CUSTCODE) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                 {QString::fromUtf8(year) + key + ct, QString::fromUtf8(year), QString::fromUtf8(key),
                                  QString::fromUtf8(key).left(6), QString::fromUtf8(dc), amt, QString::fromUtf8(ct)}))
            << company.lastError().toStdString();
    }

    void pe(const char* id, const char* gu, const char* ck, const char* date, double tot, double dc, const char* ct)
    {
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, "
                                                "PE_TOT, PE_DC) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                 {QString::fromUtf8(id), QString::fromUtf8(gu),
                                  tot < 0 ? QStringLiteral("R") : QStringLiteral("J"), QString::fromUtf8(ck),
                                  QString::fromUtf8(date), QString::fromUtf8(ct), tot, dc}))
            << company.lastError().toStdString();
    }

    void ac(const char* id, const char* gu, const char* dc, const char* fncd1, double amt, const char* date,
            const char* ct, const char* fncd2 = "00")
    {
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, "
                                                "AC_FNCD1, AC_FNCD2, AC_AMT) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?)"),
                                 {QString::fromUtf8(id), QString::fromUtf8(gu), QString::fromUtf8(dc),
                                  QString::fromUtf8(date), QString::fromUtf8(ct), QString::fromUtf8(fncd1),
                                  QString::fromUtf8(fncd2), amt}))
            << company.lastError().toStdString();
    }

    // The balance as the balance readers form it from the stored views.
    QString throughViews(const QString& date, const QString& ct, const QString& side)
    {
        const QString suffix = side == QLatin1String("13") || side == QLatin1String("23") ? side : QString();
        const QString base = BF_BASE_YEAR(date);
        return company.scalar(QStringLiteral("SELECT SUM(A) FROM ("
                                             "SELECT IW_AMT AS A FROM IW%1 WHERE IW_YYYY = ? AND IW_CTCODE = ? "
                                             "UNION ALL SELECT IW_TOT FROM toPEAC%1 WHERE IW_CTCODE = ? "
                                             "AND IW_DATE BETWEEN ? AND ?) AS T")
                                  .arg(suffix),
                              {base.left(4), ct, ct, base, date});
    }

    QString savedCarryYear;
};

TEST_F(BalancesTest, CustomerBalanceAtDates)
{
    const struct {
        const char* date;
        const char* ct;
        const char* side;
        const char* expected;
    } cases[] = {
        // Receivable: 5000 + (1100 - 100) - 500 - 200 + 50, the unconfirmed sale left out.
        {"2024-02-28", "C1", "13", "5350"},
        {"2024-03-31", "C1", "13", "5130"},        // the return lowers it by 220
        {"2024-02-20", "C1", "13", "5500"},        // the receipt of the day counts
        {"2024-02-19", "C1", "13", "6000"},
        {"2024-01-01", "C1", "13", "5000"},        // only the opening of the new base year
        {"2023-12-31", "C1", "13", "1330"},        // base year 2023: 1000 + 400 - 70
        // Payable: no 2024 opening row; 770 - 300 - 100.
        {"2024-03-31", "C1", "23", "370"},
        {"2024-02-24", "C1", "23", "770"},
        {"2023-12-31", "C1", "23", "300"},
        // Both sides: receivable less payable.
        {"2024-03-31", "C1", "", "4760"},
        {"2024-03-31", "C1", "X", "4760"},
        {"2023-12-31", "C1", "", "1030"},
        // C2: closed sale counts; purchase less discount; both sides.
        {"2024-03-31", "C2", "13", "2800"},        // 800 + 3000 - 1000
        {"2024-03-31", "C2", "23", "850"},         // 250 + 1000 - 400
        {"2024-03-31", "C2", "", "1950"},
        // Nothing to add up: no opening in the fallback year 2022 and no movement.
        {"2022-05-01", "C1", "13", ""},
        {"2024-03-31", "C9", "", ""},
    };
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(CT_BALANCE_AT(QString::fromUtf8(c.date), QString::fromUtf8(c.ct), QString::fromUtf8(c.side), &ok),
                  QString::fromUtf8(c.expected))
            << c.date << " " << c.ct << " side '" << c.side << "'";
        EXPECT_TRUE(ok);
    }
}

// Stored dates may carry a time of day: the day itself counts whole, at both ends of the range
// that the balance reads through the date-ordered indexes.
TEST_F(BalancesTest, DatesWithATimeOfDayCountOnTheirDay)
{
    pe("T1", "13", "1", "2024-01-01 08:30:00", 40, 0, "C3");
    pe("T2", "13", "1", "2024-04-30 23:59:59", 2, 0, "C3");
    ac("T3", "15", "D", "111010", 10, "2024-04-30 18:00:00", "C3");
    pe("T4", "13", "1", "2023-12-31 23:00:00", 1000, 0, "C3");  // before the base year 2024
    const struct {
        const char* date;
        const char* expected;
    } cases[] = {{"2024-01-01", "40"}, {"2024-04-29", "40"}, {"2024-04-30", "32"}, {"2024-05-01", "32"}};
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(CT_BALANCE_AT(QString::fromUtf8(c.date), QStringLiteral("C3"), QStringLiteral("13"), &ok),
                  QString::fromUtf8(c.expected))
            << c.date;
        EXPECT_TRUE(ok);
        EXPECT_EQ(throughViews(QString::fromUtf8(c.date), QStringLiteral("C3"), QStringLiteral("13")).toDouble(),
                  QString::fromUtf8(c.expected).toDouble())
            << c.date;
    }
}

TEST_F(BalancesTest, InlineSidesAgreeWithTheViews)
{
    const char* dates[] = {"2023-06-30", "2023-12-31", "2024-02-15", "2024-02-29", "2024-03-31", "2025-01-01"};
    for (const char* customer : {"C1", "C2", "C9"}) {
        for (const char* d : dates) {
            const QString date = QString::fromUtf8(d);
            const QString ct = QString::fromUtf8(customer);
            SCOPED_TRACE(std::string(customer) + " " + d);
            const QString r = CT_BALANCE_AT(date, ct, QStringLiteral("13"));
            const QString p = CT_BALANCE_AT(date, ct, QStringLiteral("23"));
            const QString both = CT_BALANCE_AT(date, ct, QString());
            EXPECT_EQ(r.toDouble(), throughViews(date, ct, QStringLiteral("13")).toDouble());
            EXPECT_EQ(p.toDouble(), throughViews(date, ct, QStringLiteral("23")).toDouble());
            EXPECT_EQ(both.toDouble(), throughViews(date, ct, QString()).toDouble());
            EXPECT_EQ(both.toDouble(), r.toDouble() - p.toDouble());
        }
    }
}

TEST_F(BalancesTest, FailedReadIsAFailureNotZero)
{
    ASSERT_TRUE(company.exec(QStringLiteral("DROP VIEW IW13")));
    bool ok = true;
    EXPECT_EQ(CT_BALANCE_AT(QStringLiteral("2024-03-31"), QStringLiteral("C1"), QStringLiteral("13"), &ok), QString());
    EXPECT_FALSE(ok);
    // The other sides still read.
    EXPECT_EQ(CT_BALANCE_AT(QStringLiteral("2024-03-31"), QStringLiteral("C1"), QStringLiteral("23"), &ok),
              QStringLiteral("370"));
    EXPECT_TRUE(ok);

    ASSERT_TRUE(company.exec(QStringLiteral("DROP TABLE BF")));
    ok = true;
    EXPECT_EQ(BF_BASE_YEAR(QStringLiteral("2024-03-31"), &ok), QString());
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(CT_BALANCE_AT(QStringLiteral("2024-03-31"), QStringLiteral("C1"), QStringLiteral("23"), &ok), QString());
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(FN_BALANCE_AT(QStringLiteral("2024-03-31"), QStringLiteral("11101000"), &ok), QString());
    EXPECT_FALSE(ok);
}

TEST_F(BalancesTest, BaseYears)
{
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, BIV_QTY) "
                                            "VALUES ('O1', '2023', 'H1', 'P1', 1)")));
    const struct {
        const char* date;
        const char* carry;
        const char* bf;
        const char* biv;
    } cases[] = {
        {"2025-01-01", "2022", "2024", "2023"},
        {"2024-06-30", "2022", "2024", "2023"},
        {"2023-12-31", "2022", "2023", "2023"},
        {"2022-12-31", "2021", "2021", "2021"},  // none up to that year: the first carried-forward year
        {"2022-12-31", "", "", ""},
        {"2024-03-31 10:20:30", "2022", "2024", "2023"},
    };
    for (const auto& c : cases) {
        session->gFirstCarryYear = QString::fromUtf8(c.carry);
        bool ok = false;
        EXPECT_EQ(BF_BASE_YEAR(QString::fromUtf8(c.date), &ok), QString::fromUtf8(c.bf)) << c.date;
        EXPECT_TRUE(ok);
        EXPECT_EQ(BIV_BASE_YEAR(QString::fromUtf8(c.date), &ok), QString::fromUtf8(c.biv)) << c.date;
        EXPECT_TRUE(ok);
    }
}

// A row of a cash kind without an account is booked to no account: it moves cash the other way,
// in a kept month and in the date's own month alike.
TEST_F(BalancesTest, ACashKindRowWithoutAnAccountCountsAsAnotherAccount)
{
    bf("2024", "11101000", "D", 10000, "");
    bool ok = false;
    const hv::Decimal before = hv::Decimal::value(FN_BALANCE_AT(QStringLiteral("2024-03-31"), QStringLiteral("11101000"), &ok));
    ASSERT_TRUE(ok);
    ac("K9", "71", "D", nullptr, 30, "2024-02-10", "");
    ac("K10", "71", "D", nullptr, 5, "2024-03-10", "");
    EXPECT_EQ(hv::Decimal::value(FN_BALANCE_AT(QStringLiteral("2024-03-31"), QStringLiteral("11101000"), &ok)),
              before - hv::Decimal(35));
}

TEST_F(BalancesTest, AccountBalanceCountsTheKeyAndTheCashKinds)
{
    bf("2024", "11101000", "D", 10000, "");
    bf("2023", "11101000", "D", 99999, "");       // an earlier year: not the base year of 2024
    ac("K1", "15", "D", "111010", 500.25, "2024-02-01", "C1");  // into the cash key: debit positive
    ac("K2", "25", "C", "111010", 300, "2024-02-02", "C1");     // out of the cash key
    ac("K3", "71", "D", "811000", 40, "2024-02-03", "");        // cash kind on another account: credit positive
    ac("K4", "72", "C", "811000", 60, "2024-02-04", "");
    ac("K5", "15", "D", "111020", 700, "2024-02-05", "C1");     // another key, not a cash kind
    ac("K6", "15", "D", "111010", 800, "2024-04-01", "C1");     // after the date
    ac("K7", "15", "D", "111010", 900, "2023-12-31", "C1");     // before the base year
    ac("K8", "15", "D", "111010", 1, "2024-02-06", "C1", "01"); // a sub-account of the head

    bool ok = false;
    // 10000 + 500.25 - 300 - 40 + 60, and the fixture's settlements on the cash key in 2024
    // (R1 +500, Y1 -300, R4 +1000, Y3 -400).
    EXPECT_EQ(FN_BALANCE_AT(QStringLiteral("2024-03-31"), QStringLiteral("11101000"), &ok), QStringLiteral("11020.25"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(FN_BALANCE_AT(QStringLiteral("2024-02-01"), QStringLiteral("11101000"), &ok), QStringLiteral("10500.25"));
    // Any key takes the cash kinds booked to other accounts: -40 + 60.
    EXPECT_EQ(FN_BALANCE_AT(QStringLiteral("2024-03-31"), QStringLiteral("99999900"), &ok), QStringLiteral("20"));
    // Nothing to add up.
    EXPECT_EQ(FN_BALANCE_AT(QStringLiteral("2022-01-01"), QStringLiteral("99999900"), &ok), QString());
    EXPECT_TRUE(ok);
}

}  // namespace
