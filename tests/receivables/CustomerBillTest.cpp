// The customer bill over one small book: an opening balance, sales before, in and after the
// period, a return, a voucher discount, a purchase and a payment, receipts (one on an account
// without a row) and hand-computed figures for the ten summary lines, the amount claimed, the
// bill lines (detailed and summed) and the records and labels of both layouts.
#include "receivables/CustomerBill.h"

#include "common/Balances.h"
#include "support/StoredVouchers.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

using namespace receivables;

namespace {

// Fixture that books one small year for customer C001 in SetUp. Tests read it through march() and
// may change session settings, which SetUp sets again before every test: detailed lines, a claim
// based on the balance, and the specification in the spec column.
class CustomerBillTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so this check stops
        // the book from being written to a company that was not set up.
        if (HasFatalFailure())
            return;
        session->gComCode = QStringLiteral("1000");
        session->gAmtFormat = QStringLiteral("###,##0");
        session->gStmtSumLines = QStringLiteral("0");
        session->gBillPeriodOnly = 0;
        session->gBillSpecAsMemo = 0;
        // The opening 50,000 is booked for 2026 on the debit side of account 111050. With the
        // February sale of 11,000 it gives the 61,000 brought forward to 2026-02-28.
        exec("INSERT INTO BF (BF_KEY, BF_YYYY, BF_FNKEY, BF_FN1, BF_GUBUN, BF_AMT, BF_CUSTCODE) "
             "VALUES ('2026111050C001', '2026', '11105000', '111050', 'D', 50000, 'C001')");
        // Before the period: 11,000 brought forward on top of the opening 50,000.
        store("20260210130001ADM", "2026-02-10", "J", "13", "0", {{"P001", "볼펜", "0.5mm", "10", "1000", "10000", "1000"}});
        // In the period: a sale with a discount of 2,000, a second sale of the same pen the same
        // day, a return, a purchase from the same customer.
        store("20260305130001ADM", "2026-03-05", "J", "13", "2000",
              {{"P001", "볼펜", "0.5mm", "10", "1000", "10000", "1000", "파랑"},
               {"P002", "공책", "A5", "5", "2000", "10000", "1000", "줄"}});
        // This has the same date, product and unit price as the first sale's pen line. Summed bill
        // lines therefore merge the two into 13 EA, 13,000, 1,300 and 14,300.
        store("20260305130002ADM", "2026-03-05", "J", "13", "0", {{"P001", "볼펜", "0.5mm", "3", "1000", "3000", "300", "빨강"}});
        // The return keeps a positive quantity with a negative price, amount and tax. The bill
        // shows it as -2 EA and -2,200, and it stays a line of its own when summing because its
        // date differs.
        store("20260310130001ADM", "2026-03-10", "R", "13", "0", {{"P001", "볼펜", "0.5mm", "2", "-1000", "-2000", "-200", "불량"}});
        // Kind 23 is a purchase from the same customer. It counts as 3,300 in the period's
        // purchases, lowers the balance and never appears among the bill lines.
        store("20260312230001ADM", "2026-03-12", "J", "23", "0", {{"P003", "가위", "", "1", "3000", "3000", "300"}});
        // After the period.
        store("20260402130001ADM", "2026-04-02", "J", "13", "0", {{"P002", "공책", "A5", "1", "5000", "5000", "500"}});
        // Receipts in the period (one on an account without a row), a payment, a receipt after.
        settle("20260315150001ADM", "2026-03-15", "15", "D", "111010", "15000");
        // Account 999999 has no row, yet its 1,000 still counts in the period's receipts: 15,000 +
        // 1,000 = 16,000.
        settle("20260320150001ADM", "2026-03-20", "15", "D", "999999", "1000");
        // Kind 25 on the credit side is a payment to the customer, so its 1,000 raises the
        // balance.
        settle("20260325250001ADM", "2026-03-25", "25", "C", "111010", "1000");
        settle("20260403150001ADM", "2026-04-03", "15", "D", "111010", "2000");
    }

    void exec(const char* sql)
    {
        // A failed statement returns only from this helper. The test is still marked as failed,
        // and the database error is printed.
        ASSERT_TRUE(company.exec(QString::fromUtf8(sql))) << company.lastError().toStdString();
    }

    // Each line holds, in order, the product, name, specification, quantity, unit price, amount,
    // tax and an optional memo.
    void store(const QString& id, const QString& date, const QString& jr, const QString& gu, const QString& dc,
               const std::vector<StoredLine>& lines)
    {
        StoredVoucher v;
        v.id = id;
        v.date = date;
        v.jr = jr;
        v.gu = gu;
        v.dc = dc;
        v.lines = lines;
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

    void settle(const QString& id, const QString& date, const QString& gu, const QString& dc, const QString& account,
                const QString& amount)
    {
        // Both dates take the same value, the account goes to AC_FNCD1, and the placeholders are
        // bound in the order id, kind, side, date, date, account, amount.
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_SDATE, "
                                                "AC_CTCODE, AC_FNCD1, AC_FNCD2, AC_AMT) "
                                                "VALUES (?, 1, '1', ?, ?, ?, ?, 'C001', ?, '00', ?)"),
                                 {id, gu, dc, date, date, account, amount}))
            << company.lastError().toStdString();
    }

    // Every test starts from this request for C001 over March 2026. Only carryForward is varied
    // through it.
    static BillRequest march(bool carryForward = false)
    {
        BillRequest r;
        r.customerCode = QStringLiteral("C001");
        r.customerName = QStringLiteral("가나상사");
        r.from = QStringLiteral("2026-03-01");
        r.to = QStringLiteral("2026-03-31");
        r.carryForward = carryForward;
        return r;
    }

    // Flattens each record's eight columns, COL0 to COL7, into one '|'-joined string in record
    // order, so whole bill lines can be compared as text.
    static QStringList fields(const preview::ReportPrint& p)
    {
        QStringList out;
        for (const preview::ReportRecord& r : p.report.records()) {
            QStringList line;
            for (int c = 0; c < 8; ++c)
                line << r.value(QStringLiteral("COL%1").arg(c)).toString();
            out << line.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(CustomerBillTest, SummaryLinesAddUpToTheBalanceAtTheEndDate)
{
    const BillSummary s = ReadBillSummary(march());
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    ASSERT_TRUE(s.found);
    // Sales 22,000 - 2,000 discount + 3,300 - 2,200 return; receipts 15,000 + 1,000.
    QStringList lines;
    // The date text is padded to the 23 characters of "2026-03-01 ~ 2026-03-31". That is why
    // "2026-02-28" carries 13 trailing blanks.
    for (const BillSummaryLine& l : s.lines)
        lines << l.caption + QLatin1Char('|') + l.dateText + QLatin1Char('|') + l.amountText;
    // The current balance works out as 61,000 + 21,100 - 16,000 - 3,300 + 1,000 = 63,800. Sales
    // after the period are the April sale of 5,000 plus 500 tax.
    EXPECT_EQ(lines, (QStringList{
                         "전  기  이  월|2026-02-28             |61,000",
                         "기 간 매 출 액|2026-03-01 ~ 2026-03-31|21,100",
                         "기 간 입 금 액|2026-03-01 ~ 2026-03-31|16,000",
                         "기 간 매 입 액|2026-03-01 ~ 2026-03-31|3,300",
                         "기 간 지 급 액|2026-03-01 ~ 2026-03-31|1,000",
                         "기간이후매출액|2026-03-31 이후        |5,500",
                         "기간이후입금액|2026-03-31 이후        |2,000",
                         "기간이후매입액|2026-03-31 이후        |0",
                         "기간이후지급액|2026-03-31 이후        |0",
                         "현  재  잔  액|2026-03-31             |63,800",
                     }));
    // Brought forward + sales - receipts - purchases + payments is the balance at the end date,
    // and after the period the same holds up to any later date.
    EXPECT_EQ(s.opening, CT_BALANCE_AT("2026-02-28", "C001", ""));
    EXPECT_EQ(s.closing, CT_BALANCE_AT("2026-03-31", "C001", ""));
    // The opening is held as text, so it is turned into a Decimal before the four in-period sums
    // are applied.
    const hv::Decimal atEnd = hv::Decimal::value(s.opening) + s.sums[SalesIn] - s.sums[ReceiptsIn] -
                              s.sums[PurchasesIn] + s.sums[PaymentsIn];
    EXPECT_EQ(atEnd.toText(), s.closing);
    // Adding the after-period sums gives 63,800 + 5,500 - 2,000 = 67,300. Nothing is booked after
    // April, so this must equal the balance at the year's end.
    const hv::Decimal later = atEnd + s.sums[SalesAfter] - s.sums[ReceiptsAfter] - s.sums[PurchasesAfter] +
                              s.sums[PaymentsAfter];
    EXPECT_EQ(later.toText(), CT_BALANCE_AT("2026-12-31", "C001", ""));
}

TEST_F(CustomerBillTest, AmountClaimedBySettingAndCarryForward)
{
    // Each case gives the period-only setting, the carry-forward flag, the customer and the
    // expected claimed text. C404 has no rows at all.
    const struct {
        int periodOnly;
        bool carry;
        const char* customer;
        const char* claimed;
    } cases[] = {
        {0, false, "C001", "63,800"},  // the balance at the end date
        {1, false, "C001", "21,100"},  // the period's sales
        {1, true, "C001", "63,800"},   // brought forward with the period's receipts counted
        {1, false, "C404", "0"},       // no summary
        {1, true, "C404", ""},         // no summary: the balance, with nothing to add up
    };
    for (const auto& c : cases) {
        // This setting lives in the shared session, and the last case leaves it changed. SetUp
        // sets it again for the next test.
        session->gBillPeriodOnly = c.periodOnly;
        BillRequest r = march(c.carry);
        r.customerCode = QString::fromLatin1(c.customer);
        const BillSummary s = ReadBillSummary(r);
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(s.claimed, QString::fromUtf8(c.claimed)) << c.periodOnly << c.carry << c.customer;
        EXPECT_EQ(s.found, r.customerCode == QLatin1String("C001"));
    }
}

TEST_F(CustomerBillTest, StartAfterEndLeavesThePeriodEmptyButCountsWhatFollows)
{
    // The start lies after the end, yet the opening date is still the day before the start. The
    // 5,500 April sale still counts after the end.
    BillRequest r = march();
    r.from = QStringLiteral("2026-04-01");
    const BillSummary s = ReadBillSummary(r);
    ASSERT_TRUE(s.ok);
    EXPECT_TRUE(s.sums[SalesIn].isZero());
    EXPECT_TRUE(s.sums[ReceiptsIn].isZero());
    // toText gives no thousands separator, unlike the formatted amountText of the summary lines.
    EXPECT_EQ(s.sums[SalesAfter].toText(), "5500");
    EXPECT_EQ(s.openingDate, "2026-03-31");
    std::vector<BillLine> lines;
    ASSERT_TRUE(ReadBillLines(r, &lines));
    EXPECT_TRUE(lines.empty());
    // With no bill lines, both layouts report empty instead of giving a print.
    EXPECT_TRUE(BillPrintA(r, s, QString()).empty);
    EXPECT_TRUE(BillPrintB(r, QString()).empty);
}

TEST_F(CustomerBillTest, LayoutAPrintsTheLinesAndTheSummary)
{
    const BillSummary s = ReadBillSummary(march());
    // The report's title is checked against a fixed caption, not against the title passed here.
    const preview::ReportPrint a = BillPrintA(march(), s, QStringLiteral("거래처별 청구서"));
    ASSERT_TRUE(a.ready()) << a.error.toStdString();
    EXPECT_EQ(a.report.name(), "DR_REP_PE_22");
    EXPECT_EQ(a.report.title, "청  구  서");
    // On 03-05 the notebook line comes before both pen lines although it was stored second. The
    // 2,000 discount is not a line, so the lines add to 23,100 against sales of 21,100.
    EXPECT_EQ(fields(a), (QStringList{"2026-03-05|공책|A5|5 EA|2,000|10,000|1,000|11,000",
                                      "2026-03-05|볼펜|0.5mm|10 EA|1,000|10,000|1,000|11,000",
                                      "2026-03-05|볼펜|0.5mm|3 EA|1,000|3,000|300|3,300",
                                      "2026-03-10|볼펜|0.5mm|-2 EA|-1,000|-2,000|-200|-2,200"}));
    const QString head = QStringLiteral("Section4");
    // lblAMT holds the claimed amount, lblAMT03 the period's receipts and lblAMT10 the current
    // balance. With period-only off, lblAMT and lblAMT10 agree at 63,800.
    EXPECT_EQ(a.report.captionOf(head, "lblAMT"), "63,800");
    EXPECT_EQ(a.report.captionOf(head, "lblDate02"), "2026-03-01 ~ 2026-03-31");
    EXPECT_EQ(a.report.captionOf(head, "lblAMT03"), "16,000");
    EXPECT_EQ(a.report.captionOf(head, "lblAMT10"), "63,800");
    EXPECT_EQ(a.report.captionOf(head, "lblDATE"), "청구기간 : 2026-03-01 ~ 2026-03-31");
    EXPECT_EQ(a.report.captionOf(head, "lblCTName"), "가나상사");
    EXPECT_EQ(a.report.captionOf(head, "lblCTNO"), "1234567890");
    EXPECT_EQ(a.report.captionOf(head, "lblRctCEO"), "김대표");
    EXPECT_EQ(a.report.captionOf(head, "lblRctADDR"), "서울시 중구 1");
    EXPECT_EQ(a.report.captionOf(head, "lblContents"), "당사와의 거래에 감사드리며  아래와 같이 청구합니다.");
    // Label39 is the header of the third column. It reads the specification header while the spec
    // stays in that column.
    EXPECT_EQ(a.report.captionOf("Section2", "Label39"), "규격");
}

TEST_F(CustomerBillTest, LayoutBClaimsThePeriodOrTheBalanceWithWhatWasBroughtForward)
{
    // Without carryForward, layout B claims the period's sales of 21,100 and leaves the
    // brought-forward label empty.
    const preview::ReportPrint plain = BillPrintB(march(), QString());
    ASSERT_TRUE(plain.ready()) << plain.error.toStdString();
    EXPECT_EQ(plain.report.name(), "DR_REP_PE_22_02");
    EXPECT_EQ(fields(plain).last(), "2026-03-10|볼펜|0.5mm|-2 EA|-1,000|-2,000|-200|-2,200");
    EXPECT_EQ(plain.report.captionOf("Section4", "lblAMT"), "21,100");
    EXPECT_EQ(plain.report.captionOf("Section5", "lblTOT"), "21,100");
    EXPECT_EQ(plain.report.captionOf("Section5", "lblIWAMT"), "");

    // With carryForward, the claim becomes the 63,800 balance. The total stays at the period's
    // 21,100, and lblIWAMT shows the 61,000 brought forward.
    const preview::ReportPrint carried = BillPrintB(march(true), QString());
    ASSERT_TRUE(carried.ready());
    EXPECT_EQ(carried.report.captionOf("Section4", "lblAMT"), "63,800");
    EXPECT_EQ(carried.report.captionOf("Section5", "lblTOT"), "21,100");
    EXPECT_EQ(carried.report.captionOf("Section5", "lblIWAMT"), "61,000");
}

TEST_F(CustomerBillTest, SummedLinesAndMemos)
{
    // Each case gives the gStmtSumLines value, the gBillSpecAsMemo value, the expected
    // third-column header and the expected lines.
    const struct {
        const char* sum;
        int memo;
        const char* column;
        QStringList lines;
    } cases[] = {
        {"1", 0, "규격",
         {"2026-03-05|공책|A5|5 EA|2,000|10,000|1,000|11,000", "2026-03-05|볼펜|0.5mm|13 EA|1,000|13,000|1,300|14,300",
          "2026-03-10|볼펜|0.5mm|-2 EA|-1,000|-2,000|-200|-2,200"}},
        // Summed lines show the specification, and the column says so.
        {"1", 1, "규격",
         {"2026-03-05|공책|A5|5 EA|2,000|10,000|1,000|11,000", "2026-03-05|볼펜|0.5mm|13 EA|1,000|13,000|1,300|14,300",
          "2026-03-10|볼펜|0.5mm|-2 EA|-1,000|-2,000|-200|-2,200"}},
        {"0", 1, "비고",
         {"2026-03-05|공책|줄|5 EA|2,000|10,000|1,000|11,000", "2026-03-05|볼펜|파랑|10 EA|1,000|10,000|1,000|11,000",
          "2026-03-05|볼펜|빨강|3 EA|1,000|3,000|300|3,300", "2026-03-10|볼펜|불량|-2 EA|-1,000|-2,000|-200|-2,200"}},
    };
    for (const auto& c : cases) {
        // Summing merges the two 03-05 pen lines. The memo setting swaps the spec for the memo
        // only when lines stay detailed, as the second and third cases show.
        session->gStmtSumLines = QString::fromLatin1(c.sum);
        session->gBillSpecAsMemo = c.memo;
        const preview::ReportPrint a = BillPrintA(march(), ReadBillSummary(march()), QString());
        ASSERT_TRUE(a.ready());
        EXPECT_EQ(fields(a), c.lines) << c.sum << c.memo;
        EXPECT_EQ(a.report.captionOf("Section2", "Label39"), QString::fromUtf8(c.column)) << c.sum << c.memo;
    }
    // Layout B leaves a detail line's quantity unformatted.
    session->gStmtSumLines = QStringLiteral("0");
    session->gBillSpecAsMemo = 0;
    // value(1) is the second record, the first pen line of 03-05. QStringList::value gives an
    // empty string when there are fewer records.
    EXPECT_EQ(fields(BillPrintB(march(), QString())).value(1), "2026-03-05|볼펜|0.5mm|10 EA|1,000|10,000|1,000|11,000");
}

TEST_F(CustomerBillTest, AFailedReadIsSaidInsteadOfPrinting)
{
    // Once PS is gone, the summary still reads, but the bill lines cannot be read.
    exec("ALTER TABLE PS RENAME TO PS_GONE");
    const BillSummary s = ReadBillSummary(march());
    ASSERT_TRUE(s.ok);  // the summary reads no voucher lines
    const preview::ReportPrint a = BillPrintA(march(), s, QString());
    EXPECT_FALSE(a.ready());
    EXPECT_FALSE(a.error.isEmpty());
    EXPECT_EQ(a.notice().icon, hv::MsgIcon::Critical);
    // Losing AC breaks the summary, so neither layout can be prepared.
    exec("ALTER TABLE AC RENAME TO AC_GONE");
    const BillSummary failed = ReadBillSummary(march());
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_TRUE(failed.lines.empty());
    EXPECT_FALSE(BillPrintB(march(), QString()).ready());
}

}  // namespace
