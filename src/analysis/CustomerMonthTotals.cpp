/*
 * Gives the shared month-totals code its customer report: statement builds the query over voucher
 * headers joined to customers, and customerMonthTotals returns one static record naming that
 * statement and its print settings.
 */
#include "analysis/CustomerMonthTotals.h"

namespace analysis {

namespace {

Sql statement(const MonthTotalsFilter& f)
{
    return monthTotalsStatement(QStringLiteral("CT.CT_NAME, COALESCE(CT.CT_FMAN,'')"),
                                {QStringLiteral("COALESCE(PE.PE_TOT,0) - COALESCE(PE.PE_DC,0)"),
                                 QStringLiteral("COALESCE(PE.PE_DC,0)"), QStringLiteral("COALESCE(PE.PE_AMT,0)"),
                                 QStringLiteral("COALESCE(PE.PE_TAX,0)"),
                                 QStringLiteral("COALESCE(PE.PE_AMT,0) + COALESCE(PE.PE_TAX,0)")},
                                QStringLiteral("PE INNER JOIN CT ON PE.PE_CTCODE = CT.CT_CODE"),
                                QStringLiteral("PE.PE_PDATE"), QStringLiteral("CT.GP_CODE"), f);
}

}  // namespace

const MonthTotalsReport& customerMonthTotals()
{
    // In the print, the fields become COL12 through COL23: the prefix plus twelve and onward.
    static const MonthTotalsReport r{&statement, "DR_REP_PE_01", "COL", 12, "lblCTG", "거래처분류: "};
    return r;
}

}  // namespace analysis
