/*
 * Builds one side's monthly status of every customer's balance. readBalances gives the closing
 * balance per customer from the base-year opening and daily views through the month's end.
 * readMonths gives the moves and settlements of the previous and current month, keyed by code.
 * addStatusRows works the carried balances backwards from the closing one and appends a total row.
 * BuildReceivableStatus derives the month texts and base year, calls these in that order, and
 * stops with the error of the first failed read; the other functions read the group combo's items
 * and build the print header.
 */
#include "receivables/ReceivableStatus.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "platform/Decimal.h"

#include <map>

namespace receivables {

namespace {

using namespace StatusCol;

// The combo item meaning no group filter, matched by exact text.
const QString kAll = QStringLiteral("전체보기");

// The views of a side. Names from this table only, never from what the user typed.
struct SideViews {
    const char* opening;
    const char* daily;
    const char* moves;
    const char* settlements;
};
// Only "13" selects the first set of views; any other side text gets the second.
SideViews viewsOf(const QString& side)
{
    if (side == QLatin1String("13"))
        return {"IW13", "toPEAC13", "sumPE13", "sumAC15"};
    return {"IW23", "toPEAC23", "sumPE23", "sumAC25"};
}

// A sum SQLite added up as a REAL, to the four decimals money is kept to.
hv::Decimal sumOf(const QString& text)
{
    // Rounds half up to four decimals, so REAL noise in a SQLite sum disappears.
    return hv::RoundTo(hv::Decimal::fromText(text), 4, hv::RoundHalfUp);
}

QString cell(hv::Decimal v)
{
    // Zero shows as an empty cell; the total row uses toText directly, so its zeros do show.
    return v.isZero() ? QString() : v.toText();
}

struct MonthFigures {
    hv::Decimal prevMove, prevSettle, move, settle;
};

}  // namespace

QStringList StatusMoveHeadings(const QString& side)
{
    if (side == QLatin1String("13"))
        return {QStringLiteral("매출"), QStringLiteral("수금")};
    return {QStringLiteral("매입"), QStringLiteral("지불")};
}

namespace {

// Per customer its balance at the end of the month, with its phone, staff member and code.
hv::ReadRows readBalances(const StatusFilter& filter, const SideViews& v, const QString& baseYear,
                          const QString& monthEnd)
{
    // '?' order: the first four characters of baseYear, then the daily range baseYear through
    // monthEnd, then the group code when one is set.
    QVariantList params{baseYear.left(4), baseYear, monthEnd};
    QString where;
    if (!filter.group.isEmpty()) {
        where = QStringLiteral("WHERE CT.GP_CODE = ? ");
        params << filter.group;
    }
    // Rounds like sumOf, so a sum that differs from zero only by REAL noise counts as zero.
    const QString having =
        filter.leaveOutZero ? QStringLiteral("HAVING ROUND(SUM(B.AMT), 4) <> 0 ") : QString();
    // The bare base year sorts before its first day, "-31" after the month's last.
    return hv::readRows(Sql(
        QStringLiteral("SELECT CT.CT_NAME, CT.CT_PHONE, SUM(B.AMT), ST.ST_NAME, CT.CT_CODE FROM ("
                       "SELECT IW_CTCODE AS CTCODE, IW_AMT AS AMT FROM %1 WHERE IW_YYYY = ? "
                       "UNION ALL SELECT IW_CTCODE, IW_TOT FROM %2 WHERE IW_DATE BETWEEN ? AND ?) AS B "
                       "INNER JOIN CT ON B.CTCODE = CT.CT_CODE LEFT JOIN ST ON CT.CT_FMAN = ST.ST_CODE %3"
                       "GROUP BY CT.CT_NAME, CT.CT_CODE, CT.CT_PHONE, ST.ST_CODE, ST.ST_NAME %4"
                       "ORDER BY CT.CT_NAME, CT.CT_CODE")
            .arg(QLatin1String(v.opening), QLatin1String(v.daily), where, having),
        params));
}

// Per customer code the moves and settlements of the month before and of the month.
bool readMonths(const SideViews& v, const QString& previous, const QString& current,
                std::map<QString, MonthFigures>* byCode, QString* error)
{
    // One pass over both months. The inner union puts moves in MV and settlements in ST, and the
    // four CASE sums split them by month. Values: previous twice and current twice for the CASEs,
    // then the two BETWEEN ranges.
    const hv::ReadRows months = hv::readRows(Sql(
        QStringLiteral("SELECT CT, SUM(CASE WHEN MM = ? THEN MV ELSE 0 END), SUM(CASE WHEN MM = ? THEN ST ELSE 0 END), "
                       "SUM(CASE WHEN MM = ? THEN MV ELSE 0 END), SUM(CASE WHEN MM = ? THEN ST ELSE 0 END) FROM ("
                       "SELECT PE_YYYYMM AS MM, PE_CTCODE AS CT, PE_TOTAMT AS MV, 0 AS ST FROM %1 "
                       "WHERE PE_YYYYMM BETWEEN ? AND ? "
                       "UNION ALL SELECT AC_YYYYMM, AC_CTCODE, 0, AC_TOTAMT FROM %2 WHERE AC_YYYYMM BETWEEN ? AND ?) AS M "
                       "GROUP BY CT ORDER BY CT")
            .arg(QLatin1String(v.moves), QLatin1String(v.settlements)),
        {previous, previous, current, current, previous, current, previous, current}));
    if (!months.ok) {
        *error = months.error;
        return false;
    }
    // Codes without a CT row are kept here too, but addStatusRows never looks them up.
    for (int i = 1; i <= months.rows; ++i)
        (*byCode)[months.at(i, 0)] = {sumOf(months.at(i, 1)), sumOf(months.at(i, 2)), sumOf(months.at(i, 3)),
                                      sumOf(months.at(i, 4))};
    return true;
}

// One row per customer, the carried balances worked back from the closing one, and the total row.
void addStatusRows(const hv::ReadRows& balances, const std::map<QString, MonthFigures>& byCode, StatusView* view)
{
    hv::Decimal totals[Count];
    for (int i = 1; i <= balances.rows; ++i) {
        const QString code = balances.at(i, 4);
        hv::Decimal f[Count];
        f[BALANCE] = sumOf(balances.at(i, 2));
        if (const auto m = byCode.find(code); m != byCode.end()) {
            f[PREV_MOVE] = m->second.prevMove;
            f[PREV_SETTLE] = m->second.prevSettle;
            f[MOVE] = m->second.move;
            f[SETTLE] = m->second.settle;
        }
        // Worked backwards from the close. Example: balance 500, month moves 200 and settlements
        // 50 give a carry of 350. Previous moves 100 and settlements 300 then give a previous
        // carry of 550.
        f[CARRY] = f[BALANCE] - (f[MOVE] - f[SETTLE]);
        f[PREV_CARRY] = f[CARRY] - (f[PREV_MOVE] - f[PREV_SETTLE]);
        QStringList row{balances.at(i, 0), balances.at(i, 1)};
        // Depends on PREV_CARRY through BALANCE being contiguous in StatusCol and matching the
        // grid columns.
        for (int c = PREV_CARRY; c <= BALANCE; ++c) {
            row << cell(f[c]);
            totals[c] += f[c];
        }
        // Fills the STAFF and CODE columns after the figures.
        row << balances.at(i, 3) << code;
        view->rows.push_back(row);
    }
    // The total row exists only when there are data rows, which is what hasTotal relies on.
    if (!view->rows.empty()) {
        QStringList total{QStringLiteral("[합계]"), QString()};
        for (int c = PREV_CARRY; c <= BALANCE; ++c)
            total << totals[c].toText();
        total << QString() << QString();
        view->rows.push_back(total);
    }
}

}  // namespace

StatusView BuildReceivableStatus(const StatusFilter& filter)
{
    StatusView view;
    const SideViews v = viewsOf(filter.side);
    const QString current = filter.month.toString(QStringLiteral("yyyy-MM"));
    // Counting from the first of the month makes January give December of the year before.
    const QString previous = QDate(filter.month.year(), filter.month.month(), 1).addMonths(-1).toString(QStringLiteral("yyyy-MM"));
    const QString monthEnd = current + QStringLiteral("-31");  // after every day of the month, as text
    bool ok = false;
    const QString baseYear = BF_BASE_YEAR(monthEnd, &ok);
    if (!ok) {
        view.error = QStringLiteral("기초이월 연도를 읽을 수 없습니다.");
        return view;
    }
    const hv::ReadRows balances = readBalances(filter, v, baseYear, monthEnd);
    if (!balances.ok) {
        view.error = balances.error;
        return view;
    }
    std::map<QString, MonthFigures> byCode;
    // readMonths writes its error straight into view.error, and ok stays false.
    if (!readMonths(v, previous, current, &byCode, &view.error))
        return view;
    addStatusRows(balances, byCode, &view);
    view.ok = true;
    return view;
}

// The code is the trimmed text after the last Tab. An item without a Tab gives "", which
// readBalances treats as no group filter.
QString StatusGroupCode(const QString& itemText)
{
    if (itemText == kAll)
        return QString();
    const qsizetype tab = itemText.lastIndexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : itemText.mid(tab + 1).trimmed();
}

QString StatusGroupText(const QString& itemText)
{
    if (itemText == kAll || itemText.isEmpty())
        return QString();
    // The name is the trimmed text before the first Tab.
    return QStringLiteral(" 거래처그룹 : ") + itemText.section(QLatin1Char('\t'), 0, 0).trimmed();
}

// Five lines: caption, report key, base month with group text, program id, empty.
QStringList StatusPreviewHead(const QString& caption, const QDate& month, const QString& groupText)
{
    return {caption, QStringLiteral("REP_PE_50"),
            QStringLiteral("( 기준년월: ") + month.toString(QStringLiteral("yyyy-MM")) + QStringLiteral(" ) ") + groupText,
            QStringLiteral("PGID : PREVIEW_04"), QString()};
}

}  // namespace receivables
