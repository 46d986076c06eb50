#pragma once
// The settlement windows the main window's menu and tool buttons open: the voucher lists of
// receipts and payments and the settlement reports, a new window for every command.
#include "widgets/WindowHost.h"

namespace settlement {

hv::MenuOpeners menuOpeners();

}  // namespace settlement
