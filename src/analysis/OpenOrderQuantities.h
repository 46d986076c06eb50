#pragma once
// Open order quantities ("REP_PE_12"): what is left to deliver of the sales orders ("12") or to
// receive of the purchase orders ("22") that are not closed (PE_END "Y"), per product, or per
// order and product. An order counts when it has its terms row; with a period, when the delivery
// due date of its terms lies in it. A row's figures are the sums over its lines, its remainder
// that of PS_SQTY - PS_EQTY: an over-delivered line's negative remainder lowers the row's and the
// total. Optionally rows whose summed remainder is 0 or less are left out. The print shows exactly
// the rows of the view, and an order's totals are the sums of its printed product rows.
#include "platform/Decimal.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace analysis {

struct OpenOrderFilter {
    QString kind;              // "12" or "22"
    QString customerCode;      // "" every customer
    bool periodOnly = false;   // only orders whose due date lies in the period
    QString from, to;          // "YYYY-MM-DD", both included
    bool byOrder = false;      // one row per order and product; else per product
    bool openOnly = false;     // leave out rows whose remainder is 0 or less
};

// Columns: 0 order id, 1 order date, 2 customer (empty by product), 3 product code, 4 name,
// 5 specification, 6 ordered, 7 delivered, 8 remainder, 9 unit, 10 supply value, 11 VAT, 12 total.
struct OpenOrderRows {
    bool ok = false;
    QString error;
    std::vector<QStringList> rows;  // without the total row
    hv::Decimal ordered, delivered, remainder;
};

OpenOrderRows readOpenOrders(const OpenOrderFilter& f);

// The total row: "[합계]" and the sums of the three quantity columns.
QStringList openOrderTotalRow(const OpenOrderRows& r);

// "DR_REP_PE_12_01" (by product) or "DR_REP_PE_12_02" (by order) of the same rows; customerText
// is the customer box as shown.
preview::ReportPrint openOrderPrint(const OpenOrderFilter& f, const QString& caption, const QString& customerText);

}  // namespace analysis
