#pragma once
// The uninvoiced-lines ledger "매출 미검수 대장" / "매입 미검수 대장" (FRM_TM_01): the customers
// with voucher lines of one kind on no tax invoice (PS_TMID NULL or blank) and their uninvoiced
// total; the uninvoiced lines of one customer in a period; the sums of the ticked lines; and
// what the ledger hands the tax-invoice window for exactly the ticked lines.
#include "common/ReportGrid.h"
#include "platform/Notice.h"
#include "taxinvoices/LedgerPrint.h"

#include <QString>
#include <QStringList>

namespace hv {
class Grid;
}

namespace taxinvoices {

// The customer list: 코드, 거래처, 금액 (the uninvoiced total), by customer name. A search on a
// column of the list (its heading "코드", "거래처" or "금액", "" none) keeps the rows whose value
// contains the text; a group code other than "" keeps the customers of that group. A customer
// missing from the customer table shows with an empty name. Every row is a data row of the
// ledger's grid.
hv::ReportGrid uninvoicedCustomersGrid(const QString& kind, const QString& searchHeading, const QString& searchText,
                                       const QString& groupCode);

// The lines grid's columns, as the ledger names them.
enum LineCol { LPeId, LSel, LDate, LNo, LName, LSpec, LQty, LUnit, LAmt, LTax, LLast, LineCols };

// The remark chooser's items: a caption before "/", the field after it.
QStringList remarkChoices();

// The uninvoiced lines of the customer's confirmed (or closed) vouchers of the kind, returns
// included, with a line date in the period, by voucher date, voucher and line number. Column
// LSel is "0". The last column shows the field of the chosen remark item (its text as the
// chooser holds it; "" the line's supply value plus VAT). Every row is a data row of the
// ledger's grid.
hv::ReportGrid uninvoicedLinesGrid(const QString& kind, const QString& customerCode, const QString& from,
                                   const QString& to, const QString& remarkItem);

// A tick of the lines grid as the ledger writes it.
inline const QString kTicked = QStringLiteral("-1");
inline const QString kUnticked = QStringLiteral("0");

// The sums of the ticked lines (column LSel "-1"), exact plain texts.
struct TickedSums {
    QString supply = QStringLiteral("0");
    QString vat = QStringLiteral("0");
    QString total = QStringLiteral("0");
};
TickedSums tickedSums(const LedgerRows& lines);
// The same over the data rows of the lines grid, read where they stand.
TickedSums tickedSums(const hv::Grid& lines);

// A total split into supply value and VAT at the rate (percent) as every VAT-included amount is
// (hv::SplitVatIncluded: supply = total / (1 + rate / 100) rounded to whole units, halves away
// from zero; VAT the rest). Plain texts.
struct SplitAmounts {
    QString supply;
    QString vat;
};
SplitAmounts splitTotal(const QString& total, const QString& vatRatePercent);

// What "계산서" hands the tax-invoice window. ready false: nothing is ticked (notice says so).
struct LedgerHandOver {
    bool ready = false;
    hv::Notice notice;
    bool salesWindow = true;  // FRM_TMIN for "13", FRM_TMOT otherwise
    QStringList lineKeys;     // gTMLineKeys: "PEID", then voucher id + line number of each ticked line
    QString CTCODE, TMAMT, TMTAX;
    QString TMGU = QStringLiteral("TMS");
};
// byTotal: the ticked total split at gVATRate (the box "합계금액에 따른 계산서처리"); otherwise the
// sums of the lines, in gAmtFormat and gVATFormat followed by one blank as the labels show them.
LedgerHandOver handOverTicked(const QString& kind, const QString& customerCode, const LedgerRows& lines, bool byTotal);

// The texts of the three total labels for the sums.
QString supplyLabel(const TickedSums& s);
QString vatLabel(const TickedSums& s);
QString totalLabel(const TickedSums& s);

// The notice of "계산서" with no line ticked.
hv::Notice nothingTickedNotice();

}  // namespace taxinvoices
