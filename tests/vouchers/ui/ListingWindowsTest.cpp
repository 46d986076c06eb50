// The order-document list, the line listings, the finder and the ledger card offscreen: what
// their buttons do with the rows on screen.
#include "support/TestSession.h"
#include "vouchers/ui/DocumentFinderWindow.h"
#include "vouchers/ui/LedgerCardWindow.h"
#include "vouchers/ui/LineListingWindow.h"
#include "vouchers/ui/OrderListWindow.h"

#include "vouchers/LineListings.h"

#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/Settings.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "support/StoredVouchers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using hv::MessageService;

// The fixture sets code lengths, the user, the amount format and the total-row colour on the
// session. It adds customer C002 and stores two processed vouchers, one per customer on Dec 1 and
// Dec 2. Each voucher has one line of 2 × 1000 = 2000 with VAT 200.
class ListingWindowsTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        // An ASSERT failure in the base SetUp only returns from that function, so this check stops
        // the fixture from writing into a database that was never set up.
        if (HasFatalFailure())
            return;
        session->gCTCodeLen = 4;
        session->gPRCodeLen = 4;
        session->gUserCode = QStringLiteral("ADM");
        session->gAmtFormat = QStringLiteral("###,##0");
        session->gTotalRowColor = QStringLiteral("12648447");
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C002', '다라상회')")));
        store("20261201130001ADM", "2026-12-01", "1", "C001", "가나상사");
        store("20261202130001ADM", "2026-12-02", "1", "C002", "다라상회");
        // Messages raised while storing are dropped, so each test counts only the messages its own
        // clicks produce.
        MessageService::clearShown();
    }

    // The ASSERT here only leaves this helper; the stored error text is printed with the failure.
    void store(const QString& id, const QString& date, const QString& ck, const QString& customer, const QString& name)
    {
        StoredVoucher v;
        v.id = id;
        v.ck = ck;
        v.date = date;
        v.customer = customer;
        v.customerName = name;
        v.lines = {{"P001", "볼펜", "", "2", "1000", "2000", "200"}};
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

    // PE_GU is taken from characters 8 and 9 of the id, so "20261201110001ADM" gives "11", and ck
    // becomes the document state. The header amounts are fixed at 1000, 100 and 1100, and one mPM
    // row goes with each header.
    void storeOrder(const QString& id, const QString& ck)
    {
        ASSERT_TRUE(company.exec(
            QStringLiteral("INSERT INTO mPE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_SDATE, PE_NO, PE_CTCODE, "
                           "PE_CTNAME, PE_AMT, PE_TAX, PE_TOT) VALUES (?, ?, 'J', ?, '2026-12-01', '2026-12-01', 1, "
                           "'C001', '가나상사', 1000, 100, 1100)"),
            {id, id.mid(8, 2), ck}));
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO mPM (PE_ID, mPM_COND) VALUES (?, '현금')"), {id}));
    }

    // Showing the window and processing events lets its show-time setup and any queued work run.
    // The messages raised by that step are then cleared.
    template <class W>
    void place(W* w)
    {
        w->show();
        QApplication::processEvents();
        MessageService::clearShown();
    }
};

// The documents in state "0" and "1" show as the two state words in column 9. Row 3 is the total
// row, with a count of 2, and column 2 is hidden at width 0. Delete (Command1(4)) on the state-1
// row only shows a message. On the state-0 row it removes that document, leaving one mPE row and a
// grid of 3 rows.
TEST_F(ListingWindowsTest, OrderListShowsStateWordsAndDeletesOnlyAnOpenDocument)
{
    storeOrder("20261201110001ADM", "0");
    storeOrder("20261201110002ADM", "1");
    // Fixing the clock makes setCurrentMonth select Dec 1 to Dec 15, which includes both stored
    // dates.
    session->clockFixedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
    QPointer<vouchers::OrderListWindow> w = new vouchers::OrderListWindow;
    w->rPEGU = QStringLiteral("11");
    place(w.data());
    EXPECT_EQ(w->Check1(0)->text(), "견적");
    EXPECT_EQ(w->Check1(1)->text(), "수주");
    EXPECT_TRUE(w->Check1(1)->isVisible());
    w->setCurrentMonth();
    w->Command1(0)->click();
    hv::Grid& g = w->grid();
    ASSERT_EQ(g.rows(), 4);  // two documents and the total row
    EXPECT_EQ(g.text(1, 9), "견적");
    EXPECT_EQ(g.text(2, 9), "수주");
    EXPECT_EQ(g.text(3, 3), "*2 건*");
    EXPECT_EQ(g.colWidth(2), 0);

    w->FLEX()->cellClicked(2, 0);
    w->Command1(4)->click();
    ASSERT_EQ(MessageService::shown().size(), 1u);
    EXPECT_EQ(MessageService::shown()[0].text, "견적상태에서만 저장(처리) 가능합니다");

    MessageService::clearShown();
    w->FLEX()->cellClicked(1, 0);
    w->Command1(4)->click();  // the question is answered Yes
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM mPE"), "1");
    EXPECT_EQ(w->grid().rows(), 3);
    delete w.data();
}

// The preview shower is a static hook, so it is reset to nullptr at the end; otherwise later tests
// would call a lambda holding dead locals. Printing before any listing gives the message and never
// calls the hook.
TEST_F(ListingWindowsTest, LineListingListsPrintsAndShowsTheVoucherColumnWithVoucherTotals)
{
    session->clockFixedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
    QStringList printedHead;
    int printedRows = 0;
    vouchers::LineListingWindow::setPreviewShower([&](const QStringList& head, const hv::Grid& grid) {
        printedHead = head;
        printedRows = grid.rows();
    });
    QPointer<vouchers::LineListingWindow> w = new vouchers::LineListingWindow(vouchers::LineListingWindow::By::Customer);
    w->rPEGU = QStringLiteral("13");
    w->rPEJR = QStringLiteral("J");
    w->setWindowTitle(QStringLiteral("거래처별 매출"));
    place(w.data());
    EXPECT_FALSE(w->Combo1()->isVisible());

    // Nothing listed yet: nothing to print.
    w->Command1(2)->click();
    ASSERT_EQ(MessageService::shown().size(), 1u);
    EXPECT_EQ(MessageService::shown()[0].text, "인쇄할 내용이 없습니다.");
    EXPECT_EQ(MessageService::shown()[0].title, "인쇄정보");
    EXPECT_TRUE(printedHead.isEmpty());

    w->setCurrentMonth();
    w->Command1(0)->click();
    hv::Grid& g = w->grid();
    // The grand total in column 9 is 4400, that is two vouchers of 2000 + 200 each.
    ASSERT_EQ(g.rows(), 6);  // two customers of a line and a day row each, and the grand total
    EXPECT_EQ(g.text(5, 2), "총합계");
    EXPECT_EQ(g.text(5, 9), "4400");
    EXPECT_TRUE(g.cellBackColor(5, 0).isValid());
    EXPECT_EQ(g.colWidth(10), 0);
    EXPECT_EQ(g.displayText(1, 7), "2,000");
    EXPECT_TRUE(g.colMerge(0));
    EXPECT_TRUE(g.colMerge(1));
    EXPECT_FALSE(g.colMerge(2));
    EXPECT_EQ(g.mergeMode(), hv::GridMergeMode::RestrictRows);

    // Voucher totals add per-voucher rows, giving 10 rows, and show column 10 at a measured width.
    w->Check2()->setChecked(true);
    w->Command1(0)->click();
    EXPECT_EQ(w->grid().rows(), 10);
    EXPECT_GE(w->grid().colWidth(10), 2000);

    w->Command1(2)->click();
    // The head carries the window title, the form id, the date range from the fixed clock, the
    // customer text used when none is chosen, and the program id.
    EXPECT_EQ(printedHead, (QStringList{"거래처별 매출", "FRM_PE_01", "(발행일자 : 2026-12-01 ~ 2026-12-15)",
                                        "거래처 : 전체", "PGID : PREVIEW_01"}));
    EXPECT_EQ(printedRows, 10);
    delete w.data();
    vouchers::LineListingWindow::setPreviewShower(nullptr);
}

// The voucher column a listing shows is measured whenever it is shown, also after a listing that
// hid it: the grid's width is what the print takes.
TEST_F(ListingWindowsTest, LineListingMeasuresTheVoucherColumnAtEveryListingThatShowsIt)
{
    session->clockFixedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
    // Each call builds a new window, lists the month and returns it; the caller takes ownership
    // through unique_ptr.
    const auto listing = [this](bool firstTicked) {
        auto* w = new vouchers::LineListingWindow(vouchers::LineListingWindow::By::Customer);
        w->rPEGU = QStringLiteral("13");
        place(w);
        w->setCurrentMonth();
        w->Check2()->setChecked(firstTicked);
        w->Command1(0)->click();
        return w;
    };
    std::unique_ptr<vouchers::LineListingWindow> ticked(listing(true));
    // The width from a listing that showed the column from the start is the reference for the
    // second window. It must be matched after that window first listed with the column hidden, and
    // the column must hide again at width 0.
    const int measured = ticked->grid().colWidth(vouchers::CustomerListingCol::PE_ID);
    std::unique_ptr<vouchers::LineListingWindow> w(listing(false));
    EXPECT_EQ(w->grid().colWidth(vouchers::CustomerListingCol::PE_ID), 0);
    w->Check2()->setChecked(true);
    w->Command1(0)->click();
    EXPECT_EQ(w->grid().colWidth(vouchers::CustomerListingCol::PE_ID), measured);
    w->Check2()->setChecked(false);
    w->Command1(0)->click();
    EXPECT_EQ(w->grid().colWidth(vouchers::CustomerListingCol::PE_ID), 0);
}

// The window takes the listing's typed rows as they are: every cell reads and shows what the rows
// added as texts showed, formatted by its column when drawn.
TEST_F(ListingWindowsTest, LineListingShowsTheListingsTextsCellForCell)
{
    using By = vouchers::LineListingWindow::By;
    session->clockFixedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
    session->gQtyFormat = QStringLiteral("#,##0.00");
    // The third voucher also goes to C001 on Dec 2, this time with a time part in its date. The
    // two-decimal quantity format makes quantities display as "2.00".
    store("20261202130002ADM", "2026-12-02 10:00:00", "1", "C001", "가나상사");
    const struct {
        By by;
        bool voucherTotals;
        int rows;
    } cases[] = {{By::Product, false, 7}, {By::Customer, false, 8}, {By::Customer, true, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.by == By::Customer ? "by customer" : "by product") + (c.voucherTotals ? ", voucher totals" : ""));
        QPointer<vouchers::LineListingWindow> w = new vouchers::LineListingWindow(c.by);
        w->rPEGU = QStringLiteral("13");
        w->rPEJR = QStringLiteral("J");
        place(w.data());
        w->setCurrentMonth();
        if (c.voucherTotals)
            w->Check2()->setChecked(true);
        w->Command1(0)->click();
        const hv::Grid& g = w->grid();
        ASSERT_EQ(g.rows(), c.rows);

        // The filter repeats what the window lists: Dec 1 to Dec 15, kind 13, a 4-character code
        // length and the same voucher-total choice.
        vouchers::LineListingFilter f;
        f.from = QDate(2026, 12, 1);
        f.to = QDate(2026, 12, 15);
        f.peGu = QStringLiteral("13");
        f.codeLength = 4;
        f.voucherTotals = c.voucherTotals;
        const vouchers::ListingResult listed =
            c.by == By::Customer ? vouchers::CustomerLineListing(f) : vouchers::ProductLineListing(f);
        // A second grid with the same column formats is filled from the listing's rows. Matching
        // it cell for cell, from row 1 past the header, shows that the window neither changes
        // texts nor formats them differently.
        hv::Grid byText;
        byText.setCols(g.cols());
        for (int col = 0; col < g.cols(); ++col)
            byText.setColFormat(col, g.colFormat(col));
        for (const auto& row : listed.rows) {
            std::vector<QString> texts;
            for (int col = 0; col < row.size(); ++col)
                texts.push_back(row[col]);
            byText.addRow(texts);
        }
        ASSERT_EQ(byText.rows(), g.rows());
        for (int r = 1; r < g.rows(); ++r)
            for (int col = 0; col < g.cols(); ++col) {
                EXPECT_EQ(g.text(r, col), byText.text(r, col)) << r << "," << col;
                EXPECT_EQ(g.displayText(r, col), byText.displayText(r, col)) << r << "," << col;
            }
        const int qty = c.by == By::Customer ? int(vouchers::CustomerListingCol::QTY) : int(vouchers::ProductListingCol::QTY);
        const int date = c.by == By::Customer ? int(vouchers::CustomerListingCol::DATE) : int(vouchers::ProductListingCol::DATE);
        // With voucher totals, a voucher row comes before the first line, so the first line moves
        // to row 2.
        const int firstLine = c.voucherTotals ? 2 : 1;
        EXPECT_EQ(g.text(firstLine, date), "2026-12-01");
        EXPECT_EQ(g.text(firstLine, qty), "2");
        EXPECT_EQ(g.displayText(firstLine, qty), "2.00");
        // The last row totals the three vouchers' quantity of 2 each, that is 6.
        EXPECT_EQ(g.displayText(g.rows() - 1, qty), "6.00");
        delete w.data();
    }
}

// The menus show a listing and then give it its kind, as the main window's single-instance opening
// does: a sales or purchase listing keeps its kind and no stock-move kind box; only a listing
// opened without a kind becomes the stock-move variant.
TEST_F(ListingWindowsTest, LineListingSaysSoWhenTheLinesCannotBeRead)
{
    using By = vouchers::LineListingWindow::By;
    session->clockFixedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
    // Dropping PS makes reading the lines fail. Each window must then keep only its fixed rows and
    // show exactly one critical message.
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TABLE PS")));
    for (By by : {By::Customer, By::Product}) {
        SCOPED_TRACE(by == By::Customer ? "by customer" : "by product");
        QPointer<vouchers::LineListingWindow> w = new vouchers::LineListingWindow(by);
        w->rPEGU = QStringLiteral("13");
        w->rPEJR = QStringLiteral("J");
        place(w.data());
        w->setCurrentMonth();
        w->Command1(0)->click();
        EXPECT_EQ(w->grid().rows(), w->grid().fixedRows());
        ASSERT_EQ(MessageService::shown().size(), 1u);
        EXPECT_TRUE(MessageService::shown()[0].text.startsWith("자료를 읽지 못했습니다."));
        EXPECT_EQ(MessageService::shown()[0].icon, hv::MsgIcon::Critical);
        delete w.data();
    }
}

// The kind is set after show() but before events are processed, and the box and kind are read only
// after processEvents. A given kind of 13 or 23 stays with the box hidden, while an empty kind
// becomes 81 with the box shown.
TEST_F(ListingWindowsTest, LineListingShowsTheKindBoxOnlyWithoutAKind)
{
    using By = vouchers::LineListingWindow::By;
    const struct {
        By by;
        const char* kind;
        bool boxShown;
        const char* kindListed;
    } cases[] = {{By::Customer, "13", false, "13"},
                 {By::Product, "23", false, "23"},
                 {By::Customer, "", true, "81"},
                 {By::Product, "", true, "81"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.by == By::Customer ? "by customer " : "by product ") + c.kind);
        QPointer<vouchers::LineListingWindow> w = new vouchers::LineListingWindow(c.by);
        w->show();
        w->rPEGU = QString::fromLatin1(c.kind);
        w->rPEJR = QStringLiteral("J");
        QApplication::processEvents();
        EXPECT_EQ(w->Combo1()->isVisible(), c.boxShown);
        EXPECT_EQ(w->rPEGU, QString::fromLatin1(c.kindListed));
        delete w.data();
    }
}

// With a customer given, showing the finder searches at once and lists only C002's voucher; pick()
// takes its id without copying. With no customer, only the header row shows and Command3 without a
// document row leaves iPEID empty. Command1 then lists both vouchers, and Command3 on row 1 copies
// the voucher. The copy gets a new id, state 0 and C001's code.
TEST_F(ListingWindowsTest, FinderSearchesAtOnceForAGivenCustomerAndPicksOrCopies)
{
    {
        vouchers::DocumentFinderWindow finder;
        finder.iPEGU = QStringLiteral("13");
        finder.iPEJR = QStringLiteral("J");
        finder.iCTCODE = QStringLiteral("C002");
        finder.iCTNAME = QStringLiteral("다라상회");
        finder.show();
        QApplication::processEvents();
        EXPECT_EQ(finder.Text1()->text(), "C002 다라상회");
        ASSERT_EQ(finder.grid().rows(), 2);
        EXPECT_EQ(finder.grid().text(1, 0), "매출");
        finder.pick();
        EXPECT_EQ(finder.iPEID, "20261202130001ADM");
        EXPECT_FALSE(finder.iCOPY);
    }
    {
        vouchers::DocumentFinderWindow finder;
        finder.iPEGU = QStringLiteral("13");
        finder.iPEJR = QStringLiteral("J");
        finder.show();
        QApplication::processEvents();
        EXPECT_EQ(finder.grid().rows(), 1);  // no code: no search until asked
        finder.Command3()->click();         // no document row: nothing
        EXPECT_TRUE(finder.iPEID.isEmpty());
        finder.Command1()->click();
        ASSERT_EQ(finder.grid().rows(), 3);
        finder.grid().setCurrent(1, 1);
        finder.Command3()->click();
        EXPECT_TRUE(finder.iCOPY);
        EXPECT_NE(finder.iPEID, "20261201130001ADM");
        EXPECT_EQ(company.scalar("SELECT PE_CK || '|' || PE_CTCODE FROM PE WHERE PE_ID = ?", {finder.iPEID}), "0|C001");
    }
}

// All lines are marked as carded and both customers get CTCARD rows. C001 is viewed, and then the
// box is switched to C002 without viewing, so the tests can tell the shown customer from the typed
// one.
class LedgerCardWindowTest : public ListingWindowsTest {
protected:
    void SetUp() override
    {
        ListingWindowsTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(company.exec("UPDATE PS SET PS_CARDCK = 'Y'"));
        ASSERT_TRUE(company.exec("INSERT INTO CTCARD VALUES ('C001', 12, 2, '2026-12-01'), ('C002', 3, 0, '2026-12-01')"));
        session->clockFixedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
        window = new vouchers::LedgerCardWindow;
        window->rCTCODE = QStringLiteral("C001 가나상사");
        place(window.data());
        window->setCurrentMonth();
        window->Command1(0)->click();
        // The box now names another customer; the grid still shows C001.
        window->customer()->set(QStringLiteral("C002"), QStringLiteral("다라상회"));
    }
    // The card printer is static, so clearing it keeps one test's lambda out of the next.
    void TearDown() override
    {
        delete window.data();
        vouchers::LedgerCardWindow::setCardPrinter(nullptr);
    }
    QPointer<vouchers::LedgerCardWindow> window;
};

// Reset acts on C001, the shown customer, and not on C002 in the box. The confirmation names C001
// and Text1 becomes "1". Only C001's voucher loses its flag and only C001's CTCARD row is deleted.
TEST_F(LedgerCardWindowTest, ResetActsOnTheCustomerShownAndNamesIt)
{
    EXPECT_EQ(window->shownCode(), "C001");
    EXPECT_EQ(window->LaCTNAME()->text(), "가나상사");
    ASSERT_EQ(window->grid().rows(), 3);
    EXPECT_EQ(window->grid().text(2, 11), "Y");

    window->Command3()->click();
    ASSERT_EQ(MessageService::shown().size(), 2u);
    EXPECT_TRUE(MessageService::shown()[0].text.contains("C001 가나상사"));
    EXPECT_EQ(MessageService::shown()[1].text, "작업이 완료되었습니다.");
    EXPECT_EQ(window->Text1()->text(), "1");
    EXPECT_EQ(company.scalar("SELECT PS_CARDCK FROM PS WHERE PE_ID = '20261201130001ADM'"), " ");
    EXPECT_EQ(company.scalar("SELECT PS_CARDCK FROM PS WHERE PE_ID = '20261202130001ADM'"), "Y");
    EXPECT_EQ(company.scalar("SELECT GROUP_CONCAT(CARD_CTCODE) FROM CTCARD"), "C002");
}

TEST_F(LedgerCardWindowTest, ARolledBackResetIsReportedAsAFailure)
{
    // The trigger aborts any delete on CTCARD, so the reset fails. Its earlier flag change is
    // rolled back, Text1 keeps 13 and the second message is critical.
    ASSERT_TRUE(company.exec("CREATE TRIGGER KEEP_CARD BEFORE DELETE ON CTCARD BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    window->Text1()->setText(QStringLiteral("13"));
    window->Command3()->click();
    ASSERT_EQ(MessageService::shown().size(), 2u);
    EXPECT_EQ(MessageService::shown()[1].icon, hv::MsgIcon::Critical);
    EXPECT_TRUE(MessageService::shown()[1].text.startsWith("작업이 실패하였습니다."));
    EXPECT_EQ(window->Text1()->text(), "13");
    EXPECT_EQ(company.scalar("SELECT PS_CARDCK FROM PS WHERE PE_ID = '20261201130001ADM'"), "Y");
}

TEST_F(LedgerCardWindowTest, PrintHandsTheShownCustomersCardToThePrinter)
{
    // The print job's head starts with the customer name and the position comes from C001's CTCARD
    // row. Copies come from Text2. The left offset of 100.5 arrives as 100.
    EXPECT_FALSE(window->Command1(2)->isEnabled());  // no card print registered
    vouchers::LedgerCardWindow::CardPrintJob printed;
    int runs = 0;
    vouchers::LedgerCardWindow::setCardPrinter([&](vouchers::LedgerCardWindow&, const vouchers::LedgerCardWindow::CardPrintJob& job) {
        printed = job;
        ++runs;
    });
    window->Text2()->setText(QStringLiteral("2"));
    window->txtSpace(0)->setText(QStringLiteral("100.5"));
    window->PRINT_CARD();
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(printed.head.value(0), "가나상사");
    EXPECT_EQ(printed.position, (QStringList{"C001", "12", "2", "2026-12-01"}));
    EXPECT_EQ(printed.copies, 2);
    EXPECT_EQ(printed.left, 100);
}

// A name typed into the customer box without Enter is searched when the card is viewed, not
// cut into a code by its length.
TEST_F(LedgerCardWindowTest, ATypedCustomerNameIsSearchedBeforeTheView)
{
    // With the customer cleared, a partial name left in the box is searched on view and completes
    // to C002, which becomes the shown customer.
    window->customer()->set(QString(), QString());
    window->txBox()->setText(QStringLiteral("다라"));
    window->Command1(0)->click();
    EXPECT_EQ(window->txBox()->text(), "C002 다라상회");
    EXPECT_EQ(window->shownCode(), "C002");
    EXPECT_EQ(window->LaCTNAME()->text(), "다라상회");
}

// A copy count of 0 is raised to 1 both in the box and in the PRINT/PCOUNT setting.
TEST_F(LedgerCardWindowTest, CopiesBelowOneAreStoredAsOne)
{
    window->Text2()->setText(QStringLiteral("0"));
    window->storeCopies();
    EXPECT_EQ(window->Text2()->text(), "1");
    EXPECT_EQ(hv::Settings::get("PRINT", "PCOUNT"), "1");
}

}  // namespace
