#pragma once
// The rules of the voucher line listings: the lines of confirmed trade vouchers of one kind over
// a period, customer by customer ("FRM_PE_01") or product by product ("FRM_PE_02"), day by day,
// with their subtotal rows and a closing grand total.
//
// The database hands back the lines alone; they are put in the order of the listing here (as the
// database would order them) and the subtotal rows placed after the lines they close, so the order
// never rests on how an engine sorts the labels of a union. Sums are exact. The period runs over
// the line-date index with bound values. The lines are read into typed cells and sorted where
// they stand, so a listing of years holds its rows once, without a text per cell or a sorted copy.
#include "data/Sql.h"
#include "platform/CellTable.h"
#include "vouchers/VoucherList.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace vouchers {

// Columns of the listing by customer.
namespace CustomerListingCol {
enum Index : int { CUSTOMER, DATE, PRODUCT, STD, QTY, UNIT, UP, AMT, TAX, TOT, PE_ID, MEMO, Count };
}  // namespace CustomerListingCol

// Columns of the listing by product.
namespace ProductListingCol {
enum Index : int { PRODUCT, DATE, STD, QTY, UNIT, UP, AMT, TAX, TOT, CUSTOMER, PE_ID, MEMO, Count };
}  // namespace ProductListingCol

const std::vector<VoucherListColumn>& CustomerListingColumns();
const std::vector<VoucherListColumn>& ProductListingColumns();

// What a listing lists.
struct LineListingFilter {
    QDate from, to;            // line dates, both included
    QString peGu;              // "13", "23"; "81".."86" for stock moves
    QString box;               // the customer or product box ("code name"); empty = all
    int codeLength = 0;        // gCTCodeLen or gPRCodeLen
    bool returnsOnly = false;  // "반품": return vouchers only
    bool voucherTotals = false;  // "전표계" (by customer only): voucher and customer subtotals
};

// The rows of a listing as typed cells (a number, a date, a name kept once): a listing of a year
// is handed to its grid as it is, without a text per cell. rows[r][col] reads a cell's text.
using ListingRows = hv::CellTable;

struct ListingResult {
    bool ok = false;   // false when the lines could not be read: no row then
    QString error;     // the reason of a failed read
    ListingRows rows;  // the rows under the caption row, the grand total last (none without lines)
};

// The labels of the subtotal rows and the keys they carry in the voucher-number column.
QString DayTotalLabel();       // "[일계]"
QString GrandTotalLabel();     // "총합계"
QString CustomerTotalLabel();  // " 【소계】"
QString VoucherTotalLabel(const QString& peId);  // "[전표계:" + id + "]"
QString DayKey();              // eighteen eights
QString CustomerKey();         // eighteen nines

// The lines of the listing by customer, each with its line number (PS_NO) after the listing's
// columns, as the date index finds them; the listing orders them by customer name, date, then
// voucher id when voucher totals are asked, then product name, voucher id and line number.
Sql CustomerLinesQuery(const LineListingFilter& filter);
// The lines of the listing by product, likewise; ordered by product name, date, specification,
// voucher id and line number.
Sql ProductLinesQuery(const LineListingFilter& filter);

// The listing by customer: per customer and day the lines and a "[일계]" row; with voucher totals
// every customer block opens with its " 【소계】" row, a day's lines stand by voucher, each
// closed by its "[전표계:id]" row, and the day row follows every voucher of the day.
ListingResult CustomerLineListing(const LineListingFilter& filter);
// The listing by product: per product name and day the lines and a "[일계]" row.
ListingResult ProductLineListing(const LineListingFilter& filter);

// The print header of a listing: caption, report key, period, box ("전체" when empty) and the
// programme line. byCustomer: "FRM_PE_01" / "거래처 : " / "PGID : PREVIEW_01", else
// "FRM_PE_02" / "품목별 : " / "PGID : PREVIEW_02".
QStringList LineListingPreviewHead(bool byCustomer, const QString& caption, const QDate& from, const QDate& to,
                                   const QString& box);

// The message of a print without rows.
QString NothingToPrintText();  // "인쇄할 내용이 없습니다."
QString NothingToPrintTitle();  // "인쇄정보"

// A number formatted "#,##0" and right-aligned in iLen characters; a longer number keeps its
// last iLen characters.
QString Print_NumRight(const QString& strText, int iLen);

// The stock-move kind of the listing's kind box: "8" and the first character of the item.
QString StockMoveKind(const QString& item);
QStringList StockMoveItems();

}  // namespace vouchers
