#pragma once
// The customer ledger of one side "REP_PE_51": for one customer and period, the confirmed sales
// (side "13") or purchase (side "23") voucher lines with their returns, a discount row after
// each voucher with a discount, and the settlement rows of that side, with the running balance
// from the balance at the end of the day before the period (CT_BALANCE_AT of the side), month
// and cumulative rows. Column RAISE is "합계금액", LOWER "결제금액".
#include "platform/Grid.h"
#include "receivables/LedgerSheet.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace receivables {

// The grid's captions, widths (twips) and alignments.
struct LedgerColumn {
    const char* caption;
    int width;
    hv::GridAlign align;
};
const std::vector<LedgerColumn>& CustomerLedgerColumns();

// The window caption and the balance caption of a side: "매출처 원장" / "채권잔액" for "13",
// "매입처 원장" / "채무잔액" for "23", "거래처 원장" / "거래잔액" for any other side.
QString CustomerLedgerCaption(const QString& side);
QString CustomerLedgerBalanceCaption(const QString& side);

// The ledger of the customer code from `from` to `to` ("YYYY-MM-DD"). A side other than "23"
// builds the sales side. When a read fails the view holds the carried-forward row alone (or
// nothing, when the opening balance could not be read), ok false and the reason.
LedgerView BuildCustomerLedger(const QString& side, const QString& code, const QString& from, const QString& to);

}  // namespace receivables
