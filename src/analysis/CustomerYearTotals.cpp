/*
 * Builds the yearly customer totals on the shared year-totals helpers, both as a screen grid and
 * as a print; both go through statement, which picks the sales or purchase view and passes the
 * customer code as a filter on V.CTCODE.
 */
#include "analysis/CustomerYearTotals.h"

namespace analysis {

namespace {

Sql statement(const CustomerYearFilter& f, bool quarters)
{
    // The view is one of two fixed names, chosen here, never taken from outside.
    return yearTotalsStatement(QStringLiteral("CT.CT_NAME"), f.purchases ? QStringLiteral("YYCT23") : QStringLiteral("YYCT13"),
                               QStringLiteral("INNER JOIN CT ON V.CTCODE = CT.CT_CODE"), f.year,
                               {{"V.CTCODE", f.customerCode}}, QStringLiteral("CT.CT_NAME, V.CTCODE"), f.byAmount,
                               quarters);
}

}  // namespace

ReportGrid customerYearTotals(const CustomerYearFilter& f)
{
    return yearTotalsGrid(statement(f, f.quarters), 1, f.quarters);
}

preview::ReportPrint customerYearTotalsPrint(const CustomerYearFilter& f, const QString& title, const QString& caption)
{
    // The print always asks for the monthly statement, whatever page is shown; a blank or
    // all-space customer box prints as 전체.
    const QString box = f.customerText.trimmed();
    return yearTotalsPrint(QStringLiteral("DR_REP_PE_YEAR_01"), statement(f, false), 1, title, caption,
                           QStringLiteral("거래처 : ") + (box.isEmpty() ? QStringLiteral("전체") : box), f.year,
                           QStringLiteral("REP_PE_YEAR_01"));
}

}  // namespace analysis
