#pragma once
// The two prints of the stock-on-hand list, under the window's class, depot and
// management-class filters and never under its header filter:
// - the detail print "DR_FRM_IV_01": one block per product (code, name, specification, total
//   quantity and value) with a line per depot below it;
// - the summary print "DR_FRM_IV_07": name, quantity, depot name and value of every stock row,
//   two items a line and 35 lines a column, laid out here and written to the work table REP
//   (job "재고1" of the work database) as bound values, then read back for the layout.
// Quantities stay exact (fractions included); every stock row is printed.
#include "preview/ReportPrint.h"
#include "stock/StockOnHand.h"
#include "data/Sql.h"
#include "platform/Notice.h"

#include <QString>
#include <vector>

namespace stock {

// The detail print; `caption` is the window's caption (the title adds " (상세재고현황)").
preview::ReportPrint StockDetailPrint(const StockFilter& filter, const QString& caption);

// One item of the summary: a stock row's product name, quantity, depot name and value.
struct SummaryItem {
    QString name;
    hv::Decimal qty;
    QString depot;
    hv::Decimal value;
};

inline constexpr int kSummaryLines = 35;  // lines of a column; a page holds two columns

// The statements that lay the items out in REP: element 1 empties it, then one insert per page
// line that holds an item (page from 1, line 1..35, the left item and the right item, an empty
// side as "", 0, "", 0), every value bound.
StatementList SummaryStatements(const std::vector<SummaryItem>& items);

struct SummaryPrint {
    preview::ReportPrint print;
    std::vector<hv::Notice> notices;  // the work database's failures
};

// The summary print through the work database of `folder` ("" the database folder). Nothing to
// print ends silently.
SummaryPrint StockSummaryPrint(const StockFilter& filter, const QString& folder = QString());

}  // namespace stock
