#include "stock/YearMovements.h"

#include "common/Balances.h"
#include "data/KeptStockMonths.h"

#include <QDate>
#include <QRegularExpression>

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
    const auto value = [](const char* column, const char* name) {
        return QStringLiteral("CAST(%1 AS INTEGER) AS %2, %1 - CAST(%1 AS INTEGER) AS %2DEC")
            .arg(QLatin1String(column), QLatin1String(name));
    };
    QString movements = QStringLiteral(
                            "SELECT IV_PRCODE AS M_PR, IV_HCTCODE AS M_DEPOT, IV_GU AS M_GU, SUBSTR(IV_DATE, 1, 10) AS M_DATE, "
                            "IV_IO AS M_IO, %1, %2, %3 FROM IV WHERE IV_DATE >= ? AND IV_DATE < ?")
                            .arg(value("IV_INQTY", "M_IN"), value("IV_OTQTY", "M_OUT"), value("IV_INAMT", "M_INAMT"));
    QString opening = QStringLiteral("SELECT PR_CODE, BIV_HACT, '00', '0000-00-00', '0', %1, 0, 0, %2 FROM BIV WHERE BIV_TYEAR = ?")
                          .arg(value("BIV_QTY", "M_IN"), value("(BIV_QTY * BIV_UP)", "M_INAMT"));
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
        const Sql kept = KeptMonthsRows(year, month, depot, QString());
        text += QStringLiteral(" UNION ALL ") + kept.text;
        values += kept.params;
    }
    out->rows = Sql(text, values);
    return true;
}

Sql KeptMonthsRows(const QString& baseYear, const QString& toMonth, const QString& depot, const QString& product)
{
    // From the base year's January, or from the first dated month: movements without a date are
    // in no figure at a date.
    const QString fromMonth = baseYear.isEmpty() ? QStringLiteral("0000-01") : baseYear.left(4) + QStringLiteral("-01");
    // Per product and depot the running sums of the last month before toMonth less those of the
    // last month before fromMonth; a product and depot counts when movements lie between.
    const auto last = [](const char* bound) {
        return KeptStockMonths::lastMonthBefore(QStringLiteral("IMP_PRCODE"), QStringLiteral("IMP_HCTCODE"),
                                                QLatin1String(bound));
    };
    // Each figure's whole units and fraction apart: integers, exact however large the sums.
    QStringList figures;
    for (const char* figure : {"NET", "RQ", "RA"})
        for (const char* part : {"", "DEC"}) {
            const QString column = QLatin1String(figure) + QLatin1String(part);
            figures << KeptStockMonths::runningDifference(column) + QStringLiteral(" AS ") + column;
        }
    QString sums = QStringLiteral("SELECT IMP_PRCODE AS PR, IMP_HCTCODE AS D, ") + figures.join(QStringLiteral(", ")) +
                   QLatin1Char(' ') + KeptStockMonths::runningSumsBetween(last("?"), last("?"));
    QVariantList values{toMonth, toMonth, fromMonth, fromMonth};
    if (!product.isEmpty()) {
        sums += QStringLiteral(" AND IMP_PRCODE = ?");
        values << product;
    }
    if (!depot.isEmpty()) {
        sums += QStringLiteral(" AND IMP_HCTCODE = ?");
        values << depot;
    }
    return Sql(QStringLiteral("SELECT PR AS M_PR, D AS M_DEPOT, '23' AS M_GU, '0000-00-00' AS M_DATE, '1' AS M_IO, "
                              "RQ AS M_IN, RQDEC / 1000000.0 AS M_INDEC, RQ - NET AS M_OUT, "
                              "(RQDEC - NETDEC) / 1000000.0 AS M_OUTDEC, RA AS M_INAMT, RADEC / 10000.0 AS M_INAMTDEC "
                              "FROM (%1)")
                   .arg(sums),
               values);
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
    static const QRegularExpression kValue(QStringLiteral("\\b(M_INAMT|M_IN|M_OUT)\\b"));
    QString fractions = expression;
    fractions.replace(kValue, QStringLiteral("\\1DEC"));
    return QStringLiteral("SUM(%1) || ' ' || SUM(CAST(ROUND((%2) * %3) AS INTEGER))")
        .arg(expression, fractions)
        .arg(unitsPerOne(scale));
}

hv::Decimal ExactSumValue(const QString& text, int scale)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool wholeOk = false, fractionOk = false;
    const long long whole = parts.value(0).toLongLong(&wholeOk);
    const long long fraction = parts.value(1).toLongLong(&fractionOk);
    if (parts.size() != 2 || !wholeOk || !fractionOk)
        return hv::Decimal();
    return hv::Decimal::fromUnits(static_cast<__int128>(whole) * hv::Decimal::kUnitsPerOne +
                                  static_cast<__int128>(fraction) * unitsPerOne(hv::Decimal::kScale - scale));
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
