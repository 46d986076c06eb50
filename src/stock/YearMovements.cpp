#include "stock/YearMovements.h"

#include "common/Balances.h"
#include "common/DbRead.h"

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
    const hv::ReadRows ends = hv::readRows(Sql(QStringLiteral(
        "SELECT (SELECT MAX(BIV_TYEAR) FROM BIV), (SELECT MIN(IMK_YYYYMM) FROM IMK), (SELECT MAX(IMK_YYYYMM) FROM IMK)")));
    if (!ends.ok) {
        if (error)
            *error = ends.error;
        return false;
    }
    const QString fromMonth = baseYear.isEmpty() ? QString() : baseYear.left(4) + QStringLiteral("-01");
    // The kept stock counts from the latest opening-stock year: when that is the date's base
    // year, the months from the date's month on may be taken from it instead of adding up every
    // month since the base year, whichever are fewer.
    const bool keptFromBase = ends.at(1, 0).left(4) == baseYear.left(4);
    const int first = monthNumber(fromMonth.isEmpty() ? ends.at(1, 1) : fromMonth), to = monthNumber(toMonth),
              last = monthNumber(ends.at(1, 2));
    const bool backward = keptFromBase && first >= 0 && to >= 0 && last >= 0 && last - to + 1 < to - first;
    QString filter;
    QVariantList filterValues;
    const auto narrow = [&](const char* table) {
        filter.clear();
        filterValues.clear();
        if (!depot.isEmpty()) {
            filter += QStringLiteral(" AND %1_HCTCODE = ?").arg(QLatin1String(table));
            filterValues << depot;
        }
        if (!product.isEmpty()) {
            filter += QStringLiteral(" AND %1_PRCODE = ?").arg(QLatin1String(table));
            filterValues << product;
        }
    };
    QString sums;
    QVariantList values;
    if (backward) {
        narrow("IVK");
        sums = QStringLiteral("SELECT PR, D, SUM(NET) AS NET, SUM(RQ) AS RQ, SUM(RA) AS RA FROM ("
                              "SELECT IVK_PRCODE AS PR, IVK_HCTCODE AS D, IVK_NET AS NET, IVK_RQ AS RQ, IVK_RA AS RA, "
                              "IVK_COUNT AS N FROM IVK WHERE 1") +
               filter;
        values = filterValues;
        narrow("IMK");
        sums += QStringLiteral(" UNION ALL SELECT IMK_PRCODE, IMK_HCTCODE, -IMK_NET, -IMK_RQ, -IMK_RA, -IMK_ROWS FROM IMK "
                               "WHERE IMK_YYYYMM >= ?") +
                filter + QStringLiteral(") GROUP BY PR, D HAVING SUM(N) > 0");
        values << toMonth;
        values += filterValues;
    } else {
        narrow("IMK");
        sums = QStringLiteral("SELECT IMK_PRCODE AS PR, IMK_HCTCODE AS D, SUM(IMK_NET) AS NET, SUM(IMK_RQ) AS RQ, "
                              "SUM(IMK_RA) AS RA FROM IMK WHERE IMK_YYYYMM >= ? AND IMK_YYYYMM < ?") +
               filter + QStringLiteral(" GROUP BY IMK_PRCODE, IMK_HCTCODE");
        values = QVariantList{fromMonth, toMonth} + filterValues;
    }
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
