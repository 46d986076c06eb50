#pragma once
// The purchase tax invoice printed onto the pre-printed form "DR_TM0": two copies of one invoice
// on one sheet, the upper in the page header "Section2" (labels ending "_0"), the lower in the
// report footer "Section5" (labels ending "_1"). Only the data is printed; the form's rules and
// captions come from the stationery.
//
// The counterparty, who sold to the own company, prints in the supplier block of the form (the
// labels lblTMA_*), the own company in the buyer block (lblTMB_*). The supply value and the VAT
// print one character to a box from the units up, with the count of empty supply-value boxes.
#include "platform/Notice.h"
#include "preview/BandedReport.h"
#include "printing/DigitBoxes.h"
#include "taxinvoices/TaxInvoiceRecord.h"

#include <QString>

namespace taxinvoices {

// The layout with every label empty.
preview::ReportLayout PurchaseInvoiceLayout();

// The box rule that the sales form shares (printing/DigitBoxes.h).
using printing::BlankCount;
using printing::DigitBoxes;

// The report of one stored invoice row, every label of both copies written.
preview::BandedReport PurchaseInvoiceReport(const Record& row);

// The refusal of a print before the first save.
hv::Notice SaveBeforePrintNotice();

}  // namespace taxinvoices
