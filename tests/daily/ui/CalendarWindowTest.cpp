/*
 * Drives CalendarWindow, DayEditorDialog and DueCreditSalesDialog against the DailyBook fixture's
 * data. The window shows a month grid with Sunday in column 0. Opening a day cell runs either the
 * day editor or the list of credit sales due that day, depending on the view. A dialog handler set
 * by the test acts for the user, saving a memo or recording what the due list shows. The dialogs
 * are also tested on their own for their save flow, status texts and width.
 */
#include "daily/ui/CalendarWindow.h"

#include "daily/ui/DayEditorDialog.h"
#include "daily/ui/DueCreditSalesDialog.h"
#include "daily/DailyBook.h"
#include "data/Clock.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"

#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class CalendarWindowTest : public DailyBook {
protected:
    // Sets the session's user code, user name and amount format on top of the fixture's data.
    void SetUpCompany() override
    {
        DailyBook::SetUpCompany();
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        session->gAmtFormat = QStringLiteral("###,##0");
    }
    // Clears the dialog handler so that a lambda holding one test's locals does not reach the next
    // test.
    void TearDown() override { hv::MessageService::clearDialogHandler(); }

    // Returns empty text for a cell that has no item.
    static QString cellText(const daily::CalendarWindow& w, int row, int col)
    {
        const QTableWidgetItem* item = w.table()->item(row, col);
        return item ? item->text() : QString();
    }
};

TEST_F(CalendarWindowTest, ADoubleClickOpensTheDayAndTheMonthShowsWhatWasSaved)
{
    daily::CalendarWindow w;
    // A new window shows the current month, from its first day.
    EXPECT_EQ(w.shownMonth(), QDate(hv::clock::today().year(), hv::clock::today().month(), 1));
    w.fillMonth(QDate(2024, 2, 20));
    // The 5th of February 2024 is a Monday of the first week row.
    EXPECT_EQ(cellText(w, 0, 1), QString());
    EXPECT_EQ(cellText(w, 0, 4), QStringLiteral("1"));

    QStringList opened;
    // The handler receives each dialog the window opens. For the editor it saves a memo; for the
    // due list it records the dialog's name and the total cell of its last row.
    hv::MessageService::setDialogHandler([&](QWidget* dialog) {
        if (auto* editor = qobject_cast<daily::DayEditorDialog*>(dialog)) {
            opened << editor->day();
            editor->setMemo(0, QStringLiteral("쉬는날"));
            editor->save();
        } else if (auto* due = qobject_cast<daily::DueCreditSalesDialog*>(dialog)) {
            opened << due->objectName() + QLatin1Char('|') + due->grid().text(due->grid().rows() - 1, 2);
        }
        return 0;
    });
    w.openCell(1, 1);  // Monday the 5th
    w.openCell(0, 1);  // an empty cell opens nothing
    EXPECT_EQ(opened, QStringList{QStringLiteral("2024-02-05")});
    // After the save, the cell starts with the day number and the memo, and its text is red.
    EXPECT_TRUE(cellText(w, 1, 1).startsWith(QStringLiteral("5 쉬는날\n")));
    EXPECT_EQ(w.table()->item(1, 1)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(w.selectedDay(), 1);

    w.setView(daily::CalendarView::DueAmounts);
    // In the due view, the same kind of open shows the due list, whose total of 2090 matches the
    // credit sales due on the 29th.
    w.openCell(4, 4);  // Thursday the 29th
    EXPECT_EQ(opened.last(), QStringLiteral("FRM_DAY_PE_UNIT|2090"));

    w.nextMonth();
    EXPECT_EQ(w.shownMonth(), QDate(2024, 3, 1));
    w.fillMonth(QDate(2024, 1, 31));
    // Going back from January crosses into December of the year before.
    w.previousMonth();
    EXPECT_EQ(w.shownMonth(), QDate(2023, 12, 1));
}

TEST_F(CalendarWindowTest, TheDayEditorStaysOpenAfterTheFirstSaveAndClosesAfterAnUpdate)
{
    daily::DayEditorDialog editor(QStringLiteral("2024-02-07"));
    EXPECT_FALSE(editor.saved());
    editor.setMemo(1, QStringLiteral("it's"));
    editor.show();
    // The first save inserts, reports completion and leaves the dialog open; the second save, an
    // update, closes it as accepted.
    editor.save();
    EXPECT_EQ(editor.status(), QStringLiteral("저장이 완료되었습니다."));
    EXPECT_TRUE(editor.saved());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.memo(1), QStringLiteral("it's"));
    editor.setMemo(4, QStringLiteral("둘째\n줄"));
    editor.save();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    // The count and the fifth memo are joined in one text, showing a single row that holds the
    // two-line memo.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) || DAY_MEMO5 FROM DAY WHERE DAY_DATE = '2024-02-07'")),
              QStringLiteral("1둘째\n줄"));
}

TEST_F(CalendarWindowTest, TheDueListCountsItsRowsAndEndsWithTheTotal)
{
    daily::DueCreditSalesDialog d(QStringLiteral("2024-02-29"));
    EXPECT_EQ(d.status(), QStringLiteral("2 개의 자료를 찾았습니다."));
    // A caption row, the two customers and the total row.
    ASSERT_EQ(d.grid().rows(), 4);
    EXPECT_EQ(d.grid().text(3, 0), QStringLiteral("[합계]"));
    EXPECT_EQ(d.grid().text(3, 2), QStringLiteral("2090"));

    // The dialog opens as wide as its columns: every column whole, the amount without scrolling.
    d.show();
    const auto* view = d.findChild<hv::GridView*>();
    ASSERT_NE(view, nullptr);
    int columns = 0;
    for (int c = 0; c < d.grid().cols(); ++c)
        columns += view->columnWidth(c);
    // The column widths add up to 7650 twips, and the viewport is at least that wide, so no
    // horizontal scroll bar shows.
    EXPECT_EQ(columns, hv::GridView::twipsToPixels(7650));
    EXPECT_GE(view->viewport()->width(), columns);
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());

    daily::DueCreditSalesDialog none(QStringLiteral("2024-02-28"));
    EXPECT_EQ(none.status(), QStringLiteral("0 개의 자료를 찾았습니다."));
    // With nothing due, the grid keeps two rows and the status counts 0.
    EXPECT_EQ(none.grid().rows(), 2);
}

}  // namespace
