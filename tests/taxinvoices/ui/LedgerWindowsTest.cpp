// The three invoicing ledger windows over the small book, used as a person would: list, tick,
// hand lines to the invoice window, open, delete and print. With HV_SHOT_DIR set, each window is
// grabbed to a PNG and each print written as a PDF there, to be looked at.
#include "support/TestSession.h"
#include "taxinvoices/ui/IssueLedgerWindow.h"
#include "taxinvoices/ui/UninvoicedLedgerWindow.h"
#include "taxinvoices/ui/UninvoicedReportWindow.h"

#include "data/Clock.h"
#include "lookup/ui/CustomerFilter.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "taxinvoices/LedgerBook.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class LedgerWindowsTest : public LedgerBookTest {
protected:
    // The clock is fixed in the constructor, so it is set before SetUp and before any window reads
    // "today", which is the last day of the book's period.
    LedgerWindowsTest() { session->clockFixedAt = QDateTime(QDate(2026, 12, 5), QTime(10, 0)); }

    void SetUp() override
    {
        // A QApplication must exist before any widget is built.
        EnsureTestApplication();
        LedgerBookTest::SetUp();
        // The number formats and the total-row colour are what displayText and cellBackColor are
        // checked against. Clearing the shown messages makes lastText see only this test's
        // messages.
        session->gAmtFormat = QStringLiteral("###,##0");
        session->gVATFormat = QStringLiteral("###,##0");
        session->gTotalRowColor = QStringLiteral("12648447");
        hv::MessageService::clearShown();
    }
    void TearDown() override
    {
        // The opener hooks and handed keys are reset, so a hook that captured a test's locals does
        // not outlive that test.
        lookup::windowOpeners() = {};
        session->gTMLineKeys.clear();
        LedgerBookTest::TearDown();
    }

    static void setPeriod(QDateEdit* from, QDateEdit* to)
    {
        from->setDate(QDate(2026, 12, 1));
        to->setDate(QDate(2026, 12, 5));
    }

    // Grabs the window (and the open report of the layout) when HV_SHOT_DIR names a folder.
    static void look(QWidget& w, const QString& name, const QString& layout = QString())
    {
        // With no folder set, pending events are still processed before returning, so the window
        // has laid itself out for the checks that follow.
        const QString dir = QString::fromLocal8Bit(qgetenv("HV_SHOT_DIR"));
        QApplication::processEvents();
        if (dir.isEmpty())
            return;
        // As on a desktop screen, not the small offscreen one the placement maximises to.
        w.setWindowState(Qt::WindowNoState);
        w.resize(1500, 760);
        QApplication::processEvents();
        w.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
        // The PDF is made from the viewer already open for the layout, if there is one.
        if (preview::ReportViewer* v = layout.isEmpty() ? nullptr : preview::ReportViewer::openWindow(layout))
            preview::ReportViewer::printToPdf(v->report(), QDir(dir).filePath(name + QStringLiteral(".pdf")));
    }

    static QString lastText()
    {
        const auto& shown = hv::MessageService::shown();
        return shown.empty() ? QString() : shown.back().text;
    }
};

TEST_F(LedgerWindowsTest, TheReportListsEachLineAndPrintsThem)
{
    taxinvoices::UninvoicedReportWindow w;
    w.setWindowTitle(QStringLiteral("매출 세금계산서 미처리계산서"));
    w.rPEGU = QStringLiteral("13");
    w.resize(1400, 600);
    w.show();
    // Before any search, the grid holds only its header row.
    EXPECT_EQ(w.grid().rows(), 1);
    // The default period is today, which has no lines, so printing shows the padded "nothing to
    // print" notice.
    w.Command1(2)->click();  // today has no line
    EXPECT_EQ(lastText(), QStringLiteral("인쇄할 내용이 없습니다.          "));

    setPeriod(w.RDATE(0), w.RDATE(1));
    w.Command1(0)->click();
    // The grid has nine rows: the header, seven lines and the total at row 8, and only the total
    // row gets the gTotalRowColor background.
    ASSERT_EQ(w.grid().rows(), 9);
    EXPECT_EQ(w.grid().text(8, 2), QStringLiteral("[총합계]"));
    EXPECT_EQ(w.grid().displayText(8, 8), QStringLiteral("11,550"));
    EXPECT_TRUE(w.grid().cellBackColor(8, 0).isValid());
    EXPECT_FALSE(w.grid().cellBackColor(7, 0).isValid());
    bool voucherOnce = false;
    // The voucher column merges repeated values, so rows 1 to 3, which share a voucher, show it
    // once.
    for (const hv::GridMergedRun& run : w.grid().mergedRuns())
        voucherOnce = voucherOnce || (run.col == 1 && run.row == 1 && run.rows == 3);
    EXPECT_TRUE(voucherOnce);
    // A second search rebuilds the grid instead of adding a second total row.
    w.Command1(0)->click();  // again: one total row
    EXPECT_EQ(w.grid().rows(), 9);

    w.Command1(2)->click();
    // Printing opens a viewer for layout DR_TM2 holding the same seven lines.
    preview::ReportViewer* viewer = preview::ReportViewer::openWindow(QStringLiteral("DR_TM2"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->report().records().size(), 7u);
    look(w, QStringLiteral("uninvoiced_report"), QStringLiteral("DR_TM2"));
    viewer->close();
}

TEST_F(LedgerWindowsTest, TheReportListsTheCustomerKeptBehindTheBoxWhateverTheCodeLength)
{
    taxinvoices::UninvoicedReportWindow w;
    w.rPEGU = QStringLiteral("13");
    w.show();
    // The code length of 6 is longer than "C002", so the window must use the code kept behind the
    // box and not cut the first six characters of its text.
    session->gCTCodeLen = 6;  // longer than the code: a cut of the box's text would take part of the name
    setPeriod(w.RDATE(0), w.RDATE(1));
    w.customer()->set(QStringLiteral("C002"), QStringLiteral("다라상회"));
    w.Command1(0)->click();
    ASSERT_EQ(w.grid().rows(), 3);
    EXPECT_EQ(w.grid().text(1, 1), QStringLiteral("20261203130001ADM"));
    EXPECT_EQ(w.grid().text(2, 2), QStringLiteral("[총합계]"));
    EXPECT_TRUE(w.grid().cellBackColor(2, 0).isValid());
}

TEST_F(LedgerWindowsTest, AFailedReadSaysSoInsteadOfListingNothing)
{
    // Dropping PS and TM makes every read fail. Each window must then say so and keep only its
    // header row.
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TABLE PS")));
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TABLE TM")));
    const QString failed = QStringLiteral("자료를 읽지 못했습니다.");

    taxinvoices::UninvoicedReportWindow report;
    report.rPEGU = QStringLiteral("13");
    setPeriod(report.RDATE(0), report.RDATE(1));
    report.Command1(0)->click();
    EXPECT_EQ(report.grid().rows(), 1);
    EXPECT_TRUE(lastText().startsWith(failed)) << lastText().toStdString();

    hv::MessageService::clearShown();
    taxinvoices::UninvoicedLedgerWindow ledger;
    ledger.rPEGU = QStringLiteral("13");
    ledger.loadCustomers();
    EXPECT_EQ(ledger.customers().rows(), 1);
    EXPECT_TRUE(lastText().startsWith(failed)) << lastText().toStdString();
    hv::MessageService::clearShown();
    ledger.loadLines();
    EXPECT_TRUE(lastText().startsWith(failed)) << lastText().toStdString();

    hv::MessageService::clearShown();
    taxinvoices::IssueLedgerWindow issued;
    issued.rPEGU = QStringLiteral("13");
    setPeriod(issued.RDATE(0), issued.RDATE(1));
    issued.Command1(2)->click();
    EXPECT_EQ(issued.grid().rows(), 1);
    EXPECT_TRUE(lastText().startsWith(failed)) << lastText().toStdString();
    // The status label stays blank rather than reporting a found count.
    EXPECT_TRUE(issued.LBL_MSG()->text().isEmpty());
}

TEST_F(LedgerWindowsTest, TheLedgerHandsExactlyTheTickedLinesToTheInvoiceWindow)
{
    taxinvoices::UninvoicedLedgerWindow w;
    w.setWindowTitle(QStringLiteral("매출 미검수 대장"));
    w.rPEGU = QStringLiteral("13");
    w.resize(1500, 700);
    w.show();
    w.Command1(2)->click();
    // The three rows are the header plus the two customers that the status label counts.
    ASSERT_EQ(w.customers().rows(), 3);
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("2 개의 자료를 찾았습니다."));
    ASSERT_EQ(w.customers().text(1, 0), QStringLiteral("C001"));
    setPeriod(w.RDATE(0), w.RDATE(1));
    // Double-clicking customer row 1 loads that customer's lines for the period set just before.
    emit w.FLEX2()->cellDoubleClicked(1, 1);
    EXPECT_EQ(w.Label6()->text(), QStringLiteral("가나상사"));
    ASSERT_EQ(w.lines().rows(), 7);

    w.Command1(0)->click();  // nothing ticked
    EXPECT_EQ(lastText(), QStringLiteral("계산서처리할 자료를 선택하세요."));

    // Option1(0) shows the total of every listed line in Label1(2). After Option1(1), the supply
    // label reads 0 until lines are ticked.
    w.Option1(0)->click();
    EXPECT_EQ(w.Label1(2)->text(), QStringLiteral("8,250 "));
    w.Option1(1)->click();
    EXPECT_EQ(w.Label1(0)->text(), QStringLiteral("0 "));
    // Clicking column 1 of rows 1 and 3 ticks the first and third listed lines, the same lines
    // that the model test ticks as rows 0 and 2.
    emit w.FLEX()->cellClicked(1, 1);
    emit w.FLEX()->cellClicked(3, 1);
    EXPECT_EQ(w.Label1(0)->text(), QStringLiteral("3,000 "));
    EXPECT_EQ(w.Label1(1)->text(), QStringLiteral("300 "));
    EXPECT_EQ(w.Label1(2)->text(), QStringLiteral("3,300 "));
    look(w, QStringLiteral("uninvoiced_ledger"));

    lookup::TaxInvoiceRequest seen;
    QStringList keys;
    // The hook stands in for the invoice window: it records the request and the handed keys, and
    // marks the lines as the save would, so that the ledger's refresh drops them.
    lookup::windowOpeners().taxInvoiceWindow = [&](QWidget*, const lookup::TaxInvoiceRequest& r) {
        seen = r;
        keys = session->gTMLineKeys;
        // What the invoice's save does: it marks the handed lines.
        for (int i = 1; i < session->gTMLineKeys.size(); ++i)
            company.exec(QStringLiteral("UPDATE PS SET PS_TMID = 'T' WHERE IV_ID = ?"), {session->gTMLineKeys.at(i)});
    };
    // Check1 asks for the split by total, giving plain 3000 and 300 at rate 10, as handOverTicked
    // does with its flag set.
    w.Check1()->setChecked(true);
    session->gVATRate = QStringLiteral("10");
    w.Command1(0)->click();
    session->gVATRate.clear();
    EXPECT_TRUE(seen.salesWindow);
    EXPECT_EQ(seen.CTCODE, QStringLiteral("C001"));
    EXPECT_EQ(seen.TMAMT, QStringLiteral("3000"));
    EXPECT_EQ(seen.TMTAX, QStringLiteral("300"));
    EXPECT_EQ(seen.TMGU, QStringLiteral("TMS"));
    EXPECT_EQ(keys, QStringList({QStringLiteral("PEID"), QStringLiteral("20261201130001ADM1"),
                                 QStringLiteral("20261201130001ADM4")}));
    // After the hand-over the lines are read again, so seven rows become five once the two marked
    // lines drop out, and Check1 is reset.
    EXPECT_EQ(w.lines().rows(), 5);  // the invoiced lines are gone
    EXPECT_FALSE(w.Check1()->isChecked());
}

TEST_F(LedgerWindowsTest, TheCustomerListIsSearchedByAColumn)
{
    taxinvoices::UninvoicedLedgerWindow w;
    w.rPEGU = QStringLiteral("13");
    w.resize(1500, 700);
    w.show();
    w.Command1(2)->click();
    ASSERT_EQ(w.customers().rows(), 3);
    // openSearch(1, 1) opens the search box over the customer column, and runSearch filters the
    // list and hides the box again.
    w.openSearch(1, 1);
    ASSERT_TRUE(w.SerchWhere()->isVisible());
    w.SerchWhere()->setText(QStringLiteral("다라"));
    w.runSearch();
    EXPECT_FALSE(w.SerchWhere()->isVisible());
    ASSERT_EQ(w.customers().rows(), 2);
    EXPECT_EQ(w.customers().text(1, 0), QStringLiteral("C002"));
}

TEST_F(LedgerWindowsTest, TheIssueLedgerMasksOpensDeletesAndPrints)
{
    taxinvoices::IssueLedgerWindow w;
    w.setWindowTitle(QStringLiteral("매출 계산서발행 대장"));
    w.rPEGU = QStringLiteral("13");
    w.resize(1500, 600);
    w.show();
    // Delete with no invoice chosen returns without any message.
    w.Command1(4)->click();  // nothing chosen: nothing happens
    EXPECT_TRUE(hv::MessageService::shown().empty());
    setPeriod(w.RDATE(0), w.RDATE(1));
    w.Command1(2)->click();
    ASSERT_EQ(w.grid().rows(), 5);
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("3 개의 자료를 찾았습니다."));
    // The registration number in column 6 is shown with its back part masked.
    EXPECT_EQ(w.grid().text(3, 6), QStringLiteral("800101-2****** 김개인"));
    EXPECT_EQ(w.grid().displayText(4, 9), QStringLiteral("16,830"));

    // The total row's tick toggles every invoice. A second click clears them, leaving a list that
    // holds one empty string.
    emit w.FLEX()->cellClicked(4, 1);  // the total row's tick ticks every invoice
    EXPECT_EQ(w.tickedIds().size(), 3);
    emit w.FLEX()->cellClicked(4, 1);
    EXPECT_EQ(w.tickedIds(), QStringList({QString()}));
    look(w, QStringLiteral("issue_ledger"));

    lookup::TaxInvoiceRequest seen;
    lookup::windowOpeners().taxInvoiceWindow = [&](QWidget*, const lookup::TaxInvoiceRequest& r) { seen = r; };
    // A double-click opens the invoice with its id, while Command1(0) opens a new one with an
    // empty FID.
    emit w.FLEX()->cellDoubleClicked(2, 0);
    EXPECT_EQ(seen.FID, QStringLiteral("20261205130002ADM1"));
    EXPECT_EQ(seen.TMGU, QStringLiteral("TMT"));
    w.Command1(0)->click();
    EXPECT_TRUE(seen.FID.isEmpty());

    emit w.FLEX()->cellClicked(1, 2);
    EXPECT_EQ(w.selectedId(), QStringLiteral("20261205130001ADM1"));
    // After the confirmation is answered, the marks on the deleted invoice's lines are cleared,
    // its row leaves the grid (5 to 4), the selection is emptied and the completion text is shown.
    w.Command1(4)->click();
    EXPECT_EQ(hv::MessageService::shown().back().text, QStringLiteral("[20261205130001ADM1] 을 삭제하시겠습니까?    "));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM PS WHERE PS_TMID = '20261205130001ADM1'")),
              QStringLiteral("0"));
    EXPECT_EQ(w.grid().rows(), 4);
    EXPECT_TRUE(w.selectedId().isEmpty());
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("저장이 완료되었습니다."));

    w.Command1(3)->click();
    preview::ReportViewer* viewer = preview::ReportViewer::openWindow(QStringLiteral("DR_TM1"));
    ASSERT_NE(viewer, nullptr);
    // The print now holds the two invoices that are left.
    EXPECT_EQ(viewer->report().records().size(), 2u);
    look(w, QStringLiteral("issue_ledger_after_delete"), QStringLiteral("DR_TM1"));
    viewer->close();
}

}  // namespace
