/*
 * Turns the shared ledger window into the customer ledger. The base class builds every control,
 * and read, caption and balanceText pass the side held in rPEGU on to the customer-ledger
 * functions, so one class serves whichever side is handed over.
 */
#include "receivables/ui/CustomerLedgerWindow.h"

#include "receivables/CustomerLedger.h"

namespace receivables {

CustomerLedgerWindow::CustomerLedgerWindow(QWidget* parent)
    : LedgerWindow(QStringLiteral("REP_PE_51"), CustomerLedgerColumns(), parent)
{
    setWindowTitle(QStringLiteral("매출처 원장"));
}

LedgerView CustomerLedgerWindow::read(const QString& code, const QString& from, const QString& to) const
{
    return BuildCustomerLedger(rPEGU, code, from, to);
}

QString CustomerLedgerWindow::caption() const
{
    return CustomerLedgerCaption(rPEGU);
}

QString CustomerLedgerWindow::balanceText() const
{
    return CustomerLedgerBalanceCaption(rPEGU);
}

}  // namespace receivables
