#include "printing/StatementCells.h"

#include "platform/PrinterDevice.h"

#include <algorithm>

namespace printing {
namespace {

bool holds(const std::vector<int>& cells, int c)
{
    return std::find(cells.begin(), cells.end(), c) != cells.end();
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
        printer.setFontBold(holds(roles.bold, c));
        printer.setFontName(cell.font);
        printer.setFontSize(cell.size);
        printer.setCurrentX(cell.x + xOffset);
        printer.setCurrentY(cell.y + yOffset);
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

}  // namespace printing
