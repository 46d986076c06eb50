#pragma once
// What the stock list windows share around their grid: F3 shows the picture of the current
// row's product, F12 copies the grid to a spreadsheet, a double-click on a data row hands its
// product to the product ledger, the remark combo lists its report's items, and a failed read
// is said in a message.
#include "stock/RemarkItems.h"
#include "stock/ui/StockOpeners.h"

#include <QString>
#include <initializer_list>

class QBoxLayout;
class QComboBox;
class QLabel;
class QWidget;

namespace hv {
class Grid;
class GridView;
}  // namespace hv

namespace stock {

// F3 and F12 on the view; the product code stands in column codeCol.
void InstallStockGridKeys(hv::GridView* view, int codeCol);

// Hands `handOver` with the product code of `row` (column codeCol) to the product ledger; nothing
// for a caption row or a row without a code. True when it was handed over.
bool OpenProductLedger(const hv::Grid& grid, int row, int codeCol, LedgerHandOver handOver);

// The bottom line of a list with a remark column, added to `root`: the status text at the left,
// the widgets of `middle` after it and the remark combo with its label "비고정의" at the right.
// The combo lists the report's items, none chosen.
QComboBox* AddRemarkLine(QBoxLayout* root, QLabel* status, std::initializer_list<QWidget*> middle,
                         const RemarkItems& items);

// The product classes and the depots, each combo starting with "전체보기".
void FillFilterCombos(QComboBox* classes, QComboBox* depots);

// The message of a read that failed.
void ShowReadError(const QString& error, QWidget* parent);

// The status line's text for a list of `rows` data rows.
QString FoundRowsText(int rows);

}  // namespace stock
