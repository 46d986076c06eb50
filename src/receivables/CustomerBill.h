#pragma once
// The bill sent to one customer for a period. Its account summary has ten lines: the balance
// brought forward B0 (at the day before the start), the period's sales, receipts, purchases and
// payments, the same four after the period, and the balance B1 at the end date; both balances are
// CT_BALANCE_AT of both sides netted. Sales and purchases are the vouchers' amounts as the
// balances count them (returns lower them, and so do voucher discounts), by voucher date;
// receipts and payments are the settlement rows of their side, whatever their account. So
// B0 + sales - receipts - purchases + payments in the period is B1.
//
// The amount claimed is B1, or with the "period only" setting the period's sales; ticking
// "이월포함" claims the balance brought forward together with the period's movements, B1 again.
// The bill lines are the lines of the period's confirmed sales vouchers (returns negated), or
// with the summing setting one line per date, product, specification, unit price and unit.
#include "platform/Decimal.h"
#include "preview/ReportPrint.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace receivables {

struct BillRequest {
    QString customerCode;  // the box up to its first blank
    QString customerName;  // the box after the code
    QString from, to;      // "YYYY-MM-DD", both included
    bool carryForward = false;  // "이월포함" ticked (offered with the "period only" setting)
};

// The eight sums of the summary, in and after the period.
enum BillSum { SalesIn, ReceiptsIn, PurchasesIn, PaymentsIn, SalesAfter, ReceiptsAfter, PurchasesAfter, PaymentsAfter };

struct BillSummaryLine {
    QString caption;
    QString dateText;
    QString amountText;  // formatted with gAmtFormat; "" for a balance with nothing to add up
};

struct BillSummary {
    bool ok = false;
    QString error;        // the reason of a failed read
    bool found = false;   // the customer is known and has movements in or after the period
    QString openingDate;  // the day before the start
    QString opening;      // B0 as plain text; "" nothing to add up
    QString closing;      // B1 as plain text
    std::array<hv::Decimal, 8> sums{};
    std::vector<BillSummaryLine> lines;  // the ten lines when found, else none
    QString claimed;                     // the amount claimed as shown
};

// The summary of a request; its last line is the balance at the end date, dated with it.
BillSummary ReadBillSummary(const BillRequest& r);

struct BillLine {
    QString date, name, spec, unit;
    hv::Decimal qty, price, amount, tax;
    bool summed = false;  // one line standing for several
    hv::Decimal total() const { return amount + tax; }
};

bool ReadBillLines(const BillRequest& r, std::vector<BillLine>* lines, QString* error = nullptr);

// A customer's own block as the bill prints it (the own company's, by gComCode).
struct BillParty {
    bool found = false;
    QString name, regNo, phone, ceo, fax, address;
};
BillParty LOAD_BILL_PARTY(const QString& customerCode, bool* ok = nullptr, QString* error = nullptr);

// Layout A "DR_REP_PE_22": the summary in its header. Nothing to print without lines or summary.
preview::ReportPrint BillPrintA(const BillRequest& r, const BillSummary& summary, const QString& caption);
// Layout B "DR_REP_PE_22_02": the period total and, with "이월포함", the balance brought forward in
// its footer; it claims the period's sales, or with "이월포함" the balance at the end date.
preview::ReportPrint BillPrintB(const BillRequest& r, const QString& caption);

}  // namespace receivables
