#pragma once
// The main window's menu items that open the option windows: the staff and user window and the
// options dialog, keyed by the item's object name.
#include "widgets/WindowHost.h"

namespace options {

hv::MenuOpeners menuOpeners();

}  // namespace options
