#pragma once
// The stock-move windows the main window's menu items open.
#include "widgets/WindowHost.h"

namespace stockmoves {

hv::MenuOpeners menuOpeners();

}  // namespace stockmoves
