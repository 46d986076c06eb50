#include "lookup/CodeNames.h"

#include "common/DbRead.h"

namespace lookup {

namespace {

// The rows of a one-code query; none for an empty code (no query is run then), and none with
// ok false for a failed read.
hv::ReadRows readByCode(const QString& code, const QString& text, bool* ok)
{
    hv::ReadRows r;
    r.ok = true;
    if (!code.isEmpty())
        r = hv::readRows(Sql(text, {code}));
    hv::setFlag(ok, r.ok);
    return r;
}

// The first column of the first row of a one-code query; "" for an empty code, for no row and
// for a failed read.
QString firstValue(const QString& code, const QString& text, bool* ok)
{
    if (code.isEmpty()) {
        hv::setFlag(ok, true);
        return QString();
    }
    return hv::firstValue(Sql(text, {code}), ok);
}

}  // namespace

QString FIND_BAS_NAME(const QString& basCode, bool* ok)
{
    return firstValue(basCode, QStringLiteral("SELECT BS_NAME1 FROM BAS WHERE BAS_CODE = ? LIMIT 1"), ok);
}

QString GET_BAS_NAME(const QString& basCode, bool* ok)
{
    return FIND_BAS_NAME(basCode, ok);
}

QString FIND_CT_NAME(const QString& ctCode, bool* ok)
{
    return firstValue(ctCode, QStringLiteral("SELECT CT_NAME FROM CT WHERE CT_CODE = ? LIMIT 1"), ok);
}

std::optional<hv::Decimal> FIND_CT_CL(const QString& ctCode)
{
    bool ok = true;
    const QString limit =
        firstValue(ctCode, QStringLiteral("SELECT CT_CL FROM CT WHERE CT_CODE = ? LIMIT 1"), &ok);
    if (!ok)
        return std::nullopt;
    // A money value: four decimal places.
    return hv::RoundTo(hv::Decimal::fromText(limit), 4, hv::RoundHalfUp);
}

QString FIND_ST_NAME(const QString& stCode, bool* ok)
{
    return firstValue(stCode, QStringLiteral("SELECT ST_NAME FROM ST WHERE ST_CODE = ? LIMIT 1"), ok);
}

QString GET_ST_NAME(const QString& stCode, bool* ok)
{
    const hv::ReadRows r =
        readByCode(stCode, QStringLiteral("SELECT ST_NAME, ST_CP FROM ST WHERE ST_CODE = ? LIMIT 1"), ok);
    return r.rows > 0 ? r.at(1, 0) + QLatin1Char(' ') + r.at(1, 1) : QString();
}

QString FIND_FN_NAME(const QString& accountCode, bool* ok)
{
    return firstValue(accountCode,
                      QStringLiteral("SELECT FN_NAME FROM FN WHERE FN_CD1 || FN_CD2 = ? LIMIT 1"), ok);
}

bool CTB_EXISTS(const QString& ctbCode, bool* ok)
{
    const hv::ReadRows r =
        hv::readRows(Sql(QStringLiteral("SELECT CTB_CODE FROM CTB WHERE CTB_CODE = ? LIMIT 1"), {ctbCode}));
    hv::setFlag(ok, r.ok);
    return r.rows > 0;
}

}  // namespace lookup
