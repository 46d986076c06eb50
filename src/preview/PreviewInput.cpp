/*
 * Builds the two inputs a preview run copies: a GridCopy, holding cells row-major in one flat
 * vector of rows x cols, and a PreviewContext filled from the session. text() reads that vector
 * with bounds checks.
 */
#include "preview/GridCopy.h"
#include "preview/PreviewHead.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "platform/Grid.h"

#include <algorithm>

namespace preview {

GridCopy GridCopy::of(const hv::Grid& grid)
{
    GridCopy copy;
    // Negative counts from the grid are clamped to 0, which keeps reserve and the loops from
    // misbehaving.
    copy.rows_ = std::max(0, grid.rows());
    copy.cols_ = std::max(0, grid.cols());
    copy.cells_.reserve(static_cast<size_t>(copy.rows_) * static_cast<size_t>(copy.cols_));
    for (int r = 0; r < copy.rows_; ++r) {
        for (int c = 0; c < copy.cols_; ++c)
            copy.cells_.push_back(grid.text(r, c));
    }
    return copy;
}

GridCopy GridCopy::fromRows(const std::vector<QStringList>& rows)
{
    GridCopy copy;
    copy.rows_ = static_cast<int>(rows.size());
    // The width is that of the longest row, and shorter rows are padded with empty strings through
    // value(c).
    for (const QStringList& row : rows)
        copy.cols_ = std::max(copy.cols_, static_cast<int>(row.size()));
    copy.cells_.reserve(static_cast<size_t>(copy.rows_) * static_cast<size_t>(copy.cols_));
    for (const QStringList& row : rows) {
        for (int c = 0; c < copy.cols_; ++c)
            copy.cells_.push_back(row.value(c));
    }
    return copy;
}

QString GridCopy::text(int row, int col) const
{
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_)
        return QString();
    // For example, with 5 columns, row 2 and column 3 sit at index 2 x 5 + 3 = 13.
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
}

PreviewContext PreviewContext::fromSession()
{
    PreviewContext ctx;
    ctx.qtyFormat = hv::session().gQtyFormat;
    ctx.priceFormat = hv::session().gPriceFormat;
    ctx.amtFormat = hv::session().gAmtFormat;
    ctx.numReadFormat = hv::session().gNumReadFormat;
    ctx.comName = hv::session().gComName;
    ctx.comPhone = hv::session().gComPhone;
    ctx.comFax = hv::session().gComFax;
    // The moment is taken once, when the context is built, so every page foot shows the same time.
    ctx.printedAt = hv::clock::now();
    return ctx;
}

}  // namespace preview
