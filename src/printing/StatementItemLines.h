#pragma once
// The item area of one page of a drawn statement: the footer (print time and page mark), up to
// a page's item lines with their running numbers, and the end-of-items mark on the page where the
// items end. Texts come formatted and padded by the statement run; a text column with a right
// edge is fitted into its row between that edge and the next slot (printFitted). The 8-point lines of layout A and the 9-point lines shared with
// layout B are one routine driven by an ItemLineStyle.
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

namespace hv {
class PrinterDevice;
}

namespace printing {

// Elements 0..7: the left edge of each item column; element 6 is also the running number's.
using StmtColX = std::array<int, 8>;
// Elements 1..n: the Y of each item slot of a page (element 0 unused); n is the number of item
// lines a page holds.
using StmtLineY = std::vector<int>;
// Lines 0..n (line 0 unused), 9 texts a line: the 8 item columns, then the line's barcode
// (printed only where the item lines have a barcode row).
using StmtLine = std::array<QString, 9>;
inline constexpr int kBarcodeText = 8;
using StmtLines = std::vector<StmtLine>;

struct ItemLineStyle {
    double lineSize = 8;
    int columns = 6;             // texts 0..columns-1 of a line are printed
    bool setNumberFont = false;  // the 9-point lines set the font before the running number
    // The running number moves left as it grows: below numberSteps[0], below numberSteps[1],
    // from there on (one digit, two digits, three or more unless a layout counts otherwise).
    std::array<int, 3> numberShift{0, -40, -60};
    bool endMarkBold = false;
    // The item texts stand this far below the slot's Y, which keeps the running number and,
    // where there is one, the barcode row.
    int textDrop = 0;
    bool blankBeforeName = false;
    // The height in twips of the barcode bars drawn at the slot's Y from column 0; 0: no
    // barcode row.
    int barcodeHeight = 0;
    int barcodeModule = 15;  // twips a module
    // Pre-printed stationery carries its own footer and line numbers.
    bool footer = true;
    bool runningNumber = true;
    int endMarkColumn = 1;  // the end mark stands at this item column's X
    double endMarkSize = 9;
    // The running number at its own X, right-aligned to numberWidth characters; numberWidth 0:
    // " n " at item column 6's X, moved by numberShift.
    int numberX = 0;
    int numberWidth = 0;
    std::array<int, 2> numberSteps{10, 100};
    bool textBold = false;  // the item texts print bold
};

// The 8-point lines of layout A (Print_PE_Rows) and the 9-point lines (Print_PE_Rows_Large).
const ItemLineStyle& ItemLines8();
const ItemLineStyle& ItemLines9();
// The text-only lines of pre-printed stationery: six texts, no footer, no running number.
const ItemLineStyle& StationeryLines8();
const ItemLineStyle& StationeryLines10();
// The one-copy stationery's lines: seven texts and the running number in the left margin.
const ItemLineStyle& NumberedStationeryLines8();

inline constexpr const char* kEndOfItemsMark = "= 이   하   여   백 =";

// Prints the page's footer and its item lines from `nextLine` on, and advances `nextLine` one
// past the last line printed. `printedAt` is the moment the footer shows. `limitX` holds the
// right edge of each text column (0: the text prints as it is).
void printItemLines(hv::PrinterDevice& printer, const ItemLineStyle& style, const StmtColX& colX,
                    const StmtColX& limitX, const StmtLineY& lineY, const StmtLines& lines, int& nextLine, int page, int pageCount,
                    int xOffset, int yOffset, const QDateTime& printedAt);

}  // namespace printing
