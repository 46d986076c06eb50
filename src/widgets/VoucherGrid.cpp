#include "widgets/VoucherGrid.h"

#include "data/Globals.h"
#include "platform/Grid.h"
#include "widgets/ColorNumber.h"

#include <algorithm>

void SET_VOUCHER_GRID(hv::Grid& grid)
{
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setRows(gGridRows + 1);

    const int widths = static_cast<int>(gGridColWidth.size());
    const int cols = std::min(grid.cols(), gGridColCount);
    for (int c = 0; c < cols && c + 1 < widths; ++c)
        grid.setColWidth(c, gGridColWidth[static_cast<size_t>(c + 1)]);

    const QColor grey = colorFromNumber(14737632);
    static const int kShaded[] = {1, 3, 5, 7, 8, 9};
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setText(r, 0, QString::number(r));
        for (int c : kShaded)
            grid.setCellBackColor(r, c, grey);
    }
    grid.setCurrent(1, 1);
    grid.setRedraw(redraw);
}
