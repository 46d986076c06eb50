#include "receivables/CustomerBalances.h"

#include "common/Balances.h"
#include "data/KeptBalances.h"
#include "data/Recordset.h"
#include "data/VornDBPro.h"
#include "data/SchemaViews.h"
#include "data/Session.h"
#include "receivables/BalanceFigures.h"
#include "upkeep/WorkDatabase.h"

namespace receivables {

namespace {

// The four kinds of month movement in the order of their columns, each from the side's voucher
// select (0) or settlement select (1) and signed so that a receipt or payment counts positive.
struct Kind {
    const char* side;
    int select;
    const char* sign;
};
const Kind kKinds[] = {{"13", 0, ""}, {"13", 1, "-"}, {"23", 0, ""}, {"23", 1, "-"}};

// One grouped read: per customer the balance before the previous month (B), then the previous
// month's and the current month's four kinds (P0..P3, C0..C3).
Sql balancesSelect(const QString& base, const QString& prevMonth, const QString& start, const QString& date)
{
    QStringList parts;
    QVariantList values;
    const QString zeros = QStringLiteral("0 AS P0, 0 AS P1, 0 AS P2, 0 AS P3, 0 AS C0, 0 AS C1, 0 AS C2, 0 AS C3");
    // The opening rows of both sides as the view IW holds them, read inline: the year then
    // reaches BF's year index instead of grouping the whole table first.
    parts << QStringLiteral("SELECT IW_CTCODE AS K, IW_AMT AS B, ") + zeros + QStringLiteral(" FROM (") +
                 SchemaViews::openingSelect(QString()) + QStringLiteral(") AS O WHERE IW_YYYY = ?");
    values << base.left(4);
    // The kept months from the base year up to the first month read day by day, from each side's
    // running totals: four key seeks a customer, however many months lie between.
    parts << QStringLiteral("SELECT CT_CODE AS K, (") + KeptBalances::keptMovementUnits(QStringLiteral("CT_CODE"), QStringLiteral("13")) +
                 QStringLiteral(" - ") + KeptBalances::keptMovementUnits(QStringLiteral("CT_CODE"), QStringLiteral("23")) +
                 QStringLiteral(") / 10000.0 AS B, ") + zeros +
                 QStringLiteral(" FROM CT WHERE EXISTS (SELECT 1 FROM CBK WHERE CBK_CTCODE = CT_CODE AND CBK_SIDE = '13' "
                                "AND CBK_YYYYMM >= ? AND CBK_YYYYMM < ?) OR EXISTS (SELECT 1 FROM CBK WHERE "
                                "CBK_CTCODE = CT_CODE AND CBK_SIDE = '23' AND CBK_YYYYMM >= ? AND CBK_YYYYMM < ?)");
    values << base << start << base << start << base << start << base << start;
    // The rows of the two months through the date, on the stored dates that the indexes serve
    // (a date with a time of day sorts before the day followed by "~").
    const QString pe = QStringLiteral("(SELECT * FROM PE WHERE PE_PDATE >= ? AND PE_PDATE < ?) AS P");
    const QString ac = QStringLiteral("(SELECT * FROM AC WHERE AC_PDATE >= ? AND AC_PDATE < ?) AS A");
    for (int k = 0; k < 4; ++k) {
        const Kind& kind = kKinds[k];
        const QString amount = QString::fromLatin1(kind.sign) + QStringLiteral("AMT");
        QStringList cols;
        for (int c = 0; c < 4; ++c)
            cols << (c == k ? QStringLiteral("CASE WHEN MM = ? THEN %1 ELSE 0 END AS P%2").arg(amount).arg(c)
                            : QStringLiteral("0 AS P%1").arg(c));
        for (int c = 0; c < 4; ++c)
            cols << (c == k ? QStringLiteral("CASE WHEN MM = ? THEN 0 ELSE %1 END AS C%2").arg(amount).arg(c)
                            : QStringLiteral("0 AS C%1").arg(c));
        const QString from = SchemaViews::sideMovementSelects(QString::fromLatin1(kind.side), pe, ac).at(kind.select);
        parts << QStringLiteral("SELECT CT AS K, 0 AS B, ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") +
                     from + QStringLiteral(") AS M");
        values << prevMonth << prevMonth << start << date + QLatin1Char('~');
    }
    // Grouped by the code first, then named: the code is CT's key, so this is the grouping by
    // name, code and phone, without carrying the names through the grouping.
    return Sql(QStringLiteral("SELECT CT.CT_NAME, CT.CT_PHONE, CT.CT_CODE, B, P0, P1, P2, P3, C0, C1, C2, C3 FROM ("
                              "SELECT K, SUM(B) AS B, SUM(P0) AS P0, SUM(P1) AS P1, SUM(P2) AS P2, SUM(P3) AS P3, "
                              "SUM(C0) AS C0, SUM(C1) AS C1, SUM(C2) AS C2, SUM(C3) AS C3 FROM (") +
                   parts.join(QStringLiteral(" UNION ALL ")) +
                   QStringLiteral(") AS R GROUP BY K) AS G INNER JOIN CT ON CT.CT_CODE = G.K "
                                  "ORDER BY CT.CT_NAME, CT.CT_CODE"),
               values);
}

// A sum the database added up in floating point, to the four decimals money is kept to.
hv::Decimal sumOf(const Recordset& rs, int field)
{
    return hv::RoundTo(hv::Decimal::fromSql(rs.value(field)), 4, hv::RoundHalfUp);
}

MonthMoves movesOf(const Recordset& rs, int firstField)
{
    return {sumOf(rs, firstField), sumOf(rs, firstField + 1), sumOf(rs, firstField + 2), sumOf(rs, firstField + 3)};
}

QString cellOf(hv::Decimal amount)
{
    return amount.isZero() ? QString() : FigureText(amount);
}

}  // namespace

MonthMoves& MonthMoves::operator+=(const MonthMoves& o)
{
    sales += o.sales;
    receipts += o.receipts;
    purchases += o.purchases;
    payments += o.payments;
    return *this;
}

CustomerBalance& CustomerBalance::operator+=(const CustomerBalance& o)
{
    carriedPrevious += o.carriedPrevious;
    previous += o.previous;
    carriedCurrent += o.carriedCurrent;
    current += o.current;
    balance += o.balance;
    return *this;
}

bool customerBalances(const QString& date, bool leaveOutZero, std::vector<CustomerBalance>* rows, QString* error)
{
    rows->clear();
    bool baseOk = false;
    const QString base = BF_BASE_YEAR(date.left(7) + QStringLiteral("-31"), &baseOk);
    if (!baseOk) {
        if (error)
            *error = QStringLiteral("기초이월 연도를 읽지 못했습니다.");
        return false;
    }
    const QString prevMonth = MonthsBefore(date, 1);
    // The previous month counts from the base year's first day on: a base year after it leaves
    // the previous month empty and its carry-over that of the current month.
    const QString start = qMax(base, prevMonth);
    // Read as values, not as texts: 2,000 customers give 24,000 figures.
    VornDBPro* db = hv::session().gDBPro.get();
    Recordset rs = db ? db->GET_RS(balancesSelect(base, prevMonth, start, date)) : Recordset();
    if (!db || db->Status() != 1 || !rs.isOpen()) {
        if (error)
            *error = db ? db->Description() : QStringLiteral("데이터베이스가 열려 있지 않습니다.");
        return false;
    }
    for (; !rs.eof(); rs.MoveNext()) {
        CustomerBalance row;
        row.name = rs.text(0);
        row.phone = rs.text(1);
        row.code = rs.text(2);
        row.carriedPrevious = sumOf(rs, 3);
        row.previous = movesOf(rs, 4);
        row.current = movesOf(rs, 8);
        row.carriedCurrent = row.carriedPrevious + row.previous.net();
        row.balance = row.carriedCurrent + row.current.net();
        if (leaveOutZero && row.balance.isZero())
            continue;
        rows->push_back(std::move(row));
    }
    return true;
}

CustomerBalance balancesTotal(const std::vector<CustomerBalance>& rows)
{
    CustomerBalance total;
    for (const CustomerBalance& row : rows)
        total += row;
    return total;
}

QStringList balanceCells(const CustomerBalance& row)
{
    const MonthMoves& p = row.previous;
    const MonthMoves& c = row.current;
    return {row.name,                row.phone,           cellOf(row.carriedPrevious), cellOf(p.sales),
            cellOf(p.receipts),      cellOf(p.purchases), cellOf(p.payments),          cellOf(row.carriedCurrent),
            cellOf(c.sales),         cellOf(c.receipts),  cellOf(c.purchases),         cellOf(c.payments),
            cellOf(row.balance),     row.code};
}

QStringList balancesTotalCells(const CustomerBalance& total)
{
    const MonthMoves& p = total.previous;
    const MonthMoves& c = total.current;
    return {QStringLiteral("[합계]"),   QString(),
            FigureText(total.carriedPrevious), FigureText(p.sales),
            FigureText(p.receipts),     FigureText(p.purchases),
            FigureText(p.payments),     FigureText(total.carriedCurrent),
            FigureText(c.sales),        FigureText(c.receipts),
            FigureText(c.purchases),    FigureText(c.payments),
            FigureText(total.balance),  QString()};
}

QStringList balancesPreviewHead(const QString& caption, const QString& date)
{
    return {caption, QStringLiteral("REP_PE_52"), QStringLiteral("( 기준년월: ") + date.left(7) + QStringLiteral(" ) "),
            QStringLiteral("PGID : PREVIEW_05")};
}

StatementList monthPrintStatements(const std::vector<CustomerBalance>& rows)
{
    StatementList list;
    list.add(QStringLiteral(" delete from rep1 "));
    for (const CustomerBalance& row : rows) {
        const MonthMoves& c = row.current;
        list.add(QStringLiteral(" insert into rep1 ( col0,col1,col2,col3,col4,col5,col6) values (?,?,?,?,?,?,?)"),
                 {row.name, FigureText(row.carriedCurrent), FigureText(c.sales), FigureText(c.receipts),
                  FigureText(c.purchases), FigureText(c.payments), FigureText(row.balance)});
    }
    return list;
}

MonthBalancesPrint monthBalancesPrint(const std::vector<CustomerBalance>& rows, const QString& date)
{
    MonthBalancesPrint out;
    out.print = preview::StartReportPrint(QStringLiteral("DR_REP_PE_52"), QStringLiteral("거래처잔액(당월)"));
    // A month print with nothing in it shows nothing and says nothing.
    out.print.whenEmpty = {};
    if (!out.print.missingLayout.isEmpty())
        return out;
    upkeep::WorkReport work = upkeep::OPEN_WORK_REPORT(monthPrintStatements(rows), QStringLiteral("거래처잔액"));
    if (!work.notices.empty() || work.outcome != upkeep::WorkReport::Outcome::Opened) {
        out.notices = std::move(work.notices);
        return out;
    }
    std::vector<preview::ReportRecord> records = preview::RecordsOf(work.rs);
    out.print.empty = records.empty();
    out.print.report.setRecords(std::move(records));
    out.print.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPR"),
                                QStringLiteral("기준월: ") + date.left(7));
    out.print.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return out;
}

}  // namespace receivables
