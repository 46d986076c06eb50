/*
 * Replays recorded page steps on a QPainter whose unit is the twip: lines, boxes and fills are
 * drawn directly, and text uses fonts sized in twips. In a text step, each character the printer
 * device treats as a frame stroke is printed as a blank and then redrawn as real lines from the
 * middle of its character cell. This way neighbouring box characters and ruled lines meet edge to
 * edge.
 */
#include "preview/ui/PagePainter.h"

#include "platform/ui/QtPrinterDevice.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace preview {
namespace {

struct Sides {
    bool left, right, up, down;
};

// The half-strokes of a box stroke from the middle of its cell.
Sides sidesOf(QChar stroke)
{
    // Any other character draws nothing, because all four sides are false.
    switch (stroke.unicode()) {
    case 0x250C: return {false, true, false, true};   // ┌
    case 0x2510: return {true, false, false, true};   // ┐
    case 0x2514: return {false, true, true, false};   // └
    case 0x2518: return {true, false, true, false};   // ┘
    case 0x2502: return {false, false, true, true};   // │
    case 0x2500: return {true, true, false, false};   // ─
    case 0x253C: return {true, true, true, true};     // ┼
    case 0x2534: return {true, true, true, false};    // ┴
    case 0x252C: return {true, true, false, true};    // ┬
    case 0x2524: return {true, false, true, true};    // ┤
    case 0x251C: return {false, true, true, true};    // ├
    default: return {false, false, false, false};
    }
}

QFont fontOf(const PageStep& step)
{
    QFont f(hv::QtPrinterDevice::fontFamilyFor(step.fontName));
    // The pixel size is given in twips because the painter's unit is the twip; a floor of 1 keeps
    // a tiny font size valid.
    f.setPixelSize(std::max(1, hv::PrinterDevice::pointsToTwips(step.fontSize)));
    f.setBold(step.bold);
    f.setItalic(step.italic);
    f.setUnderline(step.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void paintText(QPainter& painter, const PageStep& step)
{
    const QFont font = fontOf(step);
    const QFontMetricsF metrics(font);
    QString plain = step.text;
    QList<qsizetype> frames;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        // Blanks keep each stroke's cell in place, so the advance of the text before it gives the
        // stroke's left edge.
        if (!hv::PrinterDevice::frameStroke(plain[i]).isNull()) {
            plain[i] = QLatin1Char(' ');
            frames << i;
        }
    }
    painter.setFont(font);
    painter.setPen(QPen(Qt::black));
    // The step's y1 is the top of the line, so the ascent is added to reach the baseline.
    painter.drawText(QPointF(step.x1, step.y1 + metrics.ascent()), plain);
    if (frames.isEmpty())
        return;
    // Strokes fill the line pitch of the page (20 twips a point) and overlap their neighbours by
    // their square caps, so that frames and rules join without gaps.
    const double cell = metrics.horizontalAdvance(QLatin1Char(' '));
    const double height = step.fontSize * 20.0;
    // The stroke is never thinner than one draw-width unit and grows with the font, at a
    // fourteenth of its pixel size.
    painter.setPen(QPen(Qt::black, std::max(hv::PrinterDevice::kTwipsPerDrawWidth, font.pixelSize() / 14.0), Qt::SolidLine, Qt::SquareCap));
    for (qsizetype i : frames) {
        const double left = step.x1 + metrics.horizontalAdvance(plain.left(i));
        const double midX = left + cell / 2.0;
        const double midY = step.y1 + height / 2.0;
        // For example, for a ┌ in a 10-point line the height is 200 twips: the horizontal half
        // runs from the cell's middle to its right edge at y1 + 100, and the vertical half runs
        // from y1 + 100 down to y1 + 200.
        const Sides s = sidesOf(hv::PrinterDevice::frameStroke(step.text[i]));
        if (s.left || s.right)
            painter.drawLine(QPointF(s.left ? left : midX, midY), QPointF(s.right ? left + cell : midX, midY));
        if (s.up || s.down)
            painter.drawLine(QPointF(midX, s.up ? step.y1 : midY), QPointF(midX, s.down ? step.y1 + height : midY));
    }
}

}  // namespace

void paintPage(QPainter& painter, const std::vector<PageStep>& steps)
{
    for (const PageStep& step : steps) {
        // Line and box widths are the step's draw width converted to twips; text sets its own pen
        // and fills use none.
        const QPen pen(Qt::black, step.drawWidth * hv::PrinterDevice::kTwipsPerDrawWidth);
        switch (step.kind) {
        case PageStep::Kind::Text: paintText(painter, step); break;
        case PageStep::Kind::Line:
            painter.setPen(pen);
            painter.drawLine(QPointF(step.x1, step.y1), QPointF(step.x2, step.y2));
            break;
        case PageStep::Kind::Box:
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // normalized() lets a step give its corners in any order.
            painter.drawRect(QRectF(QPointF(step.x1, step.y1), QPointF(step.x2, step.y2)).normalized());
            break;
        case PageStep::Kind::Fill:
            painter.fillRect(QRectF(QPointF(step.x1, step.y1), QPointF(step.x2, step.y2)).normalized(), step.color);
            break;
        }
    }
}

}  // namespace preview
