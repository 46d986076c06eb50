// The three settlement reports over one small book: the statements by voucher and by account of
// receipts and payments and both bill registers, compared with reference files.
#include "settlement/SettlementReports.h"
#include "settlement/SettlementEntry.h"

#include "platform/RecordingPrinter.h"
#include "support/CompanyTest.h"
#include "support/ReferenceFile.h"
#include "support/TestSession.h"

using namespace settlement;

namespace {

class SettlementReportsTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        // The book holds receipts (15) and payments (25) for two customers. The automatic entry's
        // voucher id carries 03-03, but it is dated 03-02. Its AC_ELINK points at the one
        // confirmed sale seeded here.
        run({"INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C001', '가나상사'), ('C002', '오''닐 상회')",
             "INSERT INTO BAS (BAS_CODE, BS_NAME1) VALUES ('F512', '전자어음(두자리)')",
             "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE) VALUES "
             "('20260302130001ADM', '13', 'J', '1', '2026-03-02', 'C001')",
             "INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_CTNAME, AC_CTMAN, AC_FNCD1, "
             "AC_FNCD2, AC_AMT, AC_REM1, AC_REM2, AC_REM3, AC_REM4, AC_LINK, AC_BILLSPC, AC_BILLBAL, AC_ELINK) VALUES "
             // A receipt in cash, a bill of a two-character kind and a gain; another with a deposit.
             "('20260302150001ADM', 1, '1', '15', 'D', '2026-03-02', 'C001', '가나상사', '김', '111010', '00', 100000, '현금', '', '', '', '', '', '', NULL),"
             "('20260302150001ADM', 2, '1', '15', 'D', '2026-03-02', 'C001', '가나상사', '김', '111060', '00', 50000, '어음', '2026-03-01', '국민', '2026-06-30', 'B-1', '12', '발행인', NULL),"
             "('20260302150001ADM', 3, '1', '15', 'C', '2026-03-02', 'C001', '가나상사', '김', '404990', '00', 5000, '잡이익', '', '', '', '', '', '', NULL),"
             "('20260302150002ADM', 1, '1', '15', 'D', '2026-03-02', 'C002', '오''닐 상회', '', '111030', '01', 20000, '입금', '', '', '', 'B01', '', '', NULL),"
             // The automatic entry of a cash sale, a negative cash line and a line of an unknown account.
             "('20260303150001ADM', 1, '1', '15', 'D', '2026-03-02', 'C001', '가나상사', '', '111010', '00', 7000, '물품대', '', '', '', '20260302130001ADM', '', '', '20260302130001ADM'),"
             "('20260303150002ADM', 1, '1', '15', 'D', '2026-03-03', 'C002', '오''닐 상회', '', '111010', '00', -300, '환불', '', '', '', '', '', '', NULL),"
             "('20260303150002ADM', 2, '1', '15', 'D', '2026-03-03', 'C002', '오''닐 상회', '', '999999', '00', 40, '계정없음', '', '', '', '', '', '', NULL),"
             // A receipt outside the period.
             "('20260310150001ADM', 1, '1', '15', 'D', '2026-03-10', 'C001', '가나상사', '', '111010', '00', 1, '', '', '', '', '', '', '', NULL),"
             // A payment with a bill payable of no known kind, a received bill passed on and a loss.
             "('20260303250001ADM', 1, '1', '25', 'C', '2026-03-03', 'C002', '오''닐 상회', '박', '211020', '01', 30000, '지급', '2026-03-03', '신한', '2026-05-31', 'P-9', '7', '우리회사', NULL),"
             "('20260303250001ADM', 2, '1', '25', 'C', '2026-03-03', 'C002', '오''닐 상회', '박', '111060', '00', 50000, '배서', '', '', '', 'B-1', 'Z', '', NULL),"
             "('20260303250001ADM', 3, '1', '25', 'D', '2026-03-03', 'C002', '오''닐 상회', '박', '405990', '00', 100, '잡손실', '', '', '', '', '', '', NULL)"});
        // The code length 4 matches C001 and C002. TearDown sets it back to 0 after each test.
        session->gCTCodeLen = 4;
    }
    void TearDown() override { session->gCTCodeLen = 0; }

    // The rows as text; a read that failed fails the test.
    static QString text(const hv::ReportGrid& rows)
    {
        EXPECT_TRUE(rows.ok) << rows.error.toStdString();
        QString out;
        // One line per row, with cells joined by " | ". This is the text the reference files hold.
        for (const QStringList& r : rows.rows)
            out += r.join(QStringLiteral(" | ")) + QLatin1Char('\n');
        return out;
    }

    // The period runs from 03-01 to 03-03 and includes both ends. The 03-03 vouchers appear in the
    // prints, and the 03-10 receipt does not. An empty kind is used for the bill registers.
    ReportFilter period(const QString& kind)
    {
        ReportFilter f;
        f.kind = kind;
        f.from = QStringLiteral("2026-03-01");
        f.to = QStringLiteral("2026-03-03");
        return f;
    }
};

TEST_F(SettlementReportsTest, StatementsByVoucherAndByAccount)
{
    QString out;
    // Both kinds and both statements, plus C002's receipts alone, go into one text. A change in
    // any of them shows as one reference mismatch.
    for (const QString& kind : {kReceipt, kPayment}) {
        out += QStringLiteral("== by voucher ") + kind + QLatin1Char('\n') + text(statementByVoucher(period(kind)));
        out += QStringLiteral("== by account ") + kind + QLatin1Char('\n') + text(statementByAccount(period(kind)));
    }
    ReportFilter one = period(kReceipt);
    one.customerCode = QStringLiteral("C002");
    out += QStringLiteral("== by voucher 15 C002\n") + text(statementByVoucher(one));
    expectMatchesReference(QStringLiteral("statements.txt"), out);

    ReportFilter none = period(kReceipt);
    none.from = QStringLiteral("2026-04-01");
    none.to = QStringLiteral("2026-04-30");
    // A period with no lines is a successful read with no rows, not an error.
    const hv::ReportGrid empty = statementByVoucher(none);
    ASSERT_TRUE(empty.ok);
    EXPECT_TRUE(empty.rows.empty());
}

TEST_F(SettlementReportsTest, BillRegisters)
{
    QString out;
    // The received bills (111060) and the bills payable (211020) each get their own register.
    for (const char* account : {"111060", "211020"}) {
        ReportFilter f = period(QString());
        f.account = QString::fromLatin1(account);
        out += QStringLiteral("== ") + f.account + QLatin1Char('\n') + text(billRegister(f));
    }
    ReportFilter one = period(QString());
    one.account = QStringLiteral("111060");
    // A padded number and then a bare prefix go to the reference file. Whatever matching rule the
    // register applies is fixed there.
    one.billNumber = QStringLiteral(" B-1 ");
    out += QStringLiteral("== 111060 B-1\n") + text(billRegister(one));
    one.billNumber = QStringLiteral("B-");
    out += QStringLiteral("== 111060 B-\n") + text(billRegister(one));
    expectMatchesReference(QStringLiteral("bill_register.txt"), out);
}

// The rules mark the subtotal and total rows; a window does not tell them by their labels.
TEST_F(SettlementReportsTest, TheTotalRowsAreMarked)
{
    ReportFilter bills = period(QString());
    bills.account = QStringLiteral("111060");
    // The label sits in column 2 of the statements and in column 1 of the bill register.
    const struct {
        hv::ReportGrid rows;
        int labelCol;
    } cases[] = {{statementByVoucher(period(kReceipt)), 2},
                 {statementByAccount(period(kPayment)), 2},
                 {billRegister(bills), 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.rows.ok);
        // Every row has a flag, and the last row is always a total.
        ASSERT_EQ(c.rows.totalRow.size(), c.rows.rows.size());
        ASSERT_TRUE(c.rows.totalRow.back());
        for (size_t i = 0; i < c.rows.rows.size(); ++i) {
            const QString label = c.rows.rows[i].value(c.labelCol);
            const bool total = label == "[소계]" || label == "총합계" || label == "[합계]";
            EXPECT_EQ(c.rows.totalRow[i], total) << i << ": " << label.toStdString();
        }
        // dataRows counts exactly the rows not flagged as totals.
        EXPECT_EQ(c.rows.dataRows, std::count(c.rows.totalRow.begin(), c.rows.totalRow.end(), false));
    }
}

TEST_F(SettlementReportsTest, OnlyTheAutomaticEntryOpensItsTradeVoucher)
{
    hv::ReportGrid rows = statementByAccount(period(kReceipt));
    ASSERT_TRUE(rows.ok);
    QStringList opened;
    for (const QStringList& r : rows.rows)
        if (!tradeVoucherOfRow(kReceipt, r).isEmpty())
            opened << tradeVoucherOfRow(kReceipt, r);
    EXPECT_EQ(opened, QStringList({"20260302130001ADM"}));
    rows = statementByAccount(period(kPayment));
    ASSERT_TRUE(rows.ok);
    // No payment row opens a trade voucher.
    for (const QStringList& r : rows.rows)
        EXPECT_TRUE(tradeVoucherOfRow(kPayment, r).isEmpty());
}

TEST_F(SettlementReportsTest, PrintsCarryTheSameSelectionGroupedForTheirLayouts)
{
    // The company name is what Section3 prints.
    session->gComName = QStringLiteral("한빛상사");
    preview::ReportPrint byVoucher = voucherStatementPrint(period(kReceipt), QStringLiteral("정산전표별 명세서(수금)"), QString());
    ASSERT_TRUE(byVoucher.error.isEmpty()) << byVoucher.error.toStdString();
    ASSERT_FALSE(byVoucher.empty);
    QStringList vouchers;
    for (const auto& v : byVoucher.report.records())
        vouchers << v.value(QStringLiteral("AC_ID")).toString() + QLatin1Char('=') +
                        v.value(QStringLiteral("AC_AMT01")).toString() + QLatin1Char('/') +
                        QString::number(v.children.size());
    // Each voucher's AC_AMT01 is its lines' total, with a credit line subtracted: 100,000 + 50,000
    // - 5,000 = 145,000. The 03-03 voucher gives -300 + 40 = -260, and the unknown account still
    // counts as a line. The 03-10 voucher is outside the period.
    EXPECT_EQ(vouchers, QStringList({"20260302150001ADM=145000/3", "20260302150002ADM=20000/1",
                                     "20260303150001ADM=7000/1", "20260303150002ADM=-260/2"}));
    EXPECT_TRUE(byVoucher.report.landscape);
    // With no customer given, the caption says 전체.
    EXPECT_EQ(byVoucher.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblCT")), QStringLiteral("거래처: 전체"));
    EXPECT_EQ(byVoucher.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblPGID")),
              QStringLiteral("PGID :DR_REP_AC_01"));
    EXPECT_EQ(byVoucher.report.captionOf(QStringLiteral("Section3"), QStringLiteral("lblRctname")), QStringLiteral("한빛상사"));

    preview::ReportPrint byAccount = accountStatementPrint(period(kPayment), QStringLiteral("정산구분별 명세서(지불)"),
                                                  QStringLiteral("C002 오'닐 상회"));
    QStringList accounts;
    for (const auto& a : byAccount.report.records())
        accounts << a.value(QStringLiteral("pCOL0")).toString() + QLatin1Char(' ') +
                        a.value(QStringLiteral("pCOL1")).toString() + QLatin1Char(' ') +
                        a.value(QStringLiteral("pCOL2")).toString();
    // Each record is an eight-digit account code made from fncd1 and fncd2, with a line count and
    // a sum. The debit loss line on the payment side sums to -100.
    EXPECT_EQ(accounts, QStringList({"11106000 1 50000", "21102001 1 30000", "40599000 1 -100"}));
    // The caption keeps only the name after the code in "C002 오'닐 상회".
    EXPECT_EQ(byAccount.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblCT")),
              QStringLiteral("거래처: 오'닐 상회"));

    ReportFilter bills = period(QString());
    bills.account = QStringLiteral("111060");
    preview::ReportPrint reg = billRegisterPrint(bills, QStringLiteral("정산 어음별 기입장(받을어음)"), QString());
    // The two records are the received bill B-1 and its passing on, marked Z. Both are on 111060
    // within the period.
    EXPECT_EQ(reg.report.records().size(), 2u);
    EXPECT_EQ(reg.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblBILL")), QStringLiteral("어음번호 : 전체"));

    ReportFilter none = period(kReceipt);
    none.from = QStringLiteral("2026-04-01");
    none.to = QStringLiteral("2026-04-30");
    // A period with no lines marks each print empty, including the plain list.
    EXPECT_TRUE(voucherStatementPrint(none, QString(), QString()).empty);
    bills.from = none.from;
    bills.to = none.to;
    EXPECT_TRUE(billRegisterPrint(bills, QString(), QString()).empty);
    EXPECT_TRUE(listPrint(none, QString()).empty);
}

// The statement prints a bill number and a paying bank whole, smaller where its column is
// narrow, and its grand total after the won sign.
TEST_F(SettlementReportsTest, TheStatementPrintsLongNumbersAndNamesWholeAndTheWonSign)
{
    // A receipt with a long bill number and a long bank name, so both columns must print narrower
    // text.
    run({"INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_CTNAME, AC_FNCD1, AC_FNCD2, "
         "AC_AMT, AC_REM1, AC_REM3, AC_REM4, AC_LINK) VALUES ('20260303150003ADM', 1, '1', '15', 'D', '2026-03-03', "
         "'C001', '가나상사', '111060', '00', 250000, '어음', '국민은행 종로지점', '2026-06-30', '자가12345678')"});
    ReportFilter f = period(kReceipt);
    f.customerCode = QStringLiteral("C001");
    const auto print = voucherStatementPrint(f, QStringLiteral("정산전표별 명세서(수금)"), QString());
    ASSERT_FALSE(print.empty);
    // The recording printer keeps each printed string in quotes, which the contains checks match.
    hv::RecordingPrinter p;
    ASSERT_TRUE(print.report.print(p));
    const QString out = p.text();
    EXPECT_TRUE(out.contains(QStringLiteral("'자가12345678'"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("'국민은행 종로지점'"))) << out.toStdString();
    // C001's receipt total is 145,000 + 7,000 + 250,000 = 402,000, printed after U+20A9.
    EXPECT_TRUE(out.contains(QStringLiteral("'\u20a9402,000'"))) << out.toStdString();
    // No backslash appears anywhere in the printed output.
    EXPECT_FALSE(out.contains(QLatin1Char('\\'))) << out.toStdString();
}

}  // namespace
