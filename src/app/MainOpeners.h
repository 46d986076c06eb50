#pragma once
// The windows that the main window's menu items and tool buttons open, keyed by
// the item's object name. An item that is not listed here stays disabled.
#include "app/MainWindow.h"

#include <QString>
#include <map>

std::map<QString, FrmMain::Opener> BuiltInMainOpeners();
