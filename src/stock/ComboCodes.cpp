/*
 * Turns the item texts of the stock windows' combos and code-name boxes into bare codes.
 */
#include "stock/ComboCodes.h"

namespace stock {

QString CodeOfText(const QString& text)
{
    // "  A01 창고1 " trims to "A01 창고1" and gives "A01"; a text with no blank is its own code.
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    return blank < 0 ? t : t.left(blank);
}

QString DepotOfItem(const QString& itemText)
{
    if (itemText.trimmed() == kAllItems)
        return QString();
    return CodeOfText(itemText);
}

QString ClassOfItem(const QString& itemText)
{
    if (itemText.trimmed() == kAllItems)
        return QString();
    // "원자재\tA01" gives "A01"; a text with no Tab gives the whole text, trimmed.
    const qsizetype tab = itemText.lastIndexOf(QLatin1Char('\t'));
    return (tab < 0 ? itemText : itemText.mid(tab + 1)).trimmed();
}

}  // namespace stock
