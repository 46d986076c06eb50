#pragma once
// The fixed texts of a statement drawn on blank paper, as one table of cells: every cell carries
// its own font, size, position and text. A statement run fills the table once per copy and hands
// it to Print_Cells once for every page of the copy.
//
// Some cell numbers have the same role in every drawn layout, and Print_Cells treats them so:
// 24 (title), 29-31 and 42-46 (the vertical captions of the party blocks) always print bold;
// on a page that continues, the totals 18-20, the memo 77 and the discount 78 print empty and
// the label "계" of cell 72 gives way to the continuation mark.
#include <QString>
#include <vector>

namespace hv {
class PrinterDevice;
}

namespace printing {

struct StmtCell {
    QString font;
    double size = 0;  // points
    int x = 0;        // twips from the page origin
    int y = 0;
    QString text;
    bool bold = false;  // a form's cell; the statement cells take their weight from their role
    // The box the text must stay inside: the X of the rule or field on its right and the Y of
    // the one under it. 0: no such edge (a text without a right edge prints as it is).
    int limitX = 0;
    int limitY = 0;
};

// Cells 0..upper bound; cell 0 is never printed.
using StmtCells = std::vector<StmtCell>;

inline constexpr const char* kContinuationMark = "차면계속";

// The smallest size a text is shrunk to when it does not fit its box.
inline constexpr double kLegibleMinimumSize = 5;

// Prints `text` with its top-left corner at (x, y) in the printer's font so that it stays left of
// `limitX` and above `limitY` (0: no such edge) and is printed whole: in the font's size when it
// fits, else in a smaller size down to kLegibleMinimumSize, else in two lines where the box is
// tall enough; two lines may move up as far as `topY` (0: y) to stay above `limitY`. Only a text
// that no such fit holds is cut, and then it ends in "…", so that the cut shows. The font size
// is the caller's again afterwards.
void printFitted(hv::PrinterDevice& printer, const QString& text, int x, int y, int limitX, int limitY,
                 int topY = 0);

// Prints cells 1 to the table's upper bound in ascending order, each at its position plus the
// offsets, each fitted to its box (printFitted). A page whose number is below the page count is a
// page that continues.
void Print_Cells(hv::PrinterDevice& printer, const StmtCells& cells, int xOffset, int yOffset, int page,
                 int pageCount);

// The same for the cells of a pre-printed form (tax invoice, accounting voucher): no cell has a
// statement role, each prints in its own weight, and a cell without text prints nothing.
void Print_FormCells(hv::PrinterDevice& printer, const StmtCells& cells, int xOffset, int yOffset);
// The roles a layout gives its cells by number. The drawn layouts share the ones above; a layout
// that numbers its cells otherwise brings its own.
struct CellRoles {
    std::vector<int> bold;                  // always printed bold; every other cell regular
    std::vector<int> blankWhileContinuing;  // printed empty on a page that continues
    int continuationCell = 0;               // shows the continuation mark instead; 0: none

    static const CellRoles& drawn();
};

void Print_Cells(hv::PrinterDevice& printer, const StmtCells& cells, const CellRoles& roles, int xOffset,
                 int yOffset, int page, int pageCount);

}  // namespace printing
