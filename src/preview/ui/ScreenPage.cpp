/*
 * Implements the printer device's drawing and measuring calls on a QPainter whose unit is one
 * twip, so the report window and the printer share one layout. Each call rebuilds the font from
 * the device's current font state, and without a painter the drawing calls do nothing while
 * measuring still works.
 */
#include "preview/ui/ScreenPage.h"

#include "platform/ui/QtPrinterDevice.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace preview {
namespace {

// Builds the Qt font for the device's current settings; the pixel size is the point size converted
// to twips, since one painter unit is one twip, and never less than 1.
QFont fontOf(const hv::PrinterDevice& device)
{
    QFont f(hv::QtPrinterDevice::fontFamilyFor(device.fontName()));
    f.setPixelSize(std::max(1, hv::PrinterDevice::pointsToTwips(device.fontSize())));
    f.setBold(device.fontBold());
    f.setItalic(device.fontItalic());
    f.setUnderline(device.fontUnderline());
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace

ScreenPage::ScreenPage(QPainter* painter) : painter_(painter) {}

void ScreenPage::drawText(int x, int y, const QString& text)
{
    if (!painter_)
        return;
    const QFont font = fontOf(*this);
    painter_->setFont(font);
    painter_->setPen(QPen(Qt::black));
    // The device places text by its top edge while QPainter draws at the baseline, hence the
    // font's ascent added to y.
    painter_->drawText(QPointF(x, y + QFontMetricsF(font).ascent()), withFrameStrokes(text));
}

void ScreenPage::drawLine(int x1, int y1, int x2, int y2)
{
    if (!painter_)
        return;
    // The device's draw width is scaled into twips for the pen, so lines keep the printed
    // thickness.
    painter_->setPen(QPen(Qt::black, drawWidth() * kTwipsPerDrawWidth));
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void ScreenPage::drawBox(int x1, int y1, int x2, int y2)
{
    if (!painter_)
        return;
    painter_->setPen(QPen(Qt::black, drawWidth() * kTwipsPerDrawWidth));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void ScreenPage::drawFill(int x1, int y1, int x2, int y2, const QColor& color)
{
    if (painter_)
        painter_->fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), color);
}

int ScreenPage::measureWidth(const QString& text) const
{
    return static_cast<int>(std::lround(QFontMetricsF(fontOf(*this)).horizontalAdvance(withFrameStrokes(text))));
}

int ScreenPage::measureLineHeight() const
{
    return static_cast<int>(std::lround(QFontMetricsF(fontOf(*this)).lineSpacing()));
}

}  // namespace preview
