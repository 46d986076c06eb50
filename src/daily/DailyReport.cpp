#include "daily/DailyReport.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "data/SchemaViews.h"
#include "data/Session.h"
#include "platform/Decimal.h"

#include <optional>

namespace daily {

namespace {

using Amount = std::optional<hv::Decimal>;

// The heads of the balance lines 2 to 5 and the cash key (head and sub-account apart).
const QString kDeposits = QStringLiteral("111030");
const QString kBillsReceivable = QStringLiteral("111060");
const QString kBillsPayable = QStringLiteral("211020");
const QString kCardSales = QStringLiteral("111055");
const QString kCashKey = QStringLiteral("11101000");
const char* const kCashRow = "(AC_FNCD1 = '111010' AND AC_FNCD2 = '00')";
const char* const kFourHeads = "('111030','111060','111055','211020')";

enum LineIndex { Cash, Deposits, BillsReceivable, BillsPayable, CardSales, Receivables, Payables, Profit };
enum Total { Sales, Purchases, Receipts, Payments, Expenses };
enum Cell { Previous, Increase, Decrease, After, Fifth };

// The sheet's figures as numbers while they are computed; no value is an empty cell.
struct Figures {
    std::array<Amount, DailyReportSheet::kTotals> month;
    std::array<Amount, DailyReportSheet::kTotals> day;
    std::array<std::array<Amount, DailyReportSheet::kLineCells>, DailyReportSheet::kLines> lines;

    Amount& line(LineIndex l, Cell c) { return lines[static_cast<size_t>(l)][static_cast<size_t>(c)]; }
};

// A sum as SQLite returns it: "" (NULL) no value; a REAL carries binary noise below the four
// decimals money is kept to.
Amount sumOf(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return hv::RoundTo(hv::Decimal::fromText(text), 4, hv::RoundHalfUp);
}

hv::Decimal orZero(const Amount& a)
{
    return a.value_or(hv::Decimal());
}

QString shown(const Amount& a)
{
    return a ? a->format(hv::session().gAmtFormat) : QString();
}

// Runs one read of the computation; false with the reason when it fails.
bool read(const Sql& sql, hv::ReadRows* r, QString* error)
{
    *r = hv::readRows(sql);
    if (!r->ok)
        *error = r->error.isEmpty() ? QStringLiteral("조회에 실패하였습니다.") : r->error;
    return r->ok;
}

// The dates a computation reads, all "YYYY-MM-DD" texts compared with the stored dates, which may
// carry a time of day: a day's rows are those from the day up to the day followed by "~".
struct Dates {
    QString day, dayEnd, monthStart, previous, previousEnd;
};

Dates datesOf(const QDate& date)
{
    const QString d = date.toString(QStringLiteral("yyyy-MM-dd"));
    const QString p = date.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    return {d, d + QLatin1Char('~'), date.toString(QStringLiteral("yyyy-MM-01")), p, p + QLatin1Char('~')};
}

// Day and month-to-date sales and purchases: confirmed vouchers, total less discount.
bool tradeTotals(const Dates& d, Figures* f, QString* error)
{
    hv::ReadRows r;
    const QString amount = QStringLiteral("(COALESCE(PE_TOT, 0) - COALESCE(PE_DC, 0))");
    if (!read(Sql(QStringLiteral("SELECT PE_GU, SUM(CASE WHEN PE_PDATE >= ? THEN %1 END), SUM(%1) FROM PE "
                                 "WHERE PE_PDATE >= ? AND PE_PDATE < ? AND PE_GU IN ('13','23') AND PE_CK > '0' "
                                 "GROUP BY PE_GU")
                      .arg(amount),
                  {d.day, d.monthStart, d.dayEnd}),
              &r, error))
        return false;
    for (int i = 1; i <= r.rows; ++i) {
        const size_t col = r.at(i, 0) == QLatin1String("13") ? Sales : Purchases;
        f->day[col] = sumOf(r.at(i, 1));
        f->month[col] = sumOf(r.at(i, 2));
    }
    return true;
}

// Receipts and payments of the day and the month to date: the settlement rows by which the
// customers' receivables and payables go down.
bool settlementTotals(const Dates& d, Figures* f, QString* error)
{
    const QString range = QStringLiteral("(SELECT * FROM AC WHERE AC_PDATE >= ? AND AC_PDATE < ?) AS A");
    const QString receipts = SchemaViews::sideMovementSelects(QStringLiteral("13"), QStringLiteral("PE"), range).at(1);
    const QString payments = SchemaViews::sideMovementSelects(QStringLiteral("23"), QStringLiteral("PE"), range).at(1);
    const QString sum = QStringLiteral("SELECT SUM(AMT) * -1 FROM (%1) AS S");
    hv::ReadRows r;
    if (!read(Sql(QStringLiteral("SELECT (%1), (%2), (%3), (%4)")
                      .arg(sum.arg(receipts), sum.arg(receipts), sum.arg(payments), sum.arg(payments)),
                  {d.day, d.dayEnd, d.monthStart, d.dayEnd, d.day, d.dayEnd, d.monthStart, d.dayEnd}),
              &r, error))
        return false;
    if (r.rows >= 1) {
        f->day[Receipts] = sumOf(r.at(1, 0));
        f->month[Receipts] = sumOf(r.at(1, 1));
        f->day[Payments] = sumOf(r.at(1, 2));
        f->month[Payments] = sumOf(r.at(1, 3));
    }
    return true;
}

// General expenses (account heads 403...), debits positive, of the day and the month to date.
bool expenseTotals(const Dates& d, Figures* f, QString* error)
{
    const QString v = QStringLiteral("CASE WHEN AC_DC = 'D' THEN AC_AMT ELSE AC_AMT * -1 END");
    hv::ReadRows r;
    if (!read(Sql(QStringLiteral("SELECT SUM(CASE WHEN AC_PDATE >= ? THEN %1 END), SUM(%1) FROM AC "
                                 "WHERE AC_PDATE >= ? AND AC_PDATE < ? AND AC_FNCD1 LIKE '403%'")
                      .arg(v),
                  {d.day, d.monthStart, d.dayEnd}),
              &r, error))
        return false;
    if (r.rows >= 1) {
        f->day[Expenses] = sumOf(r.at(1, 0));
        f->month[Expenses] = sumOf(r.at(1, 1));
    }
    return true;
}

LineIndex lineOfHead(const QString& head)
{
    if (head == kDeposits)
        return Deposits;
    if (head == kBillsReceivable)
        return BillsReceivable;
    if (head == kCardSales)
        return CardSales;
    return BillsPayable;
}

// Cash, deposits, bills and card sales at the end of the previous day: the opening balances of
// the base year plus the settlement rows from its first day through the previous day.
bool previousBalances(const Dates& d, const QString& base, Figures* f, QString* error)
{
    bool ok = false;
    const QString cash = FN_BALANCE_AT(d.previous, kCashKey, &ok);
    if (!ok) {
        *error = QStringLiteral("현금 잔액을 읽지 못했습니다.");
        return false;
    }
    f->line(Cash, Previous) = sumOf(cash);
    // The months before the previous day's month from the accounts' kept months, that month's
    // days row by row through the date index.
    const QString month = d.previous.left(7);
    const QString firstDay = qMax(base, month);
    hv::ReadRows r;
    if (!read(Sql(QStringLiteral("SELECT COL0, SUM(COL1) FROM ("
                                 "SELECT BF_FN1 AS COL0, SUM(CASE WHEN BF_GUBUN = 'D' THEN BF_AMT ELSE BF_AMT * -1 END) "
                                 "AS COL1 FROM BF WHERE BF_FN1 IN %1 AND BF_YYYY = ? GROUP BY BF_FN1 "
                                 "UNION ALL "
                                 "SELECT FBK_FNCD1 AS COL0, SUM(FBK_AMT) AS COL1 FROM FBK WHERE FBK_FNCD1 IN %1 "
                                 "AND FBK_YYYYMM >= ? AND FBK_YYYYMM < ? GROUP BY FBK_FNCD1 "
                                 "UNION ALL "
                                 "SELECT AC_FNCD1 AS COL0, SUM(CASE WHEN AC_DC = 'D' THEN AC_AMT ELSE AC_AMT * -1 END) "
                                 "AS COL1 FROM AC WHERE +AC_FNCD1 IN %1 AND AC_PDATE >= ? AND AC_PDATE < ? "
                                 "GROUP BY AC_FNCD1) AS B GROUP BY COL0")
                      .arg(QString::fromLatin1(kFourHeads)),
                  {base.left(4), base, month, firstDay, d.previousEnd}),
              &r, error))
        return false;
    for (int i = 1; i <= r.rows; ++i) {
        const QString head = r.at(i, 0);
        Amount a = sumOf(r.at(i, 1));
        // Bills payable is a credit balance: shown positive.
        if (head == kBillsPayable && a)
            a = -*a;
        f->line(lineOfHead(head), Previous) = a;
    }
    return true;
}

// The day's movements of cash and of the four accounts.
bool dayMovements(const Dates& d, Figures* f, QString* error)
{
    // Cash rows count by their own side; rows of the cash kinds "71"/"72" on another account
    // move cash the other way (a credited revenue is cash in).
    const QString cash = QString::fromLatin1(kCashRow);
    hv::ReadRows r;
    if (!read(Sql(QStringLiteral("SELECT "
                                 "SUM(CASE WHEN %1 THEN (CASE WHEN AC_DC = 'D' THEN AC_AMT ELSE 0 END) "
                                 "ELSE (CASE WHEN AC_DC = 'D' THEN 0 ELSE AC_AMT END) END), "
                                 "SUM(CASE WHEN %1 THEN (CASE WHEN AC_DC = 'D' THEN 0 ELSE AC_AMT END) "
                                 "ELSE (CASE WHEN AC_DC = 'D' THEN AC_AMT ELSE 0 END) END) "
                                 "FROM AC WHERE AC_PDATE >= ? AND AC_PDATE < ? AND (%1 OR AC_GU IN ('71','72'))")
                      .arg(cash),
                  {d.day, d.dayEnd}),
              &r, error))
        return false;
    if (r.rows >= 1) {
        f->line(Cash, Increase) = sumOf(r.at(1, 0));
        f->line(Cash, Decrease) = sumOf(r.at(1, 1));
    }
    // The day's rows through the date index ("+": the account index would walk every year's rows
    // of the four accounts).
    if (!read(Sql(QStringLiteral("SELECT AC_FNCD1, AC_DC, SUM(AC_AMT) FROM AC "
                                 "WHERE +AC_FNCD1 IN %1 AND AC_PDATE >= ? AND AC_PDATE < ? GROUP BY AC_FNCD1, AC_DC")
                      .arg(QString::fromLatin1(kFourHeads)),
                  {d.day, d.dayEnd}),
              &r, error))
        return false;
    for (int i = 1; i <= r.rows; ++i) {
        const QString head = r.at(i, 0);
        // Bills payable grows by its credits; the others by their debits.
        const QString growing = head == kBillsPayable ? QStringLiteral("C") : QStringLiteral("D");
        f->line(lineOfHead(head), r.at(i, 1) == growing ? Increase : Decrease) = sumOf(r.at(i, 2));
    }
    return true;
}

// All customers' receivable (side "13") or payable ("23") at the end of the previous day: the
// opening amounts of the base year, the months kept over all customers up to the previous day's
// month and that month's own rows, as CT_BALANCE_AT reads one customer's.
bool customersBalance(const Dates& d, const QString& base, const QString& side, Amount* out, QString* error)
{
    const QString month = d.previous.left(7);
    const QString firstDay = qMax(base, month);
    const QString opening = side == QLatin1String("13") ? QStringLiteral("IW13") : QStringLiteral("IW23");
    hv::ReadRows r;
    if (!read(Sql(QStringLiteral("SELECT SUM(AMT) FROM ("
                                 "SELECT IW_AMT AS AMT FROM %1 WHERE IW_YYYY = ? "
                                 "UNION ALL "
                                 "SELECT SBK_AMT AS AMT FROM SBK WHERE SBK_SIDE = ? AND SBK_YYYYMM >= ? AND SBK_YYYYMM < ? "
                                 "UNION ALL "
                                 "SELECT IW_TOT AS AMT FROM (%2) AS D "
                                 "WHERE IW_DATE BETWEEN ? AND ? AND IW_PDATE >= ? AND IW_PDATE < ?) AS B")
                      .arg(opening, SchemaViews::dailyMovementSelect(side)),
                  {base.left(4), side, base, month, firstDay, d.previous, firstDay, d.previousEnd}),
              &r, error))
        return false;
    *out = r.rows >= 1 ? sumOf(r.at(1, 0)) : std::nullopt;
    return true;
}

// The sales profit of the month before the day and of the day: quantity times (unit price less
// the product's purchase price) on the confirmed normal sales, as the sales profit report counts
// them (a voucher still being edited is not yet a sale); a line without a purchase price adds
// nothing.
bool salesProfit(const Dates& d, Figures* f, QString* error)
{
    const QString p = QStringLiteral("((PS.PS_SQTY * PS.PS_UP) - (PS.PS_SQTY * PR.PR_OP0))");
    hv::ReadRows r;
    if (!read(Sql(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN PE.PE_PDATE < ? THEN %1 END), 0), "
                                 "COALESCE(SUM(CASE WHEN PE.PE_PDATE >= ? THEN %1 END), 0) "
                                 "FROM (PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID) LEFT JOIN PR ON PS.PR_CODE = PR.PR_CODE "
                                 "WHERE PE.PE_PDATE >= ? AND PE.PE_PDATE < ? AND PE.PE_GU = '13' AND PE.PE_CK > '0' "
                                 "AND PE.PE_JR = 'J'")
                      .arg(p),
                  {d.day, d.day, d.monthStart, d.dayEnd}),
              &r, error))
        return false;
    if (r.rows >= 1) {
        f->line(Profit, Previous) = sumOf(r.at(1, 0));
        f->line(Profit, Increase) = sumOf(r.at(1, 1));
    }
    return true;
}

bool computeFigures(const QDate& date, Figures* f, QString* error)
{
    const Dates d = datesOf(date);
    if (!tradeTotals(d, f, error) || !settlementTotals(d, f, error) || !expenseTotals(d, f, error))
        return false;
    bool ok = false;
    const QString base = BF_BASE_YEAR(d.previous, &ok);
    if (!ok) {
        *error = QStringLiteral("기초잔액 기준년도를 읽지 못했습니다.");
        return false;
    }
    if (!previousBalances(d, base, f, error) || !dayMovements(d, f, error) ||
        !customersBalance(d, base, QStringLiteral("13"), &f->line(Receivables, Previous), error) ||
        !customersBalance(d, base, QStringLiteral("23"), &f->line(Payables, Previous), error))
        return false;
    // The customers' lines move by the day's trade and settlement totals.
    f->line(Receivables, Increase) = f->day[Sales];
    f->line(Receivables, Decrease) = f->day[Receipts];
    f->line(Payables, Increase) = f->day[Purchases];
    f->line(Payables, Decrease) = f->day[Payments];
    if (!salesProfit(d, f, error))
        return false;
    for (auto& line : f->lines)
        line[After] = orZero(line[Previous]) + orZero(line[Increase]) - orZero(line[Decrease]);
    // The month's operating result: the sales profit after the day less the month's expenses.
    f->line(Profit, Fifth) = orZero(f->line(Profit, After)) - orZero(f->month[Expenses]);
    return true;
}

}  // namespace

bool computeDailyReport(const QDate& date, DailyReportSheet* sheet, QString* error)
{
    sheet->clear();
    Figures f;
    QString reason;
    if (!computeFigures(date, &f, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    for (size_t i = 0; i < f.month.size(); ++i) {
        sheet->month[i] = shown(f.month[i]);
        sheet->day[i] = shown(f.day[i]);
    }
    for (size_t l = 0; l < f.lines.size(); ++l)
        for (size_t c = 0; c < f.lines[l].size(); ++c)
            sheet->lines[l][c] = shown(f.lines[l][c]);
    return true;
}

}  // namespace daily
