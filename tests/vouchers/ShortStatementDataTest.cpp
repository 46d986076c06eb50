// The short statement of the reduced voucher window: its 16-column rows, its seven-element
// parties, the balance on the day of printing and the two printers the layout code chooses.
#include "support/TestSession.h"
#include "vouchers/ShortStatementData.h"

#include "common/DbRead.h"
#include "support/StoredVouchers.h"

#include <gtest/gtest.h>

namespace {

// The stored key and the same key grouped by dashes after its first eight, then two, then four
// characters; the print call is given the grouped form and still finds the voucher stored under
// kId.
const QString kId = QStringLiteral("20261201130001ADM");
const QString kShown = QStringLiteral("20261201-13-0001-ADM");

// Adds to StoredVoucherTest's setup the session settings the short statement reads, and puts them
// back after each test so the next one starts from the same state.
class ShortStatementDataTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        // After a fatal failure in the base setup the test body does not run, so there is nothing
        // here worth preparing.
        if (HasFatalFailure())
            return;
        // The layout code is saved for TearDown and then cleared, so every test starts on the
        // default short printer unless it sets a code itself.
        formBefore = session->gStmtFormNo;
        session->gStmtFormNo.clear();
        // The thousands separators in this pattern are why a balance of 18200 reaches the job as
        // "18,200".
        session->gAmtFormat = QStringLiteral("###,##0");
        // Both are 1, which on the full statement would add the purchase side and blank the
        // balance; the layout test still sees a per-side balance, and that is how the short path
        // is shown to ignore them.
        session->gBalanceAllKinds = 1;  // never read here
        session->gHideBalance = 1;      // nor this
    }
    void TearDown() override
    {
        // An empty callback unplugs each printer; without it the layout test's lambda, which holds
        // a reference to that test's local vector, would still be registered in the next test.
        vouchers::setShortStatementPrinter(QStringLiteral("Print_PE_Short"), {});
        vouchers::setShortStatementPrinter(QStringLiteral("Print_PE_Short_1001"), {});
        session->gStmtFormNo = formBefore;
        // These two go back to 0, not to saved values.
        session->gBalanceAllKinds = 0;
        session->gHideBalance = 0;
    }

    // A sale of 17,000 + 1,700 VAT with a discount of 500, two lines.
    void storeSale(const QString& payGu, const QString& id = kId)
    {
        // Supply 3,000 + 14,000 = 17,000 and VAT 300 + 1,400 = 1,700 make 18,700; less the 500
        // discount that leaves 18,200, the figure the cash column and the balance expect.
        StoredVoucher v;
        v.id = id;
        v.payGu = payGu;
        v.dc = QStringLiteral("500");
        v.person = QStringLiteral("김과장");
        v.memo = QStringLiteral("오전 배송");
        // The fields run product code, name, spec, quantity, unit price, supply, VAT, line memo,
        // lot and unit, as the rows and the other statement tests show them.
        v.lines = {
            {"P001", "볼펜", "0.7mm", "2", "1500", "3000", "300", "", "L-01", "EA"},
            {"P002", "공책", "A4", "10", "1400", "14000", "1400", "급함", "L-02", "권"},
        };
        QString error;
        // An ASSERT in a helper only returns from the helper, so callers check HasFatalFailure
        // before going on.
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

    QString formBefore;
};

TEST_F(ShortStatementDataTest, RowsCarryTheSixteenStoredFieldsInLineOrder)
{
    // Each pay kind gets its own id by putting the kind in the last sequence digit: "0" gives
    // 20261201130000ADM and "1" gives 20261201130001ADM, so the second store does not meet the
    // first.
    for (const char* payGu : {"0", "1"}) {
        SCOPED_TRACE(payGu);
        const QString id = QStringLiteral("2026120113000") + QLatin1String(payGu) + QStringLiteral("ADM");
        storeSale(QString::fromLatin1(payGu), id);
        if (HasFatalFailure())
            return;
        // Column 15: total less discount when paid in cash, else 0, on every line.
        const QString cash = QString::fromLatin1(payGu) == QLatin1String("0") ? QStringLiteral("18200") : QStringLiteral("0");
        vouchers::PE_SHORT_ROWS rows;
        // Rows are 1-based: upperBound is the last line number and row 0 stays blank, so two
        // stored lines give rows 1 and 2.
        ASSERT_EQ(vouchers::PE_SHORT_STATEMENT_ROWS(id, rows), vouchers::StatementRead::Read);
        ASSERT_EQ(rows.upperBound(), 2);
        ASSERT_EQ(rows.columns(), 16);
        EXPECT_EQ(RowOf(rows, 0), QStringList(16, QString()));
        // Voucher-level values repeat on every line (date, person, discount, total 18,700, voucher
        // memo, code 1000 and customer C001); only column 14, the line's own memo, differs between
        // lines.
        EXPECT_EQ(RowOf(rows, 1), QStringList({"볼펜", "0.7mm", "2", "1500", "3000", "300", "2026-12-01", "김과장",
                                               "500", "18700", "0", "오전 배송", "1000", "C001", "", cash}));
        EXPECT_EQ(RowOf(rows, 2), QStringList({"공책", "A4", "10", "1400", "14000", "1400", "2026-12-01", "김과장",
                                               "500", "18700", "0", "오전 배송", "1000", "C001", "급함", cash}));
    }
}

TEST_F(ShortStatementDataTest, PartyHoldsNameToPhoneWithTheAddressLinesJoined)
{
    vouchers::PARTY_SHORT_ARR p;
    // Element 0 is blank, so the seven party values sit at elements 1 to 7.
    ASSERT_EQ(vouchers::GET_PARTY_ROW(QStringLiteral("C001"), p), vouchers::StatementRead::Read);
    EXPECT_EQ(PartyOf(p), QStringList({"", "가나상사", "2223334445", "박사장", "부산시 해운대 2", "제조", "사무용품",
                                       "051-222-3333"}));
    // A code with no customer row reports NotFound and blanks all eight elements, so the values
    // from the read above do not linger.
    EXPECT_EQ(vouchers::GET_PARTY_ROW(QStringLiteral("NONE"), p), vouchers::StatementRead::NotFound);
    EXPECT_EQ(PartyOf(p), QStringList(8, QString()));
}

// Values from outside go to the database as bound values: a quote in them finds nothing and
// breaks nothing.
TEST_F(ShortStatementDataTest, ReadsBindTheirValues)
{
    // A credit sale is stored first so there is data that a query built by pasting the text in
    // could have matched.
    storeSale(QStringLiteral("1"));
    vouchers::PE_SHORT_ROWS rows;
    vouchers::PARTY_SHORT_ARR p;
    hv::ReadLog log;
    EXPECT_EQ(vouchers::PE_SHORT_STATEMENT_ROWS(QStringLiteral("x' OR '1'='1"), rows), vouchers::StatementRead::NotFound);
    EXPECT_EQ(vouchers::GET_PARTY_ROW(QStringLiteral("x' OR '1'='1"), p), vouchers::StatementRead::NotFound);
    // Finding the pasted condition in any logged SQL text would mean the value was spliced in
    // rather than bound.
    for (const Sql& s : log.statements())
        EXPECT_FALSE(s.text.contains(QLatin1String("OR '1'"))) << s.text.toStdString();
    // The print entry point answers this text as it answers a missing voucher: NothingToPrint and
    // no notice.
    const vouchers::ShortStatementPrintOutcome out =
        vouchers::PRINT_VOUCHER_ALT(QStringLiteral("x' OR '1'='1"), QStringLiteral("13"), QDate(2026, 12, 1));
    EXPECT_EQ(out.result, vouchers::ShortStatementPrintOutcome::Result::NothingToPrint);
    EXPECT_TRUE(out.notice.text.isEmpty());
}

// "1-001" prints onto the pre-printed stationery with an empty extra text, every other code on
// plain paper; the balance is the customer's on the day of printing on the voucher's side.
TEST_F(ShortStatementDataTest, LayoutCodeChoosesBetweenTheTwoShortPrinters)
{
    storeSale(QStringLiteral("1"));  // credit: 18,200 receivable from 2026-12-01
    std::vector<vouchers::ShortStatementPrintJob> printed;
    // Returning true tells the print path the job went through; both printers share this recorder,
    // so the job's printer field is what tells them apart.
    const auto keep = [&](const vouchers::ShortStatementPrintJob& j) {
        printed.push_back(j);
        return true;
    };
    vouchers::setShortStatementPrinter(QStringLiteral("Print_PE_Short"), keep);
    vouchers::setShortStatementPrinter(QStringLiteral("Print_PE_Short_1001"), keep);

    // The dates trace the balance: the sale is dated 2026-12-01, so printing on 11-30 shows 0,
    // while 12-01 and 12-09 show 18,200; the padded " 1-001 " still picks the stationery printer,
    // so the code is trimmed before it is matched.
    struct Case {
        const char* code;
        const char* printer;
        QDate today;
        const char* balance;
    } cases[] = {
        {"", "Print_PE_Short", QDate(2026, 12, 1), "18,200"},
        {"1-993", "Print_PE_Short", QDate(2026, 11, 30), "0"},
        {"1-002", "Print_PE_Short", QDate(2026, 12, 9), "18,200"},
        {"1-001", "Print_PE_Short_1001", QDate(2026, 12, 1), "18,200"},
        {" 1-001 ", "Print_PE_Short_1001", QDate(2026, 12, 1), "18,200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Emptied each round so the size check counts only this call's job.
        printed.clear();
        session->gStmtFormNo = QString::fromLatin1(c.code);
        // PRINT_VOUCHER_ALT takes no layout code, so the session setting written just above is
        // what steers both calls to the same printer.
        EXPECT_EQ(vouchers::SHORT_STATEMENT_PRINTER_FOR(session->gStmtFormNo), QString::fromLatin1(c.printer));
        const vouchers::ShortStatementPrintOutcome out = vouchers::PRINT_VOUCHER_ALT(kShown, QStringLiteral("13"), c.today);
        EXPECT_EQ(out.result, vouchers::ShortStatementPrintOutcome::Result::Printed);
        EXPECT_TRUE(out.notice.text.isEmpty());
        ASSERT_EQ(printed.size(), 1u);
        const vouchers::ShortStatementPrintJob& j = printed.front();
        EXPECT_EQ(j.printer, QString::fromLatin1(c.printer));
        EXPECT_EQ(j.supplier[vouchers::ShortParty::NAME], "우리회사");
        EXPECT_EQ(j.receiver[vouchers::ShortParty::ADDRESS], "부산시 해운대 2");
        EXPECT_EQ(j.rows.upperBound(), 2);
        EXPECT_EQ(j.balanceText, QString::fromLatin1(c.balance));
        EXPECT_EQ(j.extraText, "");
    }
    // The purchase side of the same customer holds nothing.
    session->gStmtFormNo.clear();
    EXPECT_EQ(vouchers::PRINT_VOUCHER_ALT(kShown, QStringLiteral("23"), QDate(2026, 12, 1)).job.balanceText, "0");
}

// No printer is registered here, so both the coded and the default layout reach the
// missing-printer branch.
TEST_F(ShortStatementDataTest, PrinterNotPluggedInIsReportedNotPrinted)
{
    storeSale(QStringLiteral("1"));
    struct Case {
        const char* code;
        const char* text;
    } cases[] = {
        {"1-001", "거래명세서 양식 [1-001] 의 인쇄기능이 아직 준비되지 않았습니다."},
        {"", "거래명세서 기본양식 의 인쇄기능이 아직 준비되지 않았습니다."},
    };
    for (const Case& c : cases) {
        session->gStmtFormNo = QString::fromLatin1(c.code);
        const vouchers::ShortStatementPrintOutcome out = vouchers::PRINT_VOUCHER_ALT(kShown, QStringLiteral("13"), QDate(2026, 12, 1));
        EXPECT_EQ(out.result, vouchers::ShortStatementPrintOutcome::Result::PrinterMissing);
        // The notice puts the layout code in brackets, or uses the default-layout wording when the
        // code is empty.
        EXPECT_EQ(out.notice.text, QString::fromUtf8(c.text));
        EXPECT_EQ(out.notice.title, "인쇄정보");
    }
    // A voucher without stored lines prints nothing and says nothing.
    const vouchers::ShortStatementPrintOutcome none =
        vouchers::PRINT_VOUCHER_ALT(QStringLiteral("20261201-13-0009-ADM"), QStringLiteral("13"), QDate(2026, 12, 1));
    // This runs with the code still empty and no printer registered, yet the result is
    // NothingToPrint, so the missing-lines check comes before the printer check.
    EXPECT_EQ(none.result, vouchers::ShortStatementPrintOutcome::Result::NothingToPrint);
    EXPECT_TRUE(none.notice.text.isEmpty());
}

}  // namespace
