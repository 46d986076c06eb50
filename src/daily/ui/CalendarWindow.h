#pragma once
// "일정관리": one month as a calendar, Sunday to Saturday, showing the user's schedule or the
// credit sales falling due per day. A double-click on a day opens the day editor or the day's
// due list, modally, and fills the month again when it closes.
#include "daily/CalendarMonth.h"
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QDialog>

namespace daily {

class CalendarWindow : public QDialog {
    Q_OBJECT
public:
    explicit CalendarWindow(QWidget* parent = nullptr);

    QTableWidget* table() const { return cal_; }
    QDate shownMonth() const { return month_; }
    int selectedDay() const { return selectedDay_; }
    CalendarView view() const;
    void setView(CalendarView view);

    void fillMonth(const QDate& anyDay);
    void previousMonth();
    void nextMonth();
    void selectCell(int row, int col);
    void openCell(int row, int col);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QDate month_;
    int selectedDay_ = 1;
    QLabel* year_ = nullptr;
    QLabel* monthLabel_ = nullptr;
    QLabel* day_ = nullptr;
    QRadioButton* schedule_ = nullptr;
    QRadioButton* due_ = nullptr;
    QTableWidget* cal_ = nullptr;
};

}  // namespace daily
