#pragma once
// The uninvoiced voucher-line report "계산서 미처리보고서" (FRM_TM_03): for a period, every
// line of the confirmed (or closed) sales or purchase vouchers, returns included, that is on no
// tax invoice yet (PS_TMID NULL or blank), one row per line, then the row "[총합계]". Lines that
// look alike are still two lines and count twice. The print "DR_TM2" lists the same lines.
#include "common/ReportGrid.h"
#include "taxinvoices/LedgerPrint.h"

#include <QString>

namespace taxinvoices {

struct UninvoicedFilter {
    QString kind;          // PE_GU: "13" sales, "23" purchases
    QString from, to;      // "YYYY-MM-DD", both included (the line date PS_DATE)
    QString customerCode;  // "" every customer
};

// The grid's columns: 일자, 전표번호, 거래처, 담당자, 결제구분, 결제예정일, 공급가액, 부가세액,
// 합계, 비고 (empty). Amounts are exact plain decimal texts. In line date, voucher and line
// order, so that the lines of one voucher follow each other. With lines, the last row holds
// "[총합계]" in column 2 and the sums of columns 6 to 8; without, there is no row at all.
// The grid marks the total row.
hv::ReportGrid uninvoicedReportGrid(const UninvoicedFilter& f);

// The payment-type word of PE_PAYGU: "0" 현금, "1" 외상, anything else 기타.
QString paymentWord(const QString& payGu);

// The print "DR_TM2" titled "계산서 미처리 보고서": the same lines as COL0..COL8; the customer
// label shows the box as typed, "전체" when it is empty.
preview::ReportPrint uninvoicedReportPrint(const UninvoicedFilter& f, const QString& boxText);

}  // namespace taxinvoices
