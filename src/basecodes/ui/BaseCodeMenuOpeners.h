#pragma once
// The main window's menu items and tool-button drop items that open the basic-code windows: the
// code book, the address labels, the opening balances and the opening stock, keyed by the item's
// object name.
#include "widgets/WindowHost.h"

namespace basecodes {

hv::MenuOpeners menuOpeners();

// The own company, modal over the host. Not in the table: the main window shows the name saved
// in its status bar afterwards, which is its own business.
void openCompanyProfile(hv::WindowHost& host);

}  // namespace basecodes
