#pragma once
// The order windows the main window's menu opens: the order-document lists, each with the
// order-document window modal over it, and the order histories.
#include "widgets/WindowHost.h"

namespace orders {

hv::MenuOpeners menuOpeners();

}  // namespace orders
