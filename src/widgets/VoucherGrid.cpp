/*
 * Lays out and resets the voucher-entry line grid from the TradeGrid column table and the session
 * settings, and colours the cursor cell. SET_TRADE_GRID_LAYOUT fixes the columns and captions,
 * SET_VOUCHER_GRID resets the lines and widths, and PAINT_CURSOR_MOVE recolours the cell left and
 * the cell entered. The layout functions save and restore the caller's redraw flag rather than
 * forcing it on.
 */
#include "widgets/VoucherGrid.h"

#include "common/VoucherGridLayout.h"
#include "data/Session.h"
#include "platform/Grid.h"
#include "widgets/ColorNumber.h"

#include <algorithm>

void SET_TRADE_GRID_LAYOUT(hv::Grid& grid)
{
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    grid.setCols(TradeGrid::Count);
    // A row must exist before row 0 can be made the fixed caption row.
    if (grid.rows() < 1)
        grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int c = 0; c < TradeGrid::Count; ++c) {
        const GridColumn& col = TradeGrid::kColumns[static_cast<size_t>(c)];
        grid.setText(0, c, col.captionText());
        grid.setColWidth(c, col.widthTwips);
        grid.setColAlignment(c, col.align);
    }
    grid.setRedraw(redraw);
}

void SET_VOUCHER_GRID(hv::Grid& grid)
{
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    // Cutting the grid back to the caption row before growing it is what empties the old lines.
    grid.setRows(1);
    grid.setRows(hv::session().gGridRows + 1);

    const int widths = static_cast<int>(hv::session().gGridColWidth.size());
    const int cols = std::min(grid.cols(), hv::session().gGridColCount);
    // The width list is offset by one: column c takes element c + 1. A list of 5 elements
    // therefore sets columns 0 to 3 at most, and any other column keeps its width.
    for (int c = 0; c < cols && c + 1 < widths; ++c)
        grid.setColWidth(c, hv::session().gGridColWidth[static_cast<size_t>(c + 1)]);

    const QColor grey = colorFromNumber(14737632);
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setText(r, TradeGrid::Seq, QString::number(r));
        for (int c = 0; c < std::min<int>(TradeGrid::Count, grid.cols()); ++c)
            if (TradeGrid::kColumns[static_cast<size_t>(c)].shaded)
                grid.setCellBackColor(r, c, grey);
    }
    grid.setCurrent(1, TradeGrid::Code);
    grid.setRedraw(redraw);
}

void PAINT_CURSOR_MOVE(hv::Grid& grid, int oldRow, int oldCol, int row, int col, std::initializer_list<int> typedCols)
{
    // Turns the list into a rule: a column is typed when it appears in typedCols.
    PAINT_CURSOR_MOVE(grid, oldRow, oldCol, row, col,
                      [typedCols](int c) { return std::find(typedCols.begin(), typedCols.end(), c) != typedCols.end(); });
}

void PAINT_CURSOR_MOVE(hv::Grid& grid, int oldRow, int oldCol, int row, int col, const std::function<bool(int)>& typed)
{
    // Row 0 is the caption row, so only line rows are recoloured. A typed column gets an invalid
    // QColor, any other column the grey shade.
    if (oldRow >= 1 && oldRow < grid.rows())
        grid.setCellBackColor(oldRow, oldCol, typed(oldCol) ? QColor() : colorFromNumber(14737632));
    if (row >= 1 && row < grid.rows())
        grid.setCellBackColor(row, col, colorFromNumber(8438015));
}
