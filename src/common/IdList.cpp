/*
 * One pass builds the list: a set skips empty and already seen ids, and each kept id adds one
 * value and one "?".
 */
#include "common/IdList.h"

#include <QSet>

namespace hv {

IdList IdList::of(const QStringList& ids)
{
    IdList list;
    QSet<QString> seen;
    QStringList marks;
    for (const QString& id : ids) {
        if (id.isEmpty() || seen.contains(id))
            continue;
        seen.insert(id);
        list.values << id;
        marks << QStringLiteral("?");
    }
    list.placeholders = marks.join(QLatin1Char(','));
    return list;
}

}  // namespace hv
