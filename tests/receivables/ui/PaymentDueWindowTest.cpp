// The payment due dates window: "보기" fills the current tab with its subtotals and total row,
// a failed read is said and leaves only the header row, "인쇄" shows the current arrangement.
#include "receivables/ui/PaymentDueWindow.h"

#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "preview/ui/ReportViewer.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class PaymentDueWindowTest : public CompanyTest {
protected:
    // Fixing the clock at 2026-05-20 makes setCurrentMonth start the range at 2026-05-01. It also
    // makes today a date with nothing due, since the seeded due dates are 05-01 and 05-02; the
    // empty-print test relies on that.
    PaymentDueWindowTest() { session->clockFixedAt = QDateTime(QDate(2026, 5, 20), QTime(10, 0)); }

    void SetUpCompany() override
    {
        EnsureTestApplication();
        // The grid shows PE_ACCK as the due date, not PE_PDATE. The two 0.4 amounts make subtotals
        // show their decimals, and the grand total is 0.4 + 0.4 + 1,250,000.25 = 1,250,001.05.
        run({"INSERT INTO CT (CT_CODE, CT_NAME, CT_PHONE) VALUES ('C001', '가나상사', '02-111'), ('C002', '다라상회', '')",
             "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_CTNAME, PE_PAYGU, PE_ACCK, PE_MISU) VALUES "
             "('20260401130001ADM', '13', 'J', '1', '2026-04-01', 'C001', '가나상사', '1', '2026-05-01', 0.4),"
             "('20260401130002ADM', '13', 'J', '1', '2026-04-01', 'C002', '다라상회', '1', '2026-05-01', 0.4),"
             "('20260402130001ADM', '13', 'J', '1', '2026-04-02', 'C001', '가나상사', '1', '2026-05-02', 1250000.25)"});
        // With two decimals, 0.4 shows as "0.40" and the large amount as "1,250,000.25". Every
        // expected cell depends on this format.
        session->gAmtFormat = QStringLiteral("###,##0.00");
        // The total rows are only painted when this colour is set. The cellBackColor checks read
        // that paint.
        session->gTotalRowColor = QStringLiteral("12648447");
    }

    void TearDown() override
    {
        // Printing leaves a report window open under this name. Deleting it keeps a later test
        // from finding a window left behind.
        if (auto* viewer = preview::ReportViewer::openWindow(QStringLiteral("DR_REP_PE_21_01")))
            delete viewer;
    }

    // Reads only the first six display columns. The hidden customer code in column 8 is read
    // separately with text().
    static QStringList row(const hv::Grid& g, int r)
    {
        QStringList out;
        for (int c = 0; c < 6; ++c)
            out << g.displayText(r, c);
        return out;
    }
};

TEST_F(PaymentDueWindowTest, ViewFillsTheTabWithSubtotalsAndATotalRow)
{
    receivables::PaymentDueWindow w;
    w.resize(1200, 500);
    w.show();
    w.setCurrentMonth();
    EXPECT_EQ(w.RDATE(0)->date(), QDate(2026, 5, 1));
    w.Command1(0)->click();
    const hv::Grid& g = w.grid(0);
    // The five rows are the header, the three due entries and the "[합계]" row. The column-5
    // subtotal appears only on the last row of each date. Row 1 is blank there, row 2 has 0.40 +
    // 0.40 = 0.80, and row 3 closes the single-entry 05-02 group with its own amount.
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(row(g, 1), (QStringList{"2026-05-01", "가나상사", "", "02-111", "0.40", ""}));
    EXPECT_EQ(row(g, 2), (QStringList{"2026-05-01", "다라상회", "", "", "0.40", "0.80"}));
    EXPECT_EQ(row(g, 3), (QStringList{"2026-05-02", "가나상사", "", "02-111", "1,250,000.25", "1,250,000.25"}));
    EXPECT_EQ(row(g, 4), (QStringList{"[합계]", "", "", "", "", "1,250,001.05"}));
    EXPECT_TRUE(g.cellBackColor(2, 5).isValid());
    EXPECT_FALSE(g.cellBackColor(1, 5).isValid());
    EXPECT_TRUE(g.cellBackColor(4, 0).isValid());

    // Tab 1 groups by customer, with the name first and the date second. Filtered to C001, it
    // holds the header, two C001 rows and a total. The running subtotal is 0.40 + 1,250,000.25 =
    // 1,250,000.65.
    w.TabOne1()->setCurrentIndex(1);
    w.customer()->set(QStringLiteral("C001"), QStringLiteral("가나상사"));
    w.Command1(0)->click();
    const hv::Grid& byCustomer = w.grid(1);
    ASSERT_EQ(byCustomer.rows(), 4);
    EXPECT_EQ(row(byCustomer, 2), (QStringList{"가나상사", "2026-05-02", "", "02-111", "1,250,000.25", "1,250,000.65"}));
    EXPECT_EQ(byCustomer.text(2, 8), "C001");
    EXPECT_EQ(row(byCustomer, 3).value(5), "1,250,000.65");
    EXPECT_EQ(w.grid(0).rows(), 5);  // the other tab keeps its rows

    // Printing goes from the tab that is current. For this customer selection, the viewer opened
    // under DR_REP_PE_21_01 holds one record.
    w.Command1(2)->click();
    auto* viewer = preview::ReportViewer::openWindow(QStringLiteral("DR_REP_PE_21_01"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->report().records().size(), 1u);
}

TEST_F(PaymentDueWindowTest, AFailedReadIsSaidAndLeavesNoTotalRow)
{
    receivables::PaymentDueWindow w;
    w.setCurrentMonth();
    w.Command1(0)->click();
    ASSERT_EQ(w.grid(0).rows(), 5);
    // Renaming the table makes the next read fail. The grid then drops back to its header row, and
    // a Critical message with some text is shown.
    run({"ALTER TABLE PE RENAME TO PE_GONE"});
    w.Command1(0)->click();
    EXPECT_EQ(w.grid(0).rows(), 1);
    EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);
    EXPECT_FALSE(lastMessage().text.isEmpty());
}

TEST_F(PaymentDueWindowTest, NothingDueSaysSoOnPrint)
{
    receivables::PaymentDueWindow w;
    w.Command1(0)->click();
    EXPECT_EQ(w.grid(0).rows(), 1);  // nothing due today: no total row
    // With only the header row, printing shows the nothing-to-print notice and opens no viewer.
    w.Command1(2)->click();
    EXPECT_EQ(lastMessage().text, preview::kNothingToPrint);
    EXPECT_EQ(lastMessage().title, preview::kPrintInfoTitle);
}

}  // namespace

// A typed name is searched for its customer, as Enter does, not read as a code that lists nothing.
TEST_F(PaymentDueWindowTest, ATypedNameListsTheCustomerItFinds)
{
    receivables::PaymentDueWindow w;
    w.setCurrentMonth();
    // A partial name is typed into the box, not a code.
    w.txBox()->setText(QStringLiteral("가나"));
    w.Command1(0)->click();
    const hv::Grid& g = w.grid(0);
    ASSERT_EQ(g.rows(), 4);  // the customer's two due dates, then "[합계]"
    EXPECT_EQ(g.displayText(1, 1), QStringLiteral("가나상사"));
    EXPECT_EQ(g.displayText(2, 1), QStringLiteral("가나상사"));
    // After the search, the box is rewritten as the found code and name.
    EXPECT_EQ(w.txBox()->text(), QStringLiteral("C001 가나상사"));
}
