/*
 * Sets up the postal-code look-up. It has three columns and maps ZIPCODE to column 0 and ZIPADDR
 * to column 2, which is the narrow untitled one rather than the wide "주소" column. Searching fills
 * the grid from the district query and makes row 1 current in the address column.
 */
#include "lookup/ui/PostalCodePicker.h"

#include "lookup/LookupQueries.h"

#include <QLineEdit>

namespace lookup {

PostalCodePicker::PostalCodePicker(QWidget* parent)
    : PickListWindow(QStringLiteral("HELP_ZIP"), QStringLiteral("우편번호 도움창"), QStringLiteral("읍면동"),
                 QSize(5565, 5205), true, parent)
{
    setColumns({{QStringLiteral("우편번호"), 900, hv::GridAlign::Center},
                {QStringLiteral("주소"), 4500, hv::GridAlign::General},
                {QString(), 15, hv::GridAlign::General}});
    setOutputs({{&ZIPCODE, 0}, {&ZIPADDR, 2}});
    finishLoad();
}

void PostalCodePicker::runSearch()
{
    fill(LookupQueries::zipCodes(text1()->text()));
    focusFirstRowIfAny(1);
}

void PostalCodePicker::activated()
{
    focusFirstRowIfAny(grid().col());
}

}  // namespace lookup
