#include "stock/RemarkItems.h"

namespace stock {

QStringList RemarkItemTexts(const RemarkItems& items)
{
    QStringList out;
    for (const RemarkItem& item : items)
        out << QString::fromUtf8(item.caption) + QString(item.blanks, QLatin1Char(' ')) + QLatin1Char('/') +
                   QString::fromUtf8(item.key);
    return out;
}

const RemarkItem* RemarkItemAt(const RemarkItems& items, int index)
{
    return index < 0 || index >= static_cast<int>(items.size()) ? nullptr : &items[static_cast<size_t>(index)];
}

QString RemarkCaption(const RemarkItem& item)
{
    return QString::fromUtf8(item.caption).trimmed();
}

}  // namespace stock
