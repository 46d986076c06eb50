#pragma once
// The voucher lines handed to a new linked invoice, and which of them it takes. An invoice holds
// lines of one tax class: a 면세계산서 (TMX) the exempt lines (tax mark "*"), a 일반계산서 or a
// 영세계산서 the taxable ones. From a hand-over of both classes the invoice takes the lines of its
// class; the others stay uninvoiced for an invoice of their own.
#include "platform/Notice.h"
#include "taxinvoices/TaxInvoiceRecord.h"
#include "vouchers/TaxInvoiceHandOff.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace taxinvoices {

// The line's tax mark (PS_taxgu) makes it exempt.
bool IsExemptMark(const QString& taxMark);
// An invoice of the tax class (TM_CHK) takes exempt lines; otherwise taxable ones.
bool TakesExempt(const QString& taxClass);

// One handed line as stored.
struct HandedLine {
    QString key;  // IV_ID
    bool exempt = false;
    vouchers::TMItemRow stored;  // name, specification, quantity, unit price, supply value, VAT
};

struct HandedLines {
    bool ok = false;  // false when the lines could not be read
    QString error;
    std::vector<HandedLine> lines;  // in hand-over order; a key that names no line is left out
    // Both classes are among the lines.
    bool mixed() const;
    // The class of the first line: kExempt or kTaxable; "" without lines.
    QString firstClass() const;
};
HandedLines ReadHandedLines(const QStringList& keys);

// What an invoice of one class takes from the hand-over.
struct ClassSelection {
    QStringList keys;      // the lines of the class, in hand-over order
    int left = 0;          // the lines of the other class, left uninvoiced
    QString supply, vat;   // the sums of the taken lines, plain texts
    vouchers::TMItemRowArray rows{}; // their item rows, as the voucher hand-off makes them
    hv::Notice notice;     // with lines left: what the window says; empty otherwise
};
ClassSelection SelectClass(const HandedLines& handed, const QString& taxClass);

// A new invoice's record made from the taken lines alone: their supply value and VAT, and their
// item rows when the hand-over brought item rows (else the one combined row).
void TakeSelection(Record& record, const ClassSelection& taken, bool itemRows);

}  // namespace taxinvoices
