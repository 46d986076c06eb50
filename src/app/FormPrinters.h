#pragma once
// The prints of the pre-printed forms as the program plugs them in: the sales tax invoices and
// the accounting vouchers of a list of ids, and the customer ledger card of the card window.
// Each reads through its owner's rules, sends the drawing through the print dialog and shows a
// failed read or print; a list that matches nothing prints nothing and says nothing.
#include "vouchers/ui/LedgerCardWindow.h"
#include "widgets/WidgetForwards.h"

#include <QStringList>

void PrintTaxInvoices(const QStringList& ids, QWidget* parent = nullptr);
void PrintAccountingVouchers(const QStringList& ids, QWidget* parent = nullptr);

// The card: refused start lines are shown; after a print the printer took whole, the printed
// lines are marked and the card position stored in one transaction, then the grid and the start
// line box show it. A failed print marks nothing and leaves the position as it was.
void PrintLedgerCard(vouchers::LedgerCardWindow& window, const vouchers::LedgerCardWindow::CardPrintJob& job);
