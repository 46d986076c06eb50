#pragma once
// A list of record ids as the values of one "IN (...)" condition: each id bound, never written
// into the statement. Empty ids match no record and are left out, a repeated id is bound once.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace hv {

struct IdList {
    QString placeholders;  // "?,?,?", one for each value
    QVariantList values;   // the distinct non-empty ids, in the order given

    bool isEmpty() const { return values.isEmpty(); }
    static IdList of(const QStringList& ids);
};

}  // namespace hv
