#pragma once
// What must always hold in a company's books, whatever sequence of postings led there. Each
// check reads the database through gDBPro and returns "" when it holds, else a text naming the
// first row that breaks it. A document counts as confirmed while its PE_CK is not "0".
#include <QString>
#include <map>
#include <tuple>

namespace book {

// Stock per product and depot (the latest opening stock plus the stock rows) equals the
// opening stock plus the signed quantities of the confirmed documents' lines: sales issue,
// purchases receive, returns the other way; stock moves in their direction (a transfer also
// the opposite way at the counter depot PE_CTCODE); production receives its lines up to
// number 1000 and issues those above from the depot their PS_TYPEA names (else the line's).
// Components handed to PE_INS33 as an array of their own are no lines and are not seen here.
QString stockMatchesDocuments();

// Per order and product, the delivered quantity PS_EQTY of its lines equals what the confirmed
// sales and purchase vouchers linked to it delivered less what their returns took back; no
// line holds less than 0.
QString deliveredMatchesVouchers();

// One automatic settlement entry (AC_ELINK set) for each confirmed sales or purchase voucher
// with a cash part PE_EC, of that amount, and none for any other voucher.
QString oneSettlementPerCashVoucher();

// No stock row and no automatic settlement entry belongs to a document that is missing or not
// confirmed.
QString nothingOfMissingOrUnconfirmedDocuments();

// The kept stock per product and depot (IVK, with the latest opening stock) gives the rows of
// the stock view IVA summed from the movements, to the view's decimals.
QString keptStockMatchesView();

// LPK holds, for each kind, customer and product of the normal voucher lines (and each kind and
// product over every customer), exactly the line the history's newest-first order gives first,
// with that voucher's date; and no other row.
QString keptLastLinesMatchHistory();

// The six above in turn: the first that breaks, or "".
QString firstBroken();

// A short text that changes when any row of the tables the postings write changes (counts,
// states, quantities, amounts and links): a refused step must leave it as it was.
QString digest();

// The tax-invoice link PS_TMID and ledger-card mark PS_CARDCK of the voucher lines that carry
// either, by document, line number and product.
using LineKey = std::tuple<QString, int, QString>;
using LineMarks = std::map<LineKey, std::pair<QString, QString>>;
LineMarks lineMarks();
// A line that carried a link or a mark before and still exists carries the same ones now (it
// may have gained one). now receives the lines that carry either now.
QString marksKept(const LineMarks& before, LineMarks* now);

}  // namespace book
