// The windows of the monthly, six-way and yearly totals over the small analysis book: a view
// fills the grid with its total rows, a failed view says why and leaves no total row, and a
// print prints what the last view showed, whatever the pickers show since.
#include "analysis/ui/MonthTotalsWindow.h"
#include "analysis/ui/SalesSummaryWindow.h"
#include "analysis/ui/YearTotalsWindow.h"

#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/ProductPicker.h"
#include "platform/Grid.h"
#include "preview/ui/ReportViewer.h"
#include "support/AnalysisBook.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace analysis;

namespace {

// The clock is fixed at 15 March 2026 so every window opens its date pickers on that day.
class AnalysisWindowsTest : public AnalysisBook {
protected:
    void SetUpCompany() override
    {
        AnalysisBook::SetUpCompany();
        session->clockFixedAt = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
    }
    void TearDown() override
    {
        // Deletes any viewer a print left open under these layout names, so a later test's
        // printed() cannot find this test's report.
        for (const char* layout : {"DR_REP_PE_01", "DR_REP_PE_03_01", "DR_REP_PE_YEAR_01", "DR_REP_PE_YEAR_02"})
            if (preview::ReportViewer* v = preview::ReportViewer::openWindow(QString::fromLatin1(layout)))
                delete v;
        // Clears the dialog handler so a later test's dialogs are not answered by this test's
        // lambda.
        hv::MessageService::clearDialogHandler();
    }
    // Returns the report held by the viewer open for that layout, or null when no print opened
    // one.
    static const preview::BandedReport* printed(const char* layout)
    {
        preview::ReportViewer* v = preview::ReportViewer::openWindow(QString::fromLatin1(layout));
        return v ? &v->report() : nullptr;
    }
};

}  // namespace

// The grid is filled for March: five rows, with the total in row 4. The picker is then moved to
// 2027 before printing. The print still shows 2026-03 and two records, so it takes the last view
// and not the picker.
TEST_F(AnalysisWindowsTest, MonthTotalsPrintTheMonthOfTheirView)
{
    MonthTotalsWindow w(MonthTotalsWindow::Report::ByCustomer, QStringLiteral("13"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("월별매출현황(거래처별)"));
    EXPECT_EQ(w.RDATE()->date(), QDate(2026, 3, 15));
    // A combo without a chosen group shows every group.
    w.Combo1()->setCurrentIndex(-1);
    w.view();
    ASSERT_EQ(w.grid().rows(), 5);
    EXPECT_EQ(w.grid().text(2, 0), QStringLiteral("가나상사"));
    EXPECT_EQ(w.grid().text(4, 0), QStringLiteral("[합계]"));
    EXPECT_EQ(w.grid().text(4, 2), QStringLiteral("18200"));

    w.RDATE()->setDate(QDate(2027, 1, 1));
    w.print();
    const preview::BandedReport* r = printed("DR_REP_PE_01");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->captionOf(QStringLiteral("Section2"), QStringLiteral("lblDate")), QStringLiteral("( 기준월 : 2026-03 월 )"));
    EXPECT_EQ(r->records().size(), 2u);
}

// "누계" and "당월" span their five columns and the first two captions both rows, on either side.
TEST_F(AnalysisWindowsTest, MonthTotalsCaptionsSpanTheirCells)
{
    using Runs = std::vector<hv::GridMergedRun>;
    // Both report types get the same heading merges. The first two runs cover columns 0 and 1 over
    // both heading rows, and the other two cover five columns each, from columns 2 and 7.
    for (const auto report : {MonthTotalsWindow::Report::ByCustomer, MonthTotalsWindow::Report::ByProduct}) {
        MonthTotalsWindow w(report, QStringLiteral("13"));
        EXPECT_EQ(w.grid().mergedRuns(), (Runs{{0, 0, 2}, {0, 1, 2}, {0, 2, 1, 5}, {0, 7, 1, 5}}));
    }
}

// With PR renamed, the view shows a critical message and leaves two grid rows and no total row.
// Once the table is back, the print still prints nothing and shows a message titled "인쇄정보",
// because the last view failed.
TEST_F(AnalysisWindowsTest, AFailedViewShowsWhyAndIsNotPrinted)
{
    MonthTotalsWindow w(MonthTotalsWindow::Report::ByProduct, QStringLiteral("23"));
    run({"ALTER TABLE PR RENAME TO PR_AWAY"});
    w.view();
    EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);
    EXPECT_TRUE(lastMessage().text.startsWith(QStringLiteral("자료를 읽지 못했습니다.")));
    EXPECT_EQ(w.grid().rows(), 2);
    run({"ALTER TABLE PR_AWAY RENAME TO PR"});
    // Cleared so lastMessage() reports the print's message and not the view's.
    hv::MessageService::clearShown();
    w.print();
    EXPECT_EQ(lastMessage().title, QStringLiteral("인쇄정보"));
    EXPECT_EQ(printed("DR_REP_PE_02"), nullptr);
}

// Tab 1 shows the count and a total row. On tab 3 the customer box opens for cell (0, 1) but not
// (1, 2). The typed "마바" narrows the grid to one customer. The later print, made after the date
// was changed, holds only that customer's group.
TEST_F(AnalysisWindowsTest, SummaryCountsRowsAndPrintsItsCustomerText)
{
    SalesSummaryWindow w(QStringLiteral("13"));
    w.RDATE(0)->setDate(QDate(2026, 3, 1));
    w.RDATE(1)->setDate(QDate(2026, 3, 31));
    w.TabOne1()->setCurrentIndex(1);
    w.view();
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("2 개의 자료를 찾았습니다."));
    EXPECT_EQ(w.grid(1).text(w.grid(1).rows() - 1, 0), QStringLiteral("[합계]"));

    w.TabOne1()->setCurrentIndex(3);
    EXPECT_FALSE(w.openCustomerBox(1, 2));
    ASSERT_TRUE(w.openCustomerBox(0, 1));
    w.applyCustomerText(QStringLiteral("마바"));
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("1 개의 자료를 찾았습니다."));
    w.RDATE(0)->setDate(QDate(2027, 1, 1));
    w.print();
    const preview::BandedReport* r = printed("DR_REP_PE_03_01");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->records().size(), 1u);
    EXPECT_EQ(r->records()[0].value(QStringLiteral("pCOL1")).toString(), QStringLiteral("마바%상회"));

    // A failed view clears the count label and leaves tab 3 with only its heading row.
    run({"ALTER TABLE PS RENAME TO PS_AWAY"});
    w.view();
    EXPECT_TRUE(w.LBL_MSG()->text().isEmpty());
    EXPECT_EQ(w.grid(3).rows(), 1);
    run({"ALTER TABLE PS_AWAY RENAME TO PS"});
}

// The handler answers each picker as if a row had been chosen. The product code returned as
// "*P001" shows as "P001 볼펜" and filters on "P001", so the leading "*" is dropped.
TEST_F(AnalysisWindowsTest, YearTotalsFilterOnTheCodeTheLookUpReturned)
{
    hv::MessageService::setDialogHandler([](QWidget* d) {
        if (auto* c = qobject_cast<lookup::CustomerPicker*>(d)) {
            c->CTCODE = QStringLiteral("C003");
            c->CTNAME = QStringLiteral("가나상사");
        } else if (auto* p = qobject_cast<lookup::ProductPicker*>(d)) {
            p->PRCODE = QStringLiteral("*P001");
            p->PRNAME = QStringLiteral("볼펜");
        }
        return static_cast<int>(QDialog::Accepted);
    });
    // The colour setting "255" gives QColor(255, 0, 0) in the cells checked below.
    session->gTotalRowColor = QStringLiteral("255");
    YearTotalsWindow customers(YearTotalsWindow::Report::ByCustomer);
    customers.pickFromList();
    EXPECT_EQ(customers.txBox()->text(), QStringLiteral("C003 가나상사"));
    customers.view();
    ASSERT_EQ(customers.grid(0).rows(), 3);
    EXPECT_EQ(customers.grid(0).text(1, 13), QStringLiteral("-2200"));
    // The year column and the total row take the total-row colour.
    EXPECT_EQ(customers.grid(0).cellBackColor(1, 13), QColor(255, 0, 0));
    EXPECT_EQ(customers.grid(0).cellBackColor(2, 1), QColor(255, 0, 0));
    // Column 12 is neither the year column nor the total row, so it has no colour.
    EXPECT_FALSE(customers.grid(0).cellBackColor(1, 12).isValid());

    YearTotalsWindow products(YearTotalsWindow::Report::ByProduct);
    products.pickFromList();
    EXPECT_EQ(products.txBox()->text(), QStringLiteral("P001 볼펜"));
    EXPECT_EQ(products.boxCode(), QStringLiteral("P001"));
    products.TabOne1()->setCurrentIndex(1);
    products.view();
    ASSERT_EQ(products.grid(1).rows(), 3);
    EXPECT_EQ(products.grid(1).text(1, 0), QStringLiteral("볼펜"));
    // The product page shows amounts with thousand separators, here 8,800.
    EXPECT_EQ(products.grid(1).text(2, 6), QStringLiteral("8,800"));
    // The print takes the page's view, not the box as typed since.
    products.txBox()->setText(QString());
    products.print();
    const preview::BandedReport* r = printed("DR_REP_PE_YEAR_02");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->records().size(), 1u);
}

// The customer box of the yearly totals: a typed name is searched before the view, and a
// look-up closed without a pick leaves the box and its code as they were.
TEST_F(AnalysisWindowsTest, YearTotalsSearchATypedCustomerAndKeepTheBoxOnACancelledLookUp)
{
    // Every dialog that opens is recorded and rejected, so any look-up would be visible in the
    // list and would return no pick.
    QStringList opened;
    hv::MessageService::setDialogHandler([&opened](QWidget* d) {
        opened << d->objectName();
        return static_cast<int>(QDialog::Rejected);
    });
    YearTotalsWindow w(YearTotalsWindow::Report::ByCustomer);
    w.txBox()->setText(QStringLiteral("다라"));
    // The view searches the typed "다라" itself and writes back "C002 다라유통" and its code, without
    // opening a dialog.
    w.view();
    EXPECT_EQ(w.txBox()->text(), QStringLiteral("C002 다라유통"));
    EXPECT_EQ(w.boxCode(), QStringLiteral("C002"));

    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    // The rejected look-up leaves the box text and its code as the view set them.
    w.pickFromList();
    EXPECT_EQ(w.txBox()->text(), QStringLiteral("C002 다라유통"));
    EXPECT_EQ(w.boxCode(), QStringLiteral("C002"));
}
