#include "stock/YearMovements.h"

#include "common/Balances.h"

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
    // end is the day after, for dates stored with a time.
    const QString from = year.isEmpty() ? QString() : year + QStringLiteral("-01-01");
    const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    const QString end = d.isValid() ? d.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) : date;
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
    out->rows = Sql(movements + QStringLiteral(" UNION ALL ") + opening, movementValues + openingValues);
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
