#pragma once
// The six-way summary of confirmed sales or purchases of a period (REP_PE_03), one tab each:
// by product class and product, by staff member in charge of the customer, by class and
// customer, by customer and class, by customer and product, and by day. Quantities are signed
// (return lines negative), amounts summed as stored; the average price is the amount over the
// signed quantity, empty where that is zero. A product class narrows every tab but the days; the
// VAT switch adds VAT to the amounts of the class and customer tabs; a customer-name text narrows
// the tabs that show customers.
//
// The grid and the print read the same lines, so a group's sum is always the sum of the rows
// printed under it: lines of a product missing from the product table, or of a class missing
// from the code book, stand under an empty class instead of vanishing.
#include "analysis/ReportFigures.h"
#include "preview/ReportPrint.h"

#include <QString>

namespace analysis {

enum class SummaryTab { ByClass = 0, ByStaff = 1, ByClassCustomer = 2, ByCustomerClass = 3, ByCustomerProduct = 4,
                        ByDay = 5 };

struct SummaryFilter {
    QString kind;          // "13" sales, "23" purchases
    QString from, to;      // "YYYY-MM-DD", both included
    QString classCode;     // "" every class
    QString className;     // its name, for the print
    bool withTax = false;  // "부가세 포함"
    QString customerText;  // customer names containing it; "" all (tabs 2, 3 and 4)
};

// The tab's grid rows. Tabs 0, 2 and 3: "[합계]" first, then per group "[분류] " and its name
// above its rows; tab 4 the rows alone; tabs 1 and 5 the rows, then "[합계]".
ReportGrid summaryGrid(SummaryTab tab, const SummaryFilter& f);
// The number of columns of a tab's grid.
int summaryColumns(SummaryTab tab);
// The tab's banded print: "DR_REP_PE_03_01" (classes and customers, groups with their rows),
// "DR_REP_PE_03_02" (staff) or "DR_REP_PE_03_03" (days); caption is the window's caption.
preview::ReportPrint summaryPrint(SummaryTab tab, const SummaryFilter& f, const QString& caption);

}  // namespace analysis
