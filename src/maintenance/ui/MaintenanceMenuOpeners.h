#pragma once
// The maintenance window the main window's menu opens: the rebuild of the stored views.
#include "widgets/WindowHost.h"

namespace maintenance {

hv::MenuOpeners menuOpeners();

}  // namespace maintenance
