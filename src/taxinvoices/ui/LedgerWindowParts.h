#pragma once
// What the three invoicing ledger windows share: grid columns from a table, rows from the
// rules with their total row in the total-row colour, a tick column drawn as check boxes, the
// period pickers, and the banded print shown or refused.
#include "platform/Grid.h"
#include "taxinvoices/LedgerPrint.h"
#include "widgets/GridColumns.h"

#include <QString>
#include <vector>

class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace hv {
class GridView;
}

namespace taxinvoices {

namespace ledgerparts {

using Column = GridColumn;

// One caption row over the columns; every right-aligned column gets its display format by its
// caption (FORMAT_GRID_BY_CAPTIONS).
void setColumns(hv::Grid& g, const std::vector<Column>& cols);

// Cuts the grid back to its caption row and adds the rows; a row whose cell `markCol` is
// `mark` is painted in the total-row colour.
void fillRows(hv::Grid& g, const taxinvoices::LedgerRows& rows, int markCol, const QString& mark);

// The data rows of the grid as the rules take them.
taxinvoices::LedgerRows rowsOf(const hv::Grid& g);

// Draws column `col` of the view as check boxes: ticked when the cell reads as a number other
// than 0.
void drawTicks(hv::GridView* view, int col);

// The filter row of the report and the issue ledger: "일자" (a flat button when the date label
// is clicked, else a label), the two period pickers, "거래처", the customer box (32 characters,
// events filtered by the window) and "...", then a stretch before which the window adds nothing
// and after which its buttons.
struct FilterRow {
    QHBoxLayout* layout = nullptr;
    QWidget* dateLabel = nullptr;
    QDateEdit* from = nullptr;
    QDateEdit* to = nullptr;
    QLineEdit* box = nullptr;
    QPushButton* pick = nullptr;
};
FilterRow filterRow(QWidget* window, bool dateButton);

// A period picker as the ledgers show it: "   yyyy-MM-dd" with a calendar.
QDateEdit* datePicker(QWidget* parent);
QString dateText(const QDateEdit* picker);

}  // namespace ledgerparts

}  // namespace taxinvoices
