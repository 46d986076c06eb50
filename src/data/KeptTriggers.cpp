/*
 * Builds the SQL text of the triggers that keep the figures: create() wraps a body in an AFTER
 * trigger with an optional WHEN, onChangeOf() fires only when a listed column really changed,
 * wholeAndFraction() splits a number into two integers, drop() removes triggers by name.
 */
#include "data/KeptTriggers.h"

namespace KeptTriggers {

QString create(const QString& name, const QString& event, const QString& when, const QString& body)
{
    QString text = QStringLiteral("CREATE TRIGGER IF NOT EXISTS ") + name + QStringLiteral(" AFTER ") + event;
    if (!when.isEmpty())
        text += QStringLiteral(" WHEN ") + when;
    // END follows the body directly, so each statement of the body must end with "; ".
    return text + QStringLiteral(" BEGIN ") + body + QStringLiteral("END");
}

QString onChangeOf(const QString& name, const QString& table, const QStringList& columns, const QString& body)
{
    QStringList changed;
    for (const QString& c : columns)
        changed << QStringLiteral("OLD.") + c + QStringLiteral(" IS NOT NEW.") + c;
    return create(name, QStringLiteral("UPDATE OF ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" ON ") + table,
                  changed.join(QStringLiteral(" OR ")), body);
}

QStringList wholeAndFraction(const QString& value, int scale)
{
    const QString v = QStringLiteral("(") + value + QStringLiteral(")");
    const QString whole = QStringLiteral("CAST(") + v + QStringLiteral(" AS INTEGER)");
    // E.g. -2.35 at scale 4: whole -2, fraction ROUND(-0.35 * 1e4) = -3500, both of the value's
    // sign.
    return {whole, QStringLiteral("CAST(ROUND((%1 - %2) * 1e%3) AS INTEGER)").arg(v, whole).arg(scale)};
}

QStringList drop(const QStringList& names)
{
    QStringList list;
    for (const QString& name : names)
        list << QStringLiteral("DROP TRIGGER IF EXISTS ") + name;
    return list;
}

}  // namespace KeptTriggers
