#pragma once
// The look-up window the main window's menu opens: the postal-code table.
#include "widgets/WindowHost.h"

namespace lookup {

hv::MenuOpeners menuOpeners();

}  // namespace lookup
