#pragma once
// What the stock list windows share around their grid: F3 shows the picture of the current
// row's product, F12 copies the grid to a spreadsheet, a double-click on a data row hands its
// product to the product ledger, the remark combo lists its report's items, and a failed read
// is said in a message.
#include "stock/RemarkItems.h"
#include "stock/ui/StockOpeners.h"

#include <QString>

class QComboBox;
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

// The report's items, none chosen.
void FillRemarkCombo(QComboBox* combo, const RemarkItems& items);

// The message of a read that failed.
void ShowReadError(const QString& error, QWidget* parent);

// The status line's text for a list of `rows` data rows.
QString FoundRowsText(int rows);

}  // namespace stock
