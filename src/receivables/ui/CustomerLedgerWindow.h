#pragma once
// The customer ledger of one side "REP_PE_51" ("매출처 원장" for side "13", "매입처 원장" for "23").
#include "receivables/ui/LedgerWindow.h"

namespace receivables {

class CustomerLedgerWindow : public LedgerWindow {
    Q_OBJECT
public:
    explicit CustomerLedgerWindow(QWidget* parent = nullptr);

protected:
    LedgerView read(const QString& code, const QString& from, const QString& to) const override;
    QString caption() const override;
    QString balanceText() const override;
};

}  // namespace receivables
