/*
 * Lists the confirmed credit sales (PE_GU 13, PE_PAYGU 1) whose PE_ACCK falls on one day, summed
 * per customer and contact, and totals them.
 */
#include "daily/DueCreditSales.h"

#include "common/DbRead.h"

namespace daily {

DueCreditSales ReadDueCreditSales(const QString& day)
{
    DueCreditSales out;
    // PE_ACCK is compared as text in the half-open range from day up to, but not including, next.
    const QString next = hv::dayAfter(day);
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT PE_CTNAME, PE_CTMAN, SUM(PE_MISU) FROM PE "
                           "WHERE PE_ACCK >= ? AND PE_ACCK < ? AND PE_GU = '13' AND PE_PAYGU = '1' AND PE_CK > '0' "
                           "GROUP BY PE_CTCODE, PE_CTNAME, PE_CTMAN ORDER BY PE_CTNAME, PE_CTCODE"),
            {day, next}));
    out.ok = r.ok;
    out.error = r.error;
    for (int i = 1; i <= r.rows; ++i) {
        DueCreditSalesRow row{r.at(i, 0), r.at(i, 1), hv::Decimal::fromText(r.at(i, 2))};
        out.total += row.amount;
        out.rows.push_back(row);
    }
    return out;
}

}  // namespace daily
