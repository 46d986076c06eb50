#pragma once
// The sales tax invoice printed onto pre-printed A4 stationery that carries the form twice, an
// upper and a lower copy: one sheet per invoice, only the texts, each at a fixed place in twips
// moved by the user's tax-form offsets. The supply value and the VAT print one character a box
// (DigitBoxes.h) with the count of empty supply boxes; under them up to four item lines, the
// total and "영수" or "청구".
//
// The fixed texts are one cell table (TaxInvoiceCells, drawn by Print_FormCells); the item lines
// print after the cells. The values come in typed, read by the invoices' owner.
#include "platform/Decimal.h"
#include "printing/PrintOutcome.h"
#include "printing/StatementCells.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace hv {
class PrinterDevice;
}

namespace printing {

struct TaxInvoiceItem {
    QString name;  // " " for a line left empty
    QString spec;
    hv::Decimal qty, price, amount;
    std::optional<hv::Decimal> vat;  // none for an exempt invoice
};

struct TaxInvoiceSheet {
    QString id;
    bool claim = false;      // "청구", else "영수"
    QString date;            // "YYYY-MM-DD"
    QString supply;          // the supply value as a plain number text
    QString vat;             // the VAT as a plain number text; "0" zero-rated, "" exempt
    std::array<QString, 6> supplier;  // registration number, name, representative, address,
    std::array<QString, 6> buyer;     // business type, business item
    QString remarks;
    std::array<TaxInvoiceItem, 4> items;
    QString count;           // the running count; "" prints none
};

struct TaxInvoiceSettings {
    int offsetX = 0;
    int offsetY = 0;
    bool supplierPrinted = false;  // the stationery carries the supplier block
    bool noDate = false;           // the invoice date is not printed
    QString qtyFormat = QStringLiteral("###,##0");
    QString priceFormat = QStringLiteral("###,##0");
    QString amtFormat = QStringLiteral("###,##0");
    QString vatFormat = QStringLiteral("###,##0");

    // The session's offsets, settings and display formats.
    static TaxInvoiceSettings current();
};

// TM_CELLS of one invoice: cells 1..88 of both copies, then the second lines of the names and of
// the buyer's address (89..94) and the running count of both copies (95, 96).
StmtCells TaxInvoiceCells(const TaxInvoiceSheet& sheet, const TaxInvoiceSettings& settings);

// Prints one sheet per invoice in the order given, as one document. A printer failure throws
// the document away and ends the print.
PrintOutcome Print_TM_Form(hv::PrinterDevice& printer, const std::vector<TaxInvoiceSheet>& sheets,
                           const TaxInvoiceSettings& settings);

}  // namespace printing
