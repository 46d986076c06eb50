#pragma once
// The stock movements that make up the stock at the end of a date, for the reports that look
// back to a date: the opening stock of the date's own year (the latest opening-stock year not
// after the date) and every movement of IV from that year's first day through the date, the
// months before the date's month summed from the kept months (one row a product and depot). For a
// date of the latest opening year these are the rows of the view IVD up to the date; for an
// earlier date they are that year's own, which IVD no longer holds.
//
// Sums are taken in whole units and in the fractions beyond them apart (ExactSum), so that REAL
// artefacts of the stored quantities never reach a figure (0.1 + 0.2 sums to 0.3) and the largest
// quantities and amounts the program takes sum exactly.
#include "data/Sql.h"
#include "platform/Decimal.h"

#include <QString>

namespace stock {

struct YearMovements {
    QString baseYear;  // the opening-stock year the figures start from
    // The rows, columns M_PR (product), M_DEPOT, M_GU (voucher kind; "00" opening stock),
    // M_DATE ("YYYY-MM-DD"; "0000-00-00" opening stock), M_IO ("1" a receipt of IV), M_IN,
    // M_OUT (quantities) and M_INAMT (the received amount; quantity times unit price for the
    // opening stock), each of the last three as its whole units (an integer) followed by the
    // rest beyond them (M_INDEC, M_OUTDEC, M_INAMTDEC): the value is the two added. Only the
    // depot's rows when a depot was given.
    Sql rows;
};

// The rows that count toward the stock at the end of `date` ("YYYY-MM-DD"), in `depot` ("" all).
// False, with the reason, when the opening-stock year cannot be read.
bool MovementsThrough(const QString& date, const QString& depot, YearMovements* out, QString* error);

// The movements of the months from baseYear's January ("" every dated month) up to toMonth
// ("YYYY-MM"), not included, from the kept months (data/KeptStockMonths.h), in the columns of
// YearMovements::rows: one row a product and depot that moved in them, as though one purchase
// receipt of the purchase receipts' quantity and amount that issued the rest (so M_IN - M_OUT is
// the stock they moved), dated "0000-00-00". Only the depot's or the product's rows when one is
// given. Per product and depot the running sums of two kept months, each found by a key seek,
// however many months lie between. Kept as whole units and fractions, which ExactSum gives back
// exactly.
Sql KeptMonthsRows(const QString& baseYear, const QString& toMonth, const QString& depot, const QString& product);

// SUM of a numeric SQL expression of the rows' values (M_IN, M_OUT, M_INAMT; sums and
// differences of them, or a CASE that takes one of them or 0) over their whole units and over
// their fractions apart, each row's fraction rounded to 10^-scale units: a text of the two
// integers, which ExactSumValue reads back exactly. The expression stands in the text twice (with
// its fraction columns the second time) and must hold no parameter.
QString ExactSum(const QString& expression, int scale);
hv::Decimal ExactSumValue(const QString& text, int scale);

// The scales of the sums: quantities to 10^-6, amounts to 10^-4.
constexpr int kQtyScale = 6;
constexpr int kAmtScale = 4;

// The condition that leaves out the products marked "X" in PR_VM (a product without a mark is
// listed), on the product table named `pr`.
QString ListedProduct(const QString& pr);

// The class name of a class combo item (the text before its Tab, trimmed); "전체보기" as it is.
QString ClassNameOfItem(const QString& itemText);

}  // namespace stock
