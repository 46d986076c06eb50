/*
 * Supplies the product variant of the month totals: a statement over voucher lines joined to the
 * product table, plus the layout, field names and group label its print uses.
 */
#include "analysis/ProductMonthTotals.h"

namespace analysis {

namespace {

Sql statement(const MonthTotalsFilter& f)
{
    const QString total = QStringLiteral("COALESCE(PS.PS_AMT,0) + COALESCE(PS.PS_TAX,0)");
    return monthTotalsStatement(
        QStringLiteral("COALESCE(PS.PR_NAME,''), COALESCE(PS.PR_STD,'')"),
        {total, QStringLiteral("0"), QStringLiteral("COALESCE(PS.PS_AMT,0)"), QStringLiteral("COALESCE(PS.PS_TAX,0)"),
         total},
        QStringLiteral("(PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID) INNER JOIN PR ON PS.PR_CODE = PR.PR_CODE"),
        QStringLiteral("PS.PS_DATE"), QStringLiteral("PR.KIND_CODE"), f);
}

}  // namespace

const MonthTotalsReport& productMonthTotals()
{
    // Built once on the first call, so the returned reference stays valid afterwards.
    static const MonthTotalsReport r{&statement, "DR_REP_PE_02", "sCOL", 0, "lblPRG", "품목분류: "};
    return r;
}

}  // namespace analysis
