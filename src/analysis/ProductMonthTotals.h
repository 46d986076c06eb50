#pragma once
// The monthly and year-to-date totals by product (REP_PE_02): one row per product name and
// specification as written on the voucher lines, over the lines whose product stands in the
// product table: amount charged and total PS_AMT + PS_TAX, no discount (lines carry none),
// supply value PS_AMT and VAT PS_TAX, dated by the line date PS_DATE. A group keeps the
// products of that group (PR.KIND_CODE, as the master holds it now). Printed through
// "DR_REP_PE_02".
#include "analysis/MonthTotals.h"

namespace analysis {

const MonthTotalsReport& productMonthTotals();

}  // namespace analysis
