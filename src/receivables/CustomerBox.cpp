/*
 * Splits a customer box's "code name" text at its first blank into the code and the name.
 */
#include "receivables/CustomerBox.h"

namespace receivables {

QString CodeOfBox(const QString& boxText)
{
    return boxText.trimmed().section(QLatin1Char(' '), 0, 0);
}

QString NameOfBox(const QString& boxText)
{
    const QString t = boxText.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    // A box holding only a code has no name and gives "".
    return blank < 0 ? QString() : t.mid(blank + 1).trimmed();
}

}  // namespace receivables
