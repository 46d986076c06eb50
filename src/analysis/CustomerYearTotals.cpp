#include "analysis/CustomerYearTotals.h"

namespace analysis {

namespace {

Sql statement(const CustomerYearFilter& f, bool quarters)
{
    // The view is one of two fixed names, chosen here, never taken from outside.
    QString text = QStringLiteral("SELECT CT.CT_NAME, ") + yearFigureColumns(QStringLiteral("V"), quarters) +
                   QStringLiteral(" FROM ") + (f.purchases ? QStringLiteral("YYCT23") : QStringLiteral("YYCT13")) +
                   QStringLiteral(" AS V INNER JOIN CT ON V.CTCODE = CT.CT_CODE WHERE V.COL0 = ? ");
    QVariantList params{f.year};
    if (!f.customerCode.isEmpty()) {
        text += QStringLiteral("AND V.CTCODE = ? ");
        params << f.customerCode;
    }
    text += f.byAmount ? QStringLiteral("ORDER BY COALESCE(V.COL13,0) DESC, CT.CT_NAME, V.CTCODE")
                       : QStringLiteral("ORDER BY CT.CT_NAME, V.CTCODE");
    return Sql(text, params);
}

}  // namespace

ReportGrid customerYearTotals(const CustomerYearFilter& f)
{
    return yearTotalsGrid(statement(f, f.quarters), 1, f.quarters);
}

preview::ReportPrint customerYearTotalsPrint(const CustomerYearFilter& f, const QString& title, const QString& caption)
{
    const QString box = f.customerText.trimmed();
    return yearTotalsPrint(QStringLiteral("DR_REP_PE_YEAR_01"), statement(f, false), 1, title, caption,
                           QStringLiteral("거래처 : ") + (box.isEmpty() ? QStringLiteral("전체") : box), f.year,
                           QStringLiteral("REP_PE_YEAR_01"));
}

}  // namespace analysis
