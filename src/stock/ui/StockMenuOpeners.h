#pragma once
// The stock windows the main window's menu items and tool buttons open.
#include "widgets/WindowHost.h"

namespace stock {

hv::MenuOpeners menuOpeners();

}  // namespace stock
