/*
 * Test device that draws nothing. Each device step appends one text line to lines_. FONT lines are
 * written only when the font differs from lastFont_, and PAPER lines only when the paper differs
 * from lastPaper_, except at the start of a document. Width and height come from fixed formulas,
 * so the output does not depend on installed fonts.
 */
#include "platform/RecordingPrinter.h"

#include "platform/CodePage.h"

#include <cmath>

namespace hv {
namespace {

QString paperName(PaperSize paper, int width, int height)
{
    switch (paper) {
    case PaperSize::A4: return QStringLiteral("A4");
    case PaperSize::A5: return QStringLiteral("A5");
    case PaperSize::B5: return QStringLiteral("B5");
    case PaperSize::Letter: return QStringLiteral("LETTER");
    case PaperSize::Custom: break;
    }
    // A custom sheet is named by its measures as turned, in twips, for example "12000x8000".
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

QString span(int x1, int y1, int x2, int y2) { return QStringLiteral("%1,%2-%3,%4").arg(x1).arg(y1).arg(x2).arg(y2); }

}  // namespace

RecordingPrinter::RecordingPrinter() = default;

const QStringList& RecordingPrinter::lines() const { return lines_; }

QString RecordingPrinter::text() const
{
    QString out;
    for (const QString& line : lines_)
        out += line + QLatin1Char('\n');
    return out;
}

void RecordingPrinter::clear()
{
    // Forgetting the last font and paper makes the next lines write them again.
    lines_.clear();
    lastFont_.clear();
    lastPaper_.clear();
}

bool RecordingPrinter::beginDocument()
{
    // Clearing the last font makes each document write its own FONT line before its first text.
    // Paper is always written at a document start.
    lastFont_.clear();
    writePaper(true);
    return true;
}

void RecordingPrinter::drawText(int x, int y, const QString& text)
{
    QString flags;
    if (fontBold())
        flags += QLatin1Char('B');
    if (fontItalic())
        flags += QLatin1Char('I');
    if (fontUnderline())
        flags += QLatin1Char('U');
    // The size is formatted by QString::arg, so 10 becomes "10" and 10.5 becomes "10.5".
    QString font = QStringLiteral("FONT %1 %2").arg(fontName(), QStringLiteral("%1").arg(fontSize()));
    if (!flags.isEmpty())
        font += QLatin1Char(' ') + flags;
    if (font != lastFont_) {
        lines_ << font;
        lastFont_ = font;
    }
    lines_ << QStringLiteral("TEXT %1,%2 '%3'").arg(x).arg(y).arg(withFrameStrokes(text));
}

void RecordingPrinter::drawLine(int x1, int y1, int x2, int y2)
{
    lines_ << QStringLiteral("LINE %1 W%2").arg(span(x1, y1, x2, y2)).arg(drawWidth());
}

void RecordingPrinter::drawBox(int x1, int y1, int x2, int y2)
{
    lines_ << QStringLiteral("BOX %1 W%2").arg(span(x1, y1, x2, y2)).arg(drawWidth());
}

void RecordingPrinter::drawFill(int x1, int y1, int x2, int y2, const QColor& color)
{
    lines_ << QStringLiteral("FILL %1 %2").arg(span(x1, y1, x2, y2), color.name());
}

bool RecordingPrinter::beginNextPage()
{
    lines_ << QStringLiteral("NEWPAGE");
    // After NEWPAGE, PAPER appears only when the paper or orientation changed since it was last
    // written.
    writePaper(false);
    return true;
}

bool RecordingPrinter::finishDocument()
{
    lines_ << QStringLiteral("ENDDOC");
    return true;
}

void RecordingPrinter::abortDocument() { lines_ << QStringLiteral("KILLDOC"); }

int RecordingPrinter::measureWidth(const QString& text) const
{
    // Example: a text of 4 code-page bytes at 10 pt is 4 × 10 × 10 = 400 twips wide.
    return static_cast<int>(std::lround(CodePage::byteLength(text) * fontSize() * 10.0));
}

// Example: 10 pt gives 240 twips per line.
int RecordingPrinter::measureLineHeight() const { return static_cast<int>(std::lround(fontSize() * 24.0)); }

void RecordingPrinter::writePaper(bool always)
{
    const QString paper =
        QStringLiteral("PAPER %1 %2")
            .arg(paperName(paperSize(), paperWidth(), paperHeight()),
                 orientation() == PageOrientation::Portrait ? QStringLiteral("PORTRAIT") : QStringLiteral("LANDSCAPE"));
    if (always || paper != lastPaper_) {
        lines_ << paper;
        lastPaper_ = paper;
    }
}

}  // namespace hv
