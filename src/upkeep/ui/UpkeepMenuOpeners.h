#pragma once
// The upkeep windows the main window's menu opens: the deletion of all business data. The
// backup window is the main window's own (its confirmed exit shows it), so app/ opens it.
#include "widgets/WindowHost.h"

namespace upkeep {

hv::MenuOpeners menuOpeners();

}  // namespace upkeep
