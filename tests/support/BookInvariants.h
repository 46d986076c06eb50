#pragma once
// What must hold of a company's books whatever was posted, replaced, unconfirmed or
// cut off half-way: every document whole or absent. Each check reads the database
// and gives back one text per violation (empty when it holds), naming the document.
// Amounts and quantities compare as the stored numbers.
#include <QString>
#include <QStringList>
#include <map>
#include <tuple>

class VornDBPro;

namespace invariants {

// SQLite's own checks: PRAGMA integrity_check says "ok" and foreign_key_check finds nothing.
QStringList databaseIntact(VornDBPro& db);

// Every line has its header, and every header the lines it adds up to: a voucher's or order's
// amount (PE_AMT) is the sum of its lines' amounts (PS_AMT), as the entry windows write them (the
// component lines above 1000 of a production voucher are not counted).
QStringList linesAgreeWithHeaders(VornDBPro& db);

// Stock rows belong to confirmed documents only (the next check includes this one).
QStringList stockRowsOfConfirmedDocumentsOnly(VornDBPro& db);

// Stock rows belong to confirmed documents only and (but a production voucher's components) to a
// line of theirs, and each line of a confirmed trade, stock-move
// or production voucher that names a product has its rows, each moving the line's quantity: one
// row, two for a transfer ("81"); a production line its receipt, a component line above 1000 its
// issue.
QStringList stockRowsAgreeWithLines(VornDBPro& db);

// One automatic settlement entry (AC_ELINK) for each confirmed trade voucher with a cash part,
// with that amount; none for any other document.
QStringList cashEntriesAgreeWithVouchers(VornDBPro& db);

// Per order and product, the delivered quantity (PS_EQTY) is what the confirmed trade vouchers
// linked to the order delivered, less what their returns took back; no line holds less than 0.
QStringList deliveredAgreesWithVouchers(VornDBPro& db);

// All of the above.
QStringList wholeBooks(VornDBPro& db);

// Stock per product and depot (the latest opening stock plus the stock rows) equals the
// opening stock plus the signed quantities of the confirmed documents' lines: sales issue,
// purchases receive, returns the other way; stock moves in their direction (a transfer also
// the opposite way at the counter depot PE_CTCODE); production receives its lines up to
// number 1000 and issues those above from the depot their PS_TYPEA names (else the line's).
// Components handed to PE_INS33 as an array of their own are no lines and are not seen here.
QStringList stockMatchesDocuments(VornDBPro& db);

// The stock kept per product and depot (IVK) read through the stock view's kept form equals the
// view summed from the movements, and IVK has a row for exactly the products and depots with
// movements, with their number.
QStringList keptStockMatchesView(VornDBPro& db);
// Each kept last line (LPK) is the history's newest normal line of its key, and every key of the
// history is kept.
QStringList keptLastLinesMatchHistory(VornDBPro& db);
// The customers' months kept per side (CBK) are the sums and counts of the side's daily
// movements grouped by customer and month, and every such month is kept.
// Each month's running total is the sum of the side's movements (whole units and ten-thousandths) through it;
// the sides' months (SBK) are the customers' months summed.
QStringList keptBalancesMatchHistory(VornDBPro& db);
// The accounts' months kept (FBK) are the signed sums, the cash kinds' sums and the counts of the
// settlement rows grouped by account and month, and every such month is kept.
QStringList keptAccountsMatchHistory(VornDBPro& db);

// The stock months kept (IMK) are the movements grouped by product, month and depot (undated
// ones under "0000-00"): their count, the stock they moved and the purchase receipts' quantity
// and amount, each as whole units and the fraction beyond them in millionths and
// ten-thousandths, with the same summed over the product and depot's months through each; every
// such month is kept, and the products and depots kept (IMP) are those with movements.
QStringList keptStockMonthsMatchHistory(VornDBPro& db);

// What must hold after any sequence of postings, also of documents whose headers the caller
// wrote without their sums: the stock per product and depot, the delivered quantities, the
// automatic entries, no stock row of a missing or unconfirmed document and the kept figures.
// The first violation,
// or "".
QString firstBroken(VornDBPro& db);

// A short text that changes when any row of the tables the postings write changes (counts,
// states, quantities, amounts and links): a refused step must leave it as it was.
QString digest(VornDBPro& db);

// The tax-invoice link PS_TMID and ledger-card mark PS_CARDCK of the voucher lines that carry
// either, by document, line number and product.
using LineKey = std::tuple<QString, int, QString>;
using LineMarks = std::map<LineKey, std::pair<QString, QString>>;
LineMarks lineMarks(VornDBPro& db);
// A line that carried a link or a mark before and still exists carries the same ones now (it
// may have gained one). now receives the lines that carry either now.
QString marksKept(VornDBPro& db, const LineMarks& before, LineMarks* now);

}  // namespace invariants
