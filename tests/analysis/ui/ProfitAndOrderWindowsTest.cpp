// The sales profit, order register and open order windows over a small book: a view fills the
// grid with its totals and count; the print uses the period of the view on screen, not the
// pickers as they stand later; a failed read shows its error and leaves no total, no count and
// nothing to print; the customer filter is the code the look-up returned.
#include "analysis/ui/OpenOrderQuantitiesWindow.h"
#include "lookup/ui/CustomerFilter.h"
#include "analysis/ui/OrderHistoryHook.h"
#include "analysis/ui/OrderRegisterWindow.h"
#include "analysis/ui/SalesProfitWindow.h"

#include "platform/Grid.h"
#include "preview/ReportPrint.h"
#include "preview/ui/FrmPreview.h"
#include "preview/ui/ReportHandOver.h"
#include "preview/ui/ReportViewer.h"
#include "stock/ui/ValuationWindow.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace analysis;

namespace {

// Product P1 has PR_OP0 700. Customer C1 bought 2 units on 5 March and 5 units on 5 April, each at
// 1000. Orders O1 for C1 and O2 for C12 are of kind "12", each with one P1 line.
class ProfitAndOrderWindowsTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        run({"INSERT OR REPLACE INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_OP0) VALUES ('P1', '냉장고', 'K1', 700)",
             "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_CTNAME) VALUES "
             "('S1', '13', 'J', '1', '2026-03-05', 'C1', '가나상사'), ('S2', '13', 'J', '1', '2026-04-05', 'C1', '가나상사')",
             "INSERT INTO PS (PE_ID, PS_NO, PS_DATE, PR_CODE, PR_NAME, PS_SQTY, PS_UP) VALUES "
             "('S1', 1, '2026-03-05', 'P1', '냉장고', 2, 1000), ('S2', 1, '2026-04-05', 'P1', '냉장고', 5, 1000)",
             "INSERT INTO mPE (PE_ID, PE_GU, PE_CK, PE_PDATE, PE_NO, PE_CTCODE, PE_CTNAME, PE_AMT) VALUES "
             "('O1', '12', '0', '2026-03-02', 1, 'C1', '가나상사', 1000), ('O2', '12', '0', '2026-03-02', 2, 'C12', '나라', 50)",
             "INSERT INTO mPM (PE_ID) VALUES ('O1'), ('O2')",
             "INSERT INTO mPS (PE_ID, PS_NO, PR_CODE, PR_NAME, PS_SQTY, PS_EQTY, PS_AMT) VALUES "
             "('O1', 1, 'P1', '냉장고', 3, 1, 1000), ('O2', 1, 'P1', '냉장고', 1, 0, 50)"});
    }

    // The dates are ISO strings. A string that fails to parse gives an invalid QDate.
    static void setPeriod(QDateEdit* from, QDateEdit* to, const char* a, const char* b)
    {
        from->setDate(QDate::fromString(QString::fromLatin1(a), Qt::ISODate));
        to->setDate(QDate::fromString(QString::fromLatin1(b), Qt::ISODate));
    }
};

// Command1(0) views and Command1(2) prints. The March profit of 600 matches 2 units at 1000 less 2
// at PR_OP0 700. The period is moved to April before the print, yet its caption keeps the viewed
// March period.
TEST_F(ProfitAndOrderWindowsTest, ProfitPrintUsesThePeriodOfTheView)
{
    SalesProfitWindow w(ProfitBy::Product);
    w.setWindowTitle(QStringLiteral("품목 입고가 기준(품목별)"));
    setPeriod(w.RDATE(0), w.RDATE(1), "2026-03-01", "2026-03-31");
    w.Command1(0)->click();
    ASSERT_EQ(w.grid().rows(), 5);  // heading, total, class, product, line
    EXPECT_EQ(w.grid().text(1, PcProfit), QStringLiteral("600"));
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("1 개의 자료를 찾았습니다."));

    setPeriod(w.RDATE(0), w.RDATE(1), "2026-04-01", "2026-04-30");
    w.Command1(2)->click();
    preview::ReportViewer* viewer = preview::ReportViewer::openWindow(QStringLiteral("DR_REP_PE_31"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->report().captionOf(QStringLiteral("Section2"), QStringLiteral("lblDate")),
              QStringLiteral("(기간:2026-03-01 ~ 2026-03-31)"));
    viewer->close();
}

// With CT dropped, the customer view shows a critical message. The grid keeps only its heading row
// and the count label stays empty. The print then reports nothing to print.
TEST_F(ProfitAndOrderWindowsTest, FailedViewShowsItsErrorAndPrintsNothing)
{
    SalesProfitWindow w(ProfitBy::Customer);
    setPeriod(w.RDATE(0), w.RDATE(1), "2026-03-01", "2026-03-31");
    run({"DROP TABLE CT"});
    w.FILL_PROFIT();
    EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);
    EXPECT_EQ(w.grid().rows(), 1);
    EXPECT_TRUE(w.LBL_MSG()->text().isEmpty());
    w.printProfit();
    EXPECT_EQ(lastMessage().text, preview::kNothingToPrint);
}

TEST_F(ProfitAndOrderWindowsTest, RegisterFiltersOnTheCodeTheLookUpReturned)
{
    // Reset to 0 right after the fill, before any ASSERT can end the test with the length still
    // set.
    session->gCTCodeLen = 2;  // a fixed cut of "C12 나라" would give "C1"
    OrderRegisterWindow w;
    w.rPEGU = QStringLiteral("12");
    setPeriod(w.RDATE(0), w.RDATE(1), "2026-03-01", "2026-03-31");
    // The customer is set as code and name apart, so the register filters on "C12" and finds only
    // O2.
    w.customer()->set(QStringLiteral("C12"), QStringLiteral("나라"));
    w.FILL_REGISTER();
    session->gCTCodeLen = 0;
    ASSERT_EQ(w.grid().rows(), 4);  // heading, document, line, total
    EXPECT_EQ(w.grid().text(1, 3), QStringLiteral("O2"));
    EXPECT_EQ(w.grid().text(3, 2), QStringLiteral("*1 건*"));

    QString opened;
    // The opener is replaced so the test sees the kind and id that openHistory passes. It is reset
    // to {} afterwards so other tests use the normal opener.
    setOrderHistoryOpener([&](QWidget*, const QString& kind, const QString& id) { opened = kind + QLatin1Char('/') + id; });
    w.openHistory(1);
    // Row 3 is the total row. If it opened anything, opened would no longer be "12/O2".
    w.openHistory(3);  // the total row opens nothing
    setOrderHistoryOpener({});
    EXPECT_EQ(opened, QStringLiteral("12/O2"));
}

// Enter in the customer box searches: a customer found runs the window's view with its code.
TEST_F(ProfitAndOrderWindowsTest, EnterInTheCustomerBoxSearchesAndRunsTheView)
{
    // The filter watches the box's key presses. Enter with the exact name resolves to C002 and
    // calls the view callback once.
    run({"INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C002', '다라유통')"});
    QWidget window;
    auto* box = new QLineEdit(&window);
    int views = 0;
    lookup::CustomerFilter filter(box, &window, [&] { ++views; });
    box->setText(QStringLiteral("다라유통"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_EQ(views, 1);
    EXPECT_EQ(filter.code(), QStringLiteral("C002"));
    // Other keys are the box's own.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // A letter key passes through without calling the view, so views stays at 1.
    QApplication::sendEvent(box, &letter);
    EXPECT_EQ(views, 1);
}

TEST_F(ProfitAndOrderWindowsTest, OpenOrdersWithoutRowsHaveNoTotalRow)
{
    OpenOrderQuantitiesWindow w;
    w.rPEGU = QStringLiteral("22");
    w.show();
    // The heading is present as soon as the window is shown, before any fill.
    EXPECT_EQ(w.grid().text(0, 6), QStringLiteral("발주량"));
    // Kind "22" has no open orders, so only the heading row remains and no total row.
    w.FILL_OPEN_ORDERS();
    EXPECT_EQ(w.grid().rows(), 1);
    w.rPEGU = QStringLiteral("12");
    w.FILL_OPEN_ORDERS();
    ASSERT_EQ(w.grid().rows(), 3);  // heading, the fridge, total
    EXPECT_EQ(w.grid().text(2, 8), QStringLiteral("3"));
}

// With pGubun "2", printing before any view reports nothing to print. After a view, printing opens
// exactly one new top-level widget, a preview with at least one page.
TEST_F(ProfitAndOrderWindowsTest, LatestReceiptBasisPrintsTheGridThroughThePreview)
{
    SalesProfitWindow w(ProfitBy::Product);
    w.setWindowTitle(QStringLiteral("입고가"));
    w.pGubun = QStringLiteral("2");
    w.printProfit();  // never viewed: nothing to print
    EXPECT_EQ(lastMessage().text, preview::kNothingToPrint);
    setPeriod(w.RDATE(0), w.RDATE(1), "2026-03-01", "2026-03-31");
    w.FILL_PROFIT();
    const auto before = QApplication::topLevelWidgets().size();
    w.printProfit();
    preview::FrmPreview* shown = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<preview::FrmPreview*>(t))
            shown = p;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before + 1);
    EXPECT_GE(shown->pageCount(), 1);
    shown->close();
}

TEST_F(ProfitAndOrderWindowsTest, LatestReceiptBasisHandsTheViewOverToThePreview)
{
    SalesProfitWindow w(ProfitBy::Product);
    w.setWindowTitle(QStringLiteral("입고가"));
    w.pGubun = QStringLiteral("2");
    setPeriod(w.RDATE(0), w.RDATE(1), "2026-03-01", "2026-03-31");
    w.FILL_PROFIT();
    setPeriod(w.RDATE(0), w.RDATE(1), "2026-04-01", "2026-04-30");
    QStringList head;
    int rows = 0;
    // The shower hook receives the heading lines and the grid in place of a preview window.
    // head[2] keeps the viewed March period although the pickers now show April.
    preview::setPreviewShower([&](const QStringList& h, const hv::Grid& g) {
        head = h;
        rows = g.rows();
    });
    w.printProfit();
    preview::setPreviewShower({});
    ASSERT_GE(head.size(), 3);
    EXPECT_EQ(head[0], QStringLiteral("입고가"));
    EXPECT_EQ(head[2], QStringLiteral("( 기준일자: 2026-03-01-2026-03-31 ) "));
    EXPECT_EQ(rows, w.grid().rows());
}

// With pGubun "3", Command1(3) passes the gubun and the viewed period to the valuation opener.
// With the opener reset, the handler sees a ValuationWindow named FRM_IValuation carrying the same
// three values.
TEST_F(ProfitAndOrderWindowsTest, ValuationOpensOnThePeriod)
{
    SalesProfitWindow w(ProfitBy::Product);
    w.pGubun = QStringLiteral("3");
    setPeriod(w.RDATE(0), w.RDATE(1), "2026-03-01", "2026-03-31");
    QString asked;
    SalesProfitWindow::setValuationOpener([&](QWidget*, const QString& gubun, const QString& from, const QString& to) {
        asked = gubun + QLatin1Char(' ') + from + QLatin1Char(' ') + to;
    });
    w.Command1(3)->click();
    SalesProfitWindow::setValuationOpener({});
    EXPECT_EQ(asked, QStringLiteral("3 2026-03-01 2026-03-31"));

    // Without a stand-in the program's valuation window opens on the same period.
    QString shown;
    hv::MessageService::setDialogHandler([&](QWidget* d) {
        if (auto* v = qobject_cast<stock::ValuationWindow*>(d))
            shown = v->objectName() + QLatin1Char(' ') + v->GUBUN + QLatin1Char(' ') + v->SDATE + QLatin1Char(' ') + v->EDATE;
        // Returns 0 so the dialog is closed at once instead of waiting for input.
        return 0;
    });
    w.Command1(3)->click();
    hv::MessageService::clearDialogHandler();
    EXPECT_EQ(shown, QStringLiteral("FRM_IValuation 3 2026-03-01 2026-03-31"));
}

}  // namespace
