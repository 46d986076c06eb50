/*
 * Builds the date strip of a report window into a box layout. It adds a "일자" label or flat button,
 * then one or two date pickers set to the given day, or to the clock's day when none is given. The
 * widgets come back in a PeriodStrip, so the caller can read the dates from them. Only a range
 * with a button wires that button to reset both pickers through setCurrentMonth.
 */
#include "widgets/ReportPeriod.h"

#include "data/Clock.h"
#include "widgets/ButtonRow.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace hv {

QDateEdit* monthPicker(QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setDisplayFormat(QStringLiteral("  yyyy - MM"));
    d->setCalendarPopup(true);
    d->setMinimumWidth(120);
    return d;
}

PeriodStrip addPeriodStrip(QBoxLayout* row, QWidget* window, PeriodKind kind, bool dateButton, QDate today)
{
    // A default QDate is invalid and means no day was passed, so both pickers then start on the
    // clock's day.
    if (!today.isValid())
        today = clock::today();
    PeriodStrip s;
    if (dateButton) {
        auto* b = new QPushButton(QStringLiteral("일자"), window);
        b->setFlat(true);
        s.dateLabel = b;
        s.dateButton = b;
    } else {
        s.dateLabel = new QLabel(QStringLiteral("일자"), window);
    }
    // The object name is set after the branch, so the button and the plain label carry the same
    // name and styling.
    s.dateLabel->setObjectName(QStringLiteral("Label2_1"));
    row->addWidget(s.dateLabel);
    s.from = kind == PeriodKind::Month ? monthPicker(window) : periodPicker(window);
    s.from->setDate(today);
    row->addWidget(s.from);
    if (kind == PeriodKind::Range) {
        s.to = periodPicker(window);
        s.to->setDate(today);
        s.dash = new QLabel(QStringLiteral("-"), window);
        row->addWidget(s.dash);
        row->addWidget(s.to);
        if (s.dateButton) {
            // The strip is returned by value, so the lambda captures the bare picker pointers
            // rather than s. With window as the context, the connection ends when the window is
            // destroyed.
            QDateEdit* from = s.from;
            QDateEdit* to = s.to;
            QObject::connect(s.dateButton, &QPushButton::clicked, window,
                             [from, to] { setCurrentMonth(from, to, clock::today()); });
        }
    }
    return s;
}

}  // namespace hv
