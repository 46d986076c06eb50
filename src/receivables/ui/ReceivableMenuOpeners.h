#pragma once
// The receivable windows the main window's menu and tool buttons open: the status of receivables
// and payables, the ledgers, the balances, the aging, the credit limits, the payment due dates
// and the customer bill.
#include "widgets/WindowHost.h"

namespace receivables {

hv::MenuOpeners menuOpeners();

}  // namespace receivables
