/*
 * Ties a customer text box to the code it stands for. The code is set only by takeBox, after a
 * look-up or search, or by set. The textEdited connection clears it on any typing, so resolve
 * knows whether the text must be searched first. Enter in the box is caught by the event filter,
 * which runs search and then either calls the window's callback or returns the focus to the box.
 */
#include "lookup/ui/CustomerFilter.h"

#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/TextSearch.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lookup {

CustomerFilter::CustomerFilter(QLineEdit* box, QWidget* window, std::function<void()> onFound)
    : QObject(window), box_(box), window_(window), onFound_(std::move(onFound))
{
    // textEdited fires only on user edits, not on setText, so set and takeBox keep the code they
    // store.
    connect(box_, &QLineEdit::textEdited, this, [this] { code_.clear(); });
    box_->installEventFilter(this);
}

bool CustomerFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (search()) {
                if (onFound_)
                    onFound_();
            } else {
                box_->setFocus();
            }
            // Enter is swallowed whether or not a customer was found, so it never reaches the
            // window.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Takes the first word before a blank: "  C001 Acme Co" gives "C001", and an empty box gives an
// empty code.
void CustomerFilter::takeBox()
{
    // Both the look-up and the search write "code name".
    code_ = box_->text().trimmed().section(QLatin1Char(' '), 0, 0);
}

bool CustomerFilter::pick()
{
    // In a window that keeps its text, no pick leaves both the box and the kept code untouched.
    // Otherwise the box is always overwritten, and an empty pick empties the code.
    if (keepWhenNothingPicked_) {
        const bool picked = pickCustomerInto(box_, window_);
        if (picked)
            takeBox();
        return picked;
    }
    PickCustomerCodeAndName(box_, window_);
    takeBox();
    return !code_.isEmpty();
}

bool CustomerFilter::search()
{
    const bool found = HELP_CT_SEARCH(box_);
    if (found)
        takeBox();
    else
        code_.clear();
    return found;
}

bool CustomerFilter::resolve(QString* code)
{
    // An empty box means no customer filter: resolve succeeds with an empty code.
    if (box_->text().trimmed().isEmpty())
        code_.clear();
    else if (code_.isEmpty() && !search()) {
        box_->setFocus();
        return false;
    }
    *code = code_;
    return true;
}

void CustomerFilter::set(const QString& code, const QString& name)
{
    // An empty code clears the box whatever the name; otherwise "code name", trimmed.
    box_->setText(code.isEmpty() ? QString() : (code + QLatin1Char(' ') + name).trimmed());
    code_ = code;
}

CustomerFilterRow addCustomerFilter(QBoxLayout* row, QWidget* window, std::function<void()> onFound)
{
    CustomerFilterRow r;
    r.label = new QLabel(QStringLiteral("거래처"), window);
    r.box = new QLineEdit(window);
    r.box->setMaxLength(32);
    r.box->setMinimumWidth(220);
    r.pick = new QPushButton(QStringLiteral("..."), window);
    r.pick->setFixedWidth(28);
    r.filter = new CustomerFilter(r.box, window, std::move(onFound));
    QObject::connect(r.pick, &QPushButton::clicked, r.filter, &CustomerFilter::pick);
    row->addWidget(r.label);
    row->addWidget(r.box);
    row->addWidget(r.pick);
    return r;
}

}  // namespace lookup
