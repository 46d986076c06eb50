#pragma once
// Setting up the line grid of a voucher-entry window.
#include "widgets/WidgetForwards.h"

#include <functional>
#include <initializer_list>

// Lays the trade voucher grid out as TradeGrid names it (common/VoucherGridLayout.h): one
// caption row, the columns with their captions, design widths and alignments. The window calls
// it once when it loads; SET_VOUCHER_GRID then applies the width settings.
void SET_TRADE_GRID_LAYOUT(hv::Grid& grid);

// Empties every line and gives the grid gGridRows + 1 rows (the caption row kept as the
// window's layout has it); column c (c below gGridColCount) takes the width of element
// c + 1 of gGridColWidth, 0 hiding it (a column beyond the settings keeps its width);
// writes the line numbers 1 .. gGridRows into column TradeGrid::Seq; shades the columns that
// TradeGrid marks shaded (Code, Std, Unit, Amt, Vat, Total) of every line light grey
// (14737632); makes cell (1, Code) current.
void SET_VOUCHER_GRID(hv::Grid& grid);

// The cursor's colours after it moved from (oldRow, oldCol) to (row, col): the cell left gets
// the grid's white back when its column is one the user types into (`typedCols`), else the
// shade 224/224/224; the new cell 255/192/128. Rows outside the lines are left alone.
void PAINT_CURSOR_MOVE(hv::Grid& grid, int oldRow, int oldCol, int row, int col, std::initializer_list<int> typedCols);
// The same for a grid whose typed columns a rule names (`typed(col)` true).
void PAINT_CURSOR_MOVE(hv::Grid& grid, int oldRow, int oldCol, int row, int col, const std::function<bool(int)>& typed);
