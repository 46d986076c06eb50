#include "widgets/DateTyping.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <vector>

namespace hv {
namespace {

const char* const kTakesTypedDates = "hvTakesTypedDates";

// The field of a date a section shows: 0 the year, 1 the month, 2 the day, -1 none.
int fieldOf(QDateTimeEdit::Section s)
{
    switch (s) {
    case QDateTimeEdit::YearSection: return 0;
    case QDateTimeEdit::MonthSection: return 1;
    case QDateTimeEdit::DaySection: return 2;
    default: return -1;
    }
}

bool isDateSection(QDateTimeEdit::Section s)
{
    return fieldOf(s) >= 0;
}

int widthOf(int field)
{
    return field == 0 ? 4 : 2;
}

int valueIn(QDate date, int field)
{
    return field == 0 ? date.year() : field == 1 ? date.month() : date.day();
}

// Whether the field can come to hold `value`: written with the digits typed so far and, while
// the field is open, more up to its width, it reads as `value`. In a field of two digits "0"
// allows 1 to 9, "1" allows 1 and 10 to 19, and no digits allow any value.
bool allows(const TypedField& p, int field, int value)
{
    const auto typed = p.digits.size();
    const int start = typed > 0 ? p.digits.toInt() : 0;
    const auto longest = p.open ? widthOf(field) : typed;
    int scale = 1;  // 10 to the power of the digits still to come
    for (auto length = typed; length <= longest; ++length, scale *= 10)
        if (length > 0 && value / scale == start)
            return true;
    return false;
}

// A modifier pressed alone types nothing.
bool isModifier(int key)
{
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr;
}

class DateTyping : public QObject {
public:
    DateTyping(QDateTimeEdit* box, QLineEdit* line) : QObject(box), box_(box), line_(line)
    {
        box->installEventFilter(this);
        // Clicks land on the box's line, not on the box.
        line->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut:
            if (!ends(false))
                refuse();
            break;
        case QEvent::MouseButtonPress:
            if (!ends(false))
                refuse();
            [[fallthrough]];
        case QEvent::FocusIn:
            fresh_ = true;
            advanced_ = false;
            break;
        case QEvent::KeyPress:
            if (watched == box_ && !passing_ && typed(static_cast<QKeyEvent*>(event)))
                return true;
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // What becomes of a digit: passed to the box, kept back as the start of a whole date that may
    // follow, or refused.
    enum class Verdict { Take, Wait, Refuse };

    // True when the key was dealt with here.
    bool typed(QKeyEvent* key)
    {
        if (isModifier(key->key()))
            return false;
        const QString text = key->text();
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const bool digit = plain && text.size() == 1 && text.at(0).isDigit();
        const bool separator = plain && text.size() == 1 && QStringLiteral("-/.").contains(text.at(0));
        if (digit) {
            const int chosen = chosenSection();
            // The box itself takes no digit over a selection wider than one section (Ctrl+A, the
            // blanks before the date): a date starts there as after a click.
            if (fresh_ || chosen < 0)
                startDate(chosen);
            fresh_ = false;
            if (growing_ && (run_ += text).size() > 2)
                retypeFromFirstSection();
            switch (judge(text.at(0))) {
            case Verdict::Refuse: refuse(); return true;
            case Verdict::Wait: return true;
            case Verdict::Take: break;
            }
            pass(key);
            return true;
        }
        growing_ = false;
        const bool skip = separator && advanced_;
        advanced_ = false;
        if (skip)
            return true;
        // A separator ends the section typed, any other key the whole typing.
        if (!ends(separator)) {
            refuse();
            return true;
        }
        if (!separator)
            fresh_ = false;
        return false;
    }

    // The section the user chose by clicking into it, selecting it or moving to it; -1 when the
    // cursor stands in no section or the selection runs over more than one section.
    int chosenSection() const
    {
        const int i = box_->currentSectionIndex();
        if (i < 0 || i >= box_->sectionCount())
            return -1;
        for (QChar c : line_->selectedText())
            if (!c.isLetterOrNumber())
                return -1;
        return i;
    }

    // The first digit of a date: it goes into the section chosen when that section shows digits
    // (not a day's name), else into the first section.
    void startDate(int chosen)
    {
        int from = 0;
        selectionStart_ = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
        selectionLength_ = line_->selectionLength();
        if (chosen > 0) {
            select(chosen);
            const QString shown = line_->selectedText();
            if (!shown.isEmpty() && std::all_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); }))
                from = chosen;
        }
        // Digits typed into a later section of two digits may yet turn out to be a whole date.
        growing_ = from != 0 && box_->sectionAt(from) != QDateTimeEdit::YearSection;
        run_.clear();
        before_ = box_->dateTime();
        typing_ = from;
        digits_.clear();
        select(from);
    }

    // A third digit in a row: more than a month, a day or a time section takes, so the digits are a
    // whole date, typed again from the first section over the date the box had before them.
    void retypeFromFirstSection()
    {
        growing_ = false;
        box_->setDateTime(before_);
        select(0);
        typing_ = 0;
        digits_ = run_.left(run_.size() - 1);
        for (QChar c : digits_) {
            QKeyEvent again(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            pass(&again);
        }
    }

    // The date typed so far, for the section typed into holding `digits`: the sections before it
    // (and it, before any digit) as the box shows them now; those after it as the box showed them
    // before the typing, or any value while the date typed from its first section goes on. Fields
    // the box does not show take any value.
    TypedDate typedDate(const QString& digits, bool open, bool goesOn) const
    {
        TypedDate date;
        for (int i = 0; i < box_->sectionCount(); ++i) {
            const int field = fieldAt(i);
            if (field < 0)
                continue;
            if (i == typing_ && !digits.isEmpty())
                date[static_cast<size_t>(field)] = {digits, open};
            else if (i <= typing_)
                date[static_cast<size_t>(field)] = {QString::number(valueIn(box_->date(), field)), false};
            else if (!goesOn || growing_)
                date[static_cast<size_t>(field)] = {QString::number(valueIn(before_.date(), field)), false};
        }
        return date;
    }

    // The field of the date section i shows; -1 for none, or for a day's name ("dddd"), which the
    // box counts as a day section too.
    int fieldAt(int i) const
    {
        const int field = fieldOf(box_->sectionAt(i));
        for (int j = 0; j < i; ++j)
            if (fieldOf(box_->sectionAt(j)) == field)
                return -1;
        return field;
    }

    bool canMake(const TypedDate& date) const
    {
        return CanMakeDate(date, box_->minimumDate(), box_->maximumDate());
    }

    Verdict judge(QChar digit)
    {
        if (typing_ < 0)
            return Verdict::Take;
        if (growing_) {
            // One section's digits; the first may begin a whole date and is judged when the
            // typing stops there.
            digits_ = run_;
            if (run_.size() < 2)
                return Verdict::Take;
            const TypedDate date = typedDate(digits_, false, true);
            if (canMake(date))
                return Verdict::Take;
            const int field = fieldAt(typing_);
            const bool refused = RefusedOverField(date, field, box_->minimumDate(), box_->maximumDate());
            return refused ? Verdict::Refuse : Verdict::Wait;
        }
        const int at = box_->currentSectionIndex();
        // The box moves on by itself from a day that takes no second digit ("3" in February): a
        // digit typed next is the day's all the same.
        const bool dayGoesOn = advanced_ && at != typing_ && fieldAt(typing_) == 2 && digits_.size() == 1;
        if (at != typing_ && !dayGoesOn) {
            typing_ = at;
            digits_.clear();
        }
        const int field = fieldAt(typing_);
        // Past the date (a time) or over a section already full, the digits are no longer followed.
        if (field < 0 || digits_.size() >= widthOf(field)) {
            typing_ = -1;
            return Verdict::Take;
        }
        digits_ += digit;
        const bool open = digits_.size() < widthOf(field);
        return canMake(typedDate(digits_, open, true)) ? Verdict::Take : Verdict::Refuse;
    }

    // The section typed is done (`goesOn`: a separator moves on to the next), or the whole typing
    // is (another key, a click, leaving the box): true when the digits typed still make a date.
    bool ends(bool goesOn)
    {
        if (typing_ < 0)
            return true;
        const bool fits = canMake(typedDate(digits_, false, goesOn));
        digits_.clear();
        if (!goesOn)
            typing_ = -1;
        return fits;
    }

    // Digits that make no date: the box says so and goes back to the date and the selection it
    // had before them; the next digit starts a date as the first one did.
    void refuse()
    {
        box_->setDateTime(before_);
        if (selectionLength_ > 0)
            line_->setSelection(selectionStart_, selectionLength_);
        else
            line_->setCursorPosition(selectionStart_);
        typing_ = -1;
        digits_.clear();
        growing_ = false;
        advanced_ = false;
        fresh_ = true;
        QApplication::beep();
    }

    // Selects the whole text of a section, found by its place: the box's own choice by kind
    // (setSelectedSection) takes the day's name for the day in "yyyy-MM-dd dddd".
    void select(int section)
    {
        box_->setCurrentSectionIndex(section);
        const QString text = line_->text();
        const int start = line_->cursorPosition();
        int end = start;
        while (end < text.size() && text.at(end).isLetterOrNumber())
            ++end;
        line_->setSelection(end, start - end);
    }

    void pass(QKeyEvent* key)
    {
        const int before = box_->currentSectionIndex();
        passing_ = true;
        QCoreApplication::sendEvent(box_, key);
        passing_ = false;
        advanced_ = box_->currentSectionIndex() != before;
    }

    QDateTimeEdit* box_;
    QLineEdit* line_;
    bool fresh_ = false;     // entered or clicked, nothing typed since
    bool advanced_ = false;  // the last digit filled its section and the box moved on
    bool passing_ = false;
    bool growing_ = false;   // the digits typed in a row since the date started may be a whole date
    QString run_;            // those digits
    QDateTime before_;       // the date the box had before them
    int selectionStart_ = 0; // and its selection (or cursor) then
    int selectionLength_ = 0;
    int typing_ = -1;        // the section the digits go into now; -1 when none is followed
    QString digits_;         // the digits typed into it
};

}  // namespace

bool CanMakeDate(const TypedDate& date, QDate first, QDate last)
{
    std::vector<int> months;
    std::vector<int> days;
    for (int m = 1; m <= 12; ++m)
        if (allows(date[1], 1, m))
            months.push_back(m);
    for (int d = 1; d <= 31; ++d)
        if (allows(date[2], 2, d))
            days.push_back(d);
    for (int y = first.year(); y <= last.year(); ++y) {
        if (!allows(date[0], 0, y))
            continue;
        for (int m : months)
            for (int d : days) {
                const QDate made(y, m, d);
                if (made.isValid() && made >= first && made <= last)
                    return true;
            }
    }
    return false;
}

bool RefusedOverField(const TypedDate& date, int field, QDate first, QDate last)
{
    if (CanMakeDate(date, first, last))
        return false;
    TypedDate alone;
    alone[static_cast<size_t>(field)] = date[static_cast<size_t>(field)];
    if (CanMakeDate(alone, first, last))
        return true;
    TypedDate yearBegun;
    yearBegun[0] = {date[static_cast<size_t>(field)].digits, true};
    return !CanMakeDate(yearBegun, first, last);
}

void TakeTypedDates(QDateTimeEdit* box)
{
    if (!box || box->property(kTakesTypedDates).toBool() || box->sectionCount() == 0 ||
        !isDateSection(box->sectionAt(0)))
        return;
    auto* line = box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!line)
        return;
    box->setProperty(kTakesTypedDates, true);
    new DateTyping(box, line);
}

}  // namespace hv
