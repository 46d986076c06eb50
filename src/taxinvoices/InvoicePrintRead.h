#pragma once
// The sales tax invoices of a list of ids, read for the pre-printed form: one sheet per invoice
// found, by id. The VAT follows the invoice's VAT kind: taxable (also an invoice without one) as
// stored, zero-rated 0, exempt or any other kind none.
#include "printing/TaxInvoiceSheet.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace taxinvoices {

struct InvoicePrintRead {
    bool ok = true;  // false when the read failed
    QString error;
    std::vector<printing::TaxInvoiceSheet> sheets;
};

// Empty ids match nothing; a list without any other id reads nothing.
InvoicePrintRead ReadInvoicesForPrint(const QStringList& ids);

}  // namespace taxinvoices
