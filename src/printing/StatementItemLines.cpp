/*
 * Prints one page's item area of a drawn statement: the optional footer, then one item line per
 * slot from the caller's cursor, and the end-of-items mark in the first slot left once the lines
 * run out. The style accessors hand out static ItemLineStyle values that decide sizes, how many
 * texts print, the running number and the barcode row. Each text goes through printFitted with its
 * column's right edge and the next slot's Y as its box, and the cursor passed by reference carries
 * the position from one page's call to the next.
 */
#include "printing/StatementItemLines.h"

#include "platform/PrinterDevice.h"
#include "printing/Code128.h"
#include "printing/StatementCells.h"

#include <algorithm>

namespace printing {
namespace {

const QString kFont = QStringLiteral("굴림체");

// The barcode as bars, with modules narrowed where a long code would run past `limitX`; a code
// the bars cannot carry prints as text between brackets, so that it is not lost. A line without
// a barcode leaves the row empty.
void printBarcodeRow(hv::PrinterDevice& printer, const ItemLineStyle& style, int x, int limitX, int y,
                     const QString& barcode)
{
    // With colX 800 and 4100 the bars get 4100 − 800 − 100 = 3200 twips: a code of 200 modules
    // gets 16, clamped to the style's 15, and one of 400 modules gets 8.
    constexpr int kQuietZone = 100;
    const int modules = static_cast<int>(code128Modules(barcode).size());
    const int module = modules > 0 ? std::clamp((limitX - x - kQuietZone) / modules, 1, style.barcodeModule)
                                   : style.barcodeModule;
    // An empty barcode returns before drawing; a false result from drawCode128 falls through to
    // the bracketed text at the same corner.
    if (barcode.isEmpty() || drawCode128(printer, x, y, style.barcodeHeight, module, barcode))
        return;
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.print(QLatin1Char('[') + barcode + QLatin1Char(']'));
}

}  // namespace

const ItemLineStyle& ItemLines8()
{
    static const ItemLineStyle s{};
    return s;
}

const ItemLineStyle& ItemLines9()
{
    // Positional init: 9 points, eight texts, font set before the number, shifts −20/−60/−80 and a
    // bold end mark; every later field keeps its default, so the footer and running number stay
    // on.
    static const ItemLineStyle s{9, 8, true, {-20, -60, -80}, true};
    return s;
}

const ItemLineStyle& StationeryLines8()
{
    static const ItemLineStyle s{.lineSize = 8, .columns = 6, .setNumberFont = false, .numberShift = {0, 0, 0},
                                 .endMarkBold = false, .footer = false, .runningNumber = false,
                                 .endMarkColumn = 0, .endMarkSize = 9};
    return s;
}

const ItemLineStyle& StationeryLines10()
{
    static const ItemLineStyle s{.lineSize = 10, .columns = 6, .setNumberFont = false, .numberShift = {0, 0, 0},
                                 .endMarkBold = true, .footer = false, .runningNumber = false,
                                 .endMarkColumn = 0, .endMarkSize = 10};
    return s;
}

const ItemLineStyle& NumberedStationeryLines8()
{
    static const ItemLineStyle s{.lineSize = 8, .columns = 7, .setNumberFont = false, .numberShift = {0, 0, 0},
                                 .endMarkBold = false, .footer = false, .runningNumber = true,
                                 .endMarkColumn = 1, .endMarkSize = 9, .numberX = 680, .numberWidth = 4};
    return s;
}

void printItemLines(hv::PrinterDevice& printer, const ItemLineStyle& style, const StmtColX& colX,
                    const StmtColX& limitX, const StmtLineY& lineY, const StmtLines& lines, int& nextLine, int page, int pageCount,
                    int xOffset, int yOffset, const QDateTime& printedAt)
{
    const int lastLine = static_cast<int>(lines.size()) - 1;

    printer.setFontName(kFont);
    printer.setFontSize(style.footer ? 8 : style.lineSize);
    printer.setFontBold(false);
    if (style.footer) {
        printer.setCurrentX(xOffset + 500);
        printer.setCurrentY(yOffset + 15700);
        printer.print(QStringLiteral("PRINT DATE : ") +
                      printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        printer.setCurrentX(xOffset + 10200);
        printer.setCurrentY(yOffset + 15700);
        printer.print(QStringLiteral("- %1 / %2 -").arg(page).arg(pageCount));
    }

    // The end mark returns at once. When the last line fills the page's last slot the loop ends
    // without a mark, and a call for the next page prints it in that page's first slot.
    for (int slot = 1; slot < static_cast<int>(lineY.size()); ++slot) {
        const int y = lineY[static_cast<size_t>(slot)] + yOffset;
        if (nextLine > lastLine) {
            printer.setFontSize(style.endMarkSize);
            if (style.endMarkBold)
                printer.setFontBold(true);
            printer.setCurrentX(colX[static_cast<size_t>(style.endMarkColumn)] + xOffset);
            printer.setCurrentY(y);
            printer.print(QString::fromUtf8(kEndOfItemsMark));
            return;
        }
        const int k = nextLine;
        if (style.runningNumber) {
            const int digits = k < style.numberSteps[0] ? 0 : k < style.numberSteps[1] ? 1 : 2;
            if (style.setNumberFont) {
                printer.setFontName(kFont);
                printer.setFontSize(style.lineSize);
            }
            const bool ownX = style.numberWidth > 0;
            printer.setCurrentX(ownX ? style.numberX + xOffset
                                     : colX[6] + xOffset + style.numberShift[static_cast<size_t>(digits)]);
            printer.setCurrentY(y);
            printer.print(ownX ? QString::number(k).rightJustified(style.numberWidth)
                               : QLatin1Char(' ') + QString::number(k) + QLatin1Char(' '));
        }
        const StmtLine& line = lines[static_cast<size_t>(k)];
        if (style.barcodeHeight > 0)
            printBarcodeRow(printer, style, colX[0] + xOffset, colX[1] + xOffset, y, line[kBarcodeText]);
        // A text's row ends where the next slot begins; the last slot's is as high as the one before.
        const size_t at = static_cast<size_t>(slot);
        // In layout A, slot 45 is at 14280 and slot 44 at 14040, so the last row ends at 14280 +
        // 240 + yOffset; a page of one slot has no earlier gap and gets 0, no bottom edge.
        const int rowEnd = at + 1 < lineY.size() ? lineY[at + 1] + yOffset
                                                 : at > 1 ? y + lineY[at] - lineY[at - 1] : 0;
        printer.setFontBold(style.textBold);
        for (int j = 0; j < style.columns; ++j) {
            printer.setFontName(kFont);
            printer.setFontSize(style.lineSize);
            const size_t c = static_cast<size_t>(j);
            const QString& text = line[c];
            // A text in two lines may rise to the slot's top, except under the barcode.
            const int top = j == 0 && style.barcodeHeight > 0 ? y + style.textDrop : y;
            // A right edge of 0 stays 0 rather than becoming xOffset, so the no-edge meaning
            // survives the offset.
            printFitted(printer, j == 0 && style.blankBeforeName ? QLatin1Char(' ') + text : text, colX[c] + xOffset,
                        y + style.textDrop, limitX[c] > 0 ? limitX[c] + xOffset : 0, rowEnd, top);
        }
        // Advanced only after a line prints, so on return the cursor is one past the last line
        // printed and the next page resumes there.
        ++nextLine;
    }
}

}  // namespace printing
