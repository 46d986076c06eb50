#pragma once
// The daily report sheet as the window shows it, saves it and prints it: 50 cells of text, each an
// amount in the amount display format or empty. The totals block holds the month to date (row
// "월계") above the day (row "일계"), columns sales, purchases, receipts, payments and general
// expenses; the balance block holds eight lines (cash, deposits, bills receivable, bills payable,
// card sales, credit sales, credit purchases, sales profit), columns previous day, increase,
// decrease, after the day and a fifth cell: the confirmation mark "OK" on lines 1 to 7, the
// month's operating result on line 8.
#include <QString>
#include <array>

namespace daily {

struct DailyReportSheet {
    static constexpr int kTotals = 5;
    static constexpr int kLines = 8;
    static constexpr int kLineCells = 5;
    static constexpr int kMarkCell = 4;  // the fifth cell: a mark on lines 0..6, a figure on line 7

    std::array<QString, kTotals> month;  // 월계
    std::array<QString, kTotals> day;    // 일계
    std::array<std::array<QString, kLineCells>, kLines> lines;

    // Every cell empty.
    void clear();
    // A double-click on a balance cell (line and cell counted from 0): the mark cell of lines
    // 0..6 turns "OK" when empty and empty otherwise; any other cell, and line 7's fifth cell
    // (a figure), is left alone. True when the cell changed.
    bool toggleMark(int line, int cell);
    // Whether a balance cell holds a confirmation mark rather than a figure.
    static bool isMarkCell(int line, int cell) { return cell == kMarkCell && line < kLines - 1; }
};

}  // namespace daily
