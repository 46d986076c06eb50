#pragma once
// The combined customer ledger "REP_PE_53" ("거래처 원장"): both sides in one balance.
#include "receivables/ui/LedgerWindow.h"

namespace receivables {

class CombinedLedgerWindow : public LedgerWindow {
    Q_OBJECT
public:
    explicit CombinedLedgerWindow(QWidget* parent = nullptr);

protected:
    LedgerView read(const QString& code, const QString& from, const QString& to) const override;
    QString caption() const override;
    QString balanceText() const override;
};

}  // namespace receivables
