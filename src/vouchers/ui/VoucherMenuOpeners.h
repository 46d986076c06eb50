#pragma once
// The vouchers' windows the main window's menu items and tool buttons open: the voucher lists
// and the line listings (the order-document lists are the orders').
#include "widgets/WindowHost.h"

#include <QString>

namespace vouchers {

hv::MenuOpeners menuOpeners();

}  // namespace vouchers
