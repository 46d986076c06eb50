#pragma once
// The daily windows the main window's menu opens: the schedule calendar and a fresh daily report
// sheet, modal over the main window, and the one window of the stored report sheets.
#include "widgets/WindowHost.h"

namespace daily {

hv::MenuOpeners menuOpeners();

}  // namespace daily
