#pragma once
// The result of GET_DATA: a two-dimensional text array whose row 0 holds the
// field names and rows 1..n the values (NULL as ""). Indexed (row, column).
#include <QString>
#include <vector>

class DataArray {
public:
    DataArray() { resize(0, 1); }

    // Rows 0..lastRow, columns 0..cols-1.
    void resize(int lastRow, int cols)
    {
        rows_ = lastRow + 1;
        cols_ = cols < 1 ? 1 : cols;
        cells_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(cols_), QString());
    }

    // Takes rows 0..lastRow of `cols` columns, row by row, as they stand in `cells` (which must
    // hold (lastRow + 1) * cols values): a large read keeps its one array instead of copying it.
    void adopt(int lastRow, int cols, std::vector<QString>&& cells)
    {
        rows_ = lastRow + 1;
        cols_ = cols;
        cells_ = std::move(cells);
    }

    QString& operator()(int r, int c) { return cells_[index(r, c)]; }
    const QString& operator()(int r, int c) const { return cells_[index(r, c)]; }

    // Bounds-checked read: "" outside the array.
    QString at(int r, int c) const
    {
        if (r < 0 || c < 0 || r >= rows_ || c >= cols_)
            return QString();
        return cells_[index(r, c)];
    }

    int lastRow() const { return rows_ - 1; }
    int columns() const { return cols_; }

private:
    size_t index(int r, int c) const { return static_cast<size_t>(r) * static_cast<size_t>(cols_) + static_cast<size_t>(c); }
    int rows_ = 1;
    int cols_ = 1;
    std::vector<QString> cells_;
};
