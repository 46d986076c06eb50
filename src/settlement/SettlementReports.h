#pragma once
// The rows of the three settlement reports: the statement by voucher (lines of each voucher and
// its "[소계]", then "총합계"), the statement by account (lines of each account and day with
// their "[소계]" of count and amount, then "총합계") and the bill register (one row per line on a
// bill account, then "[합계]" of debit and credit). Amounts are exact plain decimal texts; every
// settled amount signs its lines by their side AC_DC. A line whose account has no row in the
// accounts table still shows (with an empty account name) and counts in its subtotal, and a bill
// line whose kind is not in the code book still shows in the register (with an empty kind).
#include "common/ReportGrid.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace settlement {

struct ReportFilter {
    QString kind;          // "15" / "25" (the statements)
    QString from, to;      // "YYYY-MM-DD", both included
    QString customerCode;  // "" all customers (the statements)
    QString account;       // "111060" / "211020" (the bill register)
    QString billNumber;    // "" all bills; else the whole number, blanks around it dropped
};

// The "[소계]", "총합계" and "[합계]" rows are marked as total rows.
// Columns: 일자, 전표번호, 거래처, 담당자, 정산구분, 비고, 관리번호, 금액, 만기일자, 지급장소.
hv::ReportGrid statementByVoucher(const ReportFilter& f);
// Columns: 정산구분, 일자, 거래처, 담당자, 적요, 관리번호, 금액, 만기일자, 지급장소.
hv::ReportGrid statementByAccount(const ReportFilter& f);
// Columns: 일자, 전표번호, 어음번호, 어음종류, 차변, 대변, 만기일자, 발행일자, 발행인, 지급은행, 거래처, 적요.
hv::ReportGrid billRegister(const ReportFilter& f);

// The trade voucher that a statement row by account opens: the row's management number when it
// names a stored voucher of the statement's side (sales for receipts, purchases for payments),
// as the automatic entry of a cash sale or purchase does; else "".
QString tradeVoucherOfRow(const QString& kind, const QStringList& row);

// The banded prints of the list and the three reports, fed as the windows hand them over.
// The settlement voucher list "DR_FRM_PY".
preview::ReportPrint listPrint(const ReportFilter& f, const QString& caption);
// The statement by voucher "DR_REP_AC_01", by account "DR_REP_AC_02" and the bill register
// "DR_REP_AC_10". filterText is the filter box as typed.
preview::ReportPrint voucherStatementPrint(const ReportFilter& f, const QString& caption, const QString& filterText);
preview::ReportPrint accountStatementPrint(const ReportFilter& f, const QString& caption, const QString& filterText);
preview::ReportPrint billRegisterPrint(const ReportFilter& f, const QString& caption, const QString& filterText);

}  // namespace settlement
