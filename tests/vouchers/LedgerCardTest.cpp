// The customer ledger card: the rows of a period with their running balance, the discount rows,
// the settlement sign, the printed marks, the customer block and the card position, and the
// reset of one customer's marks.
#include "support/TestSession.h"
#include "vouchers/LedgerCard.h"

#include "common/Balances.h"
#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "platform/Grid.h"
#include "support/QueryPlan.h"
#include "support/StoredVouchers.h"

#include <gtest/gtest.h>

namespace {

// Fixture on StoredVoucherTest: customer C001 gets four stored vouchers and two settlements, and
// C002 one voucher and one settlement, so each test can check that the other customer's rows, an
// editing voucher and dates outside the period stay off the card.
class LedgerCardTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        if (HasFatalFailure())
            return;
        // Customer codes are four characters long, and the card's closing balance is expected in
        // this amount format, e.g. 16100 as "16,100", while row balances stay plain.
        session->gCTCodeLen = 4;
        session->gAmtFormat = QStringLiteral("###,##0");
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C002', '다라상회')")));
        // Before the December period: its 4000 amount plus 400 tax make the 4400 brought forward
        // at 2026-11-30.
        store("20261120130001ADM", "2026-11-20", "1", "0", {{"P001", "볼펜", "", "1", "4000", "4000", "400"}});
        // Dated with a time of day and given 500 as its dc value: the line adds 10000 + 1000 =
        // 11000, and the 500 comes off as a row of its own.
        store("20261203130001ADM", "2026-12-03 10:00:00", "1", "500",
              {{"P001", "볼펜", "", "1", "10000", "10000", "1000"}});
        // State 0 keeps this voucher off the card, so its 900 + 90 never reaches any balance.
        store("20261204130001ADM", "2026-12-04", "0", "0", {{"P002", "공책", "", "1", "900", "900", "90"}});  // editing
        store("20261205130001ADM", "2026-12-05", "2", "0",
              {{"P002", "공책", "", "2", "1000", "2000", "200"}, {"P003", "가위", "", "0", "0", "0", "0"}});
        // Another customer's voucher on a period day; C001's card must not show it.
        store("20261205130002ADM", "2026-12-05", "1", "0", {{"P002", "공책", "", "1", "300", "300", "30"}}, "C002");
        // A cash receipt lowers the receivable; a debit to the receivable account raises it.
        settle("20261204150001ADM", "15", "D", "111010", "3000", "입금", "C001");
        // Gu 31 on account 111050 shows as a negative settled amount, -2000, and raises the
        // running balance.
        settle("20261204310001ADM", "31", "D", "111050", "2000", "대체", "C001");
        // C002's receipt falls inside the period and must stay off C001's card.
        settle("20261204150002ADM", "15", "D", "111010", "700", "입금", "C002");
    }

    // Stores one voucher through StoreVoucher and stops the test on the first error; ck "0" is the
    // editing state, and dc carries the voucher's discount onto the card.
    void store(const QString& id, const QString& date, const QString& ck, const QString& dc,
               const std::vector<StoredLine>& lines, const QString& customer = QStringLiteral("C001"))
    {
        StoredVoucher v;
        v.id = id;
        v.ck = ck;
        v.date = date;
        v.dc = dc;
        v.customer = customer;
        v.lines = lines;
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

    // Inserts one settlement straight into AC, always dated 2026-12-04 with number 1 and state
    // '1'; gu, dc and the account decide how it shows on the card.
    void settle(const QString& id, const QString& gu, const QString& dc, const QString& account, const QString& amount,
                const QString& remark, const QString& customer)
    {
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_SDATE, "
                                                "AC_CTCODE, AC_FNCD1, AC_FNCD2, AC_AMT, AC_REM1) "
                                                "VALUES (?, 1, '1', ?, ?, '2026-12-04', '2026-12-04', ?, ?, '00', ?, ?)"),
                                 {id, gu, dc, customer, account, amount, remark}))
            << company.lastError().toStdString();
    }

    // Flattens each card row to eleven '|'-joined columns so a whole card compares as one list;
    // the column order here, not CardCol's, fixes the expected strings.
    static QStringList rows(const vouchers::CardView& v)
    {
        using namespace vouchers::CardCol;
        QStringList out;
        for (const auto& r : v.rows)
            out << QStringList{r[TICK], r[DATE], r[NAME], r[QTY], r[UP], r[TOTAL], r[SETTLED], r[BALANCE], r[PE_ID],
                               r[PS_NO], r[YN]}
                       .join(QLatin1Char('|'));
        return out;
    }

    QString scalar(const QString& sql, const QVariantList& p = {}) { return company.scalar(sql, p); }
};

TEST_F(LedgerCardTest, PeriodRowsRunFromTheBalanceBroughtForward)
{
    // The balance function sees only the 2026-11-20 voucher before December: 4000 + 400 = 4400.
    const QString opening = CT_BALANCE_AT("2026-11-30", "C001", "13");
    ASSERT_EQ(opening, "4400");
    // The last argument is the card's start line; 1 leaves the brought-forward row unticked.
    const vouchers::CardView v = vouchers::SHOW_CARD_ROWS("C001", QDate(2026, 12, 1), QDate(2026, 12, 31), 1);
    ASSERT_TRUE(v.ok);
    // Running balance traced: 4400 + 11000 = 15400, minus the 500 discount = 14900, minus the 3000
    // cash receipt = 11900, plus the 2000 transfer = 13900, plus 2200 = 16100, and the zero line
    // keeps 16100.
    const QStringList expected{
        "0|[이월]||||||4400|||",
        "0|2026-12-03|볼펜|1|10000|11000||15400|20261203130001ADM|1| ",
        "0|2026-12-03|[할인:20261203130001ADM]|||-500||14900|20261203130001ADM|1| ",
        "0|2026-12-04|현금(입금)||||3000|11900|20261204150001ADM|1| ",
        "0|2026-12-04|외상매출금(대체)||||-2000|13900|20261204310001ADM|1| ",
        "0|2026-12-05|공책|2|1000|2200||16100|20261205130001ADM|1| ",
        "0|2026-12-05|가위|||||16100|20261205130001ADM|2| ",
    };
    EXPECT_EQ(rows(v), expected);
    EXPECT_EQ(v.balance, "16,100");
}

// A settlement booked to an account the chart of accounts does not hold still moves the balance,
// as it moves the balance at any date.
TEST_F(LedgerCardTest, ASettlementOnAnAccountWithoutARowIsListed)
{
    // An account code with no row in the chart of accounts; the card labels the row with the
    // remark in parentheses alone.
    settle("20261204150003ADM", "15", "D", "119999", "500", "미등록", "C001");
    const vouchers::CardView v = vouchers::SHOW_CARD_ROWS("C001", QDate(2026, 12, 1), QDate(2026, 12, 31), 1);
    ASSERT_TRUE(v.ok);
    // The row comes after the 3000 receipt of the same day, so its balance is 11900 - 500 = 11400.
    EXPECT_TRUE(rows(v).contains("0|2026-12-04|(미등록)||||500|11400|20261204150003ADM|1| "));
    EXPECT_EQ(v.balance, "15,600");
    // The card's closing balance and CT_BALANCE_AT agree: 16100 - 500 = 15600.
    EXPECT_EQ(CT_BALANCE_AT("2026-12-31", "C001", "13"), "15600");
}

// The period's vouchers are found through the customer's date-ordered index, not by reading every
// voucher of the customer's years.
TEST_F(LedgerCardTest, ThePeriodsVouchersAreReadThroughTheCustomersDateIndex)
{
    // The query is only built and its plan read: the plan must search the index with equality on
    // code and kind and a range on the date.
    const Sql q = vouchers::CardRowsQuery("C001", QDate(2026, 12, 1), QDate(2026, 12, 31));
    const QStringList plan = QueryPlanOf(q);
    EXPECT_TRUE(plan.contains(
        QStringLiteral("SEARCH PE USING INDEX IX_PE_CUSTOMER (PE_CTCODE=? AND PE_GU=? AND PE_PDATE>? AND PE_PDATE<?)")))
        << plan.join('\n').toStdString();
}

TEST_F(LedgerCardTest, PrintedRowsComeTickedAndTheDiscountRowFollowsThem)
{
    // Marks the Dec 3 voucher's line as printed; the discount row carries the same voucher and
    // line number and shows the same mark.
    ASSERT_TRUE(company.exec("UPDATE PS SET PS_CARDCK = 'Y' WHERE PE_ID = '20261203130001ADM'"));
    // A blank mark on the cash receipt, which must read as not printed.
    ASSERT_TRUE(company.exec("UPDATE AC SET AC_CARDCK = ' ' WHERE AC_ID = '20261204150001ADM'"));
    const vouchers::CardView v = vouchers::SHOW_CARD_ROWS("C001", QDate(2026, 12, 1), QDate(2026, 12, 31), 5);
    ASSERT_GE(v.rows.size(), 4u);
    EXPECT_EQ(v.rows[0][vouchers::CardCol::TICK], "1");  // a start line above 1 ticks the row brought forward
    EXPECT_EQ(v.rows[1][vouchers::CardCol::TICK], "1");
    EXPECT_EQ(v.rows[1][vouchers::CardCol::YN], "Y");
    EXPECT_EQ(v.rows[2][vouchers::CardCol::TICK], "1");
    EXPECT_EQ(v.rows[2][vouchers::CardCol::YN], "Y");
    EXPECT_EQ(v.rows[3][vouchers::CardCol::TICK], "0");  // a blank mark is not printed
    EXPECT_EQ(v.rows[3][vouchers::CardCol::YN], " ");
}

TEST_F(LedgerCardTest, APeriodWithoutRowsShowsTheOpeningBalanceAlone)
{
    // Nothing is stored from Dec 6 on, so only the brought-forward row is left, carrying
    // everything up to Dec 5.
    const vouchers::CardView v = vouchers::SHOW_CARD_ROWS("C001", QDate(2026, 12, 6), QDate(2026, 12, 31), 0);
    EXPECT_EQ(rows(v), QStringList{"0|[이월]||||||16100|||"});
    EXPECT_EQ(v.balance, "16,100");
    // The opening balance is taken at the end of the day before the first day.
    EXPECT_EQ(vouchers::CardOpeningDate(QDate(2026, 3, 1)), "2026-02-28");
    // A code with no rows anywhere still gets a brought-forward row, with 0 and a closing balance
    // of "0".
    const vouchers::CardView none = vouchers::SHOW_CARD_ROWS("C009", QDate(2026, 12, 1), QDate(2026, 12, 31), 1);
    EXPECT_EQ(rows(none), QStringList{"0|[이월]||||||0|||"});
    EXPECT_EQ(none.balance, "0");
}

TEST_F(LedgerCardTest, CustomerBlockHeadAndPosition)
{
    // Zone Z01 is named here so the customer block shows the zone's name for C001.
    ASSERT_TRUE(company.exec("INSERT INTO BAS (BAS_CODE, BS_NAME1) VALUES ('Z01', '부산')"));
    ASSERT_TRUE(company.exec("UPDATE CT SET CT_ZONE = 'Z01' WHERE CT_CODE = 'C001'"));
    bool ok = false;
    // ok reports whether the read worked; found reports whether the customer exists, which C009
    // does not.
    const vouchers::CardCustomer c = vouchers::LOAD_CARD_CUSTOMER("C001", &ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(c.found);
    EXPECT_EQ(vouchers::CardHead(c), (QStringList{"가나상사", "부산", "2223334445", "박사장", "부산시 해운대 2",
                                        "051-222-3333 F/051-222-4444", "이영업"}));
    EXPECT_FALSE(vouchers::LOAD_CARD_CUSTOMER("C009").found);

    EXPECT_EQ(vouchers::CardStartLine("C001"), 1);
    EXPECT_EQ(vouchers::CardPosition("C001"), (QStringList{"C001", "", "", ""}));
    ASSERT_TRUE(company.exec("INSERT INTO CTCARD VALUES ('C001', 12, 2, '2026-12-01')"));
    EXPECT_EQ(vouchers::CardStartLine("C001"), 13);
    EXPECT_EQ(vouchers::CardPosition("C001"), (QStringList{"C001", "12", "2", "2026-12-01"}));
}

TEST_F(LedgerCardTest, ResetClearsOneCustomersMarksAndCardOnly)
{
    // Every mark is set for both customers first, so what the reset leaves shows exactly which
    // rows it touched.
    ASSERT_TRUE(company.exec("UPDATE PS SET PS_CARDCK = 'Y'"));
    ASSERT_TRUE(company.exec("UPDATE AC SET AC_CARDCK = 'Y'"));
    // One card row per customer; only C001's may go.
    ASSERT_TRUE(company.exec("INSERT INTO CTCARD VALUES ('C001', 12, 2, '2026-12-01'), ('C002', 3, 0, '2026-12-01')"));
    const vouchers::CardResetOutcome out = vouchers::RESET_CARD("C001");
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.notice.text, "작업이 완료되었습니다.");
    EXPECT_EQ(out.notice.title, "데이타초기화");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PS JOIN PE ON PE.PE_ID = PS.PE_ID WHERE PE_CTCODE = 'C001' AND "
                     "PS_CARDCK = 'Y'"),
              "0");
    // The reset writes a blank mark, not an empty string, back onto settlements; both of C001's
    // settlements count here.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AC WHERE AC_CTCODE = 'C001' AND AC_CARDCK = ' '"), "2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CTCARD WHERE CARD_CTCODE = 'C001'"), "0");
    // The other customer keeps everything.
    EXPECT_EQ(scalar("SELECT PS_CARDCK FROM PS WHERE PE_ID = '20261205130002ADM'"), "Y");
    EXPECT_EQ(scalar("SELECT AC_CARDCK FROM AC WHERE AC_CTCODE = 'C002'"), "Y");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CTCARD WHERE CARD_CTCODE = 'C002'"), "1");

    // The code is bound: a quote in it is no statement text.
    EXPECT_TRUE(vouchers::RESET_CARD("C002' OR '1'='1").ok);
    // After the reset above only C002's card row is left; the quoted code matches no customer, the
    // reset still reports success, and that row stays.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CTCARD"), "1");
}

TEST_F(LedgerCardTest, ARolledBackResetIsAFailureAndChangesNothing)
{
    ASSERT_TRUE(company.exec("UPDATE PS SET PS_CARDCK = 'Y'"));
    ASSERT_TRUE(company.exec("INSERT INTO CTCARD VALUES ('C001', 12, 2, '2026-12-01')"));
    // A trigger that aborts any delete on CTCARD, so the card deletion fails inside the reset.
    ASSERT_TRUE(company.exec("CREATE TRIGGER KEEP_CARD BEFORE DELETE ON CTCARD BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    const vouchers::CardResetOutcome out = vouchers::RESET_CARD("C001");
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.notice.icon, hv::MsgIcon::Critical);
    EXPECT_TRUE(out.notice.text.startsWith("작업이 실패하였습니다."));
    // Every PS mark is still 'Y', so the mark changes were undone with the failed deletion instead
    // of left half done.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PS WHERE PS_CARDCK = 'Y'"), scalar("SELECT COUNT(*) FROM PS"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CTCARD"), "1");
}

// The grid of the period as the window shows it: headings in row 0, then the view's rows.
void fillCardGrid(hv::Grid& grid, const vouchers::CardView& v)
{
    // One column per CardCol entry and one extra row for headings; view row r lands on grid row r
    // + 1.
    grid.setCols(vouchers::CardCol::Count);
    grid.setRows(static_cast<int>(v.rows.size()) + 1);
    for (size_t r = 0; r < v.rows.size(); ++r) {
        for (int c = 0; c < vouchers::CardCol::Count; ++c)
            grid.setText(static_cast<int>(r) + 1, c, v.rows[r][static_cast<size_t>(c)]);
    }
}

TEST_F(LedgerCardTest, APrintMarksItsLinesAndStoresThePositionInOneTransaction)
{
    // Fixed clock: the date stored with the card position comes from it, as 2026-12-13 below
    // shows.
    session->clockFixedAt = QDateTime(QDate(2026, 12, 13), QTime(9, 0));
    hv::Grid grid;
    fillCardGrid(grid, vouchers::SHOW_CARD_ROWS("C001", QDate(2026, 12, 1), QDate(2026, 12, 31), 1));
    const QStringList position = vouchers::CardPosition("C001");
    const printing::CardRun run = vouchers::CardRunOf(grid, {}, position, 0, 0, 1, 1);
    const printing::CardPlan plan = printing::PlanCard(run);
    ASSERT_EQ(plan.placed.size(), 7u);  // brought forward and six lines
    const vouchers::CardPrintSave saved = vouchers::SaveCardPrint("C001", run, plan);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    // Only stored voucher lines get PS marks: the Dec 3 line and both Dec 5 lines, the zero line
    // included; the discount row adds no mark of its own and C002's line stays unmarked.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(PE_ID || ':' || PS_NO) FROM (SELECT PE_ID, PS_NO FROM PS "
                     "WHERE PS_CARDCK = 'Y' ORDER BY PE_ID, PS_NO)"),
              "20261203130001ADM:1,20261205130001ADM:1,20261205130001ADM:2");
    // Both C001 settlements of the period are marked; C002's receipt is not.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(AC_ID) FROM (SELECT AC_ID FROM AC WHERE AC_CARDCK = 'Y' ORDER BY AC_ID)"),
              "20261204150001ADM,20261204310001ADM");
    EXPECT_EQ(scalar("SELECT CARD_CTCODE || '|' || CARD_LASTLINE || '|' || CARD_PAGE || '|' || CARD_PDATE FROM CTCARD"),
              "C001|7|0|2026-12-13");
    // Ticks and marks reach the grid only after the save succeeded; every data row then reads
    // ticked and 'Y'.
    vouchers::MarkPrintedRows(grid, plan);
    for (int r = 1; r < grid.rows(); ++r) {
        EXPECT_EQ(grid.text(r, vouchers::CardCol::TICK), "1") << r;
        EXPECT_EQ(grid.text(r, vouchers::CardCol::YN), "Y") << r;
    }
    // The next run continues below: everything is printed, nothing moves, nothing is rewritten.
    const printing::CardRun again = vouchers::CardRunOf(grid, {}, vouchers::CardPosition("C001"), 0, 0, 8, 1);
    EXPECT_EQ(again.storedLastLine, 7);
    const printing::CardPlan none = printing::PlanCard(again);
    EXPECT_TRUE(none.placed.empty());
    EXPECT_FALSE(none.moved);
}

TEST_F(LedgerCardTest, AFailedSaveMarksNothingAndKeepsThePosition)
{
    ASSERT_TRUE(company.exec("INSERT INTO CTCARD VALUES ('C001', 12, 2, '2026-12-01')"));
    // The same blocking trigger as in the reset test, so the save cannot remove the existing card
    // row.
    ASSERT_TRUE(company.exec("CREATE TRIGGER KEEP_CARD BEFORE DELETE ON CTCARD BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    hv::Grid grid;
    fillCardGrid(grid, vouchers::SHOW_CARD_ROWS("C001", QDate(2026, 12, 1), QDate(2026, 12, 31), 13));
    const printing::CardRun run = vouchers::CardRunOf(grid, {}, vouchers::CardPosition("C001"), 0, 0, 13, 1);
    const printing::CardPlan plan = printing::PlanCard(run);
    ASSERT_TRUE(plan.moved);
    // Marks and position are saved in one transaction; the blocked card-row deletion fails it, so
    // no mark below survives and the card keeps 12|2.
    const vouchers::CardPrintSave saved = vouchers::SaveCardPrint("C001", run, plan);
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PS WHERE PS_CARDCK = 'Y'"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AC WHERE AC_CARDCK = 'Y'"), "0");
    EXPECT_EQ(scalar("SELECT CARD_LASTLINE || '|' || CARD_PAGE FROM CTCARD"), "12|2");
}

TEST(LedgerCardText, NumberBoxesAndQuestion)
{
    // 2.5 gives 2 and 3.5 gives 4, so a half goes to the even whole number; empty text reads as 0.
    EXPECT_EQ(vouchers::CardWholeNumber("2.5"), 2);
    EXPECT_EQ(vouchers::CardWholeNumber("3.5"), 4);
    EXPECT_EQ(vouchers::CardWholeNumber(""), 0);
    // Zero or empty copies store as 1; any other count is stored as typed.
    EXPECT_EQ(vouchers::CardCopiesToStore("0"), "1");
    EXPECT_EQ(vouchers::CardCopiesToStore(""), "1");
    EXPECT_EQ(vouchers::CardCopiesToStore("2"), "2");
    // The question names the customer by code and name so the user sees whose printed rows will be
    // cleared.
    const hv::Notice q = vouchers::CardResetQuestion("C001", "가나상사");
    EXPECT_TRUE(q.text.startsWith("인쇄된 거래내역을 초기화 하시겠습니까?"));
    EXPECT_TRUE(q.text.contains("C001 가나상사"));
    EXPECT_EQ(q.title, "데이타초기화");
    EXPECT_EQ(q.icon, hv::MsgIcon::Question);
}

}  // namespace
