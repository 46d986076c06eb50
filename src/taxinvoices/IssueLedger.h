#pragma once
// The tax invoice issue ledger "매출 계산서발행 대장" / "매입 계산서발행 대장" (FRM_TM_02): the
// invoices of one kind recorded for the own company with an issue date in a period (and of one
// customer), a total row, the deletion that releases an invoice's voucher lines, and the ledger
// print "DR_TM1". Resident registration numbers (an individual's 13 digits) never show whole,
// neither in the grid nor on the print.
#include "common/ReportGrid.h"
#include "platform/Notice.h"
#include "taxinvoices/LedgerPrint.h"

#include <QString>
#include <QStringList>

namespace taxinvoices {

struct IssueFilter {
    QString kind;          // TM_GU: "13" sales, "23" purchases
    QString from, to;      // "YYYY-MM-DD", both included (the issue date TM_PDATE)
    QString customerCode;  // "" every customer
};

// The grid's columns.
enum IssueCol { ITmId, ISel, IDate, IKind, IForm, IOwn, ICounterparty, IAmt, ITax, ITot, IRemark, IssueCols };

// The rows in invoice-id order: the id with the mask "00000000-00-0000-0000", "0", the date,
// "매출"/"매입", "연계"/"일반", the own company's name, the counterparty's number and name, supply
// value, VAT, total (exact plain texts) and an empty remark; then, when there is an invoice,
// "[합계]", "0", five empty cells and the sums of the three amounts.
// The grid marks the total row; the rows alone are what the invoice print's ticks are read from.
hv::ReportGrid issueLedgerGrid(const IssueFilter& f);

// The id shown with the mask "00000000-00-0000-0000" (the id gives its characters in order; an
// id of other than 18 characters is shown as stored), and the id that a shown text stands for.
QString maskedInvoiceId(const QString& id);
QString invoiceIdOfText(const QString& shown);

// The text with every resident registration number in it (13 digits, written whole or as
// "000000-0000000") shown as its first seven digits and "******": "900101-1******". Business
// numbers (10 digits) and longer runs of digits are left alone.
QString maskResidentNumbers(const QString& text);

// The deletion's question for an invoice id: "[<id>] 을 삭제하시겠습니까?    " titled "삭제확인".
hv::Notice deleteQuestion(const QString& id);

// Deletes the invoice and releases its voucher lines (PS_TMID back to NULL) in one transaction.
// False with the database's description when anything failed; nothing is then changed.
bool deleteInvoice(const QString& tmId, QString* error = nullptr);

// The print "DR_TM1" titled "계산서 발행 대장": COL0..COL8 by issue date and id; the customer
// label shows the box as typed, "전체" when it is empty.
preview::ReportPrint issueLedgerPrint(const IssueFilter& f, const QString& boxText);

// The ids of the ticked rows (column ISel read as true) for the invoice print, in grid order.
QStringList tickedInvoiceIds(const LedgerRows& rows);

// A tick cell read as true: a number other than 0 ("1", "-1").
bool tickIsOn(const QString& cell);

}  // namespace taxinvoices
