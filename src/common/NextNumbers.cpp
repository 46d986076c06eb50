#include "common/NextNumbers.h"

#include "data/DataArray.h"
#include "data/SettlementIds.h"
#include "data/VornDBPro.h"
#include "common/DbRead.h"

namespace {

// Runs a query whose single value is the next number; 0 when it cannot be read.
int readNextNumber(const Sql& sql, bool* ok)
{
    if (ok)
        *ok = false;
    const hv::ReadRows read = hv::readRows(sql);
    if (!read.ok || read.rows < 1)
        return 0;
    const QString text = read.at(1, 0).trimmed();
    if (text.isEmpty())
        return 0;
    bool numberOk = false;
    const double value = text.toDouble(&numberOk);
    if (!numberOk || value < 1 || value > 2147483647.0)
        return 0;
    if (ok)
        *ok = true;
    return static_cast<int>(value);
}

// The end of the range of texts that begin with a date (or month): a date with a time of day
// sorts after the date and before it followed by "~", so the date index serves the read.
QString rangeEnd(const QString& prefix)
{
    return prefix + QLatin1Char('~');
}

}  // namespace

int NEXT_PE_NO(const QString& entryDate, const QString& kind, const QString& /*userCode*/, bool* ok)
{
    return readNextNumber(Sql(QStringLiteral("SELECT COALESCE(MAX(CAST(PE_NO AS INTEGER)), 0) + 1 FROM PE "
                                             "WHERE PE_SDATE >= ? AND PE_SDATE < ? AND PE_GU = ?"),
                              {entryDate, rangeEnd(entryDate), kind}),
                          ok);
}

int NEXT_MPE_NO(const QString& entryDate, const QString& kind, const QString& /*userCode*/, bool* ok)
{
    return readNextNumber(Sql(QStringLiteral("SELECT COALESCE(MAX(CAST(PE_NO AS INTEGER)), 0) + 1 FROM mPE "
                                             "WHERE PE_SDATE >= ? AND PE_SDATE < ? AND PE_GU = ?"),
                              {entryDate, rangeEnd(entryDate), kind}),
                          ok);
}

int NEXT_AC_SEQ(const QString& entryDate, const QString& kind, const QString& /*userCode*/, bool* ok)
{
    return readNextNumber(settlement::nextSequenceQuery(entryDate, kind), ok);
}

int NEXT_TM_SEQ(const QString& entryDate, const QString& /*kind*/, const QString& /*userCode*/, bool* ok)
{
    return readNextNumber(
        Sql(QStringLiteral("SELECT COALESCE(MAX(CAST(SUBSTR(TM_ID, 11, 4) AS INTEGER)), 0) + 1 FROM TM "
                           "WHERE TM_SDATE >= ? AND TM_SDATE < ?"),
            {entryDate, rangeEnd(entryDate)}),
        ok);
}

int NEXT_TM_CTCOUNT(const QString& month, const QString& kind, const QString& customerCode, bool* ok)
{
    return readNextNumber(
        Sql(QStringLiteral("SELECT COALESCE(MAX(CAST(TM_CTCOUNT AS INTEGER)), 0) + 1 FROM TM "
                           "WHERE TM_SDATE >= ? AND TM_SDATE < ? AND TM_CTCODE = ? AND TM_GU = ?"),
            {month, rangeEnd(month), customerCode, kind}),
        ok);
}

QString DocumentId(const QDateTime& at, const QString& kind, int number, const QString& userCode)
{
    return at.toString(QStringLiteral("yyyyMMdd")) + kind + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')) +
           userCode;
}
