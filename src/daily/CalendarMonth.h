#pragma once
// One month of the schedule calendar, Sunday to Saturday in six week rows: each day's cell text
// in one of two views, the logged-in user's schedule entries or the sums of the confirmed credit
// sales falling due that day. Entries are placed by their own day, so a day with two rows (or a
// row of a day the month does not have) never moves or hides the entries of other days.
#include <QDate>
#include <QString>
#include <vector>

namespace daily {

enum class CalendarView { Schedule, DueAmounts };

struct CalendarCell {
    int day = 0;
    int row = 0;  // 1..6, the week rows under the caption row
    int col = 0;  // 0 Sunday .. 6 Saturday
    QString text;
    bool red = false;   // a holiday name, or a Sunday
    bool note = false;  // the note picture at the right top
};

struct CalendarMonth {
    QDate first;  // the first day of the month
    std::vector<CalendarCell> cells;  // day 1 to the last day, in order
    bool ok = true;
    QString error;  // a failed read; the cells then hold the day numbers alone
};

// The month of `anyDay` in the view, for the user `userCode`; amounts in `amountFormat`.
CalendarMonth ReadCalendarMonth(const QDate& anyDay, CalendarView view, const QString& userCode,
                                const QString& amountFormat);

// The second line of a day in the due view: "\", the sum in the amount format and "원", blanks in
// front up to 18 characters (a longer text is kept whole).
QString CalendarAmountLine(const QString& sumText, const QString& amountFormat);

// The day text a double-click hands over, "YYYY-MM-DD".
QString CalendarDayText(int year, int month, int day);

}  // namespace daily
