/*
 * Builds the account pick list: the constructor sets the form, columns and source column of each
 * output, and runSearch fills the grid from the text and FNGUBUN.
 */
#include "lookup/ui/AccountPicker.h"

#include "lookup/LookupQueries.h"

#include <QLineEdit>

namespace lookup {

AccountPicker::AccountPicker(QWidget* parent)
    : PickListWindow(QStringLiteral("HELP_FN"), QStringLiteral("계정과목 도움창"), QStringLiteral("계정명칭"),
                 QSize(5565, 5205), true, parent)
{
    setCodeColumns(QStringLiteral("계정코드"), QStringLiteral("계정항목"), QStringLiteral("계정명칭"));
    // Grid columns 0, 1 and 2 feed the three outputs.
    setOutputs({{&fnCode, 0}, {&FNTitle, 1}, {&FNNAME, 2}});
    finishLoad();
}

void AccountPicker::runSearch()
{
    fill(LookupQueries::accounts(text1()->text(), FNGUBUN));
    focusFirstRowIfAny(2);
}

void AccountPicker::activated()
{
    focusFirstRowIfAny(grid().col());
}

}  // namespace lookup
