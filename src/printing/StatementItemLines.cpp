#include "printing/StatementItemLines.h"

#include "platform/PrinterDevice.h"

namespace printing {
namespace {

const QString kFont = QStringLiteral("굴림체");

}  // namespace

const ItemLineStyle& ItemLines8()
{
    static const ItemLineStyle s{};
    return s;
}

const ItemLineStyle& ItemLines9()
{
    static const ItemLineStyle s{9, 8, true, {-20, -60, -80}, true};
    return s;
}

const ItemLineStyle& StationeryLines8()
{
    static const ItemLineStyle s{8, 6, false, {0, 0, 0}, false, false, false, 0, 9};
    return s;
}

const ItemLineStyle& StationeryLines10()
{
    static const ItemLineStyle s{10, 6, false, {0, 0, 0}, true, false, false, 0, 10};
    return s;
}

const ItemLineStyle& NumberedStationeryLines8()
{
    static const ItemLineStyle s{8, 7, false, {0, 0, 0}, false, false, true, 1, 9, 680, 4};
    return s;
}

void printItemLines(hv::PrinterDevice& printer, const ItemLineStyle& style, const StmtColX& colX,
                    const StmtLineY& lineY, const StmtLines& lines, int& nextLine, int page, int pageCount,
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
            const int digits = k < 10 ? 0 : k < 100 ? 1 : 2;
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
        for (int j = 0; j < style.columns; ++j) {
            printer.setFontName(kFont);
            printer.setFontSize(style.lineSize);
            printer.setCurrentX(colX[static_cast<size_t>(j)] + xOffset);
            printer.setCurrentY(y);
            printer.print(line[static_cast<size_t>(j)]);
        }
        ++nextLine;
    }
}

}  // namespace printing
