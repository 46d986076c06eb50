#pragma once
// The daily sales summary: per day and customer the sales of the product classes B001 and B002,
// the receipts and the customer's receivable balance at the end of that day, a "[일계]" row after
// each day and "[누계]" at the end; beside it the sales and purchases of the end date, its month
// and its year so far by class, the receipts of the last listed day and the total receivables
// and payables at the end date. The balances of all rows come from a few reads for the whole
// period (the opening amounts and the daily movements), never one read per row. A failed read
// stops the computation with its error.
#include "platform/Decimal.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace hv {
class Grid;
}

namespace daily {

struct DailySummaryFilter {
    QString from, to;      // "YYYY-MM-DD"
    QString customerCode;  // "" every customer
};

enum class DailySummaryRowKind { Detail, DayTotal, Cumulative };

struct DailySummaryRow {
    DailySummaryRowKind kind = DailySummaryRowKind::Detail;
    QString date;          // detail rows; "[일계]" / "[누계]" on the total rows
    QString customer;
    QString product;       // the greatest name of the day's rows, "  외 n" for the others
    QString customerCode;
    hv::Decimal first, second, receipts;  // classes B001, B002; receipts
    std::optional<hv::Decimal> balance;   // detail rows: none when nothing counts
};

// One class pair of the panel: B001 and B002; none when the kind had no lines.
using ClassPair = std::array<hv::Decimal, 2>;

struct DailySummaryPanel {
    long long count = 0;  // detail rows
    // Sales and purchases: [0] the end date, [1] its month up to it, [2] the year through it.
    std::optional<std::array<ClassPair, 3>> sales, purchases;
    std::optional<hv::Decimal> lastDayReceipts;
    std::optional<hv::Decimal> receivables, payables;
};

struct DailySummary {
    bool ok = true;
    QString error;
    std::vector<DailySummaryRow> rows;
    DailySummaryPanel panel;
};

DailySummary ComputeDailySummary(const DailySummaryFilter& filter);

// What the print shows besides the grid's rows.
struct DailySummaryPrintHead {
    QString from, to;
    QString customerBox;                 // the box as typed
    std::array<QString, 16> panelTexts;  // lbl1..lbl16 as the panel shows them
};

// Fills WORK from the grid (rows from 1, columns 0 to 6) and starts the print "DR_REP_DAY_02" over
// its rows. A refused fill sets the print's error.
preview::ReportPrint DailySummaryPrint(const hv::Grid& grid, const DailySummaryPrintHead& head);

}  // namespace daily
