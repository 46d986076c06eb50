/*
 * Builds the eight-bucket aging of each customer's receivable for the month of a date, and turns
 * it into grid cells and a total row. receivableAging makes two reads: per customer an older
 * balance and seven monthly sales sums (bucketsSelect), and per customer the receipts of the same
 * months. It pays the receipts into the buckets with payIntoBuckets, sums what is left, and keeps
 * only customers that still owe. agingGrid runs it, then appends the agingCells of each row and,
 * when there is a row, agingTotalCells.
 */
#include "receivables/ReceivableAging.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "receivables/BalanceFigures.h"

#include <QHash>

namespace receivables {

namespace {

// Per customer the balance at the end of M-7 (O) and the sales of M .. M-6 (S0 .. S6), with its
// name, credit limit and code; `months` holds e0 .. e7, the months counted from `firstMonth` on.
Sql bucketsSelect(const QString& base, const QStringList& months, const QString& firstMonth, const QString& staffCode)
{
    // sales holds one CASE column per month and zeros the matching constant columns, so all three
    // UNION ALL branches have the same column count.
    QStringList sales, zeros;
    QVariantList monthValues;
    for (int m = 0; m < 7; ++m) {
        sales << QStringLiteral("CASE WHEN PE_YYYYMM = ? THEN PE_TOTAMT ELSE 0 END AS S%1").arg(m);
        zeros << QStringLiteral("0 AS S%1").arg(m);
        monthValues << months.at(m);
    }
    // %1 is the zero columns and %2 the sales columns. The first two branches give the older
    // balance O: the base-year amount, plus the daily amounts from base through the end of month
    // e7. The third branch spreads each monthly sales row into the S column of its month. The
    // inner join drops codes with no CT row.
    QString text = QStringLiteral("SELECT CT.CT_NAME, CT.CT_CL, CT.CT_CODE, SUM(O), SUM(S0), SUM(S1), SUM(S2), SUM(S3), "
                                  "SUM(S4), SUM(S5), SUM(S6) FROM ("
                                  "SELECT IW_CTCODE AS K, IW_AMT AS O, %1 FROM IW13 WHERE IW_YYYY = ? "
                                  "UNION ALL "
                                  "SELECT IW_CTCODE AS K, IW_TOT AS O, %1 FROM toPEAC13 WHERE IW_DATE BETWEEN ? AND ? "
                                  "UNION ALL "
                                  "SELECT PE_CTCODE AS K, 0 AS O, %2 FROM sumPE13 WHERE PE_YYYYMM BETWEEN ? AND ?"
                                  ") AS R INNER JOIN CT ON CT.CT_CODE = R.K ")
                       .arg(zeros.join(QStringLiteral(", ")), sales.join(QStringLiteral(", ")));
    // Values follow the '?' order: the year of base, the daily range base through e7 plus "-31",
    // then the seven CASE months, then the sales month range. "-31" sorts after every day of that
    // month as text.
    QVariantList values{base.left(4), base, months.at(7) + QStringLiteral("-31")};
    values += monthValues;
    values << firstMonth << months.at(0);
    // The staff filter applies to the joined customer, after the union.
    if (!staffCode.isEmpty()) {
        text += QStringLiteral("WHERE CT.CT_FMAN = ? ");
        values << staffCode;
    }
    text += QStringLiteral("GROUP BY CT.CT_NAME, CT.CT_CODE, CT.CT_CL ORDER BY CT.CT_NAME, CT.CT_CODE");
    return Sql(text, values);
}

}  // namespace

// Starts from the receipts as a negative remainder and adds buckets from the oldest. Example:
// bucket 7 is 100, bucket 6 is 50, receipts are 120. -120+100 = -20, so bucket 7 becomes 0; -20+50
// = 30, so bucket 6 becomes 30 and the newer buckets are untouched.
void payIntoBuckets(AgingBuckets& buckets, hv::Decimal receipts)
{
    hv::Decimal remaining = -receipts;
    for (int b = kAgingBuckets - 1; b >= 0; --b) {
        // With zero or negative receipts the remainder is already non-negative; skipping empty
        // buckets keeps it from landing in a bucket that held nothing.
        if (buckets[b].isZero())
            continue;
        remaining += buckets[b];
        // A non-negative remainder means the receipts are used up: this bucket keeps the rest and
        // the loop stops.
        if (remaining >= 0) {
            buckets[b] = remaining;
            return;
        }
        buckets[b] = 0;
    }
}

bool receivableAging(const QString& date, const QString& staffCode, std::vector<AgingRow>* rows, QString* error)
{
    rows->clear();
    QStringList months;
    for (int k = 0; k <= 7; ++k)
        months << MonthsBefore(date, k);
    // The base year is that of the month M, as the receivable balance at M's end takes it: an
    // opening year that begins within the seven months carries everything before it, so it is the
    // oldest bucket and the months before it count no more (they are in it).
    bool baseOk = false;
    // "-31" gives a text date after every day of M.
    const QString base = BF_BASE_YEAR(months.at(0) + QStringLiteral("-31"), &baseOk);
    if (!baseOk) {
        if (error)
            *error = QStringLiteral("기초이월 연도를 읽지 못했습니다.");
        return false;
    }
    // The oldest sales month counted is e6, or base when that text is greater. Months before an
    // opening year inside the window are left to its opening balance.
    const QString firstMonth = qMax(months.at(6), base);
    const hv::ReadRows r = hv::readRows(bucketsSelect(base, months, firstMonth, staffCode));
    // Receipts of the seven months per customer, read once and kept by code.
    const hv::ReadRows paid = hv::readRows(Sql(QStringLiteral("SELECT AC_CTCODE, SUM(AC_TOTAMT) FROM sumAC15 "
                                                              "WHERE AC_YYYYMM BETWEEN ? AND ? GROUP BY AC_CTCODE"),
                                               {firstMonth, months.at(0)}));
    // Either read failing fails the call; when both fail, the aging read's error is reported.
    if (!r.ok || !paid.ok) {
        if (error)
            *error = r.ok ? paid.error : r.error;
        return false;
    }
    // One entry per code, since the query grouped by AC_CTCODE.
    QHash<QString, hv::Decimal> receipts;
    for (int i = 1; i <= paid.rows; ++i)
        receipts.insert(paid.at(i, 0), SumFigure(paid.at(i, 1)));
    for (int i = 1; i <= r.rows; ++i) {
        AgingRow row;
        row.name = r.at(i, 0);
        const QString limit = r.at(i, 1);
        // An empty credit limit stays empty; any other value is normalised to plain decimal text.
        row.creditLimit = limit.isEmpty() ? limit : hv::Decimal::fromText(limit).toText();
        row.code = r.at(i, 2);
        // Column 3, the older balance, is the last bucket; columns 4 to 10, the sales S0 to S6,
        // fill buckets 0 to 6.
        row.buckets[kAgingBuckets - 1] = SumFigure(r.at(i, 3));
        for (int b = 0; b < kAgingBuckets - 1; ++b)
            row.buckets[b] = SumFigure(r.at(i, 4 + b));
        // A customer without receipts keeps its buckets as read.
        const auto found = receipts.constFind(row.code);
        if (found != receipts.constEnd())
            payIntoBuckets(row.buckets, *found);
        for (const hv::Decimal& b : row.buckets)
            row.receivable += b;
        // Customers whose remainder is zero or negative are not listed.
        if (row.receivable <= 0)
            continue;
        // turnover is the index of the oldest positive bucket, which is its age in months, 7
        // meaning the older balance.
        for (int b = kAgingBuckets - 1; b >= 0; --b) {
            if (row.buckets[b] > 0) {
                row.turnover = b;
                break;
            }
        }
        rows->push_back(std::move(row));
    }
    return true;
}

// The cell order matches AgingColumn.
QStringList agingCells(const AgingRow& row)
{
    QStringList cells{row.name, row.creditLimit, QString::number(row.turnover), FigureText(row.receivable)};
    for (const hv::Decimal& b : row.buckets)
        cells << FigureText(b);
    cells << row.code;
    return cells;
}

hv::ReportGrid agingGrid(const QString& date, const QString& staffCode, std::vector<AgingRow>* rows)
{
    hv::ReportGrid grid;
    // receivableAging clears *rows first, so a failed read leaves no data rows and no total, only
    // ok false and the error.
    grid.ok = receivableAging(date, staffCode, rows, &grid.error);
    for (const AgingRow& row : *rows)
        grid.addData(agingCells(row));
    if (!rows->empty())
        grid.addTotal(agingTotalCells(*rows));
    return grid;
}

QStringList agingTotalCells(const std::vector<AgingRow>& rows)
{
    // A default row leaves name, limit and code empty; the name and turnover cells are then
    // overwritten.
    AgingRow total;
    for (const AgingRow& row : rows) {
        total.receivable += row.receivable;
        for (int b = 0; b < kAgingBuckets; ++b)
            total.buckets[b] += row.buckets[b];
    }
    QStringList cells = agingCells(total);
    cells[AgingName] = QStringLiteral("[연령별합계]");
    // Blank, because turnover 0 of the default row would otherwise print as "0".
    cells[AgingTurnover] = QString();
    return cells;
}

QStringList agingPreviewHead(const QString& caption, const QString& date, const QString& staffBox)
{
    return StaffPreviewHead(caption, QStringLiteral("REP_PE_54"), date, staffBox, QStringLiteral("PREVIEW_06"));
}

}  // namespace receivables
