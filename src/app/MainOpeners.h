#pragma once
// Where the app layer hands the windows down. It is the only layer that knows every window and
// joins the openers into two tables:
//
//  - the main window's menu items and tool buttons, keyed by the item's object name: the tables
//    each subsystem's ui hands over (hv::MenuOpeners), joined by BuiltInMainOpeners with what
//    is the main window's own (MainWindow::registerOpener changes one at run time). An item
//    that is not listed stays disabled;
//  - the windows of other subsystems that a pick list, a pop-up menu or an entry window opens:
//    the quick customer and product dialogs, the code dialog, the report viewer, the prints, the
//    voucher finder, the price history, the tax-invoice window (InstallWindowOpeners, filling
//    windowOpeners() of lookup/ui/WindowOpeners.h). An entry not set does nothing.
//
// A new subsystem hands over its table in BuiltInMainOpeners.
#include "app/MainWindow.h"

#include <QString>
#include <map>

std::map<QString, MainWindow::Opener> BuiltInMainOpeners();

// Fills the look-ups' table of openers; the main window calls it when it is made.
void InstallWindowOpeners();

// Plugs the statement printers drawn on blank paper into the voucher window's statement print
// (setStatementPrinter of vouchers/StatementData.h) and the plain short statement into the
// reduced voucher window's print (setShortStatementPrinter of vouchers/ShortStatementData.h),
// and the ledger card print into the card window (FormPrinters.h); the main window calls it
// when it is made.
void InstallStatementPrinters();

namespace vouchers {
struct StatementPrintJob;
}

// Prints a voucher's statement onto the stationery of a layout code through the print dialog; a
// code that no stationery layout has is said as the banded prints say a missing layout. False
// when nothing was printed whole.
bool PrintStationeryStatement(const QString& layoutCode, const vouchers::StatementPrintJob& job);
