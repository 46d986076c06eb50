#pragma once
// The yearly totals by product (REP_PE_YEAR_02): one calendar year of sales per product code
// and name that stands in the product table, as amounts (view YYPR13A) or quantities
// (YYPR13B), month by month or by quarter, with the master's specification. A product code
// keeps that product alone, a group the products of that group. Printed through
// "DR_REP_PE_YEAR_02".
#include "analysis/YearTotals.h"

namespace analysis {

struct ProductYearFilter {
    QString year;            // "YYYY"
    bool quantities = false; // "수량보기"
    QString productCode;     // the code the look-up returned, without tax mark; "" every product
    QString productText;     // the product box as shown, for the print
    QString group;           // product group code; "" every group
    QString groupName;
    bool byAmount = false;   // largest year total first, else by name
    bool quarters = false;   // the page "분기별"
};

ReportGrid productYearTotals(const ProductYearFilter& f);
preview::ReportPrint productYearTotalsPrint(const ProductYearFilter& f, const QString& caption);

}  // namespace analysis
