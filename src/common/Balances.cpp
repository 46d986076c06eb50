#include "common/Balances.h"

#include "common/DbRead.h"
#include "data/KeptBalances.h"
#include "data/Session.h"
#include "data/Recordset.h"
#include "data/SchemaViews.h"
#include "data/VornDBPro.h"
#include "platform/Decimal.h"

#include <QHash>
#include <QStringList>
#include <optional>

namespace {

using hv::setFlag;

// The first field of the first row of a query, NULL as an invalid QVariant. False when the read failed.
bool readScalar(const Sql& sql, QVariant* value)
{
    if (!hv::session().gDBPro || !hv::session().gDBPro->isOpen())
        return false;
    Recordset rs = hv::session().gDBPro->GET_RS(sql);
    if (hv::session().gDBPro->Status() != 1 || !rs.isOpen())
        return false;
    *value = rs.eof() ? QVariant() : rs.value(0);
    rs.Close();
    return true;
}

// A sum as plain decimal text: no thousands separators, at most four decimals (money is kept
// to four; a sum SQLite adds up as a REAL carries binary noise below them), no trailing zeros;
// "" for NULL.
QString sumText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    return hv::RoundTo(hv::Decimal::fromSql(v), 4, hv::RoundHalfUp).toText();
}

// The tail of both balance reads: the sum the query adds up as text, "" with *ok false when the
// read fails.
QString readBalance(const Sql& sql, bool* ok)
{
    QVariant value;
    const bool read = readScalar(sql, &value);
    setFlag(ok, read);
    return read ? sumText(value) : QString();
}

// The base-year look-up of BF_BASE_YEAR and BIV_BASE_YEAR.
QString baseYear(const QString& table, const QString& column, const QString& date, bool* ok)
{
    QVariant value;
    const Sql sql(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %1 <= ?").arg(column, table), {date.left(4)});
    if (!readScalar(sql, &value)) {
        setFlag(ok, false);
        return QString();
    }
    setFlag(ok, true);
    const QString year = value.isNull() ? QString() : value.toString();
    return year.isEmpty() ? hv::session().gFirstCarryYear : year;
}

// The base year both balances start from (BF_BASE_YEAR of the date); std::nullopt with *ok false
// when it cannot be read.
std::optional<QString> balanceBase(const QString& date, bool* ok)
{
    bool baseOk = false;
    QString base = BF_BASE_YEAR(date, &baseOk);
    if (!baseOk) {
        setFlag(ok, false);
        return std::nullopt;
    }
    return base;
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

namespace {

// The one query of a customer's balance at a date on a side ("13" receivable, "23" payable, else
// both). The months from the base year up to the date's month are kept (CBK,
// data/KeptBalances.h): the side's running total before the date's month less that before the
// base year, a key seek each. Only the date's own month is read from the vouchers and
// settlements, through the customer's date-ordered indexes. The base year is a bare "YYYY" that
// sorts before every month and day of that year; a date with a time of day sorts before the day
// followed by "~". A base year after the date's month leaves no month kept and starts the days at
// the base. Each row is tagged: 0 an amount, 1 a running total through the last month counted,
// 2 one before the base year.
Sql customerBalanceQuery(const QString& base, const QString& date, const QString& customerCode, const QString& side)
{
    const bool receivable = side == QLatin1String("13");
    const bool payable = side == QLatin1String("23");
    const QString month = date.left(7);
    const QString firstDay = qMax(base, month);
    // Both sides' opening rows are read inline: the view IW groups a union, which the customer's
    // opening rows cannot be narrowed through.
    const QString opening = receivable ? QStringLiteral("IW13")
                            : payable  ? QStringLiteral("IW23")
                                       : QStringLiteral("(") + SchemaViews::bothSidesOpeningRows() + QStringLiteral(") AS O");
    QStringList parts = {QStringLiteral("SELECT 0 AS K, NULL AS S, NULL AS MM, IW_AMT AS AMT, NULL AS W, NULL AS F "
                                        "FROM %1 WHERE IW_YYYY = ? AND IW_CTCODE = ?")
                             .arg(opening)};
    QVariantList values{base.left(4), customerCode};
    if (base < month) {
        const QString total = QStringLiteral(
            "SELECT * FROM (SELECT %1 AS K, CBK_SIDE AS S, CBK_YYYYMM AS MM, NULL AS AMT, CBK_CUM AS W, "
            "CBK_CUMDEC AS F FROM CBK WHERE CBK_CTCODE = ? AND CBK_SIDE = ? AND CBK_YYYYMM < ? "
            "ORDER BY CBK_YYYYMM DESC LIMIT 1)");
        for (const QString& kept : {QStringLiteral("13"), QStringLiteral("23")}) {
            if ((kept == QLatin1String("13") && payable) || (kept == QLatin1String("23") && receivable))
                continue;
            parts << total.arg(1) << total.arg(2);
            values << customerCode << kept << month << customerCode << kept << base;
        }
    }
    parts << QStringLiteral("SELECT 0, NULL, NULL, IW_TOT, NULL, NULL FROM (") + SchemaViews::dailyMovementSelect(side) +
                 QStringLiteral(") AS D WHERE IW_CTCODE = ? AND IW_DATE BETWEEN ? AND ? AND IW_PDATE >= ? AND IW_PDATE < ?");
    values << customerCode << firstDay << date << firstDay << date + QLatin1Char('~');
    return Sql(parts.join(QStringLiteral(" UNION ALL ")), values);
}

// The rows of customerBalanceQuery added up exactly: each amount to the four decimals money is
// kept to, the running totals as they are kept. A side's months count when its last month
// before the date's month lies in the base year or after it. "" when no row counted.
QString addUpCustomerBalance(Recordset& rs, const QString& base, bool payable)
{
    hv::Decimal sum;
    bool counted = false;
    QHash<QString, hv::Decimal> before;
    QHash<QString, hv::Decimal> through;
    for (; !rs.eof(); rs.MoveNext()) {
        const int kind = rs.value(0).toInt();
        if (kind == 0) {
            if (rs.value(3).isNull())
                continue;
            sum += hv::RoundTo(hv::Decimal::fromSql(rs.value(3)), 4, hv::RoundHalfUp);
            counted = true;
        } else if (kind == 1 && rs.text(2) >= base) {
            through[rs.text(1)] = KeptBalances::keptAmount(rs.value(4), rs.value(5));
        } else if (kind == 2) {
            before[rs.text(1)] = KeptBalances::keptAmount(rs.value(4), rs.value(5));
        }
    }
    rs.Close();
    for (auto it = through.cbegin(); it != through.cend(); ++it) {
        const hv::Decimal moved = it.value() - before.value(it.key());
        // Both sides together are the receivable less the payable.
        sum += it.key() == QLatin1String("23") && !payable ? -moved : moved;
        counted = true;
    }
    return counted ? sum.toText() : QString();
}

}  // namespace

QString CT_BALANCE_AT(const QString& date, const QString& customerCode, const QString& side, bool* ok)
{
    const std::optional<QString> baseRead = balanceBase(date, ok);
    if (!baseRead)
        return QString();
    const Sql sql = customerBalanceQuery(*baseRead, date, customerCode, side);
    VornDBPro* db = hv::session().gDBPro.get();
    if (!db || !db->isOpen()) {
        setFlag(ok, false);
        return QString();
    }
    Recordset rs = db->GET_RS(sql);
    if (db->Status() != 1 || !rs.isOpen()) {
        setFlag(ok, false);
        return QString();
    }
    const QString balance = addUpCustomerBalance(rs, *baseRead, side == QLatin1String("23"));
    setFlag(ok, true);
    return balance;
}

QString FN_BALANCE_AT(const QString& date, const QString& accountKey, bool* ok)
{
    const std::optional<QString> baseRead = balanceBase(date, ok);
    if (!baseRead)
        return QString();
    const QString& base = *baseRead;
    // The months before the date's month are kept per account (FBK, data/KeptBalances.h): the
    // key's own movement less that of the cash kinds on the other accounts (a month of other
    // accounts without such a movement adds nothing, as their rows do not). The date's month is
    // read row by row; settlement dates may carry a time of day, so its days run up to the date
    // followed by "~". A base year after the date's month leaves no month kept.
    const QString month = date.left(7);
    const QString firstDay = qMax(base, month);
    const Sql sql(QStringLiteral(
                      "SELECT SUM(COL0) FROM ("
                      "SELECT SUM(CASE WHEN BF_GUBUN = 'D' THEN BF_AMT ELSE BF_AMT * -1 END) AS COL0 "
                      "FROM BF WHERE BF_YYYY = ? AND BF_FNKEY = ? "
                      "UNION ALL "
                      "SELECT SUM(CASE WHEN FBK_FNCD1 || FBK_FNCD2 = ? THEN FBK_AMT WHEN FBK_CASH <> 0 THEN FBK_CASH * -1 END) AS COL0 "
                      "FROM FBK WHERE FBK_YYYYMM >= ? AND FBK_YYYYMM < ? "
                      "UNION ALL "
                      "SELECT SUM(CASE WHEN COALESCE(AC_FNCD1, '') || COALESCE(AC_FNCD2, '') <> ? "
                      "THEN (CASE WHEN AC_DC = 'D' THEN AC_AMT * -1 ELSE AC_AMT END) "
                      "ELSE (CASE WHEN AC_DC = 'D' THEN AC_AMT ELSE AC_AMT * -1 END) END) AS COL0 "
                      "FROM AC WHERE AC_PDATE >= ? AND AC_PDATE < ? "
                      "AND (AC_FNCD1 || COALESCE(AC_FNCD2, '') = ? OR AC_GU = '71' OR AC_GU = '72')"
                      ") AS B"),
                  {base.left(4), accountKey, accountKey, base, month, accountKey, firstDay, date + QLatin1Char('~'),
                   accountKey});
    return readBalance(sql, ok);
}
