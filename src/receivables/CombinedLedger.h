#pragma once
// The combined customer ledger "REP_PE_53": both sides of one customer in one running balance,
// the receivable less the payable. Sales lines and payments raise it (column RAISE "[매출/지불]"),
// purchase lines and receipts lower it (column LOWER "[매입/수금]"); a voucher's discount reduces
// the column its voucher used. A settlement row that belongs to both sides moves neither.
#include "receivables/CustomerLedger.h"

namespace receivables {

const std::vector<LedgerColumn>& CombinedLedgerColumns();

// The ledger from the balance over both sides at the end of the day before `from`; failures as
// BuildCustomerLedger.
LedgerView BuildCombinedLedger(const QString& code, const QString& from, const QString& to);

}  // namespace receivables
