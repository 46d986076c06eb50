#include "analysis/ProductYearTotals.h"

namespace analysis {

namespace {

Sql statement(const ProductYearFilter& f, bool quarters)
{
    // The view is one of two fixed names, chosen here, never taken from outside.
    QString text = QStringLiteral("SELECT V.PRNAME, COALESCE(PR.PR_STD,''), ") +
                   yearFigureColumns(QStringLiteral("V"), quarters) + QStringLiteral(" FROM ") +
                   (f.quantities ? QStringLiteral("YYPR13B") : QStringLiteral("YYPR13A")) +
                   QStringLiteral(" AS V INNER JOIN PR ON V.PRCODE = PR.PR_CODE WHERE V.COL0 = ? ");
    QVariantList params{f.year};
    if (!f.productCode.isEmpty()) {
        text += QStringLiteral("AND V.PRCODE = ? ");
        params << f.productCode;
    }
    if (!f.group.isEmpty()) {
        text += QStringLiteral("AND PR.KIND_CODE = ? ");
        params << f.group;
    }
    text += f.byAmount ? QStringLiteral("ORDER BY COALESCE(V.COL13,0) DESC, V.PRNAME, V.PRCODE")
                       : QStringLiteral("ORDER BY V.PRNAME, V.PRCODE");
    return Sql(text, params);
}

}  // namespace

ReportGrid productYearTotals(const ProductYearFilter& f)
{
    return yearTotalsGrid(statement(f, f.quarters), 2, false);
}

preview::ReportPrint productYearTotalsPrint(const ProductYearFilter& f, const QString& caption)
{
    const QString box = f.productText.trimmed();
    const QString line = QStringLiteral("품목분류 : ") + (f.group.isEmpty() ? QStringLiteral("전체") : f.groupName) +
                         QStringLiteral("   품목 : ") + (box.isEmpty() ? QStringLiteral("전체") : box);
    return yearTotalsPrint(QStringLiteral("DR_REP_PE_YEAR_02"), statement(f, false), 2, caption, caption, line, f.year,
                           QStringLiteral("REP_PE_YEAR_02"));
}

}  // namespace analysis
