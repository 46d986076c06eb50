/*
 * Builds the filter row shared by period-and-customer report windows: a date-range strip followed
 * by the customer filter. The widgets are kept in protected members that the accessors return.
 */
#include "lookup/ui/PeriodCustomerWindow.h"

#include "data/Clock.h"
#include "lookup/ui/CustomerFilter.h"
#include "widgets/ButtonRow.h"
#include "widgets/ReportPeriod.h"

#include <QBoxLayout>

namespace lookup {

void PeriodCustomerWindow::setCurrentMonth()
{
    hv::setCurrentMonth(from_, to_, hv::clock::today());
}

hv::PeriodStrip PeriodCustomerWindow::addPeriodAndCustomer(QBoxLayout* row, const std::function<void()>& view)
{
    const hv::PeriodStrip period = hv::addPeriodStrip(row, this, hv::PeriodKind::Range);
    from_ = period.from;
    to_ = period.to;
    row->addSpacing(24);
    // The window's view runs first; then the focus leaves the customer box for the next control.
    const CustomerFilterRow customer = addCustomerFilter(row, this, [this, view] {
        view();
        focusNextChild();
    });
    box_ = customer.box;
    customer_ = customer.filter;
    return period;
}

}  // namespace lookup
