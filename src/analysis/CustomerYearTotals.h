#pragma once
// The yearly totals by customer (REP_PE_YEAR_01): one calendar year of sales (view YYCT13) or
// purchases (YYCT23) per customer that stands in the customer table, month by month on the
// page "연간별" and by quarter on the page "분기별" (whose last column "비고" stays empty).
// A customer code keeps that customer alone. Printed through "DR_REP_PE_YEAR_01".
#include "analysis/YearTotals.h"

namespace analysis {

struct CustomerYearFilter {
    QString year;          // "YYYY"
    bool purchases = false;
    QString customerCode;  // the code the look-up returned; "" every customer
    QString customerText;  // the customer box as shown, for the print
    bool byAmount = false; // largest year total first, else by name
    bool quarters = false; // the page "분기별"
};

ReportGrid customerYearTotals(const CustomerYearFilter& f);
// The monthly page's print, whichever page is shown (the quarters are the months summed);
// title is the sales or purchase choice as shown, caption the window's caption.
preview::ReportPrint customerYearTotalsPrint(const CustomerYearFilter& f, const QString& title, const QString& caption);

}  // namespace analysis
