#pragma once
// Loading a stored document back into the arrays that the entry windows edit and
// hand to the posting members, and at the same time into the window's line grid.
//
// The loaders write only what the document holds: they neither clear the arrays and
// the grid first nor shrink them. Line i goes to element i of the line array and to
// grid row i (row 0 being the caption row). A document with more lines than the grid
// and the array have rows still loads whole: both grow, and the new grid rows are
// numbered and shaded like the last row there was.
//
// Every loader tells the outcome apart: Loaded, NotFound (no row for the id) or Failed
// (the query failed; the reason stays in gDBPro->Description()). NotFound and Failed
// leave the arrays and the grid as they were; nothing is shown.
//
// Number elements arrive as plain decimal text without thousands separators; grid cells
// of quantities, prices, amounts and VAT show the value in the display formats
// gQtyFormat, gPriceFormat, gAmtFormat and gVATFormat, an empty value staying empty.
// A depot cell reads the depot's name, one blank and its code.
#include "common/VoucherGridLayout.h"
#include "data/DocumentArrays.h"

#include <QString>

namespace hv {
class Grid;
}

namespace lookup {

enum class DocLoadResult { Loaded, NotFound, Failed };

// The PE row of the voucher id into elements 0..26 of the header array.
DocLoadResult GET_PE_HEAD(const QString& peId, PE_HEAD_ARR& head);

// The mPE row of the order-document id into elements 0..26 of the header array.
DocLoadResult GET_MPE_HEAD(const QString& peId, PE_HEAD_ARR& head);

// The mPM row of the order-document id into elements 0..9 of the terms array.
DocLoadResult GET_MPM_TERMS(const QString& peId, mPM_TERM_ARR& terms);

// The PS lines of a trade voucher, ordered by PS_NO, into elements 0..21 of lines 1..n and
// into the trade voucher grid (TradeGrid): Code PS_taxgu followed by PR_CODE, Name PR_NAME,
// Std PR_STD, Qty PS_SQTY (quantity), Unit PR_UNT, Price PS_UP (unit price), Amt PS_AMT
// (amount), Vat PS_TAX (VAT), Total PS_AMT + PS_TAX (amount; an empty text counts as 0),
// Depot the depot, Memo PS_MEMO, Lot PS_LOTNO. Seq and Key are not written.
// `invoiced` is false first and true when a loaded line has a PS_TMID (a blank one is none).
DocLoadResult GET_PS_LINES(const QString& peId, PS_LINE_ARR& lines, bool& invoiced, hv::Grid& grid);

// The PS lines of a stock move, ordered by PS_NO, into elements 0..21 of lines 1..n and into
// the stock-move grid (MoveGrid): Code PR_CODE (no tax mark), PartNo PS_PRPTNO, Name PR_NAME,
// Std PR_STD, Qty PS_SQTY and DoneQty PS_EQTY (quantity), Unit PR_UNT, Price PS_UP (unit
// price), Amt PS_AMT (VAT format), Depot the depot, Memo PS_MEMO. `invoiced` as in GET_PS_LINES.
DocLoadResult GET_PS_LINES_MV(const QString& peId, PS_LINE_ARR& lines, bool& invoiced, hv::Grid& grid);

// The switch value of GET_MPS_LINES that also shows the delivered quantity in column 14.
inline constexpr int kShowDeliveredQty = TradeGrid::kDeliveredQty;

// The mPS lines of an order document, ordered by PS_NO, into elements 0..20 of lines 1..n
// (element 21, the lot number, keeps what it held) and into the grid laid out as the trade
// voucher grid: columns Code to Depot as GET_PS_LINES writes them; with `deliveredSwitch`
// kShowDeliveredQty also column TradeGrid::kDeliveredQty PS_EQTY (quantity). Column Memo:
// - caller kind neither "13" nor "23" (the order window passes ""): PS_MEMO;
// - kind "13" or "23" and gLineMemoUse "수주잔량": "(Qty:", PS_SQTY - PS_EQTY in the quantity
//   format, ")" and PS_MEMO, an empty quantity counting as 0;
// - kind "13" or "23" and any other setting: not written.
// `invoiced` as in GET_PS_LINES.
DocLoadResult GET_MPS_LINES(const QString& peId, PS_LINE_ARR& lines, bool& invoiced, hv::Grid& grid,
                            const QString& callerKind, int deliveredSwitch);

}  // namespace lookup
