#include "widgets/DateTyping.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace hv {
namespace {

const char* const kTakesTypedDates = "hvTakesTypedDates";

bool isDateSection(QDateTimeEdit::Section s)
{
    return s == QDateTimeEdit::YearSection || s == QDateTimeEdit::MonthSection || s == QDateTimeEdit::DaySection;
}

class DateTyping : public QObject {
public:
    explicit DateTyping(QDateTimeEdit* box) : QObject(box), box_(box)
    {
        box->installEventFilter(this);
        // Clicks land on the box's line, not on the box.
        if (auto* line = box->findChild<QLineEdit*>())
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
            if (fresh_) {
                box_->setCurrentSectionIndex(0);
                box_->setSelectedSection(box_->sectionAt(0));
            }
            fresh_ = false;
            const int before = box_->currentSectionIndex();
            passing_ = true;
            QCoreApplication::sendEvent(box_, key);
            passing_ = false;
            advanced_ = box_->currentSectionIndex() != before;
            return true;
        }
        const bool skip = separator && advanced_;
        advanced_ = false;
        if (!separator)
            fresh_ = false;
        return skip;
    }

    QDateTimeEdit* box_;
    bool fresh_ = false;     // entered or clicked, nothing typed since
    bool advanced_ = false;  // the last digit filled its section and the box moved on
    bool passing_ = false;
};

}  // namespace

void TakeTypedDates(QDateTimeEdit* box)
{
    if (!box || box->property(kTakesTypedDates).toBool() || box->sectionCount() == 0 ||
        !isDateSection(box->sectionAt(0)))
        return;
    box->setProperty(kTakesTypedDates, true);
    new DateTyping(box);
}

}  // namespace hv
