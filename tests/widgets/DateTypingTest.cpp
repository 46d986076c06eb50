// A date typed into a date box: the whole date from its first section on, wherever the box was
// entered or clicked, with or without separators.
#include "widgets/DateTyping.h"
#include "widgets/ButtonRow.h"
#include "widgets/EntryWindow.h"

#include "support/KeyInput.h"
#include "support/TestCompany.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

void click(QDateTimeEdit* box)
{
    auto* line = box->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    const QPointF middle(line->width() / 2.0, line->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, middle, line->mapToGlobal(middle), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(line, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, line->mapToGlobal(middle), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(line, &release);
}

TEST(DateTypingTest, TypedDigitsFillTheWholeDateWhereverTheBoxWasEnteredOrClicked)
{
    EnsureTestApplication();
    QWidget window;
    QLineEdit before(&window);
    QDateEdit* period = hv::periodPicker(&window);
    QDateTimeEdit* header = HeaderDate(&window, 0, QStringLiteral("yyyy-MM-dd HH:mm"));
    window.show();
    QApplication::processEvents();
    ASSERT_TRUE(window.isActiveWindow());

    const struct {
        const char* typed;
        int section;  // where the cursor stood: 0 year, 1 month, 2 day
        bool clicked;
        QDate date;
    } cases[] = {
        {"20261130", 2, true, QDate(2026, 11, 30)},  {"2026-11-30", 1, true, QDate(2026, 11, 30)},
        {"2026-11-30", 2, false, QDate(2026, 11, 30)}, {"2026/11/30", 2, true, QDate(2026, 11, 30)},
        {"2026.3.5", 1, false, QDate(2026, 3, 5)},   {"2026-1-5", 2, true, QDate(2026, 1, 5)},
        {"2027-12-01", 0, true, QDate(2027, 12, 1)},
    };
    for (QDateTimeEdit* box : {static_cast<QDateTimeEdit*>(period), header}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(box->displayFormat().toStdString() + " " + c.typed + " at " + std::to_string(c.section) +
                         (c.clicked ? " clicked" : " entered"));
            before.setFocus();
            box->setDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 5)));
            box->setFocus();
            if (c.clicked)
                click(box);
            box->setCurrentSectionIndex(c.section);
            typeText(box, QString::fromLatin1(c.typed));
            EXPECT_EQ(box->date(), c.date);
            if (box == header) {
                EXPECT_EQ(box->time(), QTime(10, 5));
            }
        }
    }

    // A key that moves the cursor keeps its place: the digits then go into the section chosen.
    before.setFocus();
    period->setDate(QDate(2026, 3, 2));
    period->setFocus();
    pressKey(period, Qt::Key_Right);
    period->setCurrentSectionIndex(2);
    period->setSelectedSection(QDateTimeEdit::DaySection);
    typeText(period, QStringLiteral("15"));
    EXPECT_EQ(period->date(), QDate(2026, 3, 15));

    // A time box is left alone: digits go where the cursor stands.
    QTimeEdit time(&window);
    time.setDisplayFormat(QStringLiteral("HH:mm"));
    time.show();
    hv::TakeTypedDates(&time);
    time.setTime(QTime(10, 5));
    time.setFocus();
    click(&time);
    time.setCurrentSectionIndex(1);
    time.setSelectedSection(QDateTimeEdit::MinuteSection);
    typeText(&time, QStringLiteral("30"));
    EXPECT_EQ(time.time(), QTime(10, 30));
}

}  // namespace
