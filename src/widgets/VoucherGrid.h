#pragma once
// Setting up the line grid of a voucher-entry window.
namespace hv {
class Grid;
}

// Empties every line and gives the grid gGridRows + 1 rows (the caption row kept as the
// window's layout has it); column c (c below gGridColCount) takes the width of element
// c + 1 of gGridColWidth, 0 hiding it (a column beyond the settings keeps its width);
// writes the line numbers 1 .. gGridRows into column 0; shades columns 1, 3, 5, 7, 8 and 9
// of every line light grey (14737632); makes cell (1, 1) current.
void SET_VOUCHER_GRID(hv::Grid& grid);
