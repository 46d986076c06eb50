#pragma once
// Selecting a combo-box entry by its code or name.
#include "widgets/WidgetForwards.h"

#include <QString>

// Selects the first entry whose field equals the value: mode "F"/"f" the part before the
// first Tab, trimmed; mode "L"/"l" the part after it, trimmed (an entry without a Tab has
// none and never matches); any other mode the whole text. With no match the selection stays.
void COMBO_FIND(QComboBox* combo, const QString& value, const QString& mode);
