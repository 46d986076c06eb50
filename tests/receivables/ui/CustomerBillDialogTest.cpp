// The customer bill dialog: Enter in the customer box finds the customer, fills its labels and
// shows the summary with the amount claimed; "이월포함" is offered with the "period only"
// setting; an empty box claims "0"; a failed read is said; the prints say when there is nothing.
#include "receivables/ui/CustomerBillDialog.h"

#include "platform/Grid.h"
#include "platform/ui/MessageService.h"
#include "preview/ReportPrint.h"
#include "preview/ui/ReportViewer.h"
#include "support/StoredVouchers.h"
#include "support/TestSession.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds on the stored-voucher book: one sale and one 500 receipt for C001 in March 2026, with
// fixed formats and a fixed clock.
class CustomerBillDialogTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        if (HasFatalFailure())
            return;
        EnsureTestApplication();
        // A fixed clock makes setCurrentMonth and "today" the same in every run.
        session->clockFixedAt = QDateTime(QDate(2026, 3, 20), QTime(10, 0));
        session->gComCode = QStringLiteral("1000");
        session->gAmtFormat = QStringLiteral("###,##0");
        session->gStmtSumLines = QStringLiteral("0");
        // The setting 0 hides Check1; TearDown puts it back because one test sets it to 1.
        session->gBillPeriodOnly = 0;
        StoredVoucher v;
        v.id = QStringLiteral("20260305130001ADM");
        v.date = QStringLiteral("2026-03-05");
        // The line's 2000 and 200, less the 100 held in dc, give the 2,100 the summary shows.
        v.dc = QStringLiteral("100");
        v.lines = {{"P001", "볼펜", "", "2", "1000", "2000", "200"}};
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
        // This receipt of 500 on 2026-03-06 brings the claim to 2,100 − 500 = 1,600.
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_FNCD1, AC_FNCD2, AC_AMT) "
            "VALUES ('20260306150001ADM', 1, '1', '15', 'D', '2026-03-06', 'C001', '111010', '00', 500)")));
        hv::MessageService::clearShown();
    }
    void TearDown() override
    {
        session->gBillPeriodOnly = 0;
        // Each print opens a viewer window, and deleting both here keeps them from carrying over
        // into the next test.
        for (const char* layout : {"DR_REP_PE_22", "DR_REP_PE_22_02"})
            if (auto* viewer = preview::ReportViewer::openWindow(QString::fromLatin1(layout)))
                delete viewer;
    }

    static void pressEnter(QWidget* w)
    {
        // sendEvent delivers the key at once, so the lookup has run by the time the next line
        // checks the box.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }

    static hv::MessageRecord lastMessage()
    {
        const auto& shown = hv::MessageService::shown();
        // An empty message list gives a default record, so tests can compare against it without
        // checking the size.
        return shown.empty() ? hv::MessageRecord{} : shown.back();
    }
};

TEST_F(CustomerBillDialogTest, EnterFindsTheCustomerAndShowsTheSummary)
{
    receivables::CustomerBillDialog d;
    EXPECT_EQ(d.objectName(), "REP_PE_22");
    EXPECT_EQ(d.windowTitle(), "거래처별 청구서");
    EXPECT_FALSE(d.Check1()->isVisibleTo(&d));
    d.show();
    d.setCurrentMonth();
    d.txBox()->setText(QStringLiteral("가나"));
    pressEnter(d.txBox());
    EXPECT_EQ(d.txBox()->text(), "C001 가나상사");
    EXPECT_EQ(d.customerLabel(0)->text(), "가나상사");
    EXPECT_EQ(d.customerLabel(4)->text(), "부산시 해운대 2");
    ASSERT_EQ(d.grid().rows(), 11);
    EXPECT_EQ(d.grid().text(2, 2), "2,100");  // the sale less its discount
    EXPECT_EQ(d.grid().text(3, 2), "500");
    EXPECT_EQ(d.grid().text(10, 2), "1,600");
    EXPECT_EQ(d.claimLabel()->text(), "1,600");

    // The first print gives one record; the second print's total label shows the sale's 2,100.
    d.Command1(2)->click();
    auto* a = preview::ReportViewer::openWindow(QStringLiteral("DR_REP_PE_22"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->report().records().size(), 1u);
    d.Command1(3)->click();
    auto* b = preview::ReportViewer::openWindow(QStringLiteral("DR_REP_PE_22_02"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->report().captionOf("Section5", "lblTOT"), "2,100");
}

TEST_F(CustomerBillDialogTest, PeriodOnlyOffersCarryForwardAndAnEmptyBoxClaimsNothing)
{
    session->gBillPeriodOnly = 1;
    receivables::CustomerBillDialog d;
    EXPECT_TRUE(d.Check1()->isVisibleTo(&d));
    d.setCurrentMonth();
    d.txBox()->setText(QStringLiteral("C001 가나상사"));
    d.Command1(0)->click();
    // With period-only, the claim is 2,100, and ticking Check1 gives 1,600, the same as with the
    // setting off.
    EXPECT_EQ(d.claimLabel()->text(), "2,100");
    d.Check1()->setChecked(true);
    d.Command1(0)->click();
    EXPECT_EQ(d.claimLabel()->text(), "1,600");
    d.txBox()->clear();
    d.Command1(0)->click();
    EXPECT_EQ(d.claimLabel()->text(), "0");
    EXPECT_EQ(d.grid().rows(), 11);  // the grid keeps the last view
}

TEST_F(CustomerBillDialogTest, FailuresAndEmptyPrintsAreSaid)
{
    receivables::CustomerBillDialog d;
    d.txBox()->setText(QStringLiteral("C001 가나상사"));
    d.Command1(2)->click();  // today: no line
    EXPECT_EQ(lastMessage().text, preview::kNothingToPrint);
    hv::MessageService::clearShown();
    d.Command1(3)->click();
    EXPECT_EQ(lastMessage().text, preview::kNothingToPrint);

    // Renaming AC makes the next read fail, which leaves one grid row, a claim of "0" and a
    // critical message.
    d.setCurrentMonth();
    d.Command1(0)->click();
    ASSERT_EQ(d.grid().rows(), 11);
    ASSERT_TRUE(company.exec(QStringLiteral("ALTER TABLE AC RENAME TO AC_GONE")));
    d.Command1(0)->click();
    EXPECT_EQ(d.grid().rows(), 1);
    EXPECT_EQ(d.claimLabel()->text(), "0");
    EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);
}

}  // namespace
