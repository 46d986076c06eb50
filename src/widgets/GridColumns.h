#pragma once
// The caption row of a grid: one fixed row of captions over columns of given widths (twips) and
// alignments; no fixed column.
#include "platform/Grid.h"

#include <QString>
#include <vector>

struct GridColumn {
    const char* caption;
    int width;
    hv::GridAlign align = hv::GridAlign::Left;
};

inline void SetGridColumns(hv::Grid& g, const std::vector<GridColumn>& cols)
{
    g.setCols(static_cast<int>(cols.size()));
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setRows(1);
    for (size_t c = 0; c < cols.size(); ++c) {
        const int col = static_cast<int>(c);
        g.setText(0, col, QString::fromUtf8(cols[c].caption));
        g.setColWidth(col, cols[c].width);
        g.setColAlignment(col, cols[c].align);
    }
}

// The columns of a table the rules keep (rows of a caption, a width in twips and an alignment).
template <class Table>
std::vector<GridColumn> GridColumnsOf(const Table& table)
{
    std::vector<GridColumn> cols;
    for (const auto& c : table)
        cols.push_back({c.caption, c.width, c.align});
    return cols;
}
