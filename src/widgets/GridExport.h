#pragma once
// Exporting a grid to a spreadsheet file that the desktop then opens.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QUrl>
#include <functional>

// Writes every cell of the grid, caption rows, hidden rows and hidden columns included, to
// a new .xlsx workbook (grid cell (r, c) into sheet cell (r, c) counted from 0) and opens it
// with the desktop's program for the file type. A cell that holds a figure is written as a
// number, so that the sheet can sum it, in the number format that shows it as the grid does
// (digit grouping, the decimals shown, a blank zero). A figure is a number as the grid keeps it
// (an optional "-", digits without a leading zero, an optional decimal part), as a window writes
// it shown, grouped by commas ("1,935,600"), or in a real's shortest text ("3e+05"), with at most
// 15 digits. Every other text, and every cell of the text column, is written as text. Empty
// cells stay empty.
// textCol: the index of a column kept as text ("" for none). sheetName: the sheet's name
// ("" for the default name); it is also part of the file name.
// The workbook goes to the user's documents folder (the temporary folder when there is
// none) as "<sheet name or 'grid'>_<yyyyMMdd_HHmmss>[_n].xlsx".
// When no program opens the written file, a notice titled "엑셀저장" says where it lies.
// When the file cannot be written, "호환가능한 엑셀이 설치되어있지 않거나 다른오류가 발생했습니다."
// (+ 14 blanks) titled "엑셀호환오류" is shown, for any other failure (a sheet name the workbook
// refuses) "사용자  작업   취소" (+ 14 blanks) titled "강제취소", both with the critical icon.
// Afterwards the grid's current row is its last row.
void GRID_TO_EXCEL(hv::Grid& grid, const QString& textCol = QString(), const QString& sheetName = QString());

// F12 in the view exports its grid as GRID_TO_EXCEL does (no text column, no sheet name),
// under the hourglass pointer.
void ExportOnF12(hv::GridView* view);

// Opens the written file; returns false when no program could open it. The default opens
// it with QDesktopServices; tests put in their own. An empty function restores the default.
using SpreadsheetOpener = std::function<bool(const QUrl& file)>;
void setSpreadsheetOpener(SpreadsheetOpener opener);

// The folder the workbooks go to; "" restores the default (documents, else temporary folder).
void setSpreadsheetFolder(const QString& folder);
