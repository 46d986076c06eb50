#include "printing/StatementCells.h"

#include "platform/PrinterDevice.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace printing {
namespace {

constexpr int kRuleGap = 40;  // keeps a text clear of the rule on its right
constexpr double kSizeStep = 0.5;
const QString kCutMark = QStringLiteral("…");

QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

// A line may end after a blank or a sign that joins the parts of a name or a code.
bool breaksAfter(QChar c)
{
    return c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char(',') ||
           c == QLatin1Char(')') || c == QLatin1Char('_');
}

using TwoLines = std::pair<QString, QString>;

// The text in two lines that each fit `width` in the printer's font: broken after the last blank
// or joining sign that lets both fit, else (unless `betweenWords`) between the last two
// characters that do; none when no break does.
std::optional<TwoLines> splitInTwo(const hv::PrinterDevice& printer, const QString& text, int width,
                                   bool betweenWords)
{
    std::optional<TwoLines> anywhere;
    for (qsizetype i = text.size() - 1; i > 0; --i) {
        if (text.at(i).isLowSurrogate())
            continue;
        TwoLines lines{withoutTrailingBlanks(text.left(i)), withoutLeadingBlanks(text.mid(i))};
        if (lines.first.isEmpty() || lines.second.isEmpty() || printer.textWidth(lines.first) > width)
            continue;
        if (printer.textWidth(lines.second) > width)
            break;  // a break further left only lengthens the second line
        if (breaksAfter(text.at(i - 1)))
            return lines;
        if (!anywhere && !betweenWords)
            anywhere = std::move(lines);
    }
    return anywhere;
}

// The longest start of the text that fits `width` with `tail` after it, followed by `tail`.
QString startThatFits(const hv::PrinterDevice& printer, const QString& text, int width, const QString& tail)
{
    qsizetype n = text.size();
    while (n > 0 && printer.textWidth(text.left(n) + tail) > width)
        --n;
    if (n > 0 && n < text.size() && text.at(n).isLowSurrogate())
        --n;
    return text.left(n) + tail;
}

void printAt(hv::PrinterDevice& printer, const QString& text, int x, int y)
{
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.print(text);
}

// The Y of the first of two lines of the printer's size: at y, or higher up as far as topY to
// stay above limitY; none when they do not fit between the two.
std::optional<int> twoLinesAt(const hv::PrinterDevice& printer, int y, int limitY, int topY)
{
    if (limitY <= 0)
        return std::nullopt;
    const int first = std::min(y, limitY - 2 * printer.textHeight());
    return first >= std::min(y, topY) ? std::optional<int>(first) : std::nullopt;
}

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

void printFitted(hv::PrinterDevice& printer, const QString& text, int x, int y, int limitX, int limitY, int topY)
{
    if (topY <= 0)
        topY = y;
    const double size = printer.fontSize();
    const int width = limitX - x - kRuleGap;
    if (limitX <= 0 || text.isEmpty() || printer.textWidth(text) <= width) {
        printAt(printer, text, x, y);
        return;
    }
    // One line in a smaller size, then two lines: the larger size wins within each.
    const auto fitted = [&]() -> bool {
        for (double s = size - kSizeStep; s >= kLegibleMinimumSize; s -= kSizeStep) {
            printer.setFontSize(s);
            if (printer.textWidth(text) <= width) {
                printAt(printer, text, x, y);
                return true;
            }
        }
        // A break between words in any size before one inside a word.
        for (const bool betweenWords : {true, false}) {
            for (double s = size; s >= kLegibleMinimumSize; s -= kSizeStep) {
                printer.setFontSize(s);
                const std::optional<int> at = twoLinesAt(printer, y, limitY, topY);
                if (!at)
                    continue;
                if (const std::optional<TwoLines> lines = splitInTwo(printer, text, width, betweenWords)) {
                    printAt(printer, lines->first, x, *at);
                    printAt(printer, lines->second, x, *at + printer.textHeight());
                    return true;
                }
            }
        }
        return false;
    };
    if (!fitted()) {
        // Nothing holds the whole text: the smallest size, as much as the box takes, and the cut shown.
        printer.setFontSize(std::min(size, kLegibleMinimumSize));
        if (const std::optional<int> at = twoLinesAt(printer, y, limitY, topY)) {
            const QString first = startThatFits(printer, text, width, QString());
            printAt(printer, first, x, *at);
            printAt(printer, startThatFits(printer, withoutLeadingBlanks(text.mid(first.size())), width, kCutMark), x,
                    *at + printer.textHeight());
        } else {
            printAt(printer, startThatFits(printer, text, width, kCutMark), x, y);
        }
    }
    printer.setFontSize(size);
}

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
            const int limitX = cell.limitX > 0 ? cell.limitX + xOffset : 0;
            const int limitY = cell.limitY > 0 ? cell.limitY + yOffset : 0;
            printFitted(printer, cell.text, cell.x + xOffset, cell.y + yOffset, limitX, limitY);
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
