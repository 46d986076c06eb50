// A date typed into a date box, whatever the box had selected: a whole date from its first section
// on, with or without separators; a section's digits into the section chosen.
#include "widgets/DateTyping.h"
#include "widgets/ButtonRow.h"
#include "widgets/EntryWindow.h"

#include "support/KeyInput.h"
#include "support/MouseInput.h"
#include "support/TestCompany.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

// A click or a double-click in a section of the box, by its first digit.
void click(QDateTimeEdit* box, int section, bool twice = false)
{
    auto* line = box->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    box->setCurrentSectionIndex(section);
    const int at = line->cursorPosition();
    if (!twice) {
        clickAt(line, at + 1);
        return;
    }
    doubleClickAt(line, at + 1);
    EXPECT_EQ(line->selectedText(), line->text().mid(at, section == 0 ? 4 : 2));
}

TEST(DateTypingTest, TypedDigitsSetTheDateWhateverTheBoxHadSelected)
{
    EnsureTestApplication();
    QWidget window;
    QLineEdit before(&window);
    QDateEdit* period = hv::periodPicker(&window);
    // As the voucher's date and its 결제예정 box.
    QDateTimeEdit* voucher = HeaderDate(&window, 0, QStringLiteral("   yyyy-MM-dd dddd"));
    QDateTimeEdit* header = HeaderDate(&window, 1, QStringLiteral("yyyy-MM-dd HH:mm"));
    window.show();
    QApplication::processEvents();
    ASSERT_TRUE(window.isActiveWindow());

    // How the box was entered and what it had selected when the digits came: entered (by a
    // window) with the cursor put in the section, entered by Tab (the first section), clicked into
    // the section (nothing), clicked and Ctrl+A (everything), double-clicked on the section (it).
    enum class Way { Entered, Tab, Click, CtrlA, DoubleClick };
    const char* const ways[] = {"entered", "tab", "click", "ctrl+a", "double-click"};
    const struct {
        Way way;
        int section;  // 0 year, 1 month, 2 day
        const char* typed;
        const char* date;
        const char* start = "2026-03-02";  // the box's date before
        bool leaves = false;               // the focus goes elsewhere after the digits
    } cases[] = {
        // A whole date, from its first section whatever was chosen.
        {Way::Click, 2, "20261130", "2026-11-30"},
        {Way::Click, 1, "2026-11-30", "2026-11-30"},
        {Way::Entered, 2, "2026-11-30", "2026-11-30"},
        {Way::Click, 2, "2026/11/30", "2026-11-30"},
        {Way::Entered, 1, "2026.3.5", "2026-03-05"},
        {Way::Click, 2, "2026-1-5", "2026-01-05"},
        {Way::Click, 0, "2027-12-01", "2027-12-01"},
        {Way::Tab, 0, "20261130", "2026-11-30"},
        {Way::CtrlA, 2, "20261130", "2026-11-30"},
        {Way::CtrlA, 0, "2026-1-5", "2026-01-05"},
        {Way::DoubleClick, 2, "20261130", "2026-11-30"},
        {Way::DoubleClick, 1, "2026-11-30", "2026-11-30"},
        // One section: the one chosen, the first one when the whole box was.
        {Way::Click, 2, "31", "2026-03-31"},
        {Way::Click, 1, "11", "2026-11-02"},
        {Way::Entered, 2, "7", "2026-03-07"},
        {Way::Tab, 0, "2027", "2027-03-02"},
        {Way::CtrlA, 2, "2027", "2027-03-02"},
        {Way::DoubleClick, 2, "31", "2026-03-31"},
        {Way::DoubleClick, 1, "11", "2026-11-02"},
        {Way::DoubleClick, 0, "2027", "2027-03-02"},
        // Digits that make no date leave the date as it was: at the digit or the separator that
        // makes it impossible, or when the typing stops short of a date.
        {Way::CtrlA, 2, "20260231", "2026-03-02"},
        {Way::CtrlA, 0, "20261340", "2026-03-02"},
        {Way::CtrlA, 0, "2026-0-5", "2026-03-02"},
        {Way::DoubleClick, 2, "31", "2026-11-15", "2026-11-15"},
        {Way::DoubleClick, 1, "02", "2026-03-31", "2026-03-31"},
        {Way::DoubleClick, 1, "2", "2026-03-31", "2026-03-31", true},
    };
    for (QDateTimeEdit* box : {static_cast<QDateTimeEdit*>(period), voucher, header}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(box->displayFormat().toStdString() + " " + c.typed + " at " + std::to_string(c.section) +
                         " " + ways[static_cast<int>(c.way)]);
            before.setFocus();
            box->setDateTime(QDateTime(QDate::fromString(QString::fromLatin1(c.start), Qt::ISODate), QTime(10, 5)));
            switch (c.way) {
            case Way::Entered:
                box->setFocus();
                box->setCurrentSectionIndex(c.section);
                break;
            case Way::Tab: box->setFocus(Qt::TabFocusReason); break;
            case Way::Click:
            case Way::CtrlA:
            case Way::DoubleClick:
                box->setFocus(Qt::MouseFocusReason);
                click(box, c.section, c.way == Way::DoubleClick);
                if (c.way == Way::CtrlA)
                    pressKey(box, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
                break;
            }
            typeText(box, QString::fromLatin1(c.typed));
            if (c.leaves)
                before.setFocus();
            EXPECT_EQ(box->date().toString(Qt::ISODate), QString::fromLatin1(c.date));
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
    click(&time, 1);
    time.setCurrentSectionIndex(1);
    time.setSelectedSection(QDateTimeEdit::MinuteSection);
    typeText(&time, QStringLiteral("30"));
    EXPECT_EQ(time.time(), QTime(10, 30));
}

}  // namespace
