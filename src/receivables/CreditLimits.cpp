/*
 * Lists customers against their credit limits from one query. The query adds each customer's
 * base-year opening receivable to its daily movements through the month's end. It keeps customers
 * whose limit is not 0, optionally those of one staff member. The exact sums above 0 become rows,
 * which the grid and preview helpers wrap.
 */
#include "receivables/CreditLimits.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "receivables/BalanceFigures.h"

namespace receivables {

bool creditLimits(const QString& date, const QString& staffCode, std::vector<CreditLimitRow>* rows, QString* error)
{
    rows->clear();
    // "-31" lies after every day of the month as text, whatever its length.
    const QString monthEnd = date.left(7) + QStringLiteral("-31");
    bool baseOk = false;
    // The base year is looked up at the month's end. Its first four characters select the opening
    // rows, and the whole value starts the movement range.
    const QString base = BF_BASE_YEAR(monthEnd, &baseOk);
    if (!baseOk) {
        if (error)
            *error = QStringLiteral("기초이월 연도를 읽지 못했습니다.");
        return false;
    }
    // The inner join drops amounts of codes that no customer has. SQLite adds each customer's REAL
    // amounts, and SumFigure then rounds the sum.
    QString text = QStringLiteral("SELECT CT.CT_NAME, SUM(AMT), CT.CT_CL, CT.CT_PHONE, CT.CT_CODE FROM ("
                                  "SELECT IW_CTCODE AS K, IW_AMT AS AMT FROM IW13 WHERE IW_YYYY = ? "
                                  "UNION ALL "
                                  "SELECT IW_CTCODE AS K, IW_TOT AS AMT FROM toPEAC13 WHERE IW_DATE BETWEEN ? AND ?"
                                  ") AS R INNER JOIN CT ON CT.CT_CODE = R.K WHERE CT.CT_CL <> 0 ");
    // In placeholder order: year, range start, range end; the staff code is appended only together
    // with its condition.
    QVariantList values{base.left(4), base, monthEnd};
    if (!staffCode.isEmpty()) {
        text += QStringLiteral("AND CT.CT_FMAN = ? ");
        values << staffCode;
    }
    text += QStringLiteral("GROUP BY CT.CT_NAME, CT.CT_CODE, CT.CT_PHONE, CT.CT_CL ORDER BY CT.CT_NAME, CT.CT_CODE");
    const hv::ReadRows r = hv::readRows(Sql(text, values));
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    // Result rows are numbered from 1.
    for (int i = 1; i <= r.rows; ++i) {
        CreditLimitRow row{r.at(i, 0), SumFigure(r.at(i, 1)), hv::Decimal::fromText(r.at(i, 2)), r.at(i, 3), r.at(i, 4)};
        // Above 0 on the exact sum: a REAL sum a hair above 0 is no balance.
        if (row.balance > 0)
            rows->push_back(std::move(row));
    }
    return true;
}

hv::ReportGrid creditLimitsGrid(const QString& date, const QString& staffCode)
{
    hv::ReportGrid grid;
    std::vector<CreditLimitRow> rows;
    grid.ok = creditLimits(date, staffCode, &rows, &grid.error);
    for (const CreditLimitRow& row : rows)
        grid.addData(creditLimitCells(row));
    return grid;
}

QStringList creditLimitCells(const CreditLimitRow& row)
{
    // Remaining is the limit less the balance: a limit of 1000000 with a balance of 1200000 shows
    // -200000.
    return {row.name, FigureText(row.balance), FigureText(row.limit), FigureText(row.remaining()), row.phone, row.code};
}

QStringList creditPreviewHead(const QString& caption, const QString& date, const QString& staffBox)
{
    return StaffPreviewHead(caption, QStringLiteral("REP_PE_55"), date, staffBox, QStringLiteral("PREVIEW_07"));
}

}  // namespace receivables
