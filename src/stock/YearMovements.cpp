#include "stock/YearMovements.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "data/KeptStockMonths.h"

#include <QDate>

namespace stock {

bool MovementsThrough(const QString& date, const QString& depot, YearMovements* out, QString* error)
{
    bool ok = false;
    const QString year = BIV_BASE_YEAR(date, &ok);
    if (!ok) {
        if (error)
            *error = QStringLiteral("기초재고 년도를 읽지 못했습니다.");
        return false;
    }
    out->baseYear = year;
    // The stored date text compared as it stands, so that the date index picks the rows; the
    // end is the day after, for dates stored with a time. The months before the date's month
    // come from the kept months, its own days from the movements.
    const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    const QString end = d.isValid() ? d.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) : date;
    const QString month = d.isValid() ? d.toString(QStringLiteral("yyyy-MM")) : QString();
    const QString from = !month.isEmpty() ? month + QStringLiteral("-01")
                         : year.isEmpty() ? QString()
                                          : year + QStringLiteral("-01-01");
    QString movements = QStringLiteral(
        "SELECT IV_PRCODE AS M_PR, IV_HCTCODE AS M_DEPOT, IV_GU AS M_GU, SUBSTR(IV_DATE, 1, 10) AS M_DATE, "
        "IV_INQTY AS M_IN, IV_OTQTY AS M_OUT, IV_IO AS M_IO, IV_INAMT AS M_INAMT "
        "FROM IV WHERE IV_DATE >= ? AND IV_DATE < ?");
    QString opening = QStringLiteral(
        "SELECT PR_CODE, BIV_HACT, '00', '0000-00-00', BIV_QTY, 0, '0', BIV_QTY * BIV_UP FROM BIV WHERE BIV_TYEAR = ?");
    QVariantList movementValues = {from, end};
    QVariantList openingValues = {year};
    if (!depot.isEmpty()) {
        movements += QStringLiteral(" AND IV_HCTCODE = ?");
        opening += QStringLiteral(" AND BIV_HACT = ?");
        movementValues << depot;
        openingValues << depot;
    }
    QString text = movements + QStringLiteral(" UNION ALL ") + opening;
    QVariantList values = movementValues + openingValues;
    if (!month.isEmpty()) {
        Sql kept;
        if (!KeptMonthsRows(year, month, depot, QString(), &kept, error))
            return false;
        text += QStringLiteral(" UNION ALL ") + kept.text;
        values += kept.params;
    }
    out->rows = Sql(text, values);
    return true;
}

namespace {

// Months since year 0, for counting the months between two "YYYY-MM"; -1 for another text.
int monthNumber(const QString& month)
{
    bool yearOk = false, monthOk = false;
    const int y = month.left(4).toInt(&yearOk);
    const int m = month.mid(5, 2).toInt(&monthOk);
    return month.size() == 7 && yearOk && monthOk ? y * 12 + m - 1 : -1;
}

}  // namespace

bool KeptMonthsRows(const QString& baseYear, const QString& toMonth, const QString& depot, const QString& product,
                    Sql* out, QString* error)
{
    // The ends of the history through the date index, and the latest opening-stock year.
    const hv::ReadRows ends = hv::readRows(Sql(QStringLiteral(
        "SELECT (SELECT MAX(BIV_TYEAR) FROM BIV), (SELECT SUBSTR(MIN(IV_DATE), 1, 7) FROM IV), "
        "(SELECT SUBSTR(MAX(IV_DATE), 1, 7) FROM IV)")));
    if (!ends.ok) {
        if (error)
            *error = ends.error;
        return false;
    }
    const QString fromMonth = baseYear.isEmpty() ? QString() : baseYear.left(4) + QStringLiteral("-01");
    // The kept stock counts from the latest opening-stock year: when that is the date's base
    // year, the months from the date's month on may be taken from it instead of adding up every
    // month since the base year, whichever are fewer.
    const QString latest = ends.at(1, 0).left(4);
    const bool keptFromBase = !latest.isEmpty() && latest == baseYear.left(4);
    const int first = monthNumber(fromMonth.isEmpty() ? ends.at(1, 1) : fromMonth), to = monthNumber(toMonth),
              last = monthNumber(ends.at(1, 2));
    const bool backward = keptFromBase && first >= 0 && to >= 0 && last >= 0 && last - to + 1 < to - first;
    // Each product's rows are one run of the key from the first month read: the products are
    // visited one key seek apart, so that no other month of theirs is read.
    QString products = QStringLiteral(
        "WITH RECURSIVE P(C) AS (SELECT MIN(IMK_PRCODE) FROM IMK UNION ALL "
        "SELECT (SELECT MIN(IMK_PRCODE) FROM IMK WHERE IMK_PRCODE > P.C) FROM P WHERE P.C IS NOT NULL) ");
    QString source = QStringLiteral("P CROSS JOIN IMK ON IMK_PRCODE = P.C");
    QVariantList values;
    if (!product.isEmpty()) {
        products = QStringLiteral("WITH P(C) AS (SELECT ?) ");
        values << product;
    }
    QString where = QStringLiteral(" WHERE IMK_YYYYMM >= ?");
    values << (backward ? toMonth : fromMonth);
    if (!backward) {
        where += QStringLiteral(" AND IMK_YYYYMM < ?");
        values << toMonth;
    }
    if (!depot.isEmpty()) {
        where += QStringLiteral(" AND IMK_HCTCODE = ?");
        values << depot;
    }
    // Backward, the kept stock's row less the months from toMonth on; a product and depot
    // counts when movements are left before toMonth.
    const auto sum = [backward](const char* column) {
        return backward ? QStringLiteral("SUM(CASE WHEN IMK_YYYYMM = '%1' THEN %2 ELSE -%2 END)")
                              .arg(QLatin1String(KeptStockMonths::kTotalMonth), QLatin1String(column))
                        : QStringLiteral("SUM(%1)").arg(QLatin1String(column));
    };
    QString sums = products + QStringLiteral("SELECT IMK_PRCODE AS PR, IMK_HCTCODE AS D, %1 AS NET, %2 AS RQ, %3 AS RA FROM ")
                                  .arg(sum("IMK_NET"), sum("IMK_RQ"), sum("IMK_RA")) +
                   source + where + QStringLiteral(" GROUP BY IMK_PRCODE, IMK_HCTCODE");
    if (backward)
        sums += QStringLiteral(" HAVING %1 > 0").arg(sum("IMK_ROWS"));
    *out = Sql(QStringLiteral("SELECT PR AS M_PR, D AS M_DEPOT, '23' AS M_GU, '0000-00-00' AS M_DATE, RQ / 1000000.0 AS M_IN, "
                              "(RQ - NET) / 1000000.0 AS M_OUT, '1' AS M_IO, RA / 10000.0 AS M_INAMT FROM (%1)")
                   .arg(sums),
               values);
    return true;
}

namespace {

long long unitsPerOne(int scale)
{
    long long one = 1;
    for (int i = 0; i < scale; ++i)
        one *= 10;
    return one;
}

}  // namespace

QString ExactSum(const QString& expression, int scale)
{
    return QStringLiteral("SUM(CAST(ROUND((%1) * %2) AS INTEGER))").arg(expression).arg(unitsPerOne(scale));
}

hv::Decimal ExactSumValue(const QString& text, int scale)
{
    bool ok = false;
    const long long units = text.trimmed().toLongLong(&ok);
    if (!ok)
        return hv::Decimal();
    return hv::Decimal::fromUnits(static_cast<__int128>(units) * unitsPerOne(hv::Decimal::kScale - scale));
}

QString ListedProduct(const QString& pr)
{
    return QStringLiteral("COALESCE(%1.PR_VM, '') <> 'X'").arg(pr);
}

QString ClassNameOfItem(const QString& itemText)
{
    const qsizetype tab = itemText.lastIndexOf(QLatin1Char('\t'));
    return (tab < 0 ? itemText : itemText.left(tab)).trimmed();
}

}  // namespace stock
