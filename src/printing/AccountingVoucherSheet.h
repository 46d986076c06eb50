#pragma once
// Accounting vouchers printed on A5 paper in landscape: one voucher per settlement id, seven
// lines a page (line number, account, customer, date and remarks, debit or credit amount), a
// header of kind, id, user, date and the own company, and the debit and credit totals. Only
// texts, each at a fixed place in twips moved by the user's voucher-form offsets.
//
// The header and the totals are the cell table AC_CELLS (drawn by Print_FormCells). The totals
// are exact sums of the typed amounts and every figure is formatted once, for the page.
#include "platform/Decimal.h"
#include "printing/PrintOutcome.h"
#include "printing/StatementCells.h"

#include <QString>
#include <vector>

namespace hv {
class PrinterDevice;
}

namespace printing {

// One settlement line; the lines of one voucher follow each other, in line order.
struct AccountingVoucherLine {
    QString id;        // AC_ID
    QString date;      // "YYYY-MM-DD"
    QString kind;      // AC_GU
    QString user;
    QString lineNo;
    QString account;
    QString customer;
    QString remark1, remark2;
    QString side;      // "D" debit, "C" credit
    hv::Decimal amount;
};

struct AccountingVoucherSettings {
    int offsetX = 0;
    int offsetY = 0;
    QString companyName;
    QString amtFormat = QStringLiteral("###,##0");

    static AccountingVoucherSettings current();
};

// The printed name of a settlement kind ("15" 수금 ... "74" 미분류; "" for any other).
QString AccountingKindName(const QString& kind);

// AC_CELLS of one page of a voucher; `withTotals` false leaves the totals empty.
StmtCells AccountingVoucherCells(const std::vector<AccountingVoucherLine>& voucher, bool withTotals,
                                 const AccountingVoucherSettings& settings);

// Prints the vouchers of the lines given (each voucher from a new page) as one document. A printer
// failure throws the document away and ends the print.
PrintOutcome Print_AC_Form(hv::PrinterDevice& printer, const std::vector<AccountingVoucherLine>& lines,
                           const AccountingVoucherSettings& settings);

}  // namespace printing
