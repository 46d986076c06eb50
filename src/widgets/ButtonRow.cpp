/*
 * Builds the button rows and period pickers the report windows share: addViewPrintClose creates
 * its three buttons through addButtons and wires them to the window, and the picker helpers set
 * up, read and fill a pair of date boxes.
 */
#include "widgets/ButtonRow.h"

#include "widgets/DateTyping.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QPushButton>
#include <QString>

namespace hv {

void addButtons(QBoxLayout* row, QWidget* parent, QPushButton* buttons[], const char* const captions[],
                std::initializer_list<int> order)
{
    for (int i : order) {
        buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), parent);
        row->addWidget(buttons[i]);
    }
}

void addViewPrintClose(QBoxLayout* row, QWidget* window, QPushButton* buttons[], const std::function<void()>& view,
                       const std::function<void()>& print, const char* viewCaption)
{
    const char* captions[] = {viewCaption, "닫기", "인쇄"};
    // The order {0, 2, 1} lays the buttons out as 보기 인쇄 닫기 while the indexes stay view 0, close 1,
    // print 2.
    addButtons(row, window, buttons, captions, {0, 2, 1});
    QObject::connect(buttons[0], &QPushButton::clicked, window, view);
    QObject::connect(buttons[1], &QPushButton::clicked, window, &QWidget::close);
    QObject::connect(buttons[2], &QPushButton::clicked, window, print);
}

QDateEdit* periodPicker(QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setDisplayFormat(QStringLiteral("   yyyy-MM-dd"));
    d->setCalendarPopup(true);
    d->setMinimumWidth(130);
    // Digits are checked as they are typed, so a partial entry that can no longer make a date in
    // the box's range is refused.
    TakeTypedDates(d);
    return d;
}

QString periodText(const QDateEdit* picker)
{
    return picker->date().toString(QStringLiteral("yyyy-MM-dd"));
}

QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

void setCurrentMonth(QDateEdit* from, QDateEdit* to, QDate today)
{
    from->setDate(firstOfMonth(today));
    to->setDate(today);
}

}  // namespace hv
