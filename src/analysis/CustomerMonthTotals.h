#pragma once
// The monthly and year-to-date totals by customer (REP_PE_01): one row per customer name and
// staff code (CT_FMAN as stored), from the voucher headers of customers that stand in the
// customer table: amount charged PE_TOT - PE_DC, discount PE_DC, supply value PE_AMT, VAT
// PE_TAX and total PE_AMT + PE_TAX, dated by PE_PDATE. A group keeps the customers of that
// group (CT.GP_CODE). Printed through "DR_REP_PE_01".
#include "analysis/MonthTotals.h"

namespace analysis {

const MonthTotalsReport& customerMonthTotals();

}  // namespace analysis
