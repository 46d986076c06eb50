// The valuation run on a small book: opening stock of the latest year, receipts and issues of that
// year, a purchase return and a sales return, movements of the year before that must stay as they
// are, a rerun after a receipt changed, a product whose writing fails, and the kept stock left alone.
#include "data/VornDBPro.h"
#include "stock/FifoValuation.h"
#include "support/TableRows.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

class FifoValuationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        ASSERT_TRUE(db.exec("INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_CK) VALUES "
                            "('A', '가품목', 'B001', 'Y'), ('B', '나품목', 'B002', 'Y'), ('X', '단종품', 'B001', 'N')"))
            << db.lastError().toStdString();
        ASSERT_TRUE(db.exec("INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, BIV_QTY, BIV_UP) VALUES "
                            "('2024A', '2024', '1000', 'A', 50, 7), ('2025A', '2025', '1000', 'A', 10, 100)"))
            << db.lastError().toStdString();
        // Before the opening year: a receipt that is no layer and an issue that keeps its cost.
        receipt("V01", "2024-06-01", "A", 100, 1);
        issue("V02", "2024-12-20", "13", "A", 2, 9);
        // The year: a sale, a purchase, a purchase return, a sale across both layers, a return.
        issue("V03", "2025-01-10", "13", "A", 4);
        receipt("V04", "2025-02-01", "A", 10, 200);
        receipt("V05", "2025-02-05", "A", -2, 200);
        issue("V06", "2025-03-01", "13", "A", 12);
        issue("V07", "2025-03-05", "13", "A", -3);
        receipt("V08", "2025-01-01", "B", 5, 30);
        issue("V09", "2025-04-01", "82", "B", 1);
        issue("V10", "2025-04-01", "13", "X", 1, 5);
    }

    void receipt(const char* id, const char* date, const char* product, double qty, double price)
    {
        ASSERT_TRUE(db.exec("INSERT INTO IV (IV_ID, PE_ID, PS_NO, IV_HCTCODE, IV_DATE, IV_GU, IV_IO, IV_PRCODE, "
                            "IV_INQTY, IV_INUP, IV_OTQTY, IV_SLQTY, IV_SLUP, IV_SLAMT) "
                            "VALUES (?, ?, 1, '1000', ?, '23', '1', ?, ?, ?, 0, 0, 0, 0)",
                            {QString::fromLatin1(id) + "001", QString::fromLatin1(id), QString::fromLatin1(date) + " 09:00:00",
                             QString::fromLatin1(product), qty, price}))
            << db.lastError().toStdString();
    }

    // An issue whose cost columns hold `oldCost` per unit (as an earlier run left them).
    void issue(const char* id, const char* date, const char* kind, const char* product, double qty, double oldCost = 0)
    {
        ASSERT_TRUE(db.exec("INSERT INTO IV (IV_ID, PE_ID, PS_NO, IV_HCTCODE, IV_DATE, IV_GU, IV_IO, IV_PRCODE, "
                            "IV_INQTY, IV_OTQTY, IV_SLQTY, IV_SLUP, IV_SLAMT) "
                            "VALUES (?, ?, 1, '1000', ?, ?, '2', ?, 0, ?, ?, ?, ?)",
                            {QString::fromLatin1(id) + "001", QString::fromLatin1(id), QString::fromLatin1(date) + " 09:00:00",
                             QString::fromLatin1(kind), QString::fromLatin1(product), qty, oldCost ? qty : 0.0, oldCost,
                             qty * oldCost}))
            << db.lastError().toStdString();
    }

    QString cost(const char* id)
    {
        return db.scalar("SELECT IV_SLQTY || '/' || IV_SLUP || '/' || IV_SLAMT FROM IV WHERE PE_ID = ?",
                         {QString::fromLatin1(id)});
    }

    TestCompany db;
};

TEST_F(FifoValuationTest, IssuesOfTheOpeningYearGetTheirCostsAndEarlierOnesStay)
{
    const QStringList keptBefore = TableRows({QStringLiteral("IMK")});
    const stock::FifoOutcome out = stock::RunFifoValuation({});
    EXPECT_TRUE(out.succeeded()) << out.notice(QStringLiteral("재고평가하기")).text.toStdString();
    EXPECT_EQ(out.products, 2);  // the discontinued product is not valued
    EXPECT_EQ(out.issues, 4);
    EXPECT_EQ(out.issuesWritten, 4);
    // 4 of the opening 10 at 100; the sale of 12 takes the other 6 at 100 and 6 of the purchase
    // at 200 (1,800, 150 a unit), the purchase return of 2 standing after them; the return of 3
    // goes back at the current layer's 200, signed as its quantity.
    EXPECT_EQ(cost("V03"), "4.0/100.0/400.0");
    EXPECT_EQ(cost("V06"), "12.0/150.0/1800.0");
    EXPECT_EQ(cost("V07"), "-3.0/200.0/-600.0");
    EXPECT_EQ(cost("V09"), "1.0/30.0/30.0");
    EXPECT_EQ(cost("V02"), "2.0/9.0/18.0");
    EXPECT_EQ(cost("V10"), "1.0/5.0/5.0");
    // The cost columns are outside the kept stock.
    EXPECT_EQ(TableRows({QStringLiteral("IMK")}), keptBefore);

    const hv::Notice notice = out.notice(QStringLiteral("재고평가하기   (선입선출)"));
    EXPECT_EQ(notice.text, "재고평가하기   (선입선출) 성공       ");
    EXPECT_EQ(notice.title, "완료");
    EXPECT_EQ(notice.icon, hv::MsgIcon::Information);

    // Nothing changed: a second run writes nothing.
    EXPECT_EQ(stock::RunFifoValuation({}).issuesWritten, 0);
    // The run's commits were synced at its end: the connection syncs every commit again.
    EXPECT_EQ(db.scalar("PRAGMA synchronous"), "2");
}

TEST_F(FifoValuationTest, AnIssueNoLongerCoveredAfterAReceiptChangedEndsAtZeroAndIsNamed)
{
    ASSERT_TRUE(stock::RunFifoValuation({}).succeeded());
    ASSERT_TRUE(db.exec("UPDATE IV SET IV_INQTY = 5 WHERE PE_ID = 'V04'"));
    const stock::FifoOutcome out = stock::RunFifoValuation({});
    EXPECT_FALSE(out.succeeded());
    // The sale of 12 finds 6 + 5 - 2: it and the return after it are left at 0.
    const QStringList lines = {"2025-03-01 전표 V06 1번 줄 : A - 가품목 (수량 12)",
                               "2025-03-05 전표 V07 1번 줄 : A - 가품목 (수량 -3)"};
    EXPECT_EQ(out.uncoveredLines, lines);
    EXPECT_EQ(out.uncoveredIssues(), 2);
    EXPECT_EQ(cost("V06"), "0.0/0.0/0.0");
    EXPECT_EQ(cost("V03"), "4.0/100.0/400.0");
    EXPECT_EQ(cost("V07"), "0.0/0.0/0.0");
    const hv::Notice notice = out.notice(QStringLiteral("재고평가하기"));
    EXPECT_TRUE(notice.text.startsWith("재고평가하기 일부 미평가")) << notice.text.toStdString();
    EXPECT_TRUE(notice.text.contains(lines.join('\n'))) << notice.text.toStdString();
    EXPECT_EQ(notice.icon, hv::MsgIcon::Exclamation);
}

TEST_F(FifoValuationTest, TheOpeningAndTheReceiptsLessTheCostsWrittenAreTheLayersLeft)
{
    // 5 at 100, returned at 120, then 10 at 130 and a sale of 8 that reaches past the return:
    // 500 - 600 + 8 x 130 = 940; the layers keep 2 at 130.
    ASSERT_TRUE(db.exec("INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_CK) VALUES ('C', '다품목', 'B001', 'Y')"));
    receipt("V11", "2025-01-10", "C", 5, 100);
    receipt("V12", "2025-01-15", "C", -5, 120);
    receipt("V13", "2025-02-01", "C", 10, 130);
    issue("V14", "2025-03-01", "13", "C", 8);
    const auto left = [&] {
        return db.scalar(
            "SELECT GROUP_CONCAT(P || ':' || V, ' ') FROM (SELECT P, SUM(V) AS V FROM ("
            "SELECT PR_CODE AS P, BIV_QTY * BIV_UP AS V FROM BIV WHERE BIV_TYEAR = '2025' "
            "UNION ALL SELECT IV_PRCODE, IV_INQTY * IV_INUP FROM IV WHERE IV_IO = '1' AND IV_DATE >= '2025' "
            "UNION ALL SELECT IV_PRCODE, -IV_SLAMT FROM IV WHERE IV_IO = '2' AND IV_DATE >= '2025') "
            "WHERE P IN ('A', 'B', 'C') GROUP BY P ORDER BY P)");
    };
    ASSERT_TRUE(stock::RunFifoValuation({}).succeeded());
    EXPECT_EQ(cost("V14"), "8.0/118.0/940.0");
    EXPECT_EQ(left(), "A:1000.0 B:120.0 C:260.0");
    // Again after receipts changed: the sales of A and C are no longer covered and written 0, and
    // the layers keep what they held before them.
    ASSERT_TRUE(db.exec("UPDATE IV SET IV_INQTY = 5 WHERE PE_ID = 'V04'"));
    ASSERT_TRUE(db.exec("UPDATE IV SET IV_INQTY = 3 WHERE PE_ID = 'V13'"));
    EXPECT_EQ(stock::RunFifoValuation({}).uncoveredIssues(), 3);
    EXPECT_EQ(left(), "A:1200.0 B:120.0 C:290.0");
}

TEST_F(FifoValuationTest, AProductThatCannotBeWrittenIsReportedAndTheOthersGoThrough)
{
    ASSERT_TRUE(db.exec("CREATE TRIGGER TEST_BLOCK BEFORE UPDATE OF IV_SLAMT ON IV WHEN NEW.IV_PRCODE = 'B' "
                        "BEGIN SELECT RAISE(ABORT, 'blocked'); END"));
    const stock::FifoOutcome out = stock::RunFifoValuation({});
    EXPECT_FALSE(out.succeeded());
    ASSERT_EQ(out.failedProducts.size(), 1);
    EXPECT_TRUE(out.failedProducts[0].startsWith("B - 나품목 : ")) << out.failedProducts[0].toStdString();
    EXPECT_EQ(cost("V09"), "0.0/0.0/0.0");
    EXPECT_EQ(cost("V06"), "12.0/150.0/1800.0");
    const hv::Notice notice = out.notice(QStringLiteral("재고평가하기"));
    EXPECT_TRUE(notice.text.startsWith("재고평가하기 실패")) << notice.text.toStdString();
    EXPECT_EQ(notice.title, "오류");
    EXPECT_EQ(notice.icon, hv::MsgIcon::Critical);
}

TEST_F(FifoValuationTest, GroupAndPeriodChooseTheProducts)
{
    const struct {
        const char* group;
        bool periodOnly;
        const char* from;
        const char* to;
        qint64 products;
    } cases[] = {{"B002", false, "", "", 1},
                 {"", true, "2025-04-01", "2025-04-30", 1},  // B's adjustment (X is discontinued)
                 {"", true, "2024-12-01", "2024-12-31", 0},  // only an issue before the opening year
                 {"", true, "2025-03-01", "2025-03-31", 1}};
    for (const auto& c : cases) {
        const stock::FifoOutcome out =
            stock::RunFifoValuation({QString::fromLatin1(c.group), c.periodOnly, QString::fromLatin1(c.from), QString::fromLatin1(c.to)});
        EXPECT_EQ(out.products, c.products) << c.group << c.from;
        EXPECT_EQ(out.nothingChosen(), c.products == 0) << c.group << c.from;
    }
}

TEST_F(FifoValuationTest, WithoutOpeningStockEveryMovementCountsAsInTheStockViews)
{
    ASSERT_TRUE(db.exec("DELETE FROM BIV"));
    session->gFirstCarryYear = QStringLiteral("2025");
    EXPECT_EQ(stock::RunFifoValuation({}).issues, 5);
    // The 2024 receipt of 100 at 1 is the first layer now.
    EXPECT_EQ(cost("V02"), "2.0/1.0/2.0");
    EXPECT_EQ(cost("V03"), "4.0/1.0/4.0");
}

TEST_F(FifoValuationTest, AFailedReadWritesNothingAndSaysWhy)
{
    ASSERT_TRUE(db.exec("ALTER TABLE IV RENAME COLUMN IV_INUP TO IV_INUP_GONE"));
    const stock::FifoOutcome out = stock::RunFifoValuation({});
    EXPECT_FALSE(out.readError.isEmpty());
    EXPECT_FALSE(out.succeeded());
    EXPECT_EQ(cost("V03"), "0.0/0.0/0.0");
    EXPECT_TRUE(out.notice(QStringLiteral("재고평가하기")).text.startsWith("재고평가하기 실패"));
}

}  // namespace
