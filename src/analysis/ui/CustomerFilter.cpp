/*
 * Keeps a customer code in step with a text box holding "code name". code_ is set by a pick, a
 * successful search or set(), and cleared by any typing, so resolve() knows whether the text still
 * needs a search before its code can be used.
 */
#include "analysis/ui/CustomerFilter.h"

#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/TextSearch.h"

#include <QLineEdit>

namespace analysis {

CustomerFilter::CustomerFilter(QLineEdit* box, QWidget* window) : QObject(window), box_(box), window_(window)
{
    // textEdited fires only on user edits, not on setText, so set() and the look-ups keep their
    // code.
    connect(box_, &QLineEdit::textEdited, this, [this] { code_.clear(); });
}

void CustomerFilter::takeBox()
{
    // Both the look-up and the search write "code name".
    code_ = box_->text().trimmed().section(QLatin1Char(' '), 0, 0);
}

void CustomerFilter::pick()
{
    lookup::PickCustomerCodeAndName(box_, window_);
    takeBox();
}

bool CustomerFilter::search()
{
    const bool found = lookup::HELP_CT_SEARCH(box_);
    if (found)
        takeBox();
    else
        code_.clear();
    return found;
}

bool CustomerFilter::resolve(QString* code)
{
    // An empty box means every customer: the code is cleared and resolve succeeds with "".
    if (box_->text().trimmed().isEmpty())
        code_.clear();
    else if (code_.isEmpty() && !search()) {
        // A failed search leaves the user in the box, and the caller stops.
        box_->setFocus();
        return false;
    }
    *code = code_;
    return true;
}

void CustomerFilter::set(const QString& code, const QString& name)
{
    box_->setText(code.isEmpty() ? QString() : (code + QLatin1Char(' ') + name).trimmed());
    code_ = code;
}

}  // namespace analysis
