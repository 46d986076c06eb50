#pragma once
// The main window's menu items and tool buttons that open the customer and product masters,
// keyed by the item's object name.
#include "widgets/WindowHost.h"

namespace masters {

hv::MenuOpeners menuOpeners();

}  // namespace masters
