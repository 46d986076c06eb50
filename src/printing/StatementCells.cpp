#include "printing/StatementCells.h"

#include "platform/PrinterDevice.h"

#include <algorithm>

namespace printing {
namespace {

bool holds(const std::vector<int>& cells, int c)
{
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

void placeCell(hv::PrinterDevice& printer, const StmtCell& cell, bool bold, int xOffset, int yOffset)
{
    printer.setFontBold(bold);
    printer.setFontName(cell.font);
    printer.setFontSize(cell.size);
    printer.setCurrentX(cell.x + xOffset);
    printer.setCurrentY(cell.y + yOffset);
}

}  // namespace

const CellRoles& CellRoles::drawn()
{
    // Title and the vertical captions of the party blocks bold; the figures of the whole
    // voucher belong on its last page only.
    static const CellRoles r{{24, 29, 30, 31, 42, 43, 44, 45, 46}, {18, 19, 20, 77, 78}, 72};
    return r;
}

void Print_Cells(hv::PrinterDevice& printer, const StmtCells& cells, int xOffset, int yOffset, int page,
                 int pageCount)
{
    Print_Cells(printer, cells, CellRoles::drawn(), xOffset, yOffset, page, pageCount);
}

void Print_Cells(hv::PrinterDevice& printer, const StmtCells& cells, const CellRoles& roles, int xOffset,
                 int yOffset, int page, int pageCount)
{
    const bool continues = page < pageCount;
    for (int c = 1; c < static_cast<int>(cells.size()); ++c) {
        const StmtCell& cell = cells[static_cast<size_t>(c)];
        placeCell(printer, cell, holds(roles.bold, c), xOffset, yOffset);
        if (continues && holds(roles.blankWhileContinuing, c)) {
            printer.print(QString());
        } else if (continues && roles.continuationCell > 0 && c == roles.continuationCell) {
            printer.setFontSize(9);
            printer.setFontBold(true);
            printer.setCurrentX(cell.x + xOffset - 200);
            printer.print(QString::fromUtf8(kContinuationMark));
        } else {
            printer.print(cell.text);
        }
    }
}

void Print_FormCells(hv::PrinterDevice& printer, const StmtCells& cells, int xOffset, int yOffset)
{
    for (size_t c = 1; c < cells.size(); ++c) {
        const StmtCell& cell = cells[c];
        if (cell.text.isEmpty())
            continue;
        placeCell(printer, cell, cell.bold, xOffset, yOffset);
        printer.print(cell.text);
    }
}

}  // namespace printing
