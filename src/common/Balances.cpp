#include "common/Balances.h"

#include "data/Globals.h"
#include "data/Recordset.h"
#include "data/SchemaViews.h"
#include "data/VornDBPro.h"

#include <QMetaType>
#include <cmath>

namespace {

void setOk(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

// The first field of the first row of a query, NULL as an invalid QVariant. False when the read failed.
bool readScalar(const Sql& sql, QVariant* value)
{
    if (!gDBPro || !gDBPro->isOpen())
        return false;
    Recordset rs = gDBPro->GET_RS(sql);
    if (gDBPro->Status() != 1 || !rs.isOpen())
        return false;
    *value = rs.eof() ? QVariant() : rs.value(0);
    rs.Close();
    return true;
}

// A sum as plain decimal text: no thousands separators, at most four decimals, no trailing zeros.
QString plainNumber(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toString();
    default:
        break;
    }
    bool isNumber = false;
    const double d = v.toDouble(&isNumber);
    if (!isNumber)
        return v.toString();
    const double rounded = std::round(d * 10000.0) / 10000.0;
    QString text = QString::number(rounded, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// The sum a balance query gives, as plain text ("" for no rows); "" and `ok` false when the read failed.
QString sumText(const Sql& sql, bool* ok)
{
    QVariant value;
    if (!readScalar(sql, &value)) {
        setOk(ok, false);
        return QString();
    }
    setOk(ok, true);
    return plainNumber(value);
}

// The base-year look-up of BF_BASE_YEAR and BIV_BASE_YEAR.
QString baseYear(const QString& table, const QString& column, const QString& date, bool* ok)
{
    QVariant value;
    const Sql sql(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %1 <= ?").arg(column, table), {date.left(4)});
    if (!readScalar(sql, &value)) {
        setOk(ok, false);
        return QString();
    }
    setOk(ok, true);
    const QString year = value.isNull() ? QString() : value.toString();
    return year.isEmpty() ? gFirstCarryYear : year;
}

}  // namespace

QString BF_BASE_YEAR(const QString& date, bool* ok)
{
    return baseYear(QStringLiteral("BF"), QStringLiteral("BF_YYYY"), date, ok);
}

QString BIV_BASE_YEAR(const QString& date, bool* ok)
{
    return baseYear(QStringLiteral("BIV"), QStringLiteral("BIV_TYEAR"), date, ok);
}

QString CT_BALANCE_AT(const QString& date, const QString& customerCode, const QString& side, bool* ok)
{
    bool baseOk = false;
    const QString base = BF_BASE_YEAR(date, &baseOk);
    if (!baseOk) {
        setOk(ok, false);
        return QString();
    }
    const bool receivable = side == QLatin1String("13");
    const bool payable = side == QLatin1String("23");
    const QString openingView = receivable ? QStringLiteral("IW13") : payable ? QStringLiteral("IW23") : QStringLiteral("IW");
    // The sides' daily movements are the rows of toPEAC13 / toPEAC23, computed here from the
    // same text; both sides together are read from toPEAC.
    const QString daily = (receivable || payable)
                              ? QStringLiteral("(") + SchemaViews::dailyMovementSelect(side) + QLatin1Char(')')
                              : QStringLiteral("toPEAC");
    // The base year is a bare "YYYY" that sorts before every day of that year; with no base year
    // every day up to the date counts and no opening row matches.
    // Inline, the stored dates are narrowed as well, so that only the days from the base year on
    // are read through the customer's date-ordered indexes, not every year of the book (a date
    // with a time of day sorts before the day followed by "~").
    QString text = QStringLiteral("SELECT SUM(AMT) FROM ("
                                  "SELECT IW_AMT AS AMT FROM %1 WHERE IW_YYYY = ? AND IW_CTCODE = ? "
                                  "UNION ALL "
                                  "SELECT IW_TOT AS AMT FROM %2 AS D WHERE IW_CTCODE = ? AND IW_DATE BETWEEN ? AND ?")
                       .arg(openingView, daily);
    QVariantList values{base.left(4), customerCode, customerCode, base, date};
    if (receivable || payable) {
        text += QStringLiteral(" AND IW_PDATE >= ? AND IW_PDATE < ?");
        values << base << date + QLatin1Char('~');
    }
    return sumText(Sql(text + QStringLiteral(") AS B"), values), ok);
}

QString FN_BALANCE_AT(const QString& date, const QString& accountKey, bool* ok)
{
    bool baseOk = false;
    const QString base = BF_BASE_YEAR(date, &baseOk);
    if (!baseOk) {
        setOk(ok, false);
        return QString();
    }
    // Settlement dates may carry a time of day: the days from base to date are the texts from
    // base up to date followed by "~".
    const Sql sql(QStringLiteral(
                      "SELECT SUM(COL0) FROM ("
                      "SELECT SUM(CASE WHEN BF_GUBUN = 'D' THEN BF_AMT ELSE BF_AMT * -1 END) AS COL0 "
                      "FROM BF WHERE BF_YYYY = ? AND BF_FNKEY = ? "
                      "UNION ALL "
                      "SELECT SUM(CASE WHEN AC_FNCD1 || COALESCE(AC_FNCD2, '') <> ? "
                      "THEN (CASE WHEN AC_DC = 'D' THEN AC_AMT * -1 ELSE AC_AMT END) "
                      "ELSE (CASE WHEN AC_DC = 'D' THEN AC_AMT ELSE AC_AMT * -1 END) END) AS COL0 "
                      "FROM AC WHERE AC_PDATE >= ? AND AC_PDATE < ? "
                      "AND (AC_FNCD1 || COALESCE(AC_FNCD2, '') = ? OR AC_GU = '71' OR AC_GU = '72')"
                      ") AS B"),
                  {base.left(4), accountKey, accountKey, base, date + QLatin1Char('~'), accountKey});
    return sumText(sql, ok);
}
