#pragma once
// The invoicing windows the main window's menu items and tool button open.
#include "widgets/WindowHost.h"

namespace taxinvoices {

hv::MenuOpeners menuOpeners();

}  // namespace taxinvoices
