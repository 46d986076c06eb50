#pragma once
// The analysis windows the main window's menu opens: the monthly totals and the six-way summary,
// the yearly totals, the order-document registers and open order quantities, and the sales
// profit on the products' cost prices.
#include "widgets/WindowHost.h"

namespace analysis {

hv::MenuOpeners menuOpeners();

}  // namespace analysis
