#include "data/SettlementIds.h"

namespace settlement {

QString idPrefix(const QString& entryDate, const QString& kind)
{
    return entryDate.trimmed().left(10).remove(QLatin1Char('-')) + kind;
}

Sql nextSequenceQuery(const QString& entryDate, const QString& kind)
{
    const QString prefix = idPrefix(entryDate, kind);
    // The primary key on AC_ID serves the range; "~" sorts after every character of an id.
    return Sql(QStringLiteral("SELECT COALESCE(MAX(CAST(SUBSTR(AC_ID, ?, 4) AS INTEGER)), 0) + 1 FROM AC "
                              "WHERE AC_ID >= ? AND AC_ID < ?"),
               {prefix.size() + 1, prefix, prefix + QLatin1Char('~')});
}

QString id(const QString& entryDate, const QString& kind, int sequence, const QString& userCode)
{
    return idPrefix(entryDate, kind) + QStringLiteral("%1").arg(sequence, 4, 10, QLatin1Char('0')) + userCode;
}

}  // namespace settlement
