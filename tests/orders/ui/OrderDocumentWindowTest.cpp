// The order-document window driven as a person drives it: the header boxes and the line grid
// typed into, saved and reloaded; an estimate linked into a sales order; a copy; the print of a
// stored document; the refusals.
#include "orders/ui/OrderDocumentWindow.h"

#include "orders/OrderTestCompany.h"

#include "lookup/ui/TextSearch.h"
#include "lookup/ui/WindowOpeners.h"
#include "orders/OrderHistory.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "support/KeyInput.h"
#include "support/TestSession.h"
#include "vouchers/TradeVoucher.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using TG = TradeGrid::Col;

namespace {

class OrderDocumentWindowTest : public OrderTest {
protected:
    void SetUp() override
    {
        // The base set-up seeds the company and the session globals and fixes the clock at
        // 2026-03-02 10:00, so document numbers and dates in these tests come out the same on
        // every run.
        OrderTest::SetUp();
        hv::MessageService::clearShown();
        hv::MessageService::setResponder(hv::answerDefault);
        // With the stock message at 0, a new line's quantity starts at 1, as the first test
        // expects; AStockFigureGoesIntoTheQuantity sets it to 1 to get the stock figure instead.
        savedStock_ = session->gStockShortMsg;
        session->gStockShortMsg = 0;
    }

    void TearDown() override
    {
        session->gStockShortMsg = savedStock_;
        // The finder and price-history openers set by tests capture `this` or a test's local
        // variable, so they are reset here rather than left to outlive the fixture.
        lookup::windowOpeners() = {};
        // Closes any report viewer still open for the four order layouts, so shownReport in a
        // later test cannot pick up a viewer left over from this one.
        for (const char* layout : {"DR_REP_mPE_01", "DR_REP_mPE_02", "DR_REP_mPE_03", "DR_REP_mPE_04"})
            if (preview::ReportViewer* v = preview::ReportViewer::openWindow(QString::fromLatin1(layout)))
                v->close();
        // Lets the closes and deferred deletions run before the responders are cleared and the
        // session globals are restored.
        QApplication::processEvents();
        hv::MessageService::clearResponder();
        hv::MessageService::clearDialogHandler();
        OrderTest::TearDown();
    }

    // Setting kind and id before show decides what the window loads: an empty id gives a new
    // document of the kind, and a stored id loads that document.
    static void open(orders::OrderDocumentWindow& w, const QString& kind, const QString& id = QString())
    {
        w.rPEGU = kind;
        w.kPEID = id;
        w.show();
        QApplication::processEvents();
        // The status line is empty until the first activation has run; when showing the window and
        // one event pass did not trigger it, it is called here so every test starts from a set-up
        // window.
        if (w.LBL_STATUS()->text().isEmpty())
            w.firstActivation();
    }

    // The customer box searches on Enter, so a part of a name such as "가나" is enough to find C001.
    static void typeCustomer(orders::OrderDocumentWindow& w, const QString& text)
    {
        w.txBox(1)->clear();
        typeText(w.txBox(1), text);
        pressKey(w.txBox(1), Qt::Key_Return);
    }

    // Returns the first visible line edit inside the grid's viewport, which is the cell editor
    // opened by edit(); null means no editor was opened.
    static QLineEdit* editor(orders::OrderDocumentWindow& w)
    {
        for (QLineEdit* e : w.FLEX()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }

    // Drives one cell as a user would: make it current, open its editor, type, and commit with
    // Enter, so the grid's own key and commit handlers do the work.
    static void typeCell(orders::OrderDocumentWindow& w, int row, int col, const QString& text)
    {
        w.grid().setCurrent(row, col);
        w.FLEX()->setFocus();
        w.FLEX()->edit(w.FLEX()->model()->index(row, col));
        QLineEdit* e = editor(w);
        ASSERT_NE(e, nullptr) << "no editor at " << row << "," << col;
        e->clear();
        typeText(e, text);
        pressKey(e, Qt::Key_Return);
        // Two event passes so that work queued while the first pass runs is also done before the
        // test reads the grid.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Null when no viewer is open for the layout, which is how the tests tell that a print
    // produced nothing.
    static const preview::BandedReport* shownReport(const char* layout)
    {
        preview::ReportViewer* v = preview::ReportViewer::openWindow(QString::fromLatin1(layout));
        return v ? &v->report() : nullptr;
    }

    // Compares whole texts, so the trailing blanks in the expected messages must match exactly.
    static bool wasShown(const QString& text)
    {
        for (const hv::MessageRecord& r : hv::MessageService::shown())
            if (r.text == text)
                return true;
        return false;
    }

    // A finder that records the request and picks the id.
    lookup::DocumentFinderRequest lastRequest;
    int finderCalls = 0;
    // Every later finder request is answered with the given id without showing a window;
    // finderCalls lets a test prove that a key did not open the finder at all.
    void pickInFinder(const QString& id)
    {
        lookup::windowOpeners().finder = [this, id](const lookup::DocumentFinderRequest& r, QWidget*) {
            lastRequest = r;
            ++finderCalls;
            return lookup::DocumentFinderPick{id, false};
        };
    }

private:
    int savedStock_ = 0;
};

TEST_F(OrderDocumentWindowTest, EntersSavesAndReloadsAnEstimate)
{
    orders::OrderDocumentWindow w;
    w.setWindowTitle(QStringLiteral("매출견적서"));
    // A new estimate (kind "11") for the fixed date: the number box shows date, kind, the sequence
    // 0001 and the user code ADM.
    open(w, QStringLiteral("11"));
    EXPECT_EQ(w.Label2(1)->text(), QStringLiteral("견적일자"));
    EXPECT_FALSE(w.Check1()->isHidden());
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("견적"));
    EXPECT_EQ(w.txBox(0)->text(), QStringLiteral("20260302-11-0001-ADM"));
    // The delivered-quantity column is hidden for an estimate.
    EXPECT_TRUE(w.grid().colHidden(TradeGrid::kDeliveredQty));

    // The box then shows the customer's name, and its tag holds the code C001.
    typeCustomer(w, QStringLiteral("가나"));
    EXPECT_EQ(w.txBox(1)->text(), QStringLiteral("가나상사"));
    EXPECT_EQ(lookup::BoxTag(w.txBox(1)), QStringLiteral("C001"));
    // The customer brings its staff member in charge.
    EXPECT_EQ(w.txBox(2)->text(), QStringLiteral("S0000001 이영업"));
    // Focus moves on to the pay-terms box, or no widget has focus at all when the test window was
    // never activated.
    EXPECT_TRUE(w.txBox(3)->hasFocus() || !QApplication::focusWidget());
    w.txBox(3)->setText(QStringLiteral("월말 현금"));

    // Typing the name finds P001: the code gets its tax mark, the quantity starts at 1, the depot
    // is the own company as "name<TAB>code", and the cursor moves on to the quantity.
    typeCell(w, 1, TG::Name, QStringLiteral("품목P001"));
    ASSERT_EQ(w.grid().text(1, TG::Code), QStringLiteral("-P001"));
    EXPECT_EQ(w.grid().text(1, TG::Qty), QStringLiteral("1"));
    EXPECT_EQ(w.grid().text(1, TG::Depot), session->gComName + QLatin1Char('\t') + session->gComCode);
    EXPECT_EQ(w.grid().col(), TG::Qty);
    typeCell(w, 1, TG::Qty, QStringLiteral("3"));
    typeCell(w, 1, TG::Price, QStringLiteral("2000"));
    // The line's amounts are read only after the cursor leaves it; worked through, 3 × 2000 =
    // 6,000 with 10% VAT = 600.
    w.grid().setCurrent(2, TG::Name);
    EXPECT_EQ(w.grid().text(1, TG::Amt), QStringLiteral("6,000"));
    EXPECT_EQ(w.grid().text(1, TG::Vat), QStringLiteral("600"));
    typeCell(w, 2, TG::Name, QStringLiteral("품목P002"));
    EXPECT_EQ(w.grid().text(2, TG::Depot), w.grid().text(1, TG::Depot));
    typeCell(w, 2, TG::Qty, QStringLiteral("2"));
    typeCell(w, 2, TG::Price, QStringLiteral("500"));
    w.grid().setCurrent(3, TG::Name);
    // The total adds both lines with their VAT: 6,000 + 600 + 2 × 500 + 50 × 2 = 7,700. It is
    // shown with thousands separators and a trailing blank.
    EXPECT_EQ(w.LaTotalAmt()->text(), QStringLiteral("7,700 "));

    w.saveDocument();
    // The stored id is the number box's text without the dashes.
    const QString id = QStringLiteral("20260302110001ADM");
    ASSERT_EQ(w.kPEID, id) << (hv::MessageService::shown().empty() ? std::string()
                                                                    : hv::MessageService::shown().back().text.toStdString());
    EXPECT_TRUE(wasShown(QStringLiteral("저장이 완료되었습니다.            ")));
    // The reload that follows the save empties the status line; the timer still runs.
    EXPECT_TRUE(w.LBL_MSG()->text().isEmpty());
    EXPECT_TRUE(w.Timer1()->isActive());
    EXPECT_FALSE(w.modified());
    // PE_CK is 0 for an estimate not yet taken into an order; AnEstimateIsLinkedIntoASalesOrder
    // sees it become 1.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_CK || '|' || PE_AMT || '|' || PE_TAX || '|' || PE_TOT || '|' || "
                                            "PE_CTCODE FROM mPE WHERE PE_ID = ?"),
                             {id}),
              QStringLiteral("0|7000.0|700.0|7700.0|C001"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT ST_CODE || '|' || mPM_COND FROM mPM WHERE PE_ID = ?"), {id}),
              QStringLiteral("S0000001|월말 현금"));

    // Saved again: the same document is replaced.
    typeCell(w, 1, TG::Qty, QStringLiteral("4"));
    w.grid().setCurrent(3, TG::Name);
    // With a quantity of 4, the total is 8,000 + 800 + 1,100 = 9,900. The count of 1 shows the row
    // was replaced, not added.
    w.saveDocument();
    EXPECT_EQ(w.kPEID, id);
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) || '|' || MAX(PE_TOT) FROM mPE")), QStringLiteral("1|9900.0"));

    // "새  전표" starts a new document with the next number.
    w.newDocument();
    EXPECT_TRUE(w.kPEID.isEmpty());
    // The sequence moves to 0002 because 0001 is now stored for this date and kind.
    EXPECT_EQ(w.txBox(0)->text(), QStringLiteral("20260302-11-0002-ADM"));
    EXPECT_TRUE(w.txBox(1)->text().isEmpty());
    EXPECT_TRUE(w.grid().text(1, TG::Code).isEmpty());
}

TEST_F(OrderDocumentWindowTest, AStockFigureGoesIntoTheQuantity)
{
    // A stored purchase of 7 units of P001 the day before the fixed date, so the stock of P001 is
    // 7.
    StoredVoucher purchase;
    purchase.id = QStringLiteral("20260301230001ADM");
    purchase.gu = QStringLiteral("23");
    purchase.date = QStringLiteral("2026-03-01");
    purchase.lines.emplace_back(QStringLiteral("P001"), QStringLiteral("품목P001"), QString(), QStringLiteral("7"));
    QString error;
    ASSERT_TRUE(StoreVoucher(purchase, &error)) << error.toStdString();
    session->gStockShortMsg = 1;
    orders::OrderDocumentWindow w;
    open(w, QStringLiteral("12"));
    typeCustomer(w, QStringLiteral("가나"));
    typeCell(w, 1, TG::Name, QStringLiteral("품목P001"));
    // With the stock message on, the new line takes the stock figure of 7 instead of the default
    // 1.
    EXPECT_EQ(w.grid().text(1, TG::Qty), QStringLiteral("7"));
}

TEST_F(OrderDocumentWindowTest, RefusalsOfTheSave)
{
    orders::OrderDocumentWindow w;
    open(w, QStringLiteral("21"));
    // The checks run in order: customer first, then staff member, then the third check. Each
    // refusal shown below comes only after the one before it is satisfied.
    w.saveDocument();
    EXPECT_TRUE(wasShown(QStringLiteral("거래처입력은 필수입력입니다.                ")));
    typeCustomer(w, QStringLiteral("가나"));
    // A box holding only a blank counts as having no staff member.
    w.txBox(2)->setText(QStringLiteral(" "));
    w.saveDocument();
    EXPECT_TRUE(wasShown(QStringLiteral("담당자가 입력되지 않았습니다.             ")));
    w.txBox(2)->setText(QStringLiteral("S0000001 이영업"));
    // With customer and staff member both filled, this save still stops at the third check.
    w.saveDocument();
    EXPECT_TRUE(wasShown(QStringLiteral("전표순번자료가 없습니다.                    ")));
    // A search that finds nothing empties the line and says so.
    typeCell(w, 1, TG::Name, QStringLiteral("없는품목"));
    EXPECT_TRUE(wasShown(QStringLiteral("입력품목이 존재하지 않습니다.       ")));
    EXPECT_TRUE(w.grid().text(1, TG::Code).isEmpty());
    // None of the refused saves gave the window an id or stored a row.
    EXPECT_TRUE(w.kPEID.isEmpty());
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM mPE")), QStringLiteral("0"));
    // No status line and no timer for a save that stopped at a check.
    EXPECT_TRUE(w.LBL_MSG()->text().isEmpty());
    EXPECT_FALSE(w.Timer1()->isActive());
}

TEST_F(OrderDocumentWindowTest, AnEstimateIsLinkedIntoASalesOrder)
{
    // A stored estimate of 10 × 1000 to link from.
    const QString estimate = saveNew(QStringLiteral("11"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"),
                                                             QStringLiteral("10"), QStringLiteral("1000")}});
    pickInFinder(estimate);
    orders::OrderDocumentWindow w;
    w.setWindowTitle(QStringLiteral("매출수주서"));
    open(w, QStringLiteral("12"));
    // F2 in the customer box of a new sales order opens the finder for estimates, with carried
    // documents shown and the copy choice off.
    pressKey(w.txBox(1), Qt::Key_F2);
    ASSERT_EQ(finderCalls, 1);
    EXPECT_EQ(lastRequest.kind, QStringLiteral("11"));
    EXPECT_EQ(lastRequest.captionSuffix, QStringLiteral(" - 견적서찾기"));
    EXPECT_TRUE(lastRequest.showCarried);
    EXPECT_FALSE(lastRequest.showCopy);
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("수주"));
    // The linked estimate's header and lines fill the new order. The number box shows the
    // estimate's number until the save gives the order its own.
    EXPECT_EQ(w.txBox(0)->text(), orders::MaskedId(estimate));
    EXPECT_EQ(w.txBox(1)->text(), QStringLiteral("가나상사"));
    EXPECT_EQ(w.txBox(2)->text(), QStringLiteral("S0000001 이영업"));
    EXPECT_EQ(w.grid().text(1, TG::Code), QStringLiteral("-P001"));
    EXPECT_EQ(w.headArr()[PeHead::PE_LINK], estimate);

    w.saveDocument();
    const QString order = QStringLiteral("20260302120001ADM");
    ASSERT_EQ(w.kPEID, order);
    // Saving the order marks the estimate as taken over (PE_CK 1). The order keeps the link and
    // totals 10 × 1000 + 10% = 11,000.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_CK FROM mPE WHERE PE_ID = ?"), {estimate}), QStringLiteral("1"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_GU || '|' || PE_LINK || '|' || PE_TOT FROM mPE WHERE PE_ID = ?"),
                             {order}),
              QStringLiteral("12|") + estimate + QStringLiteral("|11000.0"));
    // Neither a stored document nor an estimate links.
    pressKey(w.txBox(1), Qt::Key_F2);
    orders::OrderDocumentWindow e;
    open(e, QStringLiteral("11"));
    pressKey(e.txBox(1), Qt::Key_F2);
    // The count is still 1, so F2 opened no finder for the now-stored order nor for an estimate
    // window.
    EXPECT_EQ(finderCalls, 1);
}

TEST_F(OrderDocumentWindowTest, ACopyStartsUndeliveredAndPrintsItsOwnLinesOnceSaved)
{
    // Lines of 10 × 1000 and 2 × 3000, with 4 of P001 then delivered from the order.
    const QString order = saveNew(QStringLiteral("12"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"),
                                                          QStringLiteral("10"), QStringLiteral("1000")},
                                                         {QStringLiteral("-P002"), QStringLiteral("품목P002"),
                                                          QStringLiteral("2"), QStringLiteral("3000")}});
    deliver(QStringLiteral("20260305130001ADM"), order, {{QStringLiteral("P001"), 4}});
    pickInFinder(order);
    orders::OrderDocumentWindow w;
    w.setWindowTitle(QStringLiteral("매출수주서"));
    open(w, QStringLiteral("12"));
    // F3 on a new document copies a found one: the copy has no id, no link and an empty delivered
    // column, so it starts undelivered.
    w.searchAndCopy();
    EXPECT_EQ(lastRequest.kind, QStringLiteral("12"));
    EXPECT_EQ(lastRequest.captionSuffix, QStringLiteral(" - 매출수주서 복사하기"));
    EXPECT_TRUE(w.kPEID.isEmpty());
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("수주"));
    EXPECT_EQ(w.txBox(0)->text(), orders::MaskedId(order));
    EXPECT_TRUE(w.grid().text(1, TradeGrid::kDeliveredQty).isEmpty());
    EXPECT_TRUE(w.headArr()[PeHead::PE_LINK].isEmpty());

    // Not saved yet: nothing prints, although the number box shows the copied order.
    w.printDocument();
    EXPECT_EQ(shownReport("DR_REP_mPE_02"), nullptr);

    w.saveDocument();
    // The copy gets sequence 0002, because the source order holds 0001 for this date and kind.
    const QString copy = QStringLiteral("20260302120002ADM");
    ASSERT_EQ(w.kPEID, copy);
    // The copy's delivered quantities are 0 on both lines, while the source keeps its 4 on P001.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(PS_EQTY, ' ') FROM mPS WHERE PE_ID = ?"), {copy}),
              QStringLiteral("0.0 0.0"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(PS_EQTY, ' ') FROM mPS WHERE PE_ID = ?"), {order}),
              QStringLiteral("4.0 0.0"));
    w.printDocument();
    const preview::BandedReport* r = shownReport("DR_REP_mPE_02");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->captionOf("Section2", "lblDocNo"), QStringLiteral("No:") + copy);
    // The print carries the copy's own number and one record for each of its two lines.
    EXPECT_EQ(r->records().size(), 2u);

    // F3 on a stored document is refused.
    w.searchAndCopy();
    // The refusal text contains two carriage returns, which must match exactly.
    EXPECT_TRUE(wasShown(QStringLiteral(" 자료조회시 HELP불가!!                  \r\r[새 전표]를 클릭후 작업바랍니다.")));
}

TEST_F(OrderDocumentWindowTest, AnUnmodifiedDocumentPrintsFromItsStoredRows)
{
    const QString id = saveNew(QStringLiteral("11"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"),
                                                       QStringLiteral("10"), QStringLiteral("1000")}});
    orders::OrderDocumentWindow w;
    // Loads the stored estimate by id, so the window holds the stored pay terms and starts
    // unmodified.
    open(w, QStringLiteral("11"), id);
    EXPECT_EQ(w.txBox(3)->text(), QStringLiteral("월말 현금"));
    EXPECT_FALSE(w.modified());
    // Changed in the database since the window loaded it.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE mPM SET mPM_COND = '선결제' WHERE PE_ID = ?"), {id}));
    w.printDocument();
    const preview::BandedReport* r = shownReport("DR_REP_mPE_01");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->captionOf("Section2", "lblTxBox3"), QStringLiteral("선결제"));
    // The total prints as words and as digits: 10 × 1000 + 10% VAT = 11,000.
    EXPECT_EQ(r->captionOf("Section2", "lblTot"), QStringLiteral("일만일천원정(\u20a911,000)"));
    EXPECT_EQ(r->captionOf("Section2", "lblDate0"), QStringLiteral("2026-03-02"));
    // The staff member prints by name only, without the code the box shows.
    EXPECT_EQ(r->captionOf("Section2", "lblRctFMan"), QStringLiteral("이영업"));

    // The user's changes print as the window shows them; the tick hides both dates.
    typeText(w.txBox(3), QStringLiteral(" 카드"));
    EXPECT_TRUE(w.modified());
    w.Check1()->setChecked(true);
    w.printDocument();
    r = shownReport("DR_REP_mPE_01");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->captionOf("Section2", "lblTxBox3"), w.txBox(3)->text());
    // With the box ticked, the date prints as an empty "    -  -  " mask.
    EXPECT_EQ(r->captionOf("Section2", "lblDate0"), QStringLiteral("    -  -  "));
}

TEST_F(OrderDocumentWindowTest, SavingAgainKeepsTheClosingMarkAndShowsWhatTheEngineKept)
{
    // A purchase order (kind "22") of 10 × 1000, closed and then given a delivered quantity of 4
    // directly in the table.
    const QString order = saveNew(QStringLiteral("22"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"),
                                                          QStringLiteral("10"), QStringLiteral("1000")}});
    ASSERT_EQ(orders::CloseOrder(order), orders::CloseResult::Closed);
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE mPS SET PS_EQTY = 4 WHERE PE_ID = ?"), {order}));
    orders::OrderDocumentWindow w;
    open(w, QStringLiteral("22"), order);
    EXPECT_EQ(w.Label2(1)->text(), QStringLiteral("발주일자"));
    // A purchase order shows the date caption for its kind and hides the check box.
    EXPECT_TRUE(w.Check1()->isHidden());
    EXPECT_EQ(w.grid().text(1, TradeGrid::kDeliveredQty), QStringLiteral("4"));
    // Another delivery while the window is open.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE mPS SET PS_EQTY = 6 WHERE PE_ID = ?"), {order}));
    typeCell(w, 1, TG::Qty, QStringLiteral("12"));
    w.grid().setCurrent(2, TG::Name);
    w.saveDocument();
    ASSERT_EQ(w.kPEID, order);
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_END || '|' || PE_TOT FROM mPE WHERE PE_ID = ?"), {order}),
              QStringLiteral("Y|13200.0"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PS_SQTY || '|' || PS_EQTY FROM mPS WHERE PE_ID = ?"), {order}),
              QStringLiteral("12.0|6.0"));
    EXPECT_EQ(w.grid().text(1, TradeGrid::kDeliveredQty), QStringLiteral("6"));
    EXPECT_EQ(w.grid().text(1, TG::Qty), QStringLiteral("12"));
}

TEST_F(OrderDocumentWindowTest, ADocumentCarriedOnIsNotSaved)
{
    const QString order = saveNew(QStringLiteral("12"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"),
                                                          QStringLiteral("10"), QStringLiteral("1000")}});
    // 4 of the 10 ordered are delivered, which takes the order out of the state in which it may be
    // saved.
    deliver(QStringLiteral("20260305130001ADM"), order, {{QStringLiteral("P001"), 4}});
    orders::OrderDocumentWindow w;
    open(w, QStringLiteral("12"), order);
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("완료"));
    w.saveDocument();
    ASSERT_FALSE(hv::MessageService::shown().empty());
    EXPECT_EQ(hv::MessageService::shown().back().text, QStringLiteral("수주상태에서만 저장(처리) 가능합니다"));
    EXPECT_EQ(hv::MessageService::shown().back().title, QStringLiteral("상태오류"));
    // A refused save leaves the status line empty.
    EXPECT_TRUE(w.LBL_MSG()->text().isEmpty());
}

TEST_F(OrderDocumentWindowTest, GridRangesKeysAndDeletes)
{
    orders::OrderDocumentWindow w;
    open(w, QStringLiteral("11"));
    typeCustomer(w, QStringLiteral("가나"));
    typeCell(w, 1, TG::Name, QStringLiteral("품목P001"));
    // Letters and signs are not taken by a number cell.
    typeCell(w, 1, TG::Qty, QStringLiteral("-1a2"));
    // Only the digits of "-1a2" are kept, giving 12.
    EXPECT_EQ(w.grid().text(1, TG::Qty), QStringLiteral("12"));
    typeCell(w, 1, TG::Qty, QStringLiteral("100000000"));
    EXPECT_TRUE(wasShown(QStringLiteral("수량범위를 초과합니다.        ")));
    // A quantity over the range is refused with a message and the cell goes back to 1.
    EXPECT_EQ(w.grid().text(1, TG::Qty), QStringLiteral("1"));
    hv::MessageService::clearShown();
    typeCell(w, 1, TG::Price, QStringLiteral("999999999"));
    // The price 999999999 is within range, so no price message is shown.
    EXPECT_FALSE(wasShown(QStringLiteral("단가범위를 초과합니다.        ")));
    typeCell(w, 1, TG::Price, QStringLiteral("1000"));
    w.grid().setCurrent(2, TG::Name);
    // 1 × 1000 gives 100 of VAT and a total of 1,100.
    EXPECT_EQ(w.grid().text(1, TG::Vat), QStringLiteral("100"));
    EXPECT_EQ(w.LaTotalAmt()->text(), QStringLiteral("1,100 "));

    // Delete on the VAT writes 0; on the name it empties the line and the totals follow.
    w.FLEX()->setFocus();
    w.grid().setCurrent(1, TG::Vat);
    pressKey(w.FLEX(), Qt::Key_Delete);
    EXPECT_EQ(w.grid().text(1, TG::Vat), QStringLiteral("0"));
    w.grid().setCurrent(1, TG::Name);
    pressKey(w.FLEX(), Qt::Key_Delete);
    EXPECT_TRUE(w.grid().text(1, TG::Code).isEmpty());
    // The sequence number of the emptied line stays at 1.
    EXPECT_EQ(w.grid().text(1, TG::Seq), QStringLiteral("1"));
    EXPECT_EQ(w.LaTotalAmt()->text(), QStringLiteral("0 "));
}

// F1 in a line's unit price of an estimate opens the price history: a pick becomes the price and
// works the line out; closing it without a pick keeps the price the line had.
TEST_F(OrderDocumentWindowTest, PriceHistoryPickBecomesThePriceAndNoPickKeepsIt)
{
    orders::OrderDocumentWindow w;
    open(w, QStringLiteral("11"));
    typeCustomer(w, QStringLiteral("가나"));
    typeCell(w, 1, TG::Name, QStringLiteral("품목P001"));
    typeCell(w, 1, TG::Qty, QStringLiteral("2"));
    typeCell(w, 1, TG::Price, QStringLiteral("1000"));
    QString picked = QStringLiteral("1800");
    // The opener returns whatever `picked` holds when F1 is pressed; an empty string means the
    // history was closed without a pick.
    lookup::windowOpeners().priceHistory = [&](QWidget*, const QString&, const QString&, const QString&) {
        return picked;
    };
    const struct {
        const char* picked;
        const char* price;
        const char* vat;
    } cases[] = {{"1800", "1800", "360"}, {"", "1800", "360"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        picked = QString::fromLatin1(c.picked);
        w.grid().setCurrent(1, TG::Price);
        w.FLEX()->setFocus();
        pressKey(w.FLEX(), Qt::Key_F1);
        // Leaving the line is what makes the expected amounts readable.
        w.grid().setCurrent(2, TG::Name);
        EXPECT_EQ(w.grid().text(1, TG::Price), QString::fromLatin1(c.price));
        EXPECT_EQ(w.grid().text(1, TG::Vat), QString::fromLatin1(c.vat));
    }
}

TEST_F(OrderDocumentWindowTest, HeaderKeysWalkTheBoxes)
{
    orders::OrderDocumentWindow w;
    open(w, QStringLiteral("21"));
    // A staff member found by a part of the name: the box holds the code, a blank and the name.
    w.txBox(2)->clear();
    typeText(w.txBox(2), QStringLiteral("이영"));
    pressKey(w.txBox(2), Qt::Key_Return);
    EXPECT_EQ(w.txBox(2)->text(), QStringLiteral("S0000001 이영업"));
    // Unlike the customer box, the staff box keeps no tag; its text alone holds the code and the
    // name.
    EXPECT_TRUE(lookup::BoxTag(w.txBox(2)).isEmpty());
    // Enter in the reference box goes to the name of line 1.
    w.grid().setCurrent(5, TG::Memo);
    pressKey(w.txBox(6), Qt::Key_Return);
    EXPECT_EQ(w.grid().row(), 1);
    EXPECT_EQ(w.grid().col(), TG::Name);
}

}  // namespace
