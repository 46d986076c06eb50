// The daily report window: save and print wait for a computation and for a new one after the
// date changes; the sheet is saved under the date it was computed for; a stored sheet opens by
// its row, read-only; the list opens each stored sheet in its own window.
#include "daily/DailyReportStore.h"
#include "daily/ui/DailyReportWindow.h"
#include "daily/ui/StoredReportsWindow.h"

#include "platform/Grid.h"
#include "preview/ui/ReportViewer.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QDateEdit>
#include <QMouseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace daily;

namespace {

// Each test starts from a clock fixed at 2026-03-10 18:00 and user ADM. Two rows are inserted for
// customer C001, both with PE_GU 13, PE_JR J and PE_CK 1, dated one day apart. This gives the
// window one day's figures and a month that holds more than that day.
class DailyReportWindowTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        // The fixed clock sets the window's starting date and the exact "2026-03-10 18:00:00" time
        // that later checks compare against.
        session->clockFixedAt = QDateTime(QDate(2026, 3, 10), QTime(18, 0, 0));
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        // Only the 03-10 row falls on the report date, so the day figure is 2,500. Both rows fall
        // in March, so the month figure is 1,500,000 + 2,500 = 1,502,500.
        run({"INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_TOT, PE_DC) VALUES "
             "('S1', '13', 'J', '1', '2026-03-09', 'C001', 1500000, 0),"
             "('S2', '13', 'J', '1', '2026-03-10', 'C001', 2500, 0)"});
    }
    // Deletes the viewer that openWindow returns for the report name, if there is one, so a print
    // in one test leaves no window for the next test to find.
    void TearDown() override
    {
        if (preview::ReportViewer* v = preview::ReportViewer::openWindow(QStringLiteral("DR_REP_DAY_01")))
            delete v;
    }
};

// Buttons 0 and 1 stay off until compute has run for the shown date, while button 3 is on from the
// start.
TEST_F(DailyReportWindowTest, SaveAndPrintWaitForTheComputationOfTheDate)
{
    DailyReportWindow w;
    EXPECT_EQ(w.RDATE()->date(), QDate(2026, 3, 10));
    EXPECT_FALSE(w.Command1(0)->isEnabled());
    EXPECT_FALSE(w.Command1(1)->isEnabled());
    EXPECT_TRUE(w.Command1(3)->isEnabled());
    EXPECT_EQ(w.note()->text(), QStringLiteral("[보기]로 이 일자를 계산한 뒤에 저장하거나 인쇄할 수 있습니다."));
    // compute fills the day and month cells and stamps the computing time from the fixed clock;
    // only then do buttons 0 and 1 turn on and the note clear.
    w.compute();
    EXPECT_EQ(w.dayCell(0)->text(), QStringLiteral("2,500"));
    EXPECT_EQ(w.monthCell(0)->text(), QStringLiteral("1,502,500"));
    EXPECT_EQ(w.LaDate()->text(), QStringLiteral("2026-03-10 18:00:00"));
    EXPECT_TRUE(w.Command1(0)->isEnabled());
    EXPECT_TRUE(w.Command1(1)->isEnabled());
    EXPECT_TRUE(w.note()->text().isEmpty());
    // A new date: the old date's figures go rather than stand beside it, neither save nor print
    // runs, and the window says why.
    w.toggleMark(0, 4);
    w.RDATE()->setDate(QDate(2026, 3, 11));
    EXPECT_FALSE(w.Command1(0)->isEnabled());
    EXPECT_FALSE(w.Command1(1)->isEnabled());
    EXPECT_TRUE(w.dayCell(0)->text().isEmpty());
    EXPECT_TRUE(w.monthCell(0)->text().isEmpty());
    EXPECT_TRUE(w.lineCell(0, 4)->text().isEmpty());
    EXPECT_TRUE(w.LaDate()->text().isEmpty());
    EXPECT_EQ(w.note()->text(),
              QStringLiteral("일자가 바뀌어 계산한 내용을 지웠습니다. [보기]로 이 일자를 계산한 뒤에 저장하거나 인쇄할 수 있습니다."));
    // With no computation for 03-11, save writes nothing, so DREPORT stays empty.
    w.save();
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM DREPORT"), QStringLiteral("0"));
    // Going back to 03-10 does not bring back the old figures; compute has to run again before the
    // marks and the save work.
    w.RDATE()->setDate(QDate(2026, 3, 10));
    w.compute();
    w.toggleMark(0, 4);
    // Toggling the two rows gives different texts, "OK" in row 0 and "0" in row 7, and both are
    // checked.
    EXPECT_EQ(w.lineCell(0, 4)->text(), QStringLiteral("OK"));
    w.toggleMark(7, 4);
    EXPECT_EQ(w.lineCell(7, 4)->text(), QStringLiteral("0"));
    // The memo contains a single quote, which the stored COL4 must keep exactly as typed.
    w.Text1(0)->setPlainText(QStringLiteral("오'닐 상회"));
    w.save();
    EXPECT_EQ(lastMessage().text, QStringLiteral("저장이 완료되었습니다."));
    // The columns are joined with '|' so that one comparison covers the date, the memo, the shown
    // day figure and the row-0 mark.
    EXPECT_EQ(company.scalar("SELECT COL0 || '|' || COL4 || '|' || COL16 || '|' || COL25 FROM DREPORT"),
              QStringLiteral("2026-03-10|오'닐 상회|2,500|OK"));
    // The print opens a modal viewer whose date caption is the computed date, not the date
    // currently in the editor.
    w.print();
    preview::ReportViewer* v = preview::ReportViewer::openWindow(QStringLiteral("DR_REP_DAY_01"));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isModal());
    EXPECT_EQ(v->report().captionOf("Section2", "lblDate"), QStringLiteral("일자 : 2026-03-10"));
}

// Dropping the IW23 view makes compute fail. An error titled message is shown, no partial figures
// or time appear, and save and print stay off.
TEST_F(DailyReportWindowTest, FailedComputationSaysWhyAndBlocksSaving)
{
    run({"DROP VIEW IW23"});
    DailyReportWindow w;
    w.compute();
    EXPECT_EQ(lastMessage().title, QStringLiteral("오류"));
    EXPECT_FALSE(w.Command1(0)->isEnabled());
    EXPECT_FALSE(w.Command1(1)->isEnabled());
    EXPECT_TRUE(w.dayCell(0)->text().isEmpty());
    EXPECT_TRUE(w.LaDate()->text().isEmpty());
}

TEST_F(DailyReportWindowTest, ListOpensEachStoredSheetInItsOwnWindow)
{
    for (const char* memo : {"첫째", "둘째"}) {
        StoredDailyReport r;
        r.date = QStringLiteral("2026-03-10");
        r.memoToday = QString::fromUtf8(memo);
        QString error;
        // saveDailyReport reports failure through its return value and fills error, which is
        // printed if the save fails.
        ASSERT_TRUE(saveDailyReport(&r, &error)) << error.toStdString();
    }
    StoredReportsWindow list;
    list.fill();
    // The grid has one header row plus one row for each stored sheet. Both sheets share a date, so
    // column 1 is the same in rows 1 and 2.
    ASSERT_EQ(list.grid().rows(), 3);
    EXPECT_EQ(list.grid().text(1, 1), list.grid().text(2, 1));
    EXPECT_EQ(list.openRow(0), nullptr);  // the header row
    DailyReportWindow* first = list.openRow(1);
    DailyReportWindow* second = list.openRow(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Opening a row a second time returns the window already open for it, not a new one.
    EXPECT_EQ(list.openRow(1), first);
    EXPECT_EQ(first->Text1(0)->toPlainText(), QStringLiteral("첫째"));
    EXPECT_EQ(second->Text1(0)->toPlainText(), QStringLiteral("둘째"));
    // A stored sheet shows its saving time, which comes from the fixed clock, after a prefix
    // rather than as a bare computing time.
    EXPECT_EQ(first->LaDate()->text(), QStringLiteral("작성일:2026-03-10 18:00:00"));
    // A stored sheet is read-only: buttons 0 and 3 and the date editor are off, and only printing
    // (button 1) stays on.
    EXPECT_FALSE(first->Command1(0)->isEnabled());
    EXPECT_FALSE(first->Command1(3)->isEnabled());
    EXPECT_TRUE(first->Command1(1)->isEnabled());
    EXPECT_FALSE(first->RDATE()->isEnabled());
    // Another range: nothing listed.
    list.RDATE(0)->setDate(QDate(2026, 3, 11));
    list.fill();
    EXPECT_EQ(list.grid().rows(), 1);
    EXPECT_EQ(list.openRow(1), nullptr);
}

// Both the Label2 caption and the "-" label between the two date editors set the range from the
// first of the clock's month to the clock's date.
TEST_F(DailyReportWindowTest, ListDateCaptionAndDashSetThisMonth)
{
    StoredReportsWindow list;
    // The range is reset to January 2025 before each trigger, so the March 2026 dates can only
    // come from the trigger.
    const auto reset = [&list] {
        list.RDATE(0)->setDate(QDate(2025, 1, 5));
        list.RDATE(1)->setDate(QDate(2025, 1, 6));
    };
    reset();
    list.Label2()->click();
    EXPECT_EQ(list.RDATE(0)->date(), QDate(2026, 3, 1));
    EXPECT_EQ(list.RDATE(1)->date(), QDate(2026, 3, 10));

    reset();
    QLabel* dash = nullptr;
    // The dash label is found by its text. If several labels match, the last one wins.
    for (QLabel* l : list.findChildren<QLabel*>())
        if (l->text() == QStringLiteral("-"))
            dash = l;
    ASSERT_NE(dash, nullptr);
    // A left-button press is sent straight to the label, and the window responds to it by setting
    // the range.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), dash->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dash, &press);
    EXPECT_EQ(list.RDATE(0)->date(), QDate(2026, 3, 1));
    EXPECT_EQ(list.RDATE(1)->date(), QDate(2026, 3, 10));
}

}  // namespace
