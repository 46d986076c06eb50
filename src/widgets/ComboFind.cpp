/*
 * Selects combo entries by a Tab-separated field: fieldOf picks out the part compared for a mode,
 * and COMBO_FIND scans the entries in order.
 */
#include "widgets/ComboFind.h"

#include <QComboBox>
#include <optional>

namespace {

std::optional<QString> fieldOf(const QString& item, const QString& mode)
{
    const int tab = item.indexOf(QLatin1Char('\t'));
    if (mode.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0)
        return (tab < 0 ? item : item.left(tab)).trimmed();
    if (mode.compare(QLatin1String("L"), Qt::CaseInsensitive) == 0) {
        if (tab < 0)
            return std::nullopt;
        return item.mid(tab + 1).trimmed();
    }
    // Any other mode compares the whole text untrimmed, so blanks around the entry must match the
    // value too.
    return item;
}

}  // namespace

void COMBO_FIND(QComboBox* combo, const QString& value, const QString& mode)
{
    if (!combo)
        return;
    for (int i = 0; i < combo->count(); ++i) {
        const auto field = fieldOf(combo->itemText(i), mode);
        if (field && *field == value) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}
