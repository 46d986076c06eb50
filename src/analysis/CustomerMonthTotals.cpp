#include "analysis/CustomerMonthTotals.h"

namespace analysis {

namespace {

// The five figures of a voucher, each summed over the year to date and again over the month.
Sql statement(const MonthTotalsFilter& f)
{
    const QStringList figures = {QStringLiteral("COALESCE(PE.PE_TOT,0) - COALESCE(PE.PE_DC,0)"),
                                 QStringLiteral("COALESCE(PE.PE_DC,0)"), QStringLiteral("COALESCE(PE.PE_AMT,0)"),
                                 QStringLiteral("COALESCE(PE.PE_TAX,0)"),
                                 QStringLiteral("COALESCE(PE.PE_AMT,0) + COALESCE(PE.PE_TAX,0)")};
    QString text = QStringLiteral("SELECT CT.CT_NAME, COALESCE(CT.CT_FMAN,'')");
    QVariantList params;
    for (const QString& fig : figures)
        text += QStringLiteral(", SUM(") + fig + QLatin1Char(')');
    for (const QString& fig : figures) {
        text += QStringLiteral(", SUM(CASE WHEN PE.PE_PDATE >= ? THEN ") + fig + QStringLiteral(" ELSE 0 END)");
        params << f.month;
    }
    text += QStringLiteral(" FROM PE INNER JOIN CT ON PE.PE_CTCODE = CT.CT_CODE "
                           "WHERE PE.PE_PDATE >= ? AND PE.PE_PDATE < ? AND PE.PE_GU = ? AND PE.PE_CK > '0' ");
    params << yearStart(f) << until(f.month) << f.kind;
    if (!f.group.isEmpty()) {
        text += QStringLiteral("AND CT.GP_CODE = ? ");
        params << f.group;
    }
    text += QStringLiteral("GROUP BY 1, 2 ORDER BY ");
    text += f.byAmount ? QStringLiteral("3 DESC, 1, 2") : QStringLiteral("1, 2");
    return Sql(text, params);
}

}  // namespace

const MonthTotalsReport& customerMonthTotals()
{
    static const MonthTotalsReport r{&statement, "DR_REP_PE_01", "COL", 12, "lblCTG", "거래처분류: "};
    return r;
}

}  // namespace analysis
