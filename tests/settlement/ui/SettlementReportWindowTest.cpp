// The settlement report windows: "보기" fills the grid for the period and filter, the total rows
// stand out, the print stays disabled, and the automatic entry opens its trade voucher.
#include "settlement/ui/SettlementReportWindow.h"

#include "data/Clock.h"
#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"
#include "widgets/ReportRows.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SettlementReportWindowTest : public CompanyTest {
protected:
    // The clock is fixed at 2026-03-17, so setCurrentMonth starts the range at 2026-03-01.
    SettlementReportWindowTest() { session->clockFixedAt = QDateTime(QDate(2026, 3, 17), QTime(10, 0)); }

    void SetUpCompany() override
    {
        EnsureTestApplication();
        run({"INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C001', '가나상사')",
             "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE) VALUES "
             "('20260302130001ADM', '13', 'J', '1', '2026-03-02', 'C001')",
             "INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_CTNAME, AC_FNCD1, AC_FNCD2, "
             "AC_AMT, AC_REM1, AC_LINK, AC_BILLSPC, AC_ELINK) VALUES "
             "('20260302150001ADM', 1, '1', '15', 'D', '2026-03-02', 'C001', '가나상사', '111010', '00', 7000, '물품대', "
             "'20260302130001ADM', '', '20260302130001ADM'),"
             "('20260302150002ADM', 1, '1', '15', 'D', '2026-03-03', 'C001', '가나상사', '111060', '00', 5000, '어음', "
             "'B-1', '1', NULL)"});
        session->gCTCodeLen = 4;
        session->gAmtFormat = QStringLiteral("###,##0");
        session->gTotalRowColor = QStringLiteral("12648447");
        // The default responder and an empty message list let the failure test count messages from
        // zero. TearDown clears the responder, the code length and the opener.
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
    }
    void TearDown() override
    {
        hv::MessageService::clearResponder();
        session->gCTCodeLen = 0;
        settlement::SettlementReportWindow::setTradeVoucherOpener(nullptr);
    }
};

TEST_F(SettlementReportWindowTest, ViewFillsTheStatementAndTheAutomaticEntryOpensItsVoucher)
{
    settlement::SettlementReportWindow w(settlement::SettlementReportWindow::Report::ByAccount);
    w.setWindowTitle(QStringLiteral("정산구분별 명세서(수금)"));
    w.rACGU = QStringLiteral("15");
    w.resize(1200, 500);
    w.show();
    w.setCurrentMonth();
    EXPECT_EQ(w.RDATE(0)->date(), QDate(2026, 3, 1));
    w.customer()->set(QStringLiteral("C001"), QStringLiteral("가나상사"));
    w.Command1(0)->click();
    // The grand total is 7,000 + 5,000 = 12,000. Its row is painted from gTotalRowColor.
    ASSERT_EQ(w.grid().rows(), 6);
    EXPECT_EQ(w.grid().text(5, 2), QStringLiteral("총합계"));
    EXPECT_EQ(w.grid().displayText(5, 6), QStringLiteral("12,000"));
    EXPECT_TRUE(w.grid().cellBackColor(5, 0).isValid());

    QString kind, id;
    // The stub opener records the kind and id it is asked for instead of opening a voucher.
    settlement::SettlementReportWindow::setTradeVoucherOpener([&](QWidget*, const QString& k, const QString& i) {
        kind = k;
        id = i;
    });
    // Row 3 has no AC_ELINK, so the opener is not called. Row 1 opens sales voucher 130001 as kind
    // 13.
    emit w.FLEX()->cellDoubleClicked(3, 0);  // the bill line: nothing
    EXPECT_TRUE(id.isEmpty());
    emit w.FLEX()->cellDoubleClicked(1, 0);
    EXPECT_EQ(kind, QStringLiteral("13"));
    EXPECT_EQ(id, QStringLiteral("20260302130001ADM"));

    // Command1(2) opens DR_REP_AC_02 with the two lines, and the chosen customer appears in lblCT.
    w.Command1(2)->click();
    preview::ReportViewer* viewer = preview::ReportViewer::openWindow(QStringLiteral("DR_REP_AC_02"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->report().records().size(), 2u);
    EXPECT_EQ(viewer->report().captionOf(QStringLiteral("Section2"), QStringLiteral("lblCT")),
              QStringLiteral("거래처: 가나상사"));
    viewer->close();

    QApplication::processEvents();
    const QImage shot = w.grab().toImage();
    EXPECT_GE(w.txBox()->width(), 150);
    const QString out = QString::fromLocal8Bit(qgetenv("HV_SHOT_DIR"));
    if (!out.isEmpty())
        shot.save(QDir(out).filePath(QStringLiteral("settlement_by_account.png")));
}

TEST_F(SettlementReportWindowTest, TheBillRegisterAlwaysEndsWithItsTotalRow)
{
    settlement::SettlementReportWindow w(settlement::SettlementReportWindow::Report::BillRegister);
    w.rACFN = QStringLiteral("111060");
    // Before setCurrentMonth the range takes in no bill line, yet the register still has its total
    // row.
    w.Command1(0)->click();
    ASSERT_EQ(w.grid().rows(), 2);
    EXPECT_EQ(w.grid().text(1, 1), QStringLiteral("[합계]"));
    w.setCurrentMonth();
    w.Command1(0)->click();
    ASSERT_EQ(w.grid().rows(), 3);
    // The 111060 line dated 3-03, with AC_BILLSPC '1', is listed as 약속어음 for 5,000.
    EXPECT_EQ(w.grid().text(1, 3), QStringLiteral("약속어음"));
    EXPECT_EQ(w.grid().displayText(2, 4), QStringLiteral("5,000"));
}

// A part of the name typed in the box is searched before the report is read: the one customer it
// finds is reported, not a "code" cut out of the typed text.
TEST_F(SettlementReportWindowTest, ATypedNameReportsTheCustomerItFinds)
{
    settlement::SettlementReportWindow w(settlement::SettlementReportWindow::Report::ByVoucher);
    w.rACGU = QStringLiteral("15");
    w.setCurrentMonth();
    w.txBox()->setText(QStringLiteral("가나"));
    w.Command1(0)->click();
    // Six rows: the caption, two voucher lines, two 소계 rows and 총합계. The name in column 2 is
    // indented by a space.
    ASSERT_EQ(w.grid().rows(), 6);  // two vouchers with their "[소계]", then "총합계"
    EXPECT_EQ(w.grid().text(1, 2), QStringLiteral(" 가나상사"));
    EXPECT_EQ(w.txBox()->text(), QStringLiteral("C001 가나상사"));
}

// A read that fails is said so, for each of the three reports, not shown as an empty list (nor
// as a register with a lone total row).
TEST_F(SettlementReportWindowTest, AFailedReadIsShownAndLeavesNoRows)
{
    using Report = settlement::SettlementReportWindow::Report;
    // Each report first reads with rows and no message. Then AC is renamed so the next read fails,
    // and it is renamed back before the checks so the next report reads normally.
    for (Report report : {Report::ByVoucher, Report::ByAccount, Report::BillRegister}) {
        settlement::SettlementReportWindow w(report);
        w.rACGU = QStringLiteral("15");
        w.rACFN = QStringLiteral("111060");
        w.setCurrentMonth();
        w.Command1(0)->click();
        ASSERT_GT(w.grid().rows(), 1);
        ASSERT_TRUE(hv::MessageService::shown().empty());
        ASSERT_TRUE(company.exec("ALTER TABLE AC RENAME TO AC_AWAY"));
        w.Command1(0)->click();
        ASSERT_TRUE(company.exec("ALTER TABLE AC_AWAY RENAME TO AC"));
        ASSERT_EQ(hv::MessageService::shown().size(), 1u);
        // Exactly one message begins with the read-failed text, and the grid is cut back to its
        // caption row.
        EXPECT_TRUE(hv::MessageService::shown()[0].text.startsWith(hv::readFailedText(QString())));
        EXPECT_EQ(w.grid().rows(), 1);  // the caption row alone
        hv::MessageService::clearShown();
    }
}

}  // namespace
