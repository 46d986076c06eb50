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
    // end is the day after, for dates stored with a time. The months before the date's month
    // come from the kept months, its own days from the movements.
    const QString baseMonth = year.isEmpty() ? QString() : year.left(4) + QStringLiteral("-01");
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
        const Sql kept = KeptMonthsRows(baseMonth, month, depot, QString());
        text += QStringLiteral(" UNION ALL ") + kept.text;
        values += kept.params;
    }
    out->rows = Sql(text, values);
    return true;
}

Sql KeptMonthsRows(const QString& fromMonth, const QString& toMonth, const QString& depot, const QString& product)
{
    // Each product and depot's running totals at the last kept month before toMonth, less
    // those at the last one before fromMonth; only those with a kept month in between. The
    // figures are whole kept units, which the sums' rounding gives back exactly.
    const QString last = QStringLiteral(
        "(SELECT IMK_YYYYMM FROM IMK WHERE IMK_PRCODE = IMP_PRCODE AND IMK_HCTCODE = IMP_HCTCODE AND IMK_YYYYMM < ? "
        "ORDER BY IMK_YYYYMM DESC LIMIT 1)");
    QString pairs = QStringLiteral("SELECT IMP_PRCODE, IMP_HCTCODE, %1 AS EM, %1 AS BM FROM IMP WHERE 1").arg(last);
    QVariantList values = {toMonth, fromMonth};
    if (!depot.isEmpty()) {
        pairs += QStringLiteral(" AND IMP_HCTCODE = ?");
        values << depot;
    }
    if (!product.isEmpty()) {
        pairs += QStringLiteral(" AND IMP_PRCODE = ?");
        values << product;
    }
    values << fromMonth;
    const QString text = QStringLiteral(
        "SELECT K.IMP_PRCODE AS M_PR, K.IMP_HCTCODE AS M_DEPOT, '23' AS M_GU, '0000-00-00' AS M_DATE, "
        "(E.IMK_CUMRQ - IFNULL(B.IMK_CUMRQ, 0)) / 1000000.0 AS M_IN, "
        "((E.IMK_CUMRQ - IFNULL(B.IMK_CUMRQ, 0)) - (E.IMK_CUM - IFNULL(B.IMK_CUM, 0))) / 1000000.0 AS M_OUT, '1' AS M_IO, "
        "(E.IMK_CUMRA - IFNULL(B.IMK_CUMRA, 0)) / 10000.0 AS M_INAMT FROM (%1) AS K "
        "CROSS JOIN IMK AS E ON E.IMK_PRCODE = K.IMP_PRCODE AND E.IMK_HCTCODE = K.IMP_HCTCODE AND E.IMK_YYYYMM = K.EM "
        "LEFT JOIN IMK AS B ON B.IMK_PRCODE = K.IMP_PRCODE AND B.IMK_HCTCODE = K.IMP_HCTCODE AND B.IMK_YYYYMM = K.BM "
        "WHERE K.EM >= ?")
                             .arg(pairs);
    return Sql(text, values);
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
