// The order chain as the rules write it: an estimate carried into a sales order, the order
// delivered in parts and partly returned, its history against sums by hand, the closing, and a
// replace that keeps what the engine keeps.
#include "OrderTestCompany.h"

#include "data/VornDBPro.h"
#include "lookup/DocumentLoaders.h"
#include "common/DbRead.h"
#include "orders/OrderHistory.h"
#include "support/TestSession.h"
#include "vouchers/DocumentFinder.h"

using TG = TradeGrid::Col;

namespace {

class OrderDocumentTest : public OrderTest {};

// The kind codes pair with a second state flag to make the word shown: "11" with "0" reads 견적, and
// "12" with "1" and "21" with "2" both read 완료. The last check traces DocumentId: date 20260302,
// kind "12", counter 10000 and user ADM are joined as "20260302" + "12" + "10000" + "ADM". The
// counter keeps its fifth digit, so this id is one character longer than a four-digit one such as
// "20260302110001ADM".
TEST_F(OrderDocumentTest, StatesNamesAndIds)
{
    EXPECT_EQ(orders::StateWord(QStringLiteral("11"), QStringLiteral("0")), QStringLiteral("견적"));
    EXPECT_EQ(orders::StateWord(QStringLiteral("22"), QStringLiteral("0")), QStringLiteral("발주"));
    EXPECT_EQ(orders::StateWord(QStringLiteral("12"), QStringLiteral("1")), QStringLiteral("완료"));
    EXPECT_EQ(orders::StateWord(QStringLiteral("21"), QStringLiteral("2")), QStringLiteral("완료"));
    EXPECT_EQ(orders::DateCaption(QStringLiteral("21")), QStringLiteral("의뢰일자"));
    EXPECT_EQ(orders::StateNotice(QStringLiteral("12")).text, QStringLiteral("수주상태에서만 저장(처리) 가능합니다"));
    // MaskedId cuts the id into date, kind, four-digit counter and user: "20260302" "11" "0001"
    // "ADM", joined by dashes.
    EXPECT_EQ(orders::MaskedId(QStringLiteral("20260302110001ADM")), QStringLiteral("20260302-11-0001-ADM"));
    // The 10000th document of a day keeps all five digits.
    EXPECT_EQ(orders::DocumentId(QDateTime(QDate(2026, 3, 2), QTime()), QStringLiteral("12"), 10000,
                                 QStringLiteral("ADM")),
              QStringLiteral("202603021210000ADM"));
}

// Each case breaks one field of an otherwise valid estimate. FillOrderArrays must then refuse it
// with a fixed notice and a focus target. The notice is compared whole, so its trailing blanks are
// part of what is checked.
TEST_F(OrderDocumentTest, RefusalsComeInTheirOrder)
{
    hv::Grid grid;
    fillGrid(grid, {{QStringLiteral("-P001"), QStringLiteral("품목P001"), QStringLiteral("1"), QStringLiteral("1000")}});
    // makeGrid alone gives a grid with no product rows, used by the "no line" case.
    hv::Grid empty;
    makeGrid(empty);
    struct Case {
        const char* what;
        std::function<void(orders::OrderInput&)> change;
        bool emptyGrid;
        const char* text;
        orders::OrderFill::Focus focus;
    };
    using F = orders::OrderFill::Focus;
    // The cases are customer code, customer name, staff box, staff look-up and lines. Each expects
    // the focus on the box that holds the fault.
    const Case cases[] = {
        {"no customer", [](orders::OrderInput& i) { i.customerCode.clear(); }, false,
         "거래처입력은 필수입력입니다.                ", F::Customer},
        {"name edited", [](orders::OrderInput& i) { i.customerName = QStringLiteral("가나"); }, false,
         "거래처입력오류 확인바랍니다.             ", F::Customer},
        {"no staff", [](orders::OrderInput& i) { i.staffBox = QStringLiteral(" "); }, false,
         "담당자가 입력되지 않았습니다.             ", F::Staff},
        {"unknown staff", [](orders::OrderInput& i) { i.staffBox = QStringLiteral("S9999999 없음"); }, false,
         "담당자 입력오류입니다.                 ", F::Staff},
        {"no line", [](orders::OrderInput&) {}, true, "전표순번자료가 없습니다.                    ", F::Grid},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh estimate input and fresh arrays, so one case's change or
        // partly filled arrays cannot reach the next case.
        orders::OrderInput in = input(QStringLiteral("11"));
        c.change(in);
        PE_HEAD_ARR head;
        mPM_TERM_ARR terms;
        PS_LINE_ARR lines;
        // InitNewDocument is called before FillOrderArrays in every new-document test of this
        // file. The fill is then checked against the arrays it prepared.
        orders::InitNewDocument(head, terms, in.kind, in.variant, in.now);
        const orders::OrderFill f = orders::FillOrderArrays(in, c.emptyGrid ? empty : grid, head, terms, lines);
        EXPECT_FALSE(f.ok) << c.what;
        EXPECT_EQ(f.notice.text, QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(f.focus, c.focus) << c.what;
    }
}

// The saved lines are rebuilt from quantity and price, not from the amounts left on screen. The
// "-" line adds 10% VAT, the "@" line is VAT-included and the "*" line carries no VAT.
TEST_F(OrderDocumentTest, LineAmountsAndTotalsComeFromTheLinesSaved)
{
    hv::Grid grid;
    fillGrid(grid, {{QStringLiteral("-P001"), QStringLiteral("품목P001"), QStringLiteral("10"), QStringLiteral("1,000")},
                    {QStringLiteral("@P002"), QStringLiteral("품목P002"), QStringLiteral("1"), QStringLiteral("1,005")},
                    {QStringLiteral("*P003"), QStringLiteral("품목P003"), QStringLiteral("2"), QStringLiteral("500")}});
    // Line 1 shows amounts of figures it no longer has; line 2 a VAT typed for its amount.
    grid.setText(1, TG::Amt, QStringLiteral("999"));
    grid.setText(1, TG::Vat, QStringLiteral("99"));
    // The grid derived 914 as the supply value of the VAT-included 1,005 before its VAT box is
    // typed over with 90.
    ASSERT_EQ(grid.text(2, TG::Amt), QStringLiteral("914"));
    grid.setText(2, TG::Vat, QStringLiteral("90"));
    // A row whose product was cleared keeps amounts on screen; it is not saved and counts for nothing.
    grid.setText(5, TG::Amt, QStringLiteral("5,000"));
    grid.setText(5, TG::Vat, QStringLiteral("500"));
    // A delivered quantity on screen does not make a new document delivered.
    grid.setText(1, TradeGrid::kDeliveredQty, QStringLiteral("4"));

    PE_HEAD_ARR head;
    mPM_TERM_ARR terms;
    PS_LINE_ARR lines;
    const orders::OrderInput in = input(QStringLiteral("11"));
    orders::InitNewDocument(head, terms, in.kind, in.variant, in.now);
    const orders::OrderFill f = orders::FillOrderArrays(in, grid, head, terms, lines);
    ASSERT_TRUE(f.ok) << f.notice.text.toStdString();
    EXPECT_EQ(lines[1][PsLine::PS_AMT], QStringLiteral("10000"));
    EXPECT_EQ(lines[1][PsLine::PS_TAX], QStringLiteral("1000"));
    // For the VAT-included line, the derived 914 is kept together with the typed 90.
    EXPECT_EQ(lines[2][PsLine::PS_AMT], QStringLiteral("914"));
    EXPECT_EQ(lines[2][PsLine::PS_TAX], QStringLiteral("90"));
    EXPECT_EQ(lines[3][PsLine::PS_AMT], QStringLiteral("1000"));
    EXPECT_EQ(lines[3][PsLine::PS_TAX], QStringLiteral("0"));
    // Only three lines are filled; row 5 does not become a fourth.
    EXPECT_TRUE(lines[4][PsLine::PR_CODE].isEmpty());
    // Amount is 10000 + 914 + 1000 = 11914. VAT is 1000 + 90 + 0 = 1090. The total is 11914 + 1090
    // = 13004, and PE_EC holds the same sum.
    EXPECT_EQ(head[PeHead::PE_AMT], QStringLiteral("11914"));
    EXPECT_EQ(head[PeHead::PE_TAX], QStringLiteral("1090"));
    EXPECT_EQ(head[PeHead::PE_TOT], QStringLiteral("13004"));
    EXPECT_EQ(head[PeHead::PE_EC], QStringLiteral("13004"));
    // This is the first estimate ("11") of 2026-03-02, so the counter is 0001.
    EXPECT_EQ(head[PeHead::PE_ID], QStringLiteral("20260302110001ADM"));
    EXPECT_EQ(terms[MpmTerm::ST_CODE], QStringLiteral("S0000001"));
    EXPECT_EQ(terms[MpmTerm::mPM_GRDAY], QStringLiteral("2026-03-31"));
    EXPECT_EQ(lines[1][PsLine::PS_HCTCODE], QStringLiteral("1000"));
    // The 4 typed in the delivered column is not stored; a new document starts with nothing
    // delivered.
    EXPECT_EQ(lines[1][PsLine::PS_EQTY], QStringLiteral("0"));
}

// A VAT-included line is split by the supply value, whatever the VAT rounding: on screen and as
// saved.
TEST_F(OrderDocumentTest, VatIncludedLinesSplitTheSameWhateverTheVatRounding)
{
    // The round mode is session-wide. It is restored right after the fill, before any ASSERT can
    // end the test, so later tests do not run with RoundCut.
    const int savedMode = session->gVATRoundMode;
    session->gVATRoundMode = hv::RoundCut;
    hv::Grid grid;
    fillGrid(grid, {{QStringLiteral("@P002"), QStringLiteral("품목P002"), QStringLiteral("1"), QStringLiteral("1,000")}});
    // Under RoundCut, the included 1,000 splits into a supply of 909 (1000 / 1.1 = 909.09, cut)
    // and VAT of 1000 − 909 = 91.
    EXPECT_EQ(grid.text(1, TG::Amt), QStringLiteral("909"));
    EXPECT_EQ(grid.text(1, TG::Vat), QStringLiteral("91"));
    PE_HEAD_ARR head;
    mPM_TERM_ARR terms;
    PS_LINE_ARR lines;
    const orders::OrderInput in = input(QStringLiteral("11"));
    orders::InitNewDocument(head, terms, in.kind, in.variant, in.now);
    const orders::OrderFill f = orders::FillOrderArrays(in, grid, head, terms, lines);
    session->gVATRoundMode = savedMode;
    ASSERT_TRUE(f.ok) << f.notice.text.toStdString();
    EXPECT_EQ(lines[1][PsLine::PS_AMT], QStringLiteral("909"));
    EXPECT_EQ(lines[1][PsLine::PS_TAX], QStringLiteral("91"));
    // The split keeps the typed 1,000 as the total, so nothing is lost to rounding.
    EXPECT_EQ(head[PeHead::PE_TOT], QStringLiteral("1000"));
}

TEST_F(OrderDocumentTest, EstimateToOrderToPartialDeliveriesAndReturns)
{
    const QString estimate =
        saveNew(QStringLiteral("11"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"), QStringLiteral("10"),
                                        QStringLiteral("1000")},
                                       {QStringLiteral("-P002"), QStringLiteral("품목P002"), QStringLiteral("5"),
                                        QStringLiteral("2000")}});
    // This is the first estimate of the day.
    ASSERT_EQ(estimate, QStringLiteral("20260302110001ADM"));

    // The sales order made from the estimate, as the link loads it.
    hv::Grid grid;
    makeGrid(grid);
    PE_HEAD_ARR head;
    mPM_TERM_ARR terms;
    PS_LINE_ARR lines;
    bool invoiced = false;
    // The estimate's head, terms and lines are loaded as the link loads them, and its lines go
    // into the grid.
    ASSERT_EQ(lookup::GET_MPE_HEAD(estimate, head), lookup::DocLoadResult::Loaded);
    ASSERT_EQ(lookup::GET_MPM_TERMS(estimate, terms), lookup::DocLoadResult::Loaded);
    ASSERT_EQ(lookup::GET_MPS_LINES(estimate, lines, invoiced, grid, QString(), 0), lookup::DocLoadResult::Loaded);
    // The copied head is reset to the open state and pointed at the estimate. The fill as kind
    // "12" then makes a sales order of it.
    head[PeHead::PE_CK] = QStringLiteral("0");
    head[PeHead::PE_LINK] = estimate;
    orders::OrderFill f = orders::FillOrderArrays(input(QStringLiteral("12")), grid, head, terms, lines);
    ASSERT_TRUE(f.ok) << f.notice.text.toStdString();
    QString description;
    // true saves it as a new document, so a fresh kind-12 id is drawn rather than the estimate's
    // id being reused.
    ASSERT_TRUE(orders::SaveOrder(head, terms, lines, true, &description)) << description.toStdString();
    const QString order = head[PeHead::PE_ID];
    EXPECT_EQ(order, QStringLiteral("20260302120001ADM"));
    // Saving the linked order marks the estimate "1".
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_CK FROM mPE WHERE PE_ID = ?"), {estimate}), QStringLiteral("1"));
    // The order total is (10 × 1000 + 5 × 2000) × 1.1 = 22000.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_LINK || '|' || PE_TOT FROM mPE WHERE PE_ID = ?"), {order}),
              estimate + QStringLiteral("|22000.0"));

    // Delivered in parts: 4 then 3 of P001 with all 5 of P002; 2 of P001 come back.
    deliver(QStringLiteral("20260305130001ADM"), order, {{QStringLiteral("P001"), 4}});
    deliver(QStringLiteral("20260305130002ADM"), order, {{QStringLiteral("P001"), 3}, {QStringLiteral("P002"), 5}});
    deliver(QStringLiteral("20260305130003ADM"), order, {{QStringLiteral("P001"), 2}}, true);
    // Once deliveries exist, the order's state is "2".
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_CK FROM mPE WHERE PE_ID = ?"), {order}), QStringLiteral("2"));

    const orders::OrderHistory h = orders::LoadOrderHistory(order);
    ASSERT_TRUE(h.ok) << h.error.toStdString();
    ASSERT_EQ(h.lines.size(), 2u);
    // By hand: P001 ordered 10, delivered 4 + 3 - 2 = 5, open 5; P002 ordered 5, delivered 5, open 0.
    EXPECT_EQ(h.lines[0].mid(2, 6), (QStringList{"P001", "품목P001", "", "10", "5", "5"}));
    EXPECT_EQ(h.lines[1].mid(2, 6), (QStringList{"P002", "품목P002", "", "5", "5", "0"}));
    // Column 1 of each history line holds the order date.
    EXPECT_EQ(h.lines[0].value(1), QStringLiteral("2026-03-02"));
    // The totals are 10 + 5 = 15 ordered, 5 + 5 = 10 delivered and 5 + 0 = 5 open.
    EXPECT_EQ(h.linesTotal, (QStringList{"[합계]", "", "", "", "", "15", "10", "5", "", "", ""}));
    EXPECT_TRUE(h.hasTerms);
    EXPECT_FALSE(h.closed);
    EXPECT_EQ(h.customer, QStringLiteral("가나상사"));
    EXPECT_EQ(h.staff, QStringLiteral("이영업 010-1234-5678"));
    EXPECT_EQ(h.deliveryDate, QStringLiteral("2026-03-20"));
    // Every voucher line made from the order, the return's quantity as it is stored.
    ASSERT_EQ(h.deliveries.size(), 4u);
    EXPECT_EQ(h.deliveries[0], (QStringList{"2026-03-05", "P001", "품목P001", "", "4", "20260305130001ADM", ""}));
    EXPECT_EQ(h.deliveries[3].value(5), QStringLiteral("20260305130003ADM"));
    // The voucher total is 4 + 3 + 5 + 2 = 14. The return is added as stored, while the order
    // lines net it to 10.
    EXPECT_EQ(h.deliveriesTotal, (QStringList{"[합계]", "", "", "", "14", "", ""}));

    // Once delivered the order is no longer open: a replace is refused and changes nothing.
    ASSERT_EQ(lookup::GET_MPE_HEAD(order, head), lookup::DocLoadResult::Loaded);
    // false asks for a replace of the loaded order, not a new document.
    f = orders::FillOrderArrays(input(QStringLiteral("12"), false), grid, head, terms, lines);
    ASSERT_TRUE(f.ok);
    // With state "2" the save is refused with the same notice StateNotice gives for kind "12".
    EXPECT_FALSE(orders::SaveOrder(head, terms, lines, false, &description));
    EXPECT_TRUE(description.contains(QStringLiteral("수주상태에서만 저장(처리) 가능합니다"))) << description.toStdString();
    // The refused replace leaves each line's delivered quantity at 5.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(PS_EQTY, ' ') FROM mPS WHERE PE_ID = ?"), {order}),
              QStringLiteral("5.0 5.0"));
}

TEST_F(OrderDocumentTest, ClosingBindsTheOrderAndFailsWhenNothingChanged)
{
    // A purchase order ("22") and a request ("21") are saved with the same single line. Only the
    // order can close.
    const QString order = saveNew(QStringLiteral("22"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"),
                                                          QStringLiteral("3"), QStringLiteral("1000")}});
    const QString request = saveNew(QStringLiteral("21"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"),
                                                            QStringLiteral("3"), QStringLiteral("1000")}});
    ASSERT_FALSE(order.isEmpty());
    // A purchase voucher pulls from the open orders; a closed one is no longer offered.
    auto offered = [&order] {
        // The lambda scans every cell of the finder's result, rows 1 to rows.rows, for the order's
        // id.
        const hv::ReadRows rows = hv::readRows(vouchers::FinderQuery(QStringLiteral("L23"), QStringLiteral("J"), true, QString(), 4));
        for (int r = 1; r <= rows.rows; ++r)
            for (int c = 0; c < rows.cols; ++c)
                if (rows.at(r, c) == order)
                    return true;
        return false;
    };
    EXPECT_TRUE(offered());
    // Closing takes the order out of the finder's offer and sets PE_END to "Y".
    EXPECT_EQ(orders::CloseOrder(order), orders::CloseResult::Closed);
    EXPECT_FALSE(offered());
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_END FROM mPE WHERE PE_ID = ?"), {order}), QStringLiteral("Y"));
    // Only sales and purchase orders close; an empty or unknown id changes nothing; the id is
    // bound, never read as SQL.
    for (const QString& id : {request, QString(), QStringLiteral("20260302229999ADM"), QStringLiteral("x' OR '1'='1")})
        EXPECT_EQ(orders::CloseOrder(id), orders::CloseResult::NotFound) << id.toStdString();
    // Exactly one row is closed, so the quote-laden id matched nothing.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM mPE WHERE PE_END = 'Y'")), QStringLiteral("1"));
    // The number as typed into the box, blanks around it.
    const orders::OrderHistory h = orders::LoadOrderHistory(QStringLiteral(" ") + order + QStringLiteral(" "));
    EXPECT_TRUE(h.closed);
    // With no voucher lines, the delivery list and its total row both stay empty rather than
    // showing a zero row.
    EXPECT_TRUE(h.deliveries.empty());
    EXPECT_TRUE(h.deliveriesTotal.isEmpty());
}

TEST_F(OrderDocumentTest, SavingAgainKeepsTheClosingMarkAndDeliveredQuantities)
{
    const QString order = saveNew(QStringLiteral("12"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"),
                                                          QStringLiteral("10"), QStringLiteral("1000")}});
    // The order is closed before it is saved again.
    ASSERT_EQ(orders::CloseOrder(order), orders::CloseResult::Closed);
    // A delivered quantity the engine holds, the order still open.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE mPS SET PS_EQTY = 4 WHERE PE_ID = ?"), {order}));

    hv::Grid grid;
    fillGrid(grid, {{QStringLiteral("-P001"), QStringLiteral("품목P001"), QStringLiteral("12"), QStringLiteral("1000")}});
    // The screen says 0 delivered, against the 4 stored.
    grid.setText(1, TradeGrid::kDeliveredQty, QStringLiteral("0"));
    PE_HEAD_ARR head;
    mPM_TERM_ARR terms;
    PS_LINE_ARR lines;
    ASSERT_EQ(lookup::GET_MPE_HEAD(order, head), lookup::DocLoadResult::Loaded);
    ASSERT_EQ(lookup::GET_MPM_TERMS(order, terms), lookup::DocLoadResult::Loaded);
    const orders::OrderFill f = orders::FillOrderArrays(input(QStringLiteral("12"), false), grid, head, terms, lines);
    ASSERT_TRUE(f.ok);
    QString description;
    ASSERT_TRUE(orders::SaveOrder(head, terms, lines, false, &description)) << description.toStdString();
    // The closing mark survives the replace. The new total is 12 × 1000 × 1.1 = 13200.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_END || '|' || PE_TOT FROM mPE WHERE PE_ID = ?"), {order}),
              QStringLiteral("Y|13200.0"));
    // The ordered quantity 12 comes from the screen. The delivered 4 comes from the stored row,
    // not the screen's 0.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PS_SQTY || '|' || PS_EQTY FROM mPS WHERE PE_ID = ?"), {order}),
              QStringLiteral("12.0|4.0"));
}

TEST_F(OrderDocumentTest, HistoryPrintHeadFollowsTheWindow)
{
    orders::HistoryHeadInput in;
    in.kind = QStringLiteral("22");
    in.number = QStringLiteral("20260302220001ADM");
    in.customer = QStringLiteral("가나상사");
    in.staff = QStringLiteral("이영업 010");
    in.payTerms = QStringLiteral("현금");
    in.place = QStringLiteral("본사");
    in.form = QStringLiteral("택배");
    in.reference = QStringLiteral("참고");
    in.orderDate = QStringLiteral("2026-03-02");
    in.deliveryDate = QStringLiteral("2026-03-20");
    const QStringList head = orders::OrderHistoryPrintHead(in);
    // The head lists the title, the unit and numbered captions in the window's order, then the
    // section caption and the PGID line.
    EXPECT_EQ(head, (QStringList{"발주서 이력조회", "CLK_UNIT_12", "발주번호 : 20260302220001ADM", "거 래 처 : 가나상사",
                                 "담 당 자 : 이영업 010", "결제조건 : 현금", "납품장소 : 본사", "납품형태 : 택배",
                                 "참    조 : 참고", "발 주 일 : 2026-03-02", "납 기 일 : 2026-03-20", "[ 입고현황 ]",
                                 "PGID : PREVIEW_01"}));
    // Kind "12" switches both the title and the section caption from purchase wording to sales
    // wording.
    in.kind = QStringLiteral("12");
    EXPECT_EQ(orders::OrderHistoryPrintHead(in).value(0), QStringLiteral("수주서 이력조회"));
    EXPECT_EQ(orders::OrderHistoryPrintHead(in).value(11), QStringLiteral("[ 납품현황 ]"));
}

}  // namespace
