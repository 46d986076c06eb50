// The settlement voucher list: one row per voucher with its settled amount signed by side, the
// range and customer filter, the total row, and the entry window opened from a row.
#include "settlement/ui/SettlementListWindow.h"

#include "data/Clock.h"
#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "settlement/SettlementList.h"
#include "settlement/SettlementReports.h"
#include "settlement/ui/SettlementEntryWindow.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace settlement;

namespace {

class SettlementListWindowTest : public CompanyTest {
protected:
    // The clock is fixed at 2026-03-05, the date the list's dates are set against.
    SettlementListWindowTest() { session->clockFixedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 0)); }

    void SetUpCompany() override
    {
        EnsureTestApplication();
        // Each voucher nets to its settled amount. Payment 250001 is 100 credit less 5 debit,
        // giving 95. Receipt 150001 is 100 debit less 5 credit, giving 95. 150002 is −30. 150003
        // (AC_CK '0') never appears in the expected lists, and 150004 falls on 3-04.
        run({"INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C001', '가나상사'), ('C002', '오''닐 상회')",
             // A payment of 100 cash less a loss of 5; a receipt of 100 less a gain of 5, and a negative line.
             "INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_CTNAME, AC_CTMAN, AC_FNCD1, AC_AMT) VALUES "
             "('20260305250001ADM', 1, '1', '25', 'C', '2026-03-02', 'C001', '가나상사', '김', '111010', 100),"
             "('20260305250001ADM', 2, '1', '25', 'D', '2026-03-02', 'C001', '가나상사', '김', '405990', 5),"
             "('20260305150001ADM', 1, '1', '15', 'D', '2026-03-02', 'C002', '오''닐 상회', '', '111010', 100),"
             "('20260305150001ADM', 2, '1', '15', 'C', '2026-03-02', 'C002', '오''닐 상회', '', '404990', 5),"
             "('20260305150002ADM', 1, '2', '15', 'D', '2026-03-03', 'C001', '가나상사', '', '111010', -30),"
             "('20260305150003ADM', 1, '0', '15', 'D', '2026-03-03', 'C001', '가나상사', '', '111010', 999),"
             "('20260305150004ADM', 1, '1', '15', 'D', '2026-03-04', 'C001', '가나상사', '', '111010', 7)"});
        // With gCTCodeLen 4 the customer box shows the code before the name, as in "C002 오'닐 상회".
        // TearDown sets it back to 0.
        session->gCTCodeLen = 4;
        session->gAmtFormat = QStringLiteral("###,##0");
        session->gTotalRowColor = QStringLiteral("12648447");
    }
    void TearDown() override { session->gCTCodeLen = 0; }

    // Row 0 is the caption row and is skipped. Columns 0, 1, 3 and 4 hold the date, id, person and
    // amount.
    QStringList rows(SettlementListWindow& w)
    {
        QStringList out;
        for (int r = 1; r < w.grid().rows(); ++r)
            out << w.grid().text(r, 0) + QLatin1Char('|') + w.grid().text(r, 1) + QLatin1Char('|') +
                       w.grid().text(r, 3) + QLatin1Char('|') + w.grid().text(r, 4);
        return out;
    }
};

TEST_F(SettlementListWindowTest, ListsOneRowPerVoucherSignedBySideWithATotal)
{
    SettlementListWindow w;
    w.rACGU = QStringLiteral("15");
    w.RDATE(0)->setDate(QDate(2026, 3, 2));
    w.RDATE(1)->setDate(QDate(2026, 3, 3));
    w.Command1(0)->click();
    // In 3-02..3-03 the total is 95 + (−30) = 65 over two vouchers. 150004 on 3-04 is outside the
    // range.
    EXPECT_EQ(rows(w), QStringList({"2026-03-02|20260305150001ADM||95", "2026-03-03|20260305150002ADM||-30",
                                    "[합계]||*2 건*|65"}));
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("2 개의 자료를 찾았습니다."));

    w.rACGU = QStringLiteral("25");
    w.Command1(0)->click();
    EXPECT_EQ(rows(w), QStringList({"2026-03-02|20260305250001ADM|김|95", "[합계]||*1 건*|95"}));

    // The customer filter takes the code behind the box; a range ending before it starts lists nothing.
    w.rACGU = QStringLiteral("15");
    w.RDATE(1)->setDate(QDate(2026, 3, 4));
    // The filter is set by code. With the range now ending 3-04, C001's vouchers, including
    // 150004, drop out.
    w.customer()->set(QStringLiteral("C002"), QStringLiteral("오'닐 상회"));
    w.Command1(0)->click();
    EXPECT_EQ(rows(w), QStringList({"2026-03-02|20260305150001ADM||95", "[합계]||*1 건*|95"}));
    // A start of 3-05 after an end of 3-04 lists nothing, so printing (Command1(5)) shows
    // kNothingToPrint.
    w.RDATE(0)->setDate(QDate(2026, 3, 5));
    w.Command1(0)->click();
    EXPECT_TRUE(rows(w).isEmpty());
    w.Command1(5)->click();
    EXPECT_EQ(lastMessage().text, preview::kNothingToPrint);
    EXPECT_EQ(lastMessage().title, preview::kPrintInfoTitle);

    w.RDATE(0)->setDate(QDate(2026, 3, 1));
    w.setWindowTitle(QStringLiteral("매출정산(수금) "));
    // Printing again over 3-01..3-04 with the C002 filter opens DR_FRM_PY. It has one record, the
    // window title as its caption, and the period in lblDate.
    w.Command1(5)->click();
    preview::ReportViewer* viewer = preview::ReportViewer::openWindow(QStringLiteral("DR_FRM_PY"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->report().records().size(), 1u);
    EXPECT_EQ(viewer->report().caption, QStringLiteral("매출정산(수금) "));
    EXPECT_EQ(viewer->report().captionOf(QStringLiteral("Section2"), QStringLiteral("lblDate")),
              QStringLiteral("(기간:2026-03-01~2026-03-04)"));
    viewer->close();
}

// A part of the name typed in the box is searched before the list is read: the one customer it
// finds is listed, not a "code" cut out of the typed text.
TEST_F(SettlementListWindowTest, ATypedNameListsTheCustomerItFinds)
{
    SettlementListWindow w;
    w.rACGU = QStringLiteral("15");
    w.RDATE(0)->setDate(QDate(2026, 3, 1));
    w.RDATE(1)->setDate(QDate(2026, 3, 4));
    // 닐 상 matches only C002. The search rewrites the box as code and name before the list is read.
    w.txBox()->setText(QStringLiteral("닐 상"));
    w.Command1(0)->click();
    EXPECT_EQ(rows(w), QStringList({"2026-03-02|20260305150001ADM||95", "[합계]||*1 건*|95"}));
    EXPECT_EQ(w.txBox()->text(), QStringLiteral("C002 오'닐 상회"));
    EXPECT_EQ(w.customer()->code(), QStringLiteral("C002"));
}

TEST_F(SettlementListWindowTest, ARowOpensItsVoucherInTheEntryWindowOfTheKind)
{
    SettlementListWindow w;
    w.rACGU = QStringLiteral("25");
    w.RDATE(0)->setDate(QDate(2026, 3, 1));
    w.Command1(0)->click();
    QString opened, kind, shown;
    // The handler receives the entry window opened from the list. It records the id and kind, then
    // shows the window to read its settled total, 95.
    hv::MessageService::setDialogHandler([&](QWidget* d) {
        auto* e = qobject_cast<SettlementEntryWindow*>(d);
        if (!e)
            return 0;
        opened = e->kACID;
        kind = e->rACGU;
        e->show();
        shown = e->PanAmt(1)->text();
        return 0;
    });
    emit w.FLEX()->cellDoubleClicked(1, 0);
    EXPECT_EQ(opened, QStringLiteral("20260305250001ADM"));
    EXPECT_EQ(kind, QStringLiteral("25"));
    EXPECT_EQ(shown, QStringLiteral("95 "));
    opened = QStringLiteral("x");
    // Double-clicking the total row opens nothing, so opened keeps its marker.
    emit w.FLEX()->cellDoubleClicked(2, 0);  // the total row
    EXPECT_EQ(opened, QStringLiteral("x"));
    // Command1(2) opens the entry window with an empty id, that is, for a new voucher.
    w.Command1(2)->click();
    EXPECT_EQ(opened, QString());
    hv::MessageService::clearDialogHandler();
}

}  // namespace
