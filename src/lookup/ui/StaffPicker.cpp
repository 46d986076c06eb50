/*
 * Staff pick list on PickListWindow: three columns bound to KeyCode, KEYNAME and KEYPHONE, filled
 * from LookupQueries::staff. Activation returns the focus to the search box.
 */
#include "lookup/ui/StaffPicker.h"

#include "lookup/LookupQueries.h"

#include <QLineEdit>

namespace lookup {

StaffPicker::StaffPicker(QWidget* parent)
    : PickListWindow(QStringLiteral("HELP_ST"), QStringLiteral("사원 도움창"), QStringLiteral("사원명"),
                 QSize(5565, 5205), true, parent)
{
    setCodeColumns(QStringLiteral("사원코드"), QStringLiteral("사원명"), QStringLiteral("연락처"));
    // Neighbouring namesakes show their name once.
    grid().setColMerge(1, true);
    setOutputs({{&KeyCode, 0}, {&KEYNAME, 1}, {&KEYPHONE, 2}});
    finishLoad();
}

void StaffPicker::runSearch()
{
    fill(LookupQueries::staff(text1()->text()));
    focusFirstRowIfAny(2);
}

void StaffPicker::activated()
{
    text1()->setFocus();
}

}  // namespace lookup
