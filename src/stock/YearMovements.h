#pragma once
// The stock movements that make up the stock at the end of a date, for the reports that look
// back to a date: the opening stock of the date's own year (the latest opening-stock year not
// after the date) and every movement of IV from that year's first day through the date, the
// months before the date's month summed from the kept months (one row a product and depot). For a
// date of the latest opening year these are the rows of the view IVD up to the date; for an
// earlier date they are that year's own, which IVD no longer holds.
//
// Sums are taken in whole units (ExactSum), so that REAL artefacts of the stored quantities
// never reach a figure: 0.1 + 0.2 sums to 0.3.
#include "data/Sql.h"
#include "platform/Decimal.h"

#include <QString>

namespace stock {

struct YearMovements {
    QString baseYear;  // the opening-stock year the figures start from
    // The rows, columns M_PR (product), M_DEPOT, M_GU (voucher kind; "00" opening stock),
    // M_DATE ("YYYY-MM-DD"; "0000-00-00" opening stock), M_IN, M_OUT (quantities), M_IO ("1"
    // a receipt of IV) and M_INAMT (the received amount; quantity times unit price for the
    // opening stock). Only the depot's rows when a depot was given.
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
// however many months lie between. Kept in whole units, which the rounding of ExactSum gives
// back exactly (for sums below 10^9 of the unit).
Sql KeptMonthsRows(const QString& baseYear, const QString& toMonth, const QString& depot, const QString& product);

// SUM of a numeric SQL expression (of the program's own columns) as an integer count of
// 10^-scale units; ExactSumValue reads it back.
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
