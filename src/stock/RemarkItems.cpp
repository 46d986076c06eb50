/*
 * Builds the combo texts and grid headings of remark items from each item's fixed caption, blank
 * count and key. It also looks an item up by its place in the combo and maps a pressed grid
 * heading to the header filter's column.
 */
#include "stock/RemarkItems.h"

namespace stock {

QString RemarkItem::text() const
{
    return heading() + QLatin1Char('/') + QString::fromUtf8(key);
}

QString RemarkItem::heading() const
{
    return QString::fromUtf8(caption) + QString(blanks, QLatin1Char(' '));
}

QStringList RemarkItemTexts(const RemarkItems& items)
{
    QStringList out;
    for (const RemarkItem& item : items)
        out << item.text();
    return out;
}

const RemarkItem* RemarkItemAt(const RemarkItems& items, int index)
{
    // The int cast stops a negative index from wrapping into a huge size_t, so -1 (no choice) and
    // any index past the end both give null.
    return index < 0 || index >= static_cast<int>(items.size()) ? nullptr : &items[static_cast<size_t>(index)];
}

QString RemarkCaption(const RemarkItem& item)
{
    return QString::fromUtf8(item.caption).trimmed();
}

HeaderColumn HeaderColumnOf(const QString& heading)
{
    const QString h = heading.trimmed();
    if (h == QStringLiteral("품목코드"))
        return HeaderColumn::Code;
    if (h == QStringLiteral("품목명칭"))
        return HeaderColumn::Name;
    if (h == QStringLiteral("규격"))
        return HeaderColumn::Standard;
    return HeaderColumn::None;
}

}  // namespace stock
