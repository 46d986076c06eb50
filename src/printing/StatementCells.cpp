#include "printing/StatementCells.h"

#include "platform/PrinterDevice.h"

namespace printing {
namespace {

bool alwaysBold(int c)
{
    return c == 24 || (c >= 29 && c <= 31) || (c >= 42 && c <= 46);
}

// Figures of the whole voucher: they belong on its last page only.
bool blankWhileContinuing(int c)
{
    return (c >= 18 && c <= 20) || c == 77 || c == 78;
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

void Print_Cells(hv::PrinterDevice& printer, const StmtCells& cells, int xOffset, int yOffset, int page,
                 int pageCount)
{
    const bool continues = page < pageCount;
    for (int c = 1; c < static_cast<int>(cells.size()); ++c) {
        const StmtCell& cell = cells[static_cast<size_t>(c)];
        placeCell(printer, cell, alwaysBold(c), xOffset, yOffset);
        if (continues && blankWhileContinuing(c)) {
            printer.print(QString());
        } else if (continues && c == 72) {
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
