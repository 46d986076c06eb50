#pragma once
// The rules of the order-document list: which estimates, sales orders, purchase requests and
// purchase orders a period lists (one kind, optionally one customer, filtered by state), the
// grid's columns and total row, the words of the states, the captions of the order-document
// window, and the deletion of a document that is still open.
//
// As in the voucher list, the period runs over the date index with bound values, and the
// deletion tests the stored state inside its own transaction.
#include "data/Sql.h"
#include "platform/Grid.h"
#include "platform/Notice.h"
#include "vouchers/VoucherList.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace vouchers {

// Columns of the list grid.
namespace OrderListCol {
enum Index : int { DATE, SEQ, PE_ID, CUSTOMER, AMT, TAX, TOT, COND, CSDAY, STATE, MEMO, Count };
}  // namespace OrderListCol

const std::array<VoucherListColumn, OrderListCol::Count>& OrderListColumns();

// The words of the three states '0', '1' and '2' of a kind ("11" 견적/수주/매출, "12" 수주/매출/매출,
// "21" 의뢰/발주/매입, "22" 발주/매입/매입): the captions of the state boxes and the texts of the
// rows. Empty texts for any other kind.
std::array<QString, 3> OrderStateWords(const QString& peGu);
// The word of the open state '0' ("" for another kind).
QString OrderOpenWord(const QString& peGu);
// The second state box is hidden for sales and purchase orders ("12", "22").
bool OrderSecondStateHidden(const QString& peGu);

// The caption of the order-document window for a kind and variant ("11"/"J" "매출견적서",
// "12"/"J" "매출수주서", "21"/"J" "구매의뢰서", "22"/"J" "구매발주서"); "" otherwise.
QString OrderWindowCaption(const QString& peGu, const QString& peJr);

// The documents of the kind whose document date lies from `from` to `to` (both included),
// with their terms row, in the ticked states, by document date and daily number.
// states[i]: state i ('0', '1', '2') is listed; none ticked lists nothing. Of one customer when
// customerCode is not empty.
Sql OrderListQuery(const QDate& from, const QDate& to, const QString& peGu, const QString& customerCode,
                   const std::array<bool, 3>& states);

// The total row of the document rows: "[합계]", "", "", "*" + count + " 건*", the sums of supply
// value, VAT and total in gAmtFormat (exact), then empty texts. Empty when there is no row.
std::vector<QString> OrderListTotalRow(const hv::Grid& grid);

// The refusal of a deletion of a document that is not open: the kind's open word followed by
// "상태에서만 저장(처리) 가능합니다".
hv::Notice OrderDeleteStateNotice(const QString& peGu);

// Deletes an open order document (state '0') in one transaction, its lines and terms with it;
// when it is the only document made from its source, the source opens again. The stored state
// is tested inside the transaction: a document carried on since the list was made is left as it
// is and reported as not deleted.
VoucherDeleteOutcome DELETE_OPEN_ORDER(const QString& peId, const QString& peGu);

}  // namespace vouchers
