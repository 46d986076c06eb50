#pragma once
// How the receivable windows reach the ledgers the main window keeps: the customer ledger and
// the combined ledger are shared instances among the main window's children, brought to the
// front (created when they are not open) by every drill-down, and built again for the values
// handed over. The app layer sets the entries once; unset, a drill-down does nothing. Tests set
// them and reset them after.
#include <QString>
#include <functional>

namespace receivables {

// The values a report hands a ledger.
struct LedgerHandOver {
    QString rDATEMM;  // the month "YYYY-MM" (or a date "YYYY-MM-DD") the ledger ends in
    QString rPEGU;    // the side: "13" receivables, "23" payables
    QString rCTCODE;  // the customer text (code, blank, name)
};

struct ReceivableOpeners {
    std::function<void(const LedgerHandOver& handOver)> customerLedger;
    std::function<void(const LedgerHandOver& handOver)> combinedLedger;
};

ReceivableOpeners& receivableOpeners();

}  // namespace receivables
