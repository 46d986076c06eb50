// Next daily numbers of vouchers, order documents, settlements and tax invoices.
#include "data/Clock.h"
#include "data/VornDBPro.h"
#include "common/NextNumbers.h"
#include "support/CashSale.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh TestCompany. The helpers insert only the columns that the number
// functions read.
class NextNumbersTest : public ::testing::Test {
protected:
    // Stops the test when the company database did not open, so the tests below do not report
    // misleading failures.
    void SetUp() override { ASSERT_TRUE(db.ok()) << db.error().toStdString(); }

    void addPE(const char* table, const QString& id, const QString& kind, const QString& sdate, int no)
    {
        // The table name is put in with arg() because a bound parameter cannot name a table. The
        // values themselves stay bound.
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO %1 (PE_ID, PE_GU, PE_SDATE, PE_NO) VALUES (?, ?, ?, ?)")
                                .arg(QLatin1String(table)),
                            {id, kind, sdate, no}))
            << db.lastError().toStdString();
    }
    void addAC(const QString& id, const QString& kind, const QString& sdate)
    {
        ASSERT_TRUE(db.exec("INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_SDATE) VALUES (?, 1, ?, ?)", {id, kind, sdate}))
            << db.lastError().toStdString();
    }
    void addTM(const QString& id, const QString& kind, const QString& sdate, const QString& customer, int count)
    {
        ASSERT_TRUE(db.exec("INSERT INTO TM (TM_ID, TM_GU, TM_SDATE, TM_CTCODE, TM_CTCOUNT) VALUES (?, ?, ?, ?, ?)",
                            {id, kind, sdate, customer, count}))
            << db.lastError().toStdString();
    }

    TestCompany db;
};

}  // namespace

TEST_F(NextNumbersTest, VoucherAndOrderNumbers)
{
    bool ok = false;
    // With no rows yet the count starts at 1, and ok is set to true.
    EXPECT_EQ(NEXT_PE_NO("2024-03-05", "13", "ADM", &ok), 1);
    EXPECT_TRUE(ok);

    // Only kind 13 rows on 2024-03-05 count, even those whose PE_SDATE has a time part, so the
    // highest number, 9, gives 10. The kind 23 row and the next day's 11 are left out.
    addPE("PE", "20240305130001ADM", "13", "2024-03-05 09:10:00", 1);
    addPE("PE", "20240305130009ADM", "13", "2024-03-05 17:00:00", 9);
    addPE("PE", "20240305230004ADM", "23", "2024-03-05 10:00:00", 4);
    addPE("PE", "20240306130011ADM", "13", "2024-03-06", 11);
    EXPECT_EQ(NEXT_PE_NO("2024-03-05", "13", QString(), &ok), 10);
    EXPECT_TRUE(ok);
    // Calls without the user and ok arguments rely on their defaults.
    EXPECT_EQ(NEXT_PE_NO("2024-03-05", "23"), 5);
    EXPECT_EQ(NEXT_PE_NO("2024-03-06", "13"), 12);
    EXPECT_EQ(NEXT_PE_NO("2024-03-07", "13"), 1);

    addPE("mPE", "20240305110003ADM", "11", "2024-03-05 08:00:00", 3);
    EXPECT_EQ(NEXT_MPE_NO("2024-03-05", "11", "ADM", &ok), 4);
    EXPECT_TRUE(ok);
    EXPECT_EQ(NEXT_MPE_NO("2024-03-05", "12"), 1);
    // mPE keeps its own count, so a PE voucher of kind 13 leaves mPE's number at 1.
    EXPECT_EQ(NEXT_MPE_NO("2024-03-05", "13"), 1);  // the vouchers of PE do not count
}

TEST_F(NextNumbersTest, SettlementAndInvoiceSequences)
{
    addAC("20240305150007ADM", "15", "2024-03-05 11:00:00");
    addAC("20240305150012BOB", "15", "2024-03-05 12:00:00");
    addAC("20240305250020ADM", "25", "2024-03-05 12:00:00");
    bool ok = false;
    // AC_NO is always 1 in these rows, so the sequence must come from the four digits after date
    // and kind in AC_ID. BOB's 0012 is the highest for kind 15, so ADM gets 13. Kind 25's 0020
    // gives 21.
    EXPECT_EQ(NEXT_AC_SEQ("2024-03-05", "15", "ADM", &ok), 13);
    EXPECT_TRUE(ok);
    EXPECT_EQ(NEXT_AC_SEQ("2024-03-05", "25"), 21);
    EXPECT_EQ(NEXT_AC_SEQ("2024-03-04", "15"), 1);

    // Only the date counts for the invoice sequence; the count runs per month, customer and kind.
    addTM("20240305130003ADM", "13", "2024-03-05 09:00:00", "1001", 2);
    addTM("20240305230008ADM", "23", "2024-03-05 10:00:00", "1001", 5);
    addTM("20240320130001ADM", "13", "2024-03-20", "1001", 3);
    addTM("20240401130001ADM", "13", "2024-04-01", "1001", 7);
    // On 2024-03-05 the ids hold 0003 (kind 13) and 0008 (kind 23). The highest of both kinds, 8,
    // gives 9.
    EXPECT_EQ(NEXT_TM_SEQ("2024-03-05", "13", "ADM", &ok), 9);
    EXPECT_TRUE(ok);
    EXPECT_EQ(NEXT_TM_SEQ("2024-03-06"), 1);
    // In March, kind 13 and customer 1001 hold counts 2 and 3, which gives 4. Kind 23 holds 5,
    // which gives 6. April's 7 does not count.
    EXPECT_EQ(NEXT_TM_CTCOUNT("2024-03", "13", "1001", &ok), 4);
    EXPECT_TRUE(ok);
    EXPECT_EQ(NEXT_TM_CTCOUNT("2024-03", "23", "1001"), 6);
    EXPECT_EQ(NEXT_TM_CTCOUNT("2024-03", "13", "1002"), 1);
    EXPECT_EQ(NEXT_TM_CTCOUNT("2024-05", "13", "1001"), 1);
}

// The automatic cash entry takes today's date in its id but its voucher's entry date in AC_SDATE.
// Receipts and automatic entries count the same ids, so neither takes a number the other holds,
// in either order (a receipt entered today after a voucher of another day was refused as a
// duplicate).
TEST_F(NextNumbersTest, ReceiptsAndAutomaticEntriesShareOneCount)
{
    // Fixing the clock makes "today" 2024-03-05, the date the receipts use.
    session->clockFixedAt = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    auto postWithCash = [](const QString& id) {
        // Entered on another day.
        session->gDBPro->PE_INS(CashSaleHead(id, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-01"), 5000), PS_LINE_ARR());
        // Status() equal to 1 is taken as a successful insert; on failure Description() gives the
        // reason.
        return session->gDBPro->Status() == 1;
    };
    auto saveReceipt = [this]() {
        bool ok = false;
        // Each receipt asks for the next kind 15 number of today, then pads it to four digits to
        // build its AC_ID.
        const int seq = NEXT_AC_SEQ(QStringLiteral("2024-03-05"), QStringLiteral("15"), QStringLiteral("ADM"), &ok);
        EXPECT_TRUE(ok);
        return db.exec(QStringLiteral("INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_SDATE, AC_AMT) "
                                      "VALUES (?, 1, '1', '15', '2024-03-05 10:00:00', 100)"),
                       {QStringLiteral("2024030515%1ADM").arg(seq, 4, 10, QLatin1Char('0'))});
    };
    ASSERT_TRUE(postWithCash(QStringLiteral("V1"))) << session->gDBPro->Description().toStdString();
    EXPECT_TRUE(saveReceipt()) << db.lastError().toStdString();
    ASSERT_TRUE(postWithCash(QStringLiteral("V2"))) << session->gDBPro->Description().toStdString();
    EXPECT_TRUE(saveReceipt()) << db.lastError().toStdString();
    // The numbers interleave: each automatic entry, linked to its voucher through AC_LINK, takes
    // 0001 or 0003, and each receipt takes the next free one.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT GROUP_CONCAT(AC_ID || ':' || COALESCE(AC_LINK, ''), ' ') "
                                       "FROM (SELECT * FROM AC ORDER BY AC_ID)")),
              QStringLiteral("20240305150001ADM:V1 20240305150002ADM: 20240305150003ADM:V2 20240305150004ADM:"));
}

TEST_F(NextNumbersTest, AFailedReadIsReportedNotGuessed)
{
    // With the tables dropped, every read inside the five functions fails.
    for (const char* table : {"PE", "mPE", "AC", "TM"})
        ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)))) << db.lastError().toStdString();

    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing and convert to it.
        int (*call)(bool*);
    };
    const Case cases[] = {
        {"NEXT_PE_NO", [](bool* ok) { return NEXT_PE_NO("2024-03-05", "13", "ADM", ok); }},
        {"NEXT_MPE_NO", [](bool* ok) { return NEXT_MPE_NO("2024-03-05", "11", "ADM", ok); }},
        {"NEXT_AC_SEQ", [](bool* ok) { return NEXT_AC_SEQ("2024-03-05", "15", "ADM", ok); }},
        {"NEXT_TM_SEQ", [](bool* ok) { return NEXT_TM_SEQ("2024-03-05", "13", "ADM", ok); }},
        {"NEXT_TM_CTCOUNT", [](bool* ok) { return NEXT_TM_CTCOUNT("2024-03", "13", "1001", ok); }},
    };
    for (const Case& c : cases) {
        // ok starts true, so only the function itself can have cleared it.
        bool ok = true;
        EXPECT_EQ(c.call(&ok), 0) << c.name;
        EXPECT_FALSE(ok) << c.name;
        // A null ok pointer is accepted, and the failure still yields 0.
        EXPECT_EQ(c.call(nullptr), 0) << c.name;
    }
}

TEST_F(NextNumbersTest, NoDatabaseIsAFailure)
{
    // Moving the connection out leaves gDBPro null. It is put back at the end so that later code
    // finds a database again.
    std::unique_ptr<VornDBPro> saved = std::move(session->gDBPro);
    bool ok = true;
    EXPECT_EQ(NEXT_PE_NO("2024-03-05", "13", "ADM", &ok), 0);
    EXPECT_FALSE(ok);
    session->gDBPro = std::move(saved);
}

TEST_F(NextNumbersTest, ValuesAreBoundNotSpliced)
{
    addPE("PE", "20240305130001ADM", "13", "2024-03-05", 1);
    bool ok = false;
    // The quoted text is bound as a value, so it matches no date and gives 1 and not 2. The next
    // call shows the existing row is still counted.
    EXPECT_EQ(NEXT_PE_NO("2024-03-05' OR '1'='1", "13", "ADM", &ok), 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(NEXT_PE_NO("2024-03-05", "13"), 2);
}
