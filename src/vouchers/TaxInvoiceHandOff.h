#pragma once
// Handing a stored trade voucher to the tax-invoice window: the line keys that the invoice
// marks as invoiced when it is saved (gTMLineKeys: "PEID" followed by the IV_ID of every line,
// in line-number order) and up to four invoice item rows (gTMItemRows), both taken from the
// stored lines, never from what a window shows.
//
// A check of invoiced lines that cannot be read is a failure: neither the hand-off nor an
// unconfirm may go on on a count that was not read.
#include "platform/Notice.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vouchers {

struct TMLineKeys {
    bool ok = false;   // false when the lines could not be read
    int invoiced = 0;  // stored lines that already carry a tax invoice id (PS_TMID)
    QStringList keys;  // "PEID" and the line keys; only "PEID"'s place (element 0) when no line
    QString error;
};

// Rewrites gTMLineKeys from the voucher's stored lines and returns what it read. The list is
// first cut back to its element 0; with lines, element 0 becomes "PEID" and every line adds its
// key. A failed read leaves element 0 alone, so that no stale key can be marked.
TMLineKeys PE_TM_LINE_KEYS(const QString& peId);

using TMItemRow = std::array<QString, 6>;
using TMItemRowArray = std::array<TMItemRow, 4>;

// The invoice item rows of the voucher's stored lines as the voucher grid shows them: lines 1 to
// 3 give item rows 1 to 3 (name, specification, quantity, unit price, supply value, VAT; the
// numbers in the display formats); the later lines with an item name go into item row 4: the
// first of them as shown, and with more than one its supply value and VAT become the plain sums
// and its name gets " 외 " + (count - 1) + "건 ***". False (the array untouched) when the lines
// could not be read.
bool TM_ITEM_ROWS_OF(const QString& peId, TMItemRowArray& rows, QString* error = nullptr);
// The same rows from stored lines in line order (each its name, specification, quantity, unit
// price, supply value and VAT as stored).
TMItemRowArray TM_ITEM_ROWS_FROM(const std::vector<TMItemRow>& stored);

// Empties gTMItemRows and fills it with TM_ITEM_ROWS_OF; false (gTMItemRows left empty) when
// the lines could not be read.
bool PE_TM_ITEM_ROWS(const QString& peId, QString* error = nullptr);

// What the button "계산서" of the voucher window hands over, or why it refuses.
struct TaxInvoiceHandOff {
    enum class Result {
        Ready,    // gTMLineKeys is written; open the invoice window with the values below
        Refused,  // the stored voucher is in the editing state, or a line is already invoiced
        Failed    // a read failed
    };
    Result result = Result::Failed;
    hv::Notice notice;       // the refusal or failure to show
    bool salesWindow = true; // FRM_TMIN for kind "13", FRM_TMOT for any other kind
    // Public values of the invoice window, from the stored header.
    QString TMCY;    // payment type: "0" cash (receipt), "1" credit (claim)
    QString CTCODE;  // the customer
    QString TMAMT;   // the supply total in gAmtFormat followed by one blank
    QString TMTAX;   // the VAT total in gVATFormat followed by one blank
    QString TMGU = QStringLiteral("TMS");
};

// Steps 1 to 3 of the hand-off: the stored state, the invoiced-lines check (gTMLineKeys written),
// the invoice window and its values. The question of the combined item name comes after it
// (ItemNameQuestion); on No the window calls PE_TM_ITEM_ROWS.
TaxInvoiceHandOff PE_TAX_INVOICE_HANDOFF(const QString& peId);

// The refusal of a voucher of which a line is already invoiced (the hand-off and the unconfirm).
hv::Notice InvoicedLinesNotice();
// The refusal of a failed invoiced-lines check.
hv::Notice InvoicedLinesCheckFailedNotice(const QString& error);
// The question whether the invoice takes one combined item name (Yes) or the item rows (No).
hv::Notice ItemNameQuestion();

// For the unconfirm button: nothing when no stored line is invoiced, else the refusal to show
// (a failed check refuses too).
bool UNCONFIRM_ALLOWED_BY_INVOICES(const QString& peId, hv::Notice* refusal = nullptr);

}  // namespace vouchers
