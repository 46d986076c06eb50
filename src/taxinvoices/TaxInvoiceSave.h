#pragma once
// The save of a tax invoice: one transaction that inserts a new invoice (or updates a saved one)
// and, for a new invoice made from voucher lines, marks those lines with its id.
//
// - The id, its daily sequence, the entry date TM_SDATE and the running count TM_CTCOUNT of a new
//   invoice are taken inside the transaction, from the day of the save.
// - The guard against double invoicing runs inside the same transaction, for sales and purchase
//   invoices alike: a handed-over line that already carries an invoice id (PS_TMID not NULL and
//   not blank) refuses the save.
// - So does, naming the voucher and line, a handed-over line whose voucher is not confirmed, is
//   of the other side (a purchase on a sales invoice) or of another customer, or a line of the
//   other tax class (an exempt line on a taxable invoice, a taxable one on an exempt invoice).
// - Marking touches only lines that are still uninvoiced (PS_TMID NULL or blank); when fewer lines
//   change than keys were handed over, nothing is written and the save is refused.
// - A saved invoice is updated in every column but its id, making, kind, running count and tax
//   class; its lines are never touched again.
#include "platform/Notice.h"
#include "taxinvoices/TaxInvoiceRecord.h"

#include <QString>
#include <QStringList>

namespace taxinvoices {

struct SaveRequest {
    Record record;        // checked by TaxInvoiceForm::check
    QString savedId;      // the saved invoice to update; "" for a new one
    QStringList lineKeys; // the voucher lines (IV_ID) a new linked invoice marks; "PEID" not among them
    QString userCode;     // the tail of a new id
    bool salesWindow = true;  // the wording of the save messages
};

struct SaveOutcome {
    enum class Result { Saved, Refused, Failed };
    Result result = Result::Failed;
    hv::Notice notice;  // what the window shows, the success included
    Record record;      // as written (a new invoice with its id, entry date and running count)
    QString error;      // the database's reason of a failure
};

SaveOutcome SaveInvoice(const SaveRequest& request);

// The line keys of a hand-over list: "PEID" in element 0 and the keys after it; an empty list
// when element 0 is not "PEID". Keys repeated count once.
QStringList HandedLineKeys(const QStringList& list);

// How many of the lines are already on an invoice (PS_TMID not NULL and not blank); -1 when the
// lines could not be read.
int CountInvoiced(const QStringList& lineKeys);

// The provisional id of a new invoice saved today, for the check that comes before the others:
// empty when the sequence could not be read.
QString ProvisionalId(const QString& gu, const QString& userCode);

}  // namespace taxinvoices
