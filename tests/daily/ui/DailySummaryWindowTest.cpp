/*
 * Drives the daily summary window over the DailyBook fixture on 2024-02-01. A view (button 0)
 * fills the grid with one row per customer, followed by a day-total row and a running-total row,
 * and fills a numeric panel. Printing (button 2) before any view reports nothing to print; after a
 * view, it opens the DR_REP_DAY_02 report with the grid's rows, the customer filter in its caption
 * and the panel's figures. A failed view shows the database error and leaves only the caption row
 * and an empty panel. A partial customer name is completed to a code and name before the search
 * runs.
 */
#include "daily/ui/DailySummaryWindow.h"

#include "daily/DailyBook.h"
#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "preview/ReportPrint.h"
#include "preview/ui/ReportViewer.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Sets the amount format on top of DailyBook's data, so the panel shows figures with thousands
// separators, such as 2,200.
class DailySummaryWindowTest : public DailyBook {
protected:
    void SetUpCompany() override
    {
        DailyBook::SetUpCompany();
        session->gAmtFormat = QStringLiteral("###,##0");
    }

    // Skips row 0, the caption row, and joins only the first seven columns of each row with '|'.
    // Columns after these are not compared.
    static QStringList rows(const daily::DailySummaryWindow& w)
    {
        QStringList out;
        for (int r = 1; r < w.grid().rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < 7; ++c)
                cells << w.grid().text(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(DailySummaryWindowTest, TheViewFillsTheGridAndThePanelAndThePrintShowsThem)
{
    daily::DailySummaryWindow w;
    EXPECT_EQ(w.objectName(), QStringLiteral("REP_DAY_02"));
    w.RDATE(0)->setDate(QDate(2024, 2, 1));
    w.RDATE(1)->setDate(QDate(2024, 2, 1));
    // Before a view the grid holds only its caption row, so printing stops with the
    // nothing-to-print message.
    w.Command1(2)->click();  // before any view only the caption row is there
    EXPECT_EQ(lastMessage().text, preview::kNothingToPrint);
    EXPECT_EQ(lastMessage().title, QStringLiteral("확인"));

    w.Command1(0)->click();
    EXPECT_EQ(rows(w), (QStringList{QStringLiteral("2024-02-01|가나상사|현금  외 1|2200||500|4350"),
                                    QStringLiteral("2024-02-01|나라상사|복사지  외 1||330||440"),
                                    QStringLiteral("[일계]|||2200|330|500|"), QStringLiteral("[누계]|||2200|330|500|")}));
    EXPECT_EQ(w.panelText(0), QStringLiteral("2"));
    EXPECT_EQ(w.panelText(1), QStringLiteral("2,200"));
    EXPECT_EQ(w.panelText(6), QStringLiteral("880"));
    EXPECT_EQ(w.panelText(13), QStringLiteral("500"));
    EXPECT_EQ(w.panelText(14), QStringLiteral("4,790"));
    EXPECT_EQ(w.panelText(15), QStringLiteral("440"));

    // With customer C2 set, the view keeps its one customer row and the two total rows, three in
    // all.
    w.customer()->set(QStringLiteral("C2"), QStringLiteral("나라상사"));
    w.Command1(0)->click();
    EXPECT_EQ(rows(w).size(), 3);
    w.Command1(2)->click();
    preview::ReportViewer* viewer = preview::ReportViewer::openWindow(QStringLiteral("DR_REP_DAY_02"));
    ASSERT_NE(viewer, nullptr);
    // The report receives the same three rows that the grid shows below its caption.
    EXPECT_EQ(viewer->report().records().size(), 3U);
    EXPECT_EQ(viewer->report().captionOf(QStringLiteral("Section4"), QStringLiteral("lblCT")),
              QStringLiteral("거래처:C2 나라상사"));
    EXPECT_EQ(viewer->report().captionOf(QStringLiteral("Section5"), QStringLiteral("lbl15")), QStringLiteral("4,790"));
    viewer->close();
}

TEST_F(DailySummaryWindowTest, AFailedViewSaysWhyAndLeavesTheGridEmpty)
{
    daily::DailySummaryWindow w;
    w.RDATE(0)->setDate(QDate(2024, 2, 1));
    w.RDATE(1)->setDate(QDate(2024, 2, 1));
    // Dropping the view makes the query fail, and the message names the missing view.
    run({"DROP VIEW PeAC_List13_SUM"});
    w.Command1(0)->click();
    EXPECT_EQ(w.grid().rows(), 1);
    EXPECT_TRUE(lastMessage().text.contains(QStringLiteral("PeAC_List13_SUM"), Qt::CaseInsensitive));
    EXPECT_EQ(w.panelText(0), QString());
}

TEST_F(DailySummaryWindowTest, ATypedNameIsSearchedForItsCustomerCode)
{
    daily::DailySummaryWindow w;
    w.RDATE(0)->setDate(QDate(2024, 2, 1));
    w.RDATE(1)->setDate(QDate(2024, 2, 1));
    // The typed fragment is replaced by the matching customer's code and name, and the rows are
    // limited to that customer.
    w.txBox()->setText(QStringLiteral("나라"));
    w.Command1(0)->click();
    EXPECT_EQ(w.txBox()->text(), QStringLiteral("C2 나라상사"));
    EXPECT_EQ(rows(w).size(), 3);
    EXPECT_TRUE(rows(w).value(0).startsWith(QStringLiteral("2024-02-01|나라상사|")));
}

}  // namespace
