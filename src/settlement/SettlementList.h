#pragma once
// The settlement voucher list "매출정산(수금)" / "매입정산(지불)": one row per voucher date,
// voucher id, customer name and person in charge of the entered or closed lines of one kind in
// a range of voucher dates, with the settled amount signed by each line's side.
#include "data/Sql.h"
#include "lookup/LookupQueries.h"

#include <QString>

namespace settlement {

// The list read, columns COL0 (date) to COL5 (remark, empty). The dates are "YYYY-MM-DD" and both
// belong to the range; an empty customer code lists every customer. The range is compared on the
// stored ISO text, so the date index serves it.
Sql listQuery(const QString& kind, const QString& from, const QString& to, const QString& customerCode);

// The sales vouchers (kind "13", normal) of a customer that a receipt may be linked to, the
// latest first: id, date, customer name, total.
lookup::LookupRows linkableSalesVouchers(const QString& customerCode);

}  // namespace settlement
