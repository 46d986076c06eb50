/*
 * Builds the daily or month-to-date receipts and issues per product. MovementsThrough supplies the
 * year's movements up to the date, in one depot or all, as an SQL subquery. DailyRows wraps that
 * subquery with an M_PERIOD flag, groups it per product, sums the four period figures and the
 * running stock with ExactSum, and decodes them with ExactSumValue. DailyPrint reuses DailyRows
 * and fills the "DR_IV_04" layout.
 */
#include "stock/DailyMovements.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "stock/YearMovements.h"

namespace stock {

QString DailyCaption(bool monthToDate)
{
    return monthToDate ? QStringLiteral("당월 입출 재고현황") : QStringLiteral("일일 입출 재고현황");
}

bool DailyRows(const DailyFilter& f, std::vector<DailyRow>* rows, QString* error)
{
    rows->clear();
    YearMovements year;
    if (!MovementsThrough(f.date, f.depot, &year, error))
        return false;
    // Month to date keeps "YYYY-MM" and adds "-01", so a date on the 17th starts its period on the
    // 1st of that month.
    const QString from = f.monthToDate ? f.date.left(7) + QStringLiteral("-01") : f.date;
    // Each period figure: the quantity of the rows of the period that match the kind test. The
    // period's start is bound once, beside the rows: ExactSum repeats its expression.
    const auto period = [](const char* kindTest, const char* qty) {
        // Each period figure sums the quantity only where the row is in the period and its kind
        // matches, and 0 elsewhere.
        return ExactSum(QStringLiteral("CASE WHEN M_PERIOD AND %1 THEN %2 ELSE 0 END")
                            .arg(QString::fromLatin1(kindTest), QString::fromLatin1(qty)),
                        kQtyScale);
    };
    // S1 is purchases in ("23"), S2 other receipts, S3 sales out ("13") and S4 other issues. S5
    // nets every movement since the year's opening stock, not just the period's, so it is the
    // stock at the end of the date.
    const QString text =
        QStringLiteral("SELECT PR.PR_CODE, PR.PR_NAME, PR.PR_STD, PR.PR_UNT, %1 AS S1, %2 AS S2, %3 AS S3, %4 AS S4, "
                       "%5 AS S5 FROM (SELECT *, M_DATE >= ? AS M_PERIOD FROM (%6)) AS M INNER JOIN PR "
                       "ON PR.PR_CODE = M.M_PR WHERE %7 GROUP BY PR.PR_CODE ORDER BY PR_NAME, PR_CODE")
            .arg(period("M_GU = '23'", "M_IN"), period("M_GU <> '23'", "M_IN"), period("M_GU = '13'", "M_OUT"),
                 period("M_GU <> '13'", "M_OUT"), ExactSum(QStringLiteral("M_IN - M_OUT"), kQtyScale),
                 year.rows.text, ListedProduct(QStringLiteral("PR")));
    // The period start must come before the subquery's parameters because its "?" appears first in
    // the text.
    const hv::ReadRows r = hv::readRows(Sql(text, QVariantList{from} + year.rows.params));
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    for (int i = 1; i <= r.rows; ++i) {
        // Columns 4 to 8 hold S1 to S5, after code, name, specification and unit.
        const auto qty = [&](int col) { return ExactSumValue(r.at(i, col), kQtyScale); };
        const hv::Decimal purchases = qty(4), otherReceipts = qty(5), sales = qty(6), otherIssues = qty(7);
        // A product that neither came in nor went out in the period is not listed.
        if (purchases.isZero() && otherReceipts.isZero() && sales.isZero() && otherIssues.isZero())
            continue;
        rows->push_back({r.at(i, 0), r.at(i, 1), r.at(i, 2), r.at(i, 3), purchases, otherReceipts, sales, otherIssues, qty(8)});
    }
    return true;
}

preview::ReportPrint DailyPrint(const DailyFilter& f, const QString& depotText)
{
    const QString caption = DailyCaption(f.monthToDate);
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_IV_04"), caption, caption);
    std::vector<DailyRow> rows;
    // A missing layout or a failed read returns the print unfilled, with the read's reason in
    // p.error.
    if (!p.missingLayout.isEmpty() || !DailyRows(f, &rows, &p.error))
        return p;
    std::vector<preview::ReportRecord> recs;
    for (const DailyRow& row : rows) {
        preview::ReportRecord rec;
        rec.set(QStringLiteral("COL0"), row.code);
        rec.set(QStringLiteral("COL1"), row.name);
        rec.set(QStringLiteral("COL2"), row.spec);
        rec.set(QStringLiteral("PR_UNT"), row.unit);
        const hv::Decimal figures[] = {row.purchases, row.otherReceipts, row.sales, row.otherIssues, row.stock};
        // The five figures go to "sCOL1" to "sCOL5", in the order purchases, other receipts,
        // sales, other issues and stock.
        for (int i = 0; i < 5; ++i)
            rec.set(QStringLiteral("sCOL%1").arg(i + 1), figures[i].toText());
        recs.push_back(std::move(rec));
    }
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.landscape = true;
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID : DR_IV_04"));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDate"),
                        QStringLiteral("(기준일 : ") + f.date + QStringLiteral(" )"));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblHCTNAME"), QStringLiteral("하치장 : ") + depotText);
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace stock
