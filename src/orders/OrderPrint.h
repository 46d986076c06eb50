#pragma once
// The print of an order document: the kind's banded layout (DR_REP_mPE_01 estimate, _02 sales
// order, _03 purchase request, _04 purchase order) filled with the document's stored lines, the
// own company and the customer from the customer master, the staff member, the footer phrases of
// the kind's code-book group ("P1".."P4") and the header texts.
//
// The header texts come from the window while it shows changes that are not saved; a saved,
// unmodified document prints entirely from its stored rows (StoredPrintInput). Only a stored
// document prints: its id is the one the window loaded, never the number box of a copy or a
// link that is not saved yet.
#include "preview/ReportPrint.h"

#include <QDateTime>
#include <QString>

namespace orders {

struct OrderPrintInput {
    QString kind;          // rPEGU
    QString id;            // the stored document's id (no separators)
    QString staffBox;      // txBox(2): its first 8 characters are the staff code
    QString payTerms;      // txBox(3)
    QString place;         // txBox(4)
    QString form;          // txBox(5)
    QString reference;     // txBox(6)
    QString documentDate;  // DTPicker1(0) as text (PrintDateText)
    QString validDate;     // DTPicker1(1)
    QString deliveryDate;  // DTPicker1(2)
    bool hideDates = false;  // Check1 of an estimate: both dates print as "    -  -  "
    QString totalText;     // LaTotalAmt as shown
};

// A date as the date labels print it: "yyyy-MM-dd". The labels are one line high and as wide as
// the date; a time of day after it would be cut off in the middle, so it is left out.
QString PrintDateText(const QDateTime& t);

// The print input of a stored document from its mPE and mPM rows (the total from PE_TOT in
// gAmtFormat); false when the document is not stored.
bool StoredPrintInput(const QString& kind, const QString& id, OrderPrintInput* out);

// The filled report. A party or staff row that is missing prints its labels blank; footer rows
// beyond the fourth phrase are not printed. Nothing to print (no stored line for the id and
// kind, or not a kind) is empty and says nothing.
preview::ReportPrint BuildOrderPrint(const OrderPrintInput& in);

}  // namespace orders
