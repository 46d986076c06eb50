#pragma once
// A copy of a report grid's cells, taken when the preview is handed the grid, so that printing
// later never reads a window that was closed or re-queried in the meantime.
#include <QString>
#include <QStringList>
#include <vector>

namespace hv {
class Grid;
}

namespace preview {

// The cells of a report grid, taken when the preview is handed the grid.
class GridCopy {
public:
    GridCopy() = default;
    static GridCopy of(const hv::Grid& grid);
    // Rows of cells; the widest row gives the column count.
    static GridCopy fromRows(const std::vector<QStringList>& rows);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // "" outside the grid.
    QString text(int row, int col) const;

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<QString> cells_;
};

}  // namespace preview
