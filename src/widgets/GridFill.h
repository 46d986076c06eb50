#pragma once
// Filling a grid from a SELECT.
#include "data/Sql.h"
#include "widgets/WidgetForwards.h"

// Cuts the grid back to its fixed rows (their texts kept) and appends one row per record of
// the SELECT, the fields in field order from column 0 (NULL as "", a field beyond the last
// column dropped), under the hourglass pointer and with the grid's redrawing off. A failed
// query leaves only the fixed rows and shows nothing. The records are read straight into the
// grid's typed cells, without a recordset or a text per cell between.
// With `format`, every number column gets a display format by its caption in row 0 (the cell
// texts stay as read): the quantity captions "수량", "재고량", "적정재고", "부족재고", "수주량",
// "현재고량", "부족재고량", "투입량", "소요량" gQtyFormat; "단가", "원가", "도매1" .. "도매9"
// gPriceFormat; "금액" gAmtFormat; any other caption "#,###" (0 shows blank). A number column
// is a right-aligned column, or a column of unset (general) alignment whose field holds
// numbers; the latter is made right-aligned. Columns of another alignment keep no format change.
// With `autoSize` every column is sized to its contents with 10 twips to spare.
// Redrawing is on at the end; the last flag has no lasting effect.
void GET_GRID(const Sql& sql, hv::Grid& grid, bool autoSize, bool format, bool redraw = false);

// As GET_GRID, but redrawing stays as it is while the rows are added and is set to the
// opposite of `noRedraw` at the end, and only the captions "수량", "단가" and "금액" are
// recognised (other number columns "#,###").
void GET_GRID_SIMPLE(const Sql& sql, hv::Grid& grid, bool autoSize, bool format, bool noRedraw = false);

// Gives every right-aligned column the display format of its caption in row 0, as GET_GRID's
// `format` does, for a grid whose rows a window adds itself.
void FORMAT_GRID_BY_CAPTIONS(hv::Grid& grid);
