// The trade voucher rules on a grid and a company database: the line and header arrays built
// from the grid, the depot cells and the searches of the customer box and the product cell.
#include "support/TestSession.h"
#include "vouchers/TradeVoucher.h"

#include "common/VoucherGridLayout.h"
#include "platform/Grid.h"
#include "support/TestCompany.h"
#include "vouchers/VoucherChecks.h"
#include "widgets/VoucherGrid.h"

#include <gtest/gtest.h>

using TG = TradeGrid::Col;

namespace {

// Fixture for the trade voucher rules: each test gets its own TestCompany database and grid. SetUp
// overrides session globals and adds customers, a depot and products. TearDown writes the saved
// globals back, so tests that change the session don't leak into later tests.
class TradeVoucherRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        // The five text globals are saved in this order and TearDown reads them back by index 0 to
        // 4, so both lists must keep the same order; the two ints are saved the same way in
        // savedInts.
        savedText = {session->gUserCode, session->gUserName, session->gComCode, session->gComName, session->gVATRate};
        savedInts = {session->gCTCodeLen, session->gGridRows};
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        session->gComCode = QStringLiteral("1000");
        session->gComName = company.scalar(QStringLiteral("SELECT CT_NAME FROM CT WHERE CT_CODE = '1000'"));
        session->gCTCodeLen = 4;
        // Three grid rows; the first test writes row 5, past this count, and still expects it to
        // become a line.
        session->gGridRows = 3;
        session->gVATRate = QStringLiteral("10");
        // The fixed clock supplies the day 20260302 at the start of the expected PE_ID and the
        // store date PE_SDATE 2026-03-02. The voucher date 2026-03-01 15:00 comes from input()
        // instead.
        session->clockFixedAt = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
        // C001 and C002 share the name part 가나 but differ in CT_CK (1 and 3). C003 has a NULL
        // CT_CK, and D001 sits in group A001. The search and depot tests depend on exactly these
        // rows.
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK, CT_PHONE) VALUES "
            "('C001', '가나상사', 'A002', '1', '02-111-2222'), ('C002', '가나유통', 'A002', '3', '031-2'), "
            "('C003', '다라상사', 'A002', NULL, NULL), ('D001', '제2창고', 'A001', '1', NULL)")));
        // P001 has tax 0 and flag 1, and P002 has tax 1 and flag N. The name 풋사과 contains 사과, so a
        // name search for 사과 finds both products.
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_PTNO, PR_BCODE, PR_CK) VALUES "
            "('P001', '사과', '10kg', 'BOX', '0', 'AP-1', '8801', '1'), "
            "('P002', '풋사과', '5kg', 'BOX', '1', 'AP-2', '8802', 'N')")));
        // The layout is set before the tests address cells by TradeGrid::Col, so the helpers below
        // write into the intended columns.
        SET_TRADE_GRID_LAYOUT(grid);
        SET_VOUCHER_GRID(grid);
    }
    void TearDown() override
    {
        session->gUserCode = savedText[0];
        session->gUserName = savedText[1];
        session->gComCode = savedText[2];
        session->gComName = savedText[3];
        session->gVATRate = savedText[4];
        session->gCTCodeLen = savedInts[0];
        session->gGridRows = savedInts[1];
    }

    // Writes one grid row the way a user would enter it. The grid is grown when row lies past its
    // last row. The code cell carries a leading mark before the product code ("-P001", "*P002").
    // ComputeLine then fills the amount cells from quantity, price and the current VAT settings,
    // as leaving the row would.
    void line(int row, const QString& code, const QString& qty, const QString& price, const QString& depot)
    {
        if (grid.rows() <= row)
            grid.setRows(row + 1);
        grid.setText(row, TG::Code, code);
        grid.setText(row, TG::Name, QStringLiteral("품목") + QString::number(row));
        grid.setText(row, TG::Qty, qty);
        grid.setText(row, TG::Price, price);
        grid.setText(row, TG::Depot, depot);
        vouchers::ComputeLine(grid, row, hv::CurrentVatSettings());
    }

    // Builds a valid sale header input: kind 13, variant J, customer C001 under the name the
    // database holds, and a discount typed with a thousands separator. With payType "0" the header
    // below puts the whole open amount in PE_EC; with "1" it goes to PE_MISU.
    vouchers::HeadInput input(const QString& payType = QStringLiteral("0"))
    {
        vouchers::HeadInput in;
        in.kind = QStringLiteral("13");
        in.variant = QStringLiteral("J");
        in.voucherDate = QDateTime(QDate(2026, 3, 1), QTime(15, 0));
        in.dueDate = in.voucherDate;
        in.customerCode = QStringLiteral("C001");
        in.customerName = QStringLiteral("가나상사");
        in.discountText = QStringLiteral("1,000");
        in.payType = payType;
        return in;
    }

    TestCompany company;
    hv::Grid grid;
    std::vector<QString> savedText;
    std::vector<int> savedInts;
};

TEST_F(TradeVoucherRules, LinesFromTheGridWithoutGapsAndMoreThanTheLineCount)
{
    line(1, QStringLiteral("-P001"), QStringLiteral("2"), QStringLiteral("1,500"), vouchers::DefaultDepotCell());
    // The "*" mark becomes PS_taxgu and the rest of the cell becomes PR_CODE. The depot cell "제2창고
    // D001" splits into name and code.
    line(3, QStringLiteral("*P002"), QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("제2창고 D001"));
    line(5, QStringLiteral("-P001"), QStringLiteral("1"), QStringLiteral("100"), QString());  // beyond gGridRows
    line(4, QStringLiteral("-"), QStringLiteral("9"), QStringLiteral("9"), QString());  // only the mark: no line
    PE_HEAD_ARR head;
    head[PeHead::PE_ID] = QStringLiteral("20260302130001ADM");
    head[PeHead::PE_PDATE] = QStringLiteral("2026-03-01 15:00:00");
    head[PeHead::PE_JR] = QStringLiteral("J");
    PS_LINE_ARR lines;
    hv::Notice refusal;
    // The refusal notice is only printed when the count is not 3, so a refused fill shows its text
    // in the failure.
    ASSERT_EQ(vouchers::FILL_LINE_ARR(grid, head, lines, &refusal), 3) << refusal.text.toStdString();
    // The array reaches index 5 while only 3 lines are counted; the slots past the count are still
    // filled, as lines[4] shows.
    EXPECT_EQ(lines.upperBound(), 5);
    // Each line id is the header PE_ID with the line number appended: ...ADM1, ...ADM2.
    EXPECT_EQ(lines[1][PsLine::IV_ID], QStringLiteral("20260302130001ADM1"));
    EXPECT_EQ(lines[2][PsLine::IV_ID], QStringLiteral("20260302130001ADM2"));
    EXPECT_EQ(lines[2][PsLine::PS_taxgu], QStringLiteral("*"));
    EXPECT_EQ(lines[2][PsLine::PR_CODE], QStringLiteral("P002"));
    EXPECT_EQ(lines[2][PsLine::PS_HCTCODE], QStringLiteral("D001"));
    EXPECT_EQ(lines[2][PsLine::PS_HCTNAME], QStringLiteral("제2창고"));
    EXPECT_EQ(lines[1][PsLine::PS_HCTCODE], QStringLiteral("1000"));
    EXPECT_EQ(lines[1][PsLine::PS_HCTNAME], session->gComName);
    EXPECT_EQ(lines[1][PsLine::PS_UP], QStringLiteral("1500"));
    EXPECT_EQ(lines[1][PsLine::PS_AMT], QStringLiteral("3000"));
    EXPECT_EQ(lines[1][PsLine::PS_TAX], QStringLiteral("300"));
    EXPECT_EQ(lines[3][PsLine::PS_NO], QStringLiteral("3"));
    // Slot 4 has no product, yet it carries a zero quantity and the session user code.
    EXPECT_EQ(lines[4][PsLine::PR_CODE], QString());
    EXPECT_EQ(lines[4][PsLine::PS_SQTY], QStringLiteral("0"));
    EXPECT_EQ(lines[4][PsLine::PS_UCODE], QStringLiteral("ADM"));
}

// A number cell is read once, when it is left: the rules take the value it was left with and
// never read the shown text again (here the two differ on purpose, to show which is read).
TEST_F(TradeVoucherRules, LinesTakeTheValuesTheCellsWereLeftWith)
{
    line(1, QStringLiteral("-P001"), QStringLiteral("2"), QStringLiteral("1,500"), vouchers::DefaultDepotCell());
    // The cell keeps the number 2.25 while it shows the text "2"; the expectations below tell
    // which of the two is read.
    vouchers::SetCellNumber(grid, 1, TG::Qty, hv::Decimal::value(QStringLiteral("2.25")), QStringLiteral("2"));
    // Recomputed from the kept number: 2.25 × 1500 = 3375, shown as "3,375" and kept as 3375.
    vouchers::ComputeLine(grid, 1, hv::CurrentVatSettings());
    EXPECT_EQ(grid.text(1, TG::Amt), QStringLiteral("3,375"));
    EXPECT_EQ(vouchers::CellNumber(grid, 1, TG::Amt)->toText(), QStringLiteral("3375"));
    PE_HEAD_ARR head;
    head[PeHead::PE_JR] = QStringLiteral("J");
    PS_LINE_ARR lines;
    // A null refusal pointer is accepted when the caller doesn't need the refusal text.
    ASSERT_EQ(vouchers::FILL_LINE_ARR(grid, head, lines, nullptr), 1);
    EXPECT_EQ(lines[1][PsLine::PS_SQTY], QStringLiteral("2.25"));
    EXPECT_EQ(lines[1][PsLine::PS_AMT], QStringLiteral("3375"));
    // A cell whose text was typed over reads its text.
    grid.setText(1, TG::Qty, QStringLiteral("4"));
    // Typing text over the cell drops the kept 2.25, so the text "4" is read from now on.
    EXPECT_EQ(vouchers::CellNumber(grid, 1, TG::Qty)->toText(), QStringLiteral("4"));
}

// Row 1 gives 10 × 1,000 = 10000 with tax 1000. Row 2's code is cleared, so its 5000 is left out
// of the header although its amount cells still hold it. Totals are 10000 + 1000 = 11000, and the
// discount "1,000" is read as 1000.
TEST_F(TradeVoucherRules, HeaderTotalsComeFromTheLinesSaved)
{
    line(1, QStringLiteral("-P001"), QStringLiteral("10"), QStringLiteral("1,000"), vouchers::DefaultDepotCell());
    line(2, QStringLiteral("-P001"), QStringLiteral("1"), QStringLiteral("5,000"), vouchers::DefaultDepotCell());
    grid.setText(2, TG::Code, QString());  // the product was cleared; its amounts still stand in the cells
    PE_HEAD_ARR head;
    PS_LINE_ARR lines;
    vouchers::FillOutcome out = vouchers::FILL_HEAD_ARR(input(), grid, head, lines);
    ASSERT_TRUE(out.ok) << out.notice.text.toStdString();
    // The id joins the fixed clock's day, the kind 13, a running number 0001 and the user code;
    // PE_NO 1 matches that running number.
    EXPECT_EQ(head[PeHead::PE_ID], QStringLiteral("20260302130001ADM"));
    EXPECT_EQ(head[PeHead::PE_NO], QStringLiteral("1"));
    EXPECT_EQ(head[PeHead::PE_PDATE], QStringLiteral("2026-03-01 15:00:00"));
    EXPECT_EQ(head[PeHead::PE_SDATE], QStringLiteral("2026-03-02"));
    EXPECT_EQ(head[PeHead::PE_AMT], QStringLiteral("10000"));
    EXPECT_EQ(head[PeHead::PE_TAX], QStringLiteral("1000"));
    EXPECT_EQ(head[PeHead::PE_TOT], QStringLiteral("11000"));
    EXPECT_EQ(head[PeHead::PE_DC], QStringLiteral("1000"));
    // For cash pay, PE_EC = 11000 − 1000 = 10000, so nothing is left open and PE_MISU is 0.
    EXPECT_EQ(head[PeHead::PE_EC], QStringLiteral("10000"));
    EXPECT_EQ(head[PeHead::PE_MISU], QStringLiteral("0"));
    EXPECT_EQ(head[PeHead::PE_ACCK], QString());
    EXPECT_EQ(head[PeHead::PE_RCTCODE], QStringLiteral("1000"));

    // The same head and lines are filled again; every value checked below is overwritten by this
    // second call.
    vouchers::HeadInput credit = input(QStringLiteral("1"));
    credit.dueDate = QDateTime(QDate(2026, 4, 30), QTime(0, 0));
    out = vouchers::FILL_HEAD_ARR(credit, grid, head, lines);
    ASSERT_TRUE(out.ok);
    // On credit the open amount moves: PE_MISU = 11000 − 1000 = 10000, PE_EC is 0, and PE_ACCK
    // takes the due date as a day.
    EXPECT_EQ(head[PeHead::PE_MISU], QStringLiteral("10000"));
    EXPECT_EQ(head[PeHead::PE_EC], QStringLiteral("0"));
    EXPECT_EQ(head[PeHead::PE_ACCK], QStringLiteral("2026-04-30"));
}

// What a stored voucher moved in the balance: total − discount − cash once it counts (confirmed or
// closed), on its own side or both sides, where a purchase enters with the opposite sign.
TEST_F(TradeVoucherRules, VoucherOwnEffectIsWhatItLeftOpen)
{
    // Worked rows: 11000 − 1000 − 4000 = 6000 for the closed part-cash sale. A purchase of 22000 −
    // 0 − 2000 = 20000 is −20000 when both sides are counted (empty side). State 0, a side other
    // than the voucher's own kind, and kind 12 all give 0.
    const struct {
        const char* kind;
        const char* state;
        const char* total;
        const char* discount;
        const char* cash;
        const char* side;
        const char* effect;
    } cases[] = {
        {"13", "1", "11000", "1000", "0", "13", "10000"},     // credit sale
        {"13", "1", "11000", "1000", "10000", "13", "0"},     // cash sale
        {"13", "2", "11000", "1000", "4000", "", "6000"},     // part cash, closed, both sides
        {"13", "1", "-5500", "0", "0", "13", "-5500"},        // a return
        {"23", "1", "22000", "0", "2000", "23", "20000"},     // purchase on its own side
        {"23", "1", "22000", "0", "2000", "", "-20000"},      // purchase on both sides
        {"13", "0", "11000", "0", "0", "13", "0"},            // editing: counts nowhere
        {"13", "1", "11000", "0", "0", "23", "0"},            // another side
        {"12", "1", "11000", "0", "0", "", "0"},              // an order document
    };
    for (const auto& c : cases) {
        // The trace names kind, state, side and total, so a failed expectation points to its row
        // of the table.
        SCOPED_TRACE(std::string(c.kind) + "/" + c.state + "/" + c.side + " " + c.total);
        PE_HEAD_ARR head;
        head[PeHead::PE_GU] = QString::fromLatin1(c.kind);
        head[PeHead::PE_CK] = QString::fromLatin1(c.state);
        head[PeHead::PE_TOT] = QString::fromLatin1(c.total);
        head[PeHead::PE_DC] = QString::fromLatin1(c.discount);
        head[PeHead::PE_EC] = QString::fromLatin1(c.cash);
        EXPECT_EQ(vouchers::VoucherOwnEffect(head, QString::fromLatin1(c.side)).toText(), QString::fromLatin1(c.effect));
    }
}

// "전 잔 액" of a stored confirmed voucher is the balance before it; "현 잔 액" the balance with it.
TEST_F(TradeVoucherRules, PreviousBalanceLeavesTheVoucherOut)
{
    // An earlier confirmed C001 sale of 3000 on the same day gives the balance a starting value.
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_TOT, PE_DC, "
                                            "PE_EC) VALUES ('OLD', '13', 'J', '1', '2026-03-01 08:00:00', 'C001', 3000, 0, 0)")));
    line(1, QStringLiteral("-P001"), QStringLiteral("10"), QStringLiteral("1,000"), vouchers::DefaultDepotCell());
    PE_HEAD_ARR head;
    PS_LINE_ARR lines;
    // The state is set to 1 before the fill; the balances below count this voucher as confirmed.
    head[PeHead::PE_CK] = QStringLiteral("1");
    // Credit pay leaves 10 × 1,000 + 1,000 tax − 1,000 discount = 10000 open on this voucher.
    ASSERT_TRUE(vouchers::FILL_HEAD_ARR(input(QStringLiteral("1")), grid, head, lines).ok);
    QString failure;
    ASSERT_TRUE(vouchers::SaveVoucher(head, lines, true, &failure)) << failure.toStdString();
    const QDate day(2026, 3, 1);

    // "-" stands for an absent balance, so an empty optional can be told apart from a zero.
    const auto shown = [](const std::optional<hv::Decimal>& v) { return v ? v->toText() : QStringLiteral("-"); };
    vouchers::VoucherBalances b = vouchers::BalancesOfVoucher(day, QStringLiteral("C001"), QStringLiteral("13"), &head);
    ASSERT_TRUE(b.ok);
    // Current balance: 3000 from the earlier voucher + 10000 from this one = 13000. Previous: the
    // same without this voucher, 3000.
    EXPECT_EQ(shown(b.current), QStringLiteral("13000"));
    EXPECT_EQ(shown(b.previous), QStringLiteral("3000"));

    // Not stored: the balance as it stands, no current balance.
    b = vouchers::BalancesOfVoucher(day, QStringLiteral("C001"), QStringLiteral("13"), nullptr);
    // Without a head the stored voucher is not left out, so the previous balance already includes
    // its 10000.
    EXPECT_EQ(shown(b.previous), QStringLiteral("13000"));
    EXPECT_EQ(shown(b.current), QStringLiteral("-"));

    // The box shows another customer: the voucher is not in that balance.
    b = vouchers::BalancesOfVoucher(day, QStringLiteral("C003"), QStringLiteral("13"), &head);
    EXPECT_EQ(shown(b.previous), QStringLiteral("0"));
    EXPECT_EQ(shown(b.current), QStringLiteral("0"));
}

// Each header case starts from a fresh input() with one change, so only that change can cause the
// refusal. The grid cases after the loop break one line cell at a time and check the notice title
// each produces.
TEST_F(TradeVoucherRules, RefusalsInTheirOrder)
{
    PE_HEAD_ARR head;
    PS_LINE_ARR lines;
    struct Case {
        const char* name;
        std::function<void(vouchers::HeadInput&)> change;
        const char* title;
    };
    line(1, QStringLiteral("-P001"), QStringLiteral("1"), QStringLiteral("1000"), vouchers::DefaultDepotCell());
    const std::vector<Case> cases{
        {"no customer", [](vouchers::HeadInput& in) { in.customerCode.clear(); }, "거래처"},
        {"name typed over", [](vouchers::HeadInput& in) { in.customerName = QStringLiteral("가나"); }, "거래처"},
        {"discount no number", [](vouchers::HeadInput& in) { in.discountText = QStringLiteral("abc"); }, "입력오류"},
    };
    for (const Case& c : cases) {
        vouchers::HeadInput in = input();
        c.change(in);
        const vouchers::FillOutcome out = vouchers::FILL_HEAD_ARR(in, grid, head, lines);
        EXPECT_FALSE(out.ok) << c.name;
        EXPECT_EQ(out.notice.title, QString::fromUtf8(c.title)) << c.name;
    }
    // An unknown depot code in a line is refused even though the header is valid.
    grid.setText(1, TG::Depot, QStringLiteral("없는창고 X999"));
    vouchers::FillOutcome out = vouchers::FILL_HEAD_ARR(input(), grid, head, lines);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.notice.title, QStringLiteral("하치장"));
    grid.setText(1, TG::Depot, vouchers::DefaultDepotCell());
    // The depot is put back first, so the quantity "1x" is the only fault left.
    grid.setText(1, TG::Qty, QStringLiteral("1x"));
    out = vouchers::FILL_HEAD_ARR(input(), grid, head, lines);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.notice.title, QStringLiteral("입력오류"));
    // The bad quantity "1x" is still in the cell, but the refusal title changes. A row without a
    // product is not checked for its quantity, and the voucher is left with no line at all.
    grid.setText(1, TG::Code, QString());
    out = vouchers::FILL_HEAD_ARR(input(), grid, head, lines);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.notice.title, QStringLiteral("전표순번"));
}

// The code is the last word of the cell and the name is everything before it, split at a tab or at
// spaces. Surrounding and doubled spaces are trimmed.
TEST_F(TradeVoucherRules, DepotCells)
{
    struct Case {
        QString cell, code, name;
    };
    for (const Case& c : {Case{session->gComName + QLatin1Char('\t') + QStringLiteral("1000"), QStringLiteral("1000"), session->gComName},
                          Case{QStringLiteral("제2창고 D001"), QStringLiteral("D001"), QStringLiteral("제2창고")},
                          Case{QStringLiteral(" 제2창고  D001 "), QStringLiteral("D001"), QStringLiteral("제2창고")}}) {
        const vouchers::Depot d = vouchers::DepotOfCell(c.cell);
        EXPECT_EQ(d.code, c.code) << c.cell.toStdString();
        EXPECT_EQ(d.name, c.name) << c.cell.toStdString();
    }
    // Both the depot D001 and the company's own code 1000 count as depots; the customer C001 does
    // not.
    EXPECT_TRUE(vouchers::DepotExists(QStringLiteral("D001")));
    EXPECT_TRUE(vouchers::DepotExists(QStringLiteral("1000")));
    EXPECT_FALSE(vouchers::DepotExists(QStringLiteral("C001")));
}

TEST_F(TradeVoucherRules, CustomerAndProductSearches)
{
    auto codes = [](const vouchers::CustomerSearch& s) {
        QStringList out;
        for (const auto& h : s.hits)
            out << h.code;
        out.sort();
        return out.join(QLatin1Char(','));
    };
    // A plain text matches names: 가나 finds C001 only, and the second argument true also brings in
    // C002, whose CT_CK is 3.
    EXPECT_EQ(codes(vouchers::SearchCustomers(QStringLiteral("가나"))), QStringLiteral("C001"));
    EXPECT_EQ(codes(vouchers::SearchCustomers(QStringLiteral("가나"), true)), QStringLiteral("C001,C002"));
    // "#" searches by code, yet C002 stays hidden; "/" searches the phone number, so /111 matches
    // 02-111-2222.
    EXPECT_EQ(codes(vouchers::SearchCustomers(QStringLiteral("#C001"))), QStringLiteral("C001"));
    EXPECT_EQ(codes(vouchers::SearchCustomers(QStringLiteral("#C002"))), QString());
    EXPECT_EQ(codes(vouchers::SearchCustomers(QStringLiteral("/111"))), QStringLiteral("C001"));
    EXPECT_EQ(codes(vouchers::SearchCustomers(QStringLiteral("다라"))), QString()) << "a NULL status is not found";
    // A single quote in the search text gives no hits and no failure.
    EXPECT_EQ(codes(vouchers::SearchCustomers(QStringLiteral("O'B"))), QString());

    auto products = [](const vouchers::ProductSearch& s) {
        QStringList out;
        for (const auto& h : s.hits)
            out << h.code;
        out.sort();
        return out.join(QLatin1Char(','));
    };
    // A name search matches inside names (풋사과 contains 사과). The second argument true drops P002,
    // whose PR_CK is N.
    EXPECT_EQ(products(vouchers::SearchLineProducts(QStringLiteral("사과"))), QStringLiteral("P001,P002"));
    EXPECT_EQ(products(vouchers::SearchLineProducts(QStringLiteral("사과"), true)), QStringLiteral("P001"));
    // A plain text also matches the barcode. "/" searches the standard (5kg) and "." the part
    // number (AP-1, AP-2).
    EXPECT_EQ(products(vouchers::SearchLineProducts(QStringLiteral("8802"))), QStringLiteral("P002"));
    EXPECT_EQ(products(vouchers::SearchLineProducts(QStringLiteral("/5k"))), QStringLiteral("P002"));
    EXPECT_EQ(products(vouchers::SearchLineProducts(QStringLiteral(".AP"))), QStringLiteral("P001,P002"));
    EXPECT_EQ(products(vouchers::SearchLineProducts(QStringLiteral("P001"))), QString()) << "the code is no search key";
    const vouchers::ProductSearch one = vouchers::SearchLineProducts(QStringLiteral("풋"));
    ASSERT_EQ(one.hits.size(), 1u);
    EXPECT_EQ(one.hits.front().flag, QStringLiteral("N"));
    // P002's tax value 1 maps to the "*" mark, the same mark that the first test's "*P002" line
    // stored as PS_taxgu.
    EXPECT_EQ(vouchers::TaxMarkFor(one.hits.front().tax), QStringLiteral("*"));
}

}  // namespace
