#pragma once
// The period strip of the report and list windows: the label "일자" (a flat button that sets the
// period to this month up to today where the window has a range, or a plain label), then a day,
// a month or a range of two days. Every picker shows its date with a calendar.
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QString>

namespace hv {

enum class PeriodKind {
    Day,    // one day: "   yyyy-MM-dd"
    Month,  // one month: "  yyyy - MM"
    Range,  // from and to, with "-" between
};

struct PeriodStrip {
    QWidget* dateLabel = nullptr;     // "일자", objectName "Label2_1"
    QPushButton* dateButton = nullptr;  // the same label where it is a flat button, else null
    QDateEdit* from = nullptr;     // the day, the month, or the first day of the range
    QDateEdit* to = nullptr;       // the last day of the range; null otherwise
    QLabel* dash = nullptr;        // the "-" between the range's days; null otherwise
};

// Adds the strip to `row`. A range's label is a flat button that sets this month up to `today`
// (the session clock's day when none is given); `dateButton` false makes it a plain label. The
// pickers start on `today`.
PeriodStrip addPeriodStrip(QBoxLayout* row, QWidget* window, PeriodKind kind, bool dateButton = true,
                           QDate today = QDate());

// A month picker as the month reports show it: "  yyyy - MM" with a calendar.
QDateEdit* monthPicker(QWidget* parent);

}  // namespace hv
