#include "widgets/DateTyping.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace hv {
namespace {

const char* const kTakesTypedDates = "hvTakesTypedDates";

bool isDateSection(QDateTimeEdit::Section s)
{
    return s == QDateTimeEdit::YearSection || s == QDateTimeEdit::MonthSection || s == QDateTimeEdit::DaySection;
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
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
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
    // True when the key was dealt with here.
    bool typed(QKeyEvent* key)
    {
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
            pass(key);
            return true;
        }
        growing_ = false;
        const bool skip = separator && advanced_;
        advanced_ = false;
        if (!separator)
            fresh_ = false;
        return skip;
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
        select(from);
    }

    // A third digit in a row: more than a month, a day or a time section takes, so the digits are a
    // whole date, typed again from the first section over the date the box had before them.
    void retypeFromFirstSection()
    {
        growing_ = false;
        box_->setDateTime(before_);
        select(0);
        for (QChar c : run_.left(run_.size() - 1)) {
            QKeyEvent again(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            pass(&again);
        }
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
};

}  // namespace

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
