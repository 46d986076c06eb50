#pragma once
// How the stock windows reach the windows the main window keeps: the product ledger is one
// shared instance among the main window's children, brought to the front (created when it is
// not open) by every drill-down. The app layer sets the entry once; unset, a drill-down does
// nothing. Tests set it and reset it after.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <functional>

namespace stock {

// The values a stock window hands the product ledger "REP_PR_01". A ledger already open only
// comes to the front and keeps its content.
struct LedgerHandOver {
    QString rPRCODE;   // the product code
    QString rCTCODE;   // the depot text (code, blank, name), "" all depots
    QString rEDCODE;   // end date "YYYY-MM-DD", "" the default period
    QString rEDCODE1;  // start date "YYYY-MM-DD", "" the first day of the end date's month
};

struct StockOpeners {
    std::function<void(const LedgerHandOver& handOver)> productLedger;
};

StockOpeners& stockOpeners();

// Hands `handOver` with the product code of `row` (column codeCol) to the product ledger; nothing
// for a caption row or a row without a code. True when it was handed over.
bool openProductLedger(const hv::Grid& grid, int row, int codeCol, LedgerHandOver handOver);

}  // namespace stock
