#pragma once
// The customer block of a ledger window: name, representative, phone, fax and address of the
// customer whose code a box holds.
#include <QString>

namespace receivables {

struct LedgerCustomer {
    bool found = false;  // false when there is no such customer or the read failed
    QString name, ceo, phone, fax;
    QString address;  // postal code, ")", first and second address line, joined without blanks

    // The customer's row; not found when there is none (the read failing sets *ok false).
    static LedgerCustomer load(const QString& code, bool* ok = nullptr);

    // The code at the front of a "code name" text: up to the first blank, surrounding blanks
    // dropped, so a code of any length reads whole.
    static QString codeOf(const QString& text);
};

}  // namespace receivables
