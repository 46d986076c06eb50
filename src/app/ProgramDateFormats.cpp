/*
 * Installs one application-wide event filter that, on each date or time box's Polish event, swaps
 * a locale-default display format for the program's own and sets up typed-date handling. The
 * locale defaults are read once, on first need, from throwaway boxes, and a busy flag keeps the
 * filter from acting on those probe boxes.
 */
#include "app/ProgramDateFormats.h"

#include "widgets/DateTyping.h"

#include <QApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QEvent>
#include <QPointer>
#include <QTimeEdit>
#include <optional>

namespace {

// Gives date and time boxes the program's format when they are first polished.
class DateFormatFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Polish comes before a box is first shown, so a format its owner set by then is already
        // in place and is kept.
        if (event->type() == QEvent::Polish && !busy_) {
            if (auto* edit = qobject_cast<QDateTimeEdit*>(watched))
                apply(edit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The format a box of each kind has when nobody chose one.
    struct Defaults {
        QString date, time, dateTime;
    };

    const Defaults& defaults()
    {
        if (!defaults_) {
            busy_ = true;
            QDateEdit d;
            QTimeEdit t;
            QDateTimeEdit dt;
            defaults_ = Defaults{d.displayFormat(), t.displayFormat(), dt.displayFormat()};
            busy_ = false;
        }
        return *defaults_;
    }

    void apply(QDateTimeEdit* edit)
    {
        const Defaults& def = defaults();
        const QString current = edit->displayFormat();
        // QDateEdit and QTimeEdit derive from QDateTimeEdit, so the subclasses are tested first
        // and only a plain date-time box reaches the last branch.
        if (qobject_cast<QDateEdit*>(edit)) {
            if (current == def.date)
                edit->setDisplayFormat(kProgramDateFormat);
        } else if (qobject_cast<QTimeEdit*>(edit)) {
            if (current == def.time)
                edit->setDisplayFormat(kProgramTimeFormat);
        } else if (current == def.dateTime) {
            edit->setDisplayFormat(kProgramDateTimeFormat);
        }
        // Every date box of every window takes a typed date alike.
        hv::TakeTypedDates(edit);
    }

    bool busy_ = false;
    std::optional<Defaults> defaults_;
};

}  // namespace

void SET_PROGRAM_DATE_FORMATS()
{
    static QPointer<DateFormatFilter> installed;
    // QPointer turns null when the filter dies with qApp, so a new application object would get a
    // fresh filter.
    if (installed || !qApp)
        return;
    installed = new DateFormatFilter(qApp);
    qApp->installEventFilter(installed);
}
