#pragma once
// The grid of a report or list window: the caption row and the columns' formats from a table,
// F12 to a workbook, the rows from the rules' cells with the total and subtotal rows in the
// total-row colour, a failed read shown with no total row, a double-click handed to the window
// as a drill-down, and a column drawn as check boxes.
#include "common/ReportGrid.h"
#include "widgets/GridColumns.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace hv {

// One caption row over the columns; with `formatByCaptions` every right-aligned column takes the
// display format of its caption (FORMAT_GRID_BY_CAPTIONS). F12 exports the grid.
void setUpReportGrid(GridView* view, const std::vector<GridColumn>& cols, bool formatByCaptions = true);

// Cuts the grid back to its caption rows and adds the rows, the total rows in the total-row
// colour. A failed read shows its reason (titled `title`) over `window` and leaves the caption
// rows alone: no total row, no count. False when the read failed.
bool fillReportRows(Grid& grid, const ReportGrid& rows, QWidget* window,
                    const QString& title = QStringLiteral("조회"));

// Cuts the grid back to its caption rows and adds the rows; a row for which `isTotal` holds
// takes the total-row colour.
void fillRows(Grid& grid, const std::vector<QStringList>& rows,
              const std::function<bool(const QStringList&)>& isTotal = {});

// Appends a row of cells; a total row also takes the total-row colour.
void addReportRow(Grid& grid, const QStringList& cells);
void addTotalRow(Grid& grid, const QStringList& cells);
// The total-row colour on one row, or on one cell of it (a subtotal's figure).
void paintTotalRow(Grid& grid, int row);
void paintTotalCell(Grid& grid, int row, int col);

// Widens every column to its widest text, so that no amount or name is cut; a column keeps its
// design width when its texts are narrower.
void fitColumns(Grid& grid);
// Widens the columns `cols` to their widest text plus `spare` twips; a column keeps at least its
// design width (`design(col)`, or its width as it stands when none is given). With a design a
// column hidden by an earlier fill shows again at every fill that lists it; without one a hidden
// column (a key) stays hidden.
void fitColumns(Grid& grid, const std::vector<int>& cols, int spare,
                const std::function<int(int col)>& design = {});

// The data rows of the grid, every cell as it stands.
std::vector<QStringList> gridRows(const Grid& grid);

// The message of a read that failed, and showing it (critical, 확인) over `window`.
QString readFailedText(const QString& reason);
void showReadFailed(const QString& reason, QWidget* window, const QString& title = QStringLiteral("확인"));

// A double-click on a data row (not a caption row, not past the last row) runs `open`.
void onDrillDown(GridView* view, std::function<void(int row, int col)> open);

// Draws column `col` of the view as check boxes: ticked when the cell reads as a number other
// than 0.
void drawTicks(GridView* view, int col);

}  // namespace hv
