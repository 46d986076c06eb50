#include "receivables/CustomerBalances.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "data/KeptBalances.h"
#include "data/Recordset.h"
#include "data/VornDBPro.h"
#include "data/SchemaViews.h"
#include "data/Session.h"
#include "receivables/BalanceFigures.h"
#include "upkeep/WorkDatabase.h"

#include <QHash>
#include <array>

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

// The parts of a customer's row, as the read tags them: the opening balance, then the previous
// month's four kinds and the current month's.
enum Part { Opening = 0, PreviousMoves = 1, CurrentMoves = 5 };

// One read over all customers, not grouped: per row the customer, the part and the amount. The
// rows are added up by customer in a map, exactly: 2,000 customers give some 6,000 rows, which
// SQLite would have to sort to group them, and would add up in floating point.
Sql partsSelect(const QString& base, const QString& prevMonth, const QString& start, const QString& date)
{
    QStringList parts;
    QVariantList values;
    // The opening rows of both sides as the view IW holds them, read inline in one pass: the year
    // then reaches BF's year index instead of grouping the whole table first.
    parts << QStringLiteral("SELECT IW_CTCODE AS K, %1 AS P, IW_AMT AS A FROM (").arg(Opening) +
                 SchemaViews::bothSidesOpeningRows() + QStringLiteral(") AS O WHERE IW_YYYY = ?");
    values << base.left(4);
    // The rows of the two months through the date, on the stored dates that the indexes serve
    // (a date with a time of day sorts before the day followed by "~"); the four kinds in the
    // order of their columns, each signed so that a receipt or payment counts positive.
    const QString pe = QStringLiteral("(SELECT * FROM PE WHERE PE_PDATE >= ? AND PE_PDATE < ?) AS P");
    const QString ac = QStringLiteral("(SELECT * FROM AC WHERE AC_PDATE >= ? AND AC_PDATE < ?) AS A");
    for (int k = 0; k < 4; ++k) {
        const Kind& kind = kKinds[k];
        const QString from = SchemaViews::sideMovementSelects(QString::fromLatin1(kind.side), pe, ac).at(kind.select);
        parts << QStringLiteral("SELECT CT AS K, CASE WHEN MM = ? THEN %1 ELSE %2 END AS P, %3AMT AS A FROM (")
                         .arg(PreviousMoves + k)
                         .arg(CurrentMoves + k)
                         .arg(QString::fromLatin1(kind.sign)) +
                     from + QStringLiteral(") AS M");
        values << prevMonth << start << date + QLatin1Char('~');
    }
    return Sql(parts.join(QStringLiteral(" UNION ALL ")), values);
}

// The customers by name and then code, each with the kept months from the base year up to the
// first month read day by day, from each side's running totals: key seeks, however many months
// lie between (columns 3 and 4 the receivables' whole units and ten-thousandths, 5 and 6 the
// payables'; NULL: no month). A book without rows dated before the base year (the common case)
// has no month to take away, and a customer with a month is listed; otherwise the months before
// the base year are taken away and column 7 says whether the months read hold a row.
Sql customersSelect(const QString& base, const QString& start, bool monthsBeforeBase)
{
    const QString head = QStringLiteral("SELECT CT_CODE, CT_NAME, CT_PHONE, ");
    // Sorted rather than walked through the name index ("+", which keeps the column's collation,
    // so the order is the same): the customers are then read in code order and each one's kept
    // months lie beside the last one's, where in name order every seek lands somewhere else.
    const QString order = QStringLiteral(" FROM CT ORDER BY +CT_NAME, CT_CODE");
    if (!monthsBeforeBase) {
        const QString latest = QStringLiteral("(SELECT %2 FROM CBK WHERE CBK_CTCODE = CT_CODE AND CBK_SIDE = '%1' "
                                              "AND CBK_YYYYMM < ? ORDER BY CBK_YYYYMM DESC LIMIT 1)");
        QStringList columns;
        for (const char* side : {"13", "23"})
            for (const char* column : {"CBK_CUM", "CBK_CUMDEC"})
                columns << latest.arg(QLatin1String(side), QLatin1String(column));
        return Sql(head + columns.join(QStringLiteral(", ")) + QStringLiteral(", NULL") + order,
                   {start, start, start, start});
    }
    const QString held = QStringLiteral("EXISTS (SELECT 1 FROM CBK WHERE CBK_CTCODE = CT_CODE AND CBK_SIDE = '%1' "
                                        "AND CBK_YYYYMM >= ? AND CBK_YYYYMM < ?)");
    QVariantList values;
    for (int i = 0; i < 6; ++i)
        values << base << start;
    return Sql(head + KeptBalances::keptMovement(QStringLiteral("CT_CODE"), QStringLiteral("13")) +
                   QStringLiteral(", ") + KeptBalances::keptMovement(QStringLiteral("CT_CODE"), QStringLiteral("23")) +
                   QStringLiteral(", ") + held.arg(QLatin1String("13")) + QStringLiteral(" OR ") + held.arg(QLatin1String("23")) +
                   order,
               values);
}

// True when a voucher or settlement row is dated before the base year: only then may a kept
// month lie before it. Two steps into the date indexes.
bool rowsBefore(const QString& base, bool* before, QString* error)
{
    const hv::ReadRows r = hv::readRows(Sql(QStringLiteral("SELECT EXISTS (SELECT 1 FROM PE WHERE PE_PDATE < ?) "
                                                           "OR EXISTS (SELECT 1 FROM AC WHERE AC_PDATE < ?)"),
                                            {base, base}));
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    *before = r.rows >= 1 && r.at(1, 0) == QLatin1String("1");
    return true;
}

// A customer's parts as the read gives them, added up.
struct Parts {
    hv::Decimal opening;
    std::array<hv::Decimal, 8> moves;  // the previous month's four kinds, then the current month's
};

// An amount as the database keeps it (REAL), to the four decimals money is kept to.
hv::Decimal amountOf(const Recordset& rs, int field)
{
    return hv::RoundTo(hv::Decimal::fromSql(rs.value(field)), 4, hv::RoundHalfUp);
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
    bool before = false;
    if (!rowsBefore(base, &before, error))
        return false;
    // Read as values, not as texts.
    VornDBPro* db = hv::readingEngine(error);
    if (!db)
        return false;
    const auto failed = [&] {
        if (error)
            *error = db->Description();
        return false;
    };
    Recordset rs = db->GET_RS(partsSelect(base, prevMonth, start, date));
    if (db->Status() != 1 || !rs.isOpen())
        return failed();
    QHash<QString, Parts> byCustomer;
    byCustomer.reserve(4096);
    for (; !rs.eof(); rs.MoveNext()) {
        Parts& p = byCustomer[rs.text(0)];
        const int part = rs.value(1).toInt();
        if (part == Opening)
            p.opening += amountOf(rs, 2);
        else if (part >= PreviousMoves && part < CurrentMoves + 4)
            p.moves[static_cast<size_t>(part - PreviousMoves)] += amountOf(rs, 2);
    }
    rs.Close();
    // The customers in the report's order with their kept months; a code that no customer has
    // is not listed.
    Recordset customers = db->GET_RS(customersSelect(base, start, before));
    if (db->Status() != 1 || !customers.isOpen())
        return failed();
    static const Parts kNone;
    for (; !customers.eof(); customers.MoveNext()) {
        const QVariant k13 = customers.value(3), k23 = customers.value(5), held = customers.value(7);
        const auto it = byCustomer.constFind(customers.text(0));
        const bool kept = held.isNull() ? !k13.isNull() || !k23.isNull() : held.toInt() == 1;
        if (it == byCustomer.constEnd() && !kept)
            continue;
        const Parts& p = it == byCustomer.constEnd() ? kNone : *it;
        CustomerBalance row;
        row.code = customers.text(0);
        row.name = customers.text(1);
        row.phone = customers.text(2);
        row.carriedPrevious = p.opening + KeptBalances::keptAmount(k13, customers.value(4)) -
                              KeptBalances::keptAmount(k23, customers.value(6));
        row.previous = {p.moves[0], p.moves[1], p.moves[2], p.moves[3]};
        row.current = {p.moves[4], p.moves[5], p.moves[6], p.moves[7]};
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

hv::ReportGrid balancesGrid(const QString& date, bool leaveOutZero, std::vector<CustomerBalance>* rows)
{
    hv::ReportGrid grid;
    grid.ok = customerBalances(date, leaveOutZero, rows, &grid.error);
    for (const CustomerBalance& row : *rows)
        grid.addData(balanceCells(row));
    if (!rows->empty())
        grid.addTotal(balancesTotalCells(balancesTotal(*rows)));
    return grid;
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
