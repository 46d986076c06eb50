/*
 * Adds rows to a ReportGrid, keeping rows and totalRow in step with one flag per row.
 */
#include "common/ReportGrid.h"

namespace hv {

void ReportGrid::addData(QStringList cells)
{
    rows.push_back(std::move(cells));
    totalRow.push_back(false);
    ++dataRows;
}

void ReportGrid::addTotal(QStringList cells)
{
    rows.push_back(std::move(cells));
    totalRow.push_back(true);
}

void ReportGrid::insertTotal(size_t at, QStringList cells)
{
    // at may run from 0 to rows.size(); both vectors shift together, and dataRows stays unchanged.
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(cells));
    totalRow.insert(totalRow.begin() + static_cast<std::ptrdiff_t>(at), true);
}

}  // namespace hv
