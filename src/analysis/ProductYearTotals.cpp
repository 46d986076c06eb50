/*
 * Builds one yearly-totals statement from the product filter: view, product code and group
 * columns, name ordering and sort choice. It hands that statement to the shared year-totals grid
 * or print.
 */
#include "analysis/ProductYearTotals.h"

namespace analysis {

namespace {

Sql statement(const ProductYearFilter& f, bool quarters)
{
    // The view is one of two fixed names, chosen here, never taken from outside.
    return yearTotalsStatement(QStringLiteral("V.PRNAME, COALESCE(PR.PR_STD,'')"),
                               f.quantities ? QStringLiteral("YYPR13B") : QStringLiteral("YYPR13A"),
                               QStringLiteral("INNER JOIN PR ON V.PRCODE = PR.PR_CODE"), f.year,
                               {{"V.PRCODE", f.productCode}, {"PR.KIND_CODE", f.group}},
                               QStringLiteral("V.PRNAME, V.PRCODE"), f.byAmount, quarters);
}

}  // namespace

ReportGrid productYearTotals(const ProductYearFilter& f)
{
    return yearTotalsGrid(statement(f, f.quarters), 2, false);
}

preview::ReportPrint productYearTotalsPrint(const ProductYearFilter& f, const QString& caption)
{
    const QString box = f.productText.trimmed();
    // The heading prints "전체" when no group is chosen or the product box is blank; otherwise it
    // prints the group's name and the box as typed.
    const QString line = QStringLiteral("품목분류 : ") + (f.group.isEmpty() ? QStringLiteral("전체") : f.groupName) +
                         QStringLiteral("   품목 : ") + (box.isEmpty() ? QStringLiteral("전체") : box);
    // The print always reads the monthly statement (quarters false), whichever page the grid
    // shows, and it is titled with the caption twice.
    return yearTotalsPrint(QStringLiteral("DR_REP_PE_YEAR_02"), statement(f, false), 2, caption, caption, line, f.year,
                           QStringLiteral("REP_PE_YEAR_02"));
}

}  // namespace analysis
