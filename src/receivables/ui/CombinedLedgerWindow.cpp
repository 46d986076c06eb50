/*
 * A LedgerWindow for report "REP_PE_53" with the combined ledger columns. It reads rows through
 * BuildCombinedLedger and supplies its fixed caption and balance label.
 */
#include "receivables/ui/CombinedLedgerWindow.h"

#include "receivables/CombinedLedger.h"

namespace receivables {

CombinedLedgerWindow::CombinedLedgerWindow(QWidget* parent)
    : LedgerWindow(QStringLiteral("REP_PE_53"), CombinedLedgerColumns(), parent)
{
    setWindowTitle(QStringLiteral("거래처 원장"));
}

LedgerView CombinedLedgerWindow::read(const QString& code, const QString& from, const QString& to) const
{
    return BuildCombinedLedger(code, from, to);
}

QString CombinedLedgerWindow::caption() const
{
    return QStringLiteral("거래처 원장");
}

QString CombinedLedgerWindow::balanceText() const
{
    return QStringLiteral("거래잔액");
}

}  // namespace receivables
