// Sales profit by product and by customer over one small book: the grids of the cost bases
// against reference files, the profits against hand-computed figures (returns included), and
// the banded print against the view.
#include "analysis/SalesProfit.h"

#include <algorithm>

#include "support/CompanyTest.h"
#include "support/ReferenceFile.h"
#include "support/TestSession.h"

using namespace analysis;

namespace {

class SalesProfitTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        run({"INSERT OR REPLACE INTO BAS (BAS_CODE, BS_NAME1) VALUES ('K1', '가전'), ('K2', '주방'), ('A001', '도매')",
             "INSERT OR REPLACE INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_OP0) VALUES ('P1', '냉장고', 'K1', 700), "
             "('P2', '밥솥', 'K2', 50), ('P3', '믹서', 'K9', 30)",
             "INSERT OR REPLACE INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('C1', '가나상사', 'A001'), ('C2', '다라상회', NULL)",
             "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_CTNAME) VALUES "
             "('S1', '13', 'J', '1', '2026-03-05', 'C1', '가나상사'), ('S2', '13', 'J', '2', '2026-03-06', 'C2', '다라상회'), "
             // Still being edited, a return, a customer missing from CT, outside the period.
             "('S3', '13', 'J', '0', '2026-03-07', 'C1', '가나상사'), ('S4', '13', 'R', '1', '2026-03-08', 'C1', '가나상사'), "
             "('S6', '13', 'J', '1', '2026-03-09', 'C9', '없는곳'), ('S5', '13', 'J', '1', '2026-04-01', 'C1', '가나상사'), "
             "('B1', '23', 'J', '1', '2026-02-01', 'C2', '다라상회')",
             "INSERT INTO PS (PE_ID, PS_NO, PS_DATE, PR_CODE, PR_NAME, PR_STD, PS_SQTY, PS_UP, PS_MEMO) VALUES "
             "('S1', 1, '2026-03-05', 'P1', '냉장고', '500L', 2, 1000, '첫줄'), ('S1', 2, '2026-03-05', 'P2', '밥솥', '', 3, 80, ''), "
             "('S2', 1, '2026-03-06', 'P3', '믹서', '', 1, 45, ''), ('S3', 1, '2026-03-07', 'P1', '냉장고', '500L', 9, 1000, ''), "
             "('S4', 1, '2026-03-08', 'P1', '냉장고', '500L', -1, 1000, ''), ('S6', 1, '2026-03-09', 'P2', '밥솥', '', 1, 80, ''), "
             "('S5', 1, '2026-04-01', 'P1', '냉장고', '500L', 1, 1000, '')",
             // Purchase receipts: two on the sale's day (the later entry counts), a purchase return
             // entered last on that day, a receipt only after the rice cooker's sales.
             "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_GU, IV_JR, IV_IO, IV_DATE, IV_PRCODE, IV_INQTY, IV_INUP) VALUES "
             "('B1', 1, 'H', '23', 'J', '1', '2026-02-01', 'P1', 5, 600), ('B2', 1, 'H', '23', 'J', '1', '2026-03-05', 'P1', 1, 650), "
             "('B3', 1, 'H', '23', 'J', '1', '2026-03-05', 'P1', 1, 660), ('B4', 1, 'H', '23', 'R', '1', '2026-03-05', 'P1', -1, 999), "
             "('B5', 1, 'H', '23', 'J', '1', '2026-03-10', 'P2', 9, 40), ('B6', 1, 'H', '23', 'J', '1', '2026-01-01', 'P3', 9, 20)",
             // Issues with the cost the valuation wrote; the rice cooker not yet valued; the return
             // negative throughout; an issue of the voucher being edited.
             "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_GU, IV_JR, IV_IO, IV_DATE, IV_PRCODE, IV_PRNAME, IV_PRSTD, "
             "IV_CTCODE, IV_CTNAME, IV_OTQTY, IV_OTAMT, IV_SLQTY, IV_SLUP, IV_SLAMT) VALUES "
             "('S1', 1, 'H', '13', 'J', '2', '2026-03-05', 'P1', '냉장고', '500L', 'C1', '가나상사', 2, 2000, 2, 625, 1250), "
             "('S1', 2, 'H', '13', 'J', '2', '2026-03-05', 'P2', '밥솥', '', 'C1', '가나상사', 3, 240, 0, 0, 0), "
             "('S2', 1, 'H', '13', 'J', '2', '2026-03-06', 'P3', '믹서', '', 'C2', '다라상회', 1, 45, 1, 20, 20), "
             "('S4', 1, 'H', '13', 'R', '2', '2026-03-08', 'P1', '냉장고', '500L', 'C1', '가나상사', -1, -1000, -1, 625, -625), "
             "('S3', 1, 'H', '13', 'J', '2', '2026-03-07', 'P1', '냉장고', '500L', 'C1', '가나상사', 9, 9000, 9, 555, 5000)"});
    }

    static ProfitFilter filter(ProfitBy by, const char* basis)
    {
        ProfitFilter f;
        f.by = by;
        f.basis = QString::fromLatin1(basis);
        f.from = QStringLiteral("2026-03-01");
        f.to = QStringLiteral("2026-03-31");
        return f;
    }

    static QString csv(const ProfitList& l)
    {
        QString out;
        for (const ProfitRow& r : l.rows)
            out += r.cells.join(QLatin1Char(',')) + QLatin1Char('\n');
        return out;
    }
};

TEST_F(SalesProfitTest, GridsOfEveryBasisMatchTheirReferences)
{
    const struct {
        ProfitBy by;
        const char* basis;
        const char* file;
    } cases[] = {{ProfitBy::Product, "1", "profit_product_1.csv"},   {ProfitBy::Product, "2", "profit_product_2.csv"},
                 {ProfitBy::Product, "3", "profit_product_3.csv"},   {ProfitBy::Customer, "1", "profit_customer_1.csv"},
                 {ProfitBy::Customer, "2", "profit_customer_2.csv"}};
    for (const auto& c : cases) {
        const ProfitList l = readSalesProfit(filter(c.by, c.basis));
        ASSERT_TRUE(l.ok) << l.error.toStdString();
        expectMatchesReference(QString::fromLatin1(c.file), csv(l));
    }
}

TEST_F(SalesProfitTest, ProfitsAgainstHandComputedFigures)
{
    // Basis 1: 2x1000-2x700, 3x80-3x50 and 80-50 (the rice cooker twice), 45-30.
    // Basis 2: the later receipt of the sale's day (660), never the return's 999; the rice cooker
    // was bought only after its sales; the mixer at 20.
    // Basis 3: 2000-1250, the return -1000-(-625) signed once, the mixer 45-20; the editing
    // voucher's issue and the unvalued rice cooker add nothing.
    const struct {
        ProfitBy by;
        const char* basis;
        qint64 lines;
        const char* total;
    } cases[] = {{ProfitBy::Product, "1", 4, "735"}, {ProfitBy::Product, "2", 4, "705"},
                 {ProfitBy::Product, "3", 4, "400"}, {ProfitBy::Customer, "1", 3, "705"},
                 {ProfitBy::Customer, "3", 3, "705"}, {ProfitBy::Customer, "2", 3, "705"}};
    for (const auto& c : cases) {
        const ProfitList l = readSalesProfit(filter(c.by, c.basis));
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(l.lines, c.lines) << c.basis;
        ASSERT_FALSE(l.rows.empty());
        EXPECT_EQ(l.rows.front().kind, ProfitRow::GrandTotal);
        EXPECT_EQ(l.rows.front().cells[PcProfit], QString::fromLatin1(c.total)) << int(c.by) << c.basis;
    }
}

TEST_F(SalesProfitTest, LatestReceiptOfEachLineDay)
{
    // The oven's receipts: two years back, the latest before the period (with a time of day),
    // two on one day in the period (the later one by time), a purchase return, one late on the
    // period's last day and one after the period. The kettle was never bought.
    run({"INSERT OR REPLACE INTO PR (PR_CODE, PR_NAME, KIND_CODE) VALUES ('P4', '오븐', 'K1'), ('P5', '주전자', 'K2')",
         "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_CTNAME) VALUES "
         "('S7', '13', 'J', '1', '2026-03-01', 'C1', '가나상사'), ('S8', '13', 'J', '1', '2026-03-10', 'C1', '가나상사'), "
         "('S9', '13', 'J', '1', '2026-03-31 17:00:00', 'C1', '가나상사')",
         // S7's second line carries a day before the period: it reaches behind the period start.
         "INSERT INTO PS (PE_ID, PS_NO, PS_DATE, PR_CODE, PR_NAME, PS_SQTY, PS_UP) VALUES "
         "('S7', 1, '2026-03-01', 'P4', '오븐', 1, 200), ('S7', 2, '2026-02-20', 'P4', '오븐', 1, 200), "
         "('S7', 3, '2026-03-01', 'P5', '주전자', 1, 30), ('S8', 1, '2026-03-10', 'P4', '오븐', 1, 200), "
         "('S8', 2, '2026-03-15', 'P4', '오븐', 1, 200), ('S9', 1, '2026-03-20', 'P4', '오븐', 1, 200), "
         "('S9', 2, '2026-03-31 17:00:00', 'P4', '오븐', 1, 200)",
         "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_GU, IV_JR, IV_IO, IV_DATE, IV_PRCODE, IV_INQTY, IV_INUP) VALUES "
         "('O1', 1, 'H', '23', 'J', '1', '2024-05-01', 'P4', 1, 90), ('O2', 1, 'H', '23', 'J', '1', '2026-02-10', 'P4', 1, 100), "
         "('O3', 1, 'H', '23', 'J', '1', '2026-02-27 14:00:00', 'P4', 1, 110), "
         "('O4', 1, 'H', '23', 'J', '1', '2026-03-10 09:00:00', 'P4', 1, 125), "
         "('O5', 1, 'H', '23', 'J', '1', '2026-03-10', 'P4', 1, 120), ('O6', 1, 'H', '23', 'R', '1', '2026-03-16', 'P4', -1, 999), "
         "('O7', 1, 'H', '23', 'J', '1', '2026-03-20', 'P4', 1, 130), "
         "('O8', 1, 'H', '23', 'J', '1', '2026-03-31 18:00:00', 'P4', 1, 135), "
         "('O9', 1, 'H', '23', 'J', '1', '2026-04-02', 'P4', 1, 140)"});
    for (const ProfitBy by : {ProfitBy::Product, ProfitBy::Customer}) {
        const ProfitList l = readSalesProfit(filter(by, "2"));
        ASSERT_TRUE(l.ok) << l.error.toStdString();
        const int codeCol = by == ProfitBy::Product ? 2 : 4, dateCol = by == ProfitBy::Product ? 4 : 3;
        QStringList costs;
        for (const ProfitRow& r : l.rows)
            if (r.kind == ProfitRow::Line && (r.cells[codeCol] == "P4" || r.cells[codeCol] == "P5"))
                costs << r.cells[codeCol] + ' ' + r.cells[dateCol] + ' ' + r.cells[PcUnitCost];
        costs.sort();
        // The grid shows the voucher's day; the line's own day picks the receipt (02-20, 03-15, 03-20).
        EXPECT_EQ(costs, QStringList({"P4 2026-03-01 100", "P4 2026-03-01 110", "P4 2026-03-10 125", "P4 2026-03-10 125",
                                      "P4 2026-03-31 130", "P4 2026-03-31 135", "P5 2026-03-01 "}))
            << costs.join(" | ").toStdString();
    }
}

TEST_F(SalesProfitTest, ZeroQuantityIssueHasNoUnitFigures)
{
    run({"INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_GU, IV_JR, IV_IO, IV_DATE, IV_PRCODE, IV_PRNAME, IV_OTQTY, "
         "IV_OTAMT, IV_SLQTY, IV_SLAMT) VALUES ('S2', 2, 'H', '13', 'J', '2', '2026-03-06', 'P3', '믹서', 0, 10, 1, 4)"});
    const ProfitList l = readSalesProfit(filter(ProfitBy::Product, "3"));
    ASSERT_TRUE(l.ok);
    const auto zero = std::find_if(l.rows.begin(), l.rows.end(),
                                   [](const ProfitRow& r) { return r.kind == ProfitRow::Line && r.cells[PcQty] == "0"; });
    ASSERT_NE(zero, l.rows.end());
    EXPECT_EQ(zero->cells[PcUnitCost], QString());
    EXPECT_EQ(zero->cells[PcUnitPrice], QString());
    EXPECT_EQ(zero->cells[PcProfit], QStringLiteral("6"));
}

TEST_F(SalesProfitTest, PrintHoldsEachLineOnceUnderItsCodes)
{
    // A second name of the fridge on one line: still one product record, relating on the code.
    run({"UPDATE PS SET PR_NAME = '냉장고2' WHERE PE_ID = 'S1' AND PS_NO = 1"});
    for (const ProfitBy by : {ProfitBy::Product, ProfitBy::Customer}) {
        const ProfitFilter f = filter(by, "1");
        const ProfitList view = readSalesProfit(f);
        preview::ReportPrint p = salesProfitPrint(f, QStringLiteral("품목 입고가 기준"));
        ASSERT_TRUE(p.ready()) << p.error.toStdString();
        qint64 lines = 0, seconds = 0;
        hv::Decimal profit, groupProfit;
        QStringList groups;
        for (const preview::ReportRecord& g : p.report.records()) {
            groups << g.value(QStringLiteral("p1COL")).toString();
            groupProfit += hv::Decimal::value(g.value(QStringLiteral("p1COL2")).toString());
            for (const preview::ReportRecord& s : g.children) {
                ++seconds;
                for (const preview::ReportRecord& c : s.children) {
                    ++lines;
                    profit += hv::Decimal::value(
                        c.value(by == ProfitBy::Product ? QStringLiteral("cCOL6") : QStringLiteral("cCOL7")).toString());
                }
            }
        }
        EXPECT_EQ(lines, view.lines);
        EXPECT_EQ(profit.toText(), view.rows.front().cells[PcProfit]);
        EXPECT_EQ(groupProfit.toText(), view.rows.front().cells[PcProfit]);
        EXPECT_EQ(seconds, by == ProfitBy::Product ? 3 : 2);
        // The mixer's class is missing from the code book: its group is '' and shows once.
        EXPECT_EQ(groups.count(by == ProfitBy::Product ? QStringLiteral("K9") : QString()), 1);
        EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblDate")),
                  QStringLiteral("(기간:2026-03-01 ~ 2026-03-31)"));
    }
}

TEST_F(SalesProfitTest, FailedReadAndEmptyPeriod)
{
    ProfitFilter none = filter(ProfitBy::Product, "1");
    none.from = QStringLiteral("2026-05-01");
    none.to = QStringLiteral("2026-05-31");
    const ProfitList empty = readSalesProfit(none);
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_FALSE(salesProfitPrint(none, QString()).ready());

    run({"DROP TABLE BAS"});
    const ProfitList failed = readSalesProfit(filter(ProfitBy::Product, "1"));
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_TRUE(failed.rows.empty());
    EXPECT_FALSE(salesProfitPrint(filter(ProfitBy::Product, "1"), QString()).error.isEmpty());
}

}  // namespace
