#pragma once
// Payment due dates of credit sales: the confirmed sales vouchers paid on credit whose due date
// PE_ACCK lies in a period (both days included), of every customer or of one, each with its
// unpaid amount PE_MISU as posted. Two arrangements: by due date (a group per date) and by
// customer (a group per customer code, so two customers of one name stay apart). Within a group
// the rows keep one order from read to read, the voucher id deciding last.
//
// Sums are exact decimals: a group's subtotal and the total are the plain sums of the amounts.
// A voucher whose customer has no row in the customer table still lists (without a phone), so
// the lists, the prints and their totals count the same vouchers.
#include "platform/Decimal.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <vector>

namespace receivables {

struct DueFilter {
    QString from, to;      // "YYYY-MM-DD", both included
    QString customerCode;  // "" every customer
};

enum class DueBy { Date, Customer };

struct DueRow {
    QString due;  // "YYYY-MM-DD"
    QString customerCode, customerName, contact, phone, voucherId, memo;
    hv::Decimal amount;
    bool lastOfGroup = false;  // the row that carries its group's subtotal
    hv::Decimal groupSum;      // the group's subtotal, on its last row
};

struct DueList {
    bool ok = false;
    QString error;  // the reason of a failed read
    std::vector<DueRow> rows;
    hv::Decimal total;
};

DueList ReadDueList(const DueFilter& f, DueBy by);

// The banded print of an arrangement: "DR_REP_PE_21_02" by due date, "DR_REP_PE_21_01" by
// customer; the title is the window caption followed by "(일자별)" or "(거래처별)". boxText is
// the customer box as typed.
preview::ReportPrint DuePrint(const DueFilter& f, DueBy by, const QString& caption, const QString& boxText);

}  // namespace receivables
