#include "analysis/ProductMonthTotals.h"

namespace analysis {

namespace {

Sql statement(const MonthTotalsFilter& f)
{
    const QStringList figures = {QStringLiteral("COALESCE(PS.PS_AMT,0) + COALESCE(PS.PS_TAX,0)"), QStringLiteral("0"),
                                 QStringLiteral("COALESCE(PS.PS_AMT,0)"), QStringLiteral("COALESCE(PS.PS_TAX,0)"),
                                 QStringLiteral("COALESCE(PS.PS_AMT,0) + COALESCE(PS.PS_TAX,0)")};
    QString text = QStringLiteral("SELECT COALESCE(PS.PR_NAME,''), COALESCE(PS.PR_STD,'')");
    QVariantList params;
    for (const QString& fig : figures)
        text += QStringLiteral(", SUM(") + fig + QLatin1Char(')');
    for (const QString& fig : figures) {
        text += QStringLiteral(", SUM(CASE WHEN PS.PS_DATE >= ? THEN ") + fig + QStringLiteral(" ELSE 0 END)");
        params << f.month;
    }
    text += QStringLiteral(" FROM (PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID) INNER JOIN PR ON PS.PR_CODE = PR.PR_CODE "
                           "WHERE PS.PS_DATE >= ? AND PS.PS_DATE < ? AND PE.PE_GU = ? AND PE.PE_CK > '0' ");
    params << yearStart(f) << until(f.month) << f.kind;
    if (!f.group.isEmpty()) {
        text += QStringLiteral("AND PR.KIND_CODE = ? ");
        params << f.group;
    }
    text += QStringLiteral("GROUP BY 1, 2 ORDER BY ");
    text += f.byAmount ? QStringLiteral("3 DESC, 1, 2") : QStringLiteral("1, 2");
    return Sql(text, params);
}

}  // namespace

const MonthTotalsReport& productMonthTotals()
{
    static const MonthTotalsReport r{&statement, "DR_REP_PE_02", "sCOL", 0, "lblPRG", "품목분류: "};
    return r;
}

}  // namespace analysis
