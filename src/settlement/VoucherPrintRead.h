#pragma once
// The settlement lines of a list of settlement ids, read for the accounting-voucher print: by
// id and line number; a line whose account is not in the chart of accounts is left out.
#include "printing/AccountingVoucherSheet.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace settlement {

struct VoucherPrintRead {
    bool ok = true;  // false when the read failed
    QString error;
    std::vector<printing::AccountingVoucherLine> lines;
};

// Empty ids match nothing; a list without any other id reads nothing.
VoucherPrintRead ReadVouchersForPrint(const QStringList& ids);

}  // namespace settlement
