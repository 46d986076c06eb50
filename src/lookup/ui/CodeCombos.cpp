#include "lookup/ui/CodeCombos.h"

#include "lookup/LookupQueries.h"
#include "platform/ui/MessageService.h"
#include "platform/NumberText.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

namespace lookup {

namespace {

const QString kStandardGap = QString(25, QLatin1Char(' ')) + QLatin1Char('\t');

// Empties the box and puts the first item and the items in; entry 0 is selected when `select`
// is set and the box has an entry, else nothing is. The change of the current entry is
// reported once, after the box is filled.
void fillCombo(QComboBox* combo, const QString& firstItem, const QStringList& items, bool select)
{
    {
        const QSignalBlocker quiet(combo);
        combo->clear();
        if (!firstItem.isEmpty())
            combo->addItem(firstItem);
        combo->addItems(items);
        combo->setCurrentIndex(-1);
    }
    if (select && combo->count() > 0)
        combo->setCurrentIndex(0);
}

// Fills the box with one item per row of a code and a name: the code, a blank, the name.
bool fillCodeNameCombo(QComboBox* combo, const LookupRows& r, const QString& firstItem)
{
    QStringList items;
    for (int i = 0; i < r.count(); ++i)
        items << r.at(i, 0) + QLatin1Char(' ') + r.at(i, 1);
    fillCombo(combo, firstItem, items, true);
    return r.ok;
}

struct BasRow {
    QString code, name1, m2;
};

}  // namespace

bool GET_BASCODE_COMBO(QComboBox* combo, const QString& prefix, const QString& order, const QString& firstItem)
{
    if (!combo)
        return false;
    const LookupRows r = LookupQueries::basComboRows(prefix, order == QLatin1String("BS_NAME1"));
    std::vector<BasRow> rows;
    rows.reserve(static_cast<size_t>(r.count()));
    for (int i = 0; i < r.count(); ++i)
        rows.push_back({r.at(i, 0), r.at(i, 1), r.at(i, 2)});
    if (order == QLatin1String("BS_M2")) {
        // The number value of the memo column (1, 2, 10 rather than 1, 10, 2); ties keep code order.
        std::stable_sort(rows.begin(), rows.end(), [](const BasRow& a, const BasRow& b) {
            return hv::numberValue(a.m2) < hv::numberValue(b.m2);
        });
    }

    if (rows.empty() && prefix != QLatin1String("MG")) {
        fillCombo(combo, firstItem, {}, false);
        hv::MessageService::show(QStringLiteral("거래처상태코드가 존재하지 않습니다.       "),
                                 QStringLiteral("시스템코드:") + prefix, hv::MsgIcon::Critical);
        return r.ok;
    }

    QStringList items;
    for (const BasRow& row : rows) {
        if (order == QLatin1String("BS_M2"))
            items << row.m2 + QStringLiteral("  ") + row.name1;
        else if (order == QLatin1String("F"))
            items << row.code + QStringLiteral("  ") + row.name1;
        else if (order == QLatin1String("X"))
            items << row.name1;
        else
            items << row.name1 + kStandardGap + row.code;
    }
    fillCombo(combo, firstItem, items, true);
    return r.ok;
}

bool GET_DEPOT_COMBO(QComboBox* combo, const QString& firstItem)
{
    return combo && fillCodeNameCombo(combo, LookupQueries::depotRows(), firstItem);
}

bool GET_PRGROUP_COMBO(QComboBox* combo, const QString& firstItem)
{
    return combo && fillCodeNameCombo(combo, LookupQueries::productGroupRows(), firstItem);
}

}  // namespace lookup
