/*
 * Draws a print job in twips on a QPrinter, sent either to a named printer or to a PDF file.
 * beginDocument scales the painter so that one unit is one twip, and every draw call takes twip
 * coordinates from the top left of the area inside the margins. Page size, orientation and margins
 * come from the PrinterDevice settings. applyLayout hands them to the printer at construction and
 * at each document start, and at the next page once pageSetupChanged marks them stale. Fonts are
 * rebuilt from the settings at each draw or measure, and frame code points are drawn as strokes
 * and measured as spaces.
 */
#include "platform/ui/QtPrinterDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace hv {
namespace {

const QString kGothic = QStringLiteral("NanumGothic");
const QString kGothicFixed = QStringLiteral("NanumGothicCoding");
const QString kMyeongjo = QStringLiteral("NanumMyeongjo");

const QHash<QString, QString>& substitutes()
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("굴림체"), kGothicFixed},   {QStringLiteral("gulimche"), kGothicFixed},
        {QStringLiteral("돋움체"), kGothicFixed},   {QStringLiteral("dotumche"), kGothicFixed},
        {QStringLiteral("바탕체"), kGothicFixed},   {QStringLiteral("batangche"), kGothicFixed},
        {QStringLiteral("궁서체"), kGothicFixed},   {QStringLiteral("gungsuhche"), kGothicFixed},
        {QStringLiteral("굴림"), kGothic},          {QStringLiteral("gulim"), kGothic},
        {QStringLiteral("돋움"), kGothic},          {QStringLiteral("dotum"), kGothic},
        {QStringLiteral("맑은 고딕"), kGothic},     {QStringLiteral("malgun gothic"), kGothic},
        {QStringLiteral("바탕"), kMyeongjo},        {QStringLiteral("batang"), kMyeongjo},
        {QStringLiteral("궁서"), kMyeongjo},        {QStringLiteral("gungsuh"), kMyeongjo},
    };
    return map;
}

QPageSize pageSizeOf(const PrinterDevice& device)
{
    switch (device.paperSize()) {
    case PaperSize::A4: return QPageSize(QPageSize::A4);
    case PaperSize::A5: return QPageSize(QPageSize::A5);
    case PaperSize::B5: return QPageSize(QPageSize::JisB5);
    case PaperSize::Letter: return QPageSize(QPageSize::Letter);
    case PaperSize::Custom: break;
    }
    // Given upright; the orientation turns it like any other sheet.
    const bool portrait = device.orientation() == PageOrientation::Portrait;
    // Device paper measures are twips, 20 to a point, and follow the orientation, so landscape
    // swaps them. A landscape sheet 16838 wide and 11906 high becomes a page 595.3 points wide and
    // 841.9 high, which setPageOrientation then turns.
    const double w = (portrait ? device.paperWidth() : device.paperHeight()) / 20.0;
    const double h = (portrait ? device.paperHeight() : device.paperWidth()) / 20.0;
    return QPageSize(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

// Converts the printer's minimum margins from the layout's own unit to points, so they compare
// with the wanted margin: 10 mm is about 28.3 points.
double pointsPerUnit(QPageLayout::Unit unit)
{
    switch (unit) {
    case QPageLayout::Millimeter: return 72.0 / 25.4;
    case QPageLayout::Point: return 1.0;
    case QPageLayout::Inch: return 72.0;
    case QPageLayout::Pica: return 12.0;
    case QPageLayout::Didot: return 1.07;
    case QPageLayout::Cicero: return 12.84;
    }
    return 1.0;
}

// Horizontal and vertical half-strokes of a frame code point, from the middle
// of its cell to the left, right, top and bottom edges.
struct Strokes {
    bool left, right, up, down;
};

Strokes strokesOf(QChar c)
{
    switch (c.unicode()) {
    case 0x01: return {false, true, false, true};
    case 0x02: return {true, false, false, true};
    case 0x03: return {false, true, true, false};
    case 0x04: return {true, false, true, false};
    case 0x05: return {false, false, true, true};
    case 0x06: return {true, true, false, false};
    case 0x10: return {true, true, true, true};
    case 0x15: return {true, true, true, false};
    case 0x16: return {true, true, false, true};
    case 0x17: return {true, false, true, true};
    case 0x19: return {false, true, true, true};
    default: return {false, false, false, false};
    }
}

}  // namespace

// Holds the Qt printer and painter of one device; layoutDirty marks settings changed since the
// printer last took them.
struct QtPrinterDevice::Impl {
    Target target;
    QString name;
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    bool layoutDirty = true;

    QFont font(const PrinterDevice& device) const
    {
        QFont f(fontFamilyFor(device.fontName()));
        f.setPixelSize(std::max(1, pointsToTwips(device.fontSize())));  // one pixel of the page is one twip
        f.setBold(device.fontBold());
        f.setItalic(device.fontItalic());
        f.setUnderline(device.fontUnderline());
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }

    QPen pen(const PrinterDevice& device) const
    {
        // The line width is the device's draw width in kTwipsPerDrawWidth steps; square caps and
        // mitred joins keep corners square.
        return QPen(Qt::black, device.drawWidth() * kTwipsPerDrawWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    }

    void applyLayout(const PrinterDevice& device)
    {
        printer.setPageSize(pageSizeOf(device));
        printer.setPageOrientation(device.orientation() == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                                     : QPageLayout::Landscape);
        const QPageLayout layout = printer.pageLayout();
        const QMarginsF minimum = layout.minimumMargins() * pointsPerUnit(layout.units());
        // The wanted margin, in twips over 20, is raised side by side to what the printer can
        // reach: 1440 twips wanted against a 12 point minimum gives 72 points.
        const double want = device.margin() / 20.0;
        printer.setPageMargins(QMarginsF(std::max(want, minimum.left()), std::max(want, minimum.top()),
                                         std::max(want, minimum.right()), std::max(want, minimum.bottom())),
                               QPageLayout::Point);
        layoutDirty = false;
    }
};

QtPrinterDevice::QtPrinterDevice(Target target, const QString& name) : d(std::make_unique<Impl>())
{
    d->target = target;
    d->name = name;
    // With full page off, the painter's origin is the top left of the area inside the margins, so
    // callers draw from 0,0 there.
    d->printer.setFullPage(false);
    if (target == Target::PdfFile) {
        d->printer.setOutputFormat(QPrinter::PdfFormat);
        d->printer.setOutputFileName(name);
    } else {
        d->printer.setOutputFormat(QPrinter::NativeFormat);
        if (!name.isEmpty())
            d->printer.setPrinterName(name);
    }
    d->printer.setCreator(QStringLiteral("Halvane"));
    d->applyLayout(*this);
}

QtPrinterDevice::~QtPrinterDevice()
{
    // A document never ended is thrown away rather than half printed.
    if (d->painter.isActive())
        abortDocument();
}

QString QtPrinterDevice::fontFamilyFor(const QString& requested)
{
    // A leading '@' is dropped and a blank name gives kGothic. An installed family is then used as
    // asked, a missing one goes through the substitutes, and any other missing one becomes
    // kGothic.
    QString name = requested.trimmed();
    if (name.startsWith(QLatin1Char('@')))
        name.remove(0, 1);
    if (name.isEmpty())
        return kGothic;
    const auto it = substitutes().constFind(name.toLower());
    if (QFontDatabase::hasFamily(name))
        return name;
    return it != substitutes().constEnd() ? it.value() : kGothic;
}

PrinterDevice::Margins QtPrinterDevice::effectiveMargins() const
{
    const QPageLayout layout = d->printer.pageLayout();
    const QMarginsF minimum = layout.minimumMargins() * pointsPerUnit(layout.units());
    // In twips, each side is the larger of the device margin and the printer's minimum, matching
    // the points applyLayout sets.
    const int m = margin();
    return {std::max(m, pointsToTwips(minimum.left())), std::max(m, pointsToTwips(minimum.top())),
            std::max(m, pointsToTwips(minimum.right())), std::max(m, pointsToTwips(minimum.bottom()))};
}

bool QtPrinterDevice::beginDocument()
{
    if (!d->printer.isValid())
        return false;
    d->applyLayout(*this);
    if (!d->painter.begin(&d->printer))
        return false;
    // Dots per inch over twips per inch makes one painter unit one twip, so drawing coordinates
    // and font pixel sizes are all in twips.
    const double scale = d->printer.resolution() / static_cast<double>(kTwipsPerInch);
    d->painter.scale(scale, scale);
    d->painter.setRenderHint(QPainter::Antialiasing);
    return true;
}

void QtPrinterDevice::drawText(int x, int y, const QString& text)
{
    const QFont font = d->font(*this);
    const QFontMetricsF metrics(font);

    // Frame code points are drawn as strokes in a blank cell of their own.
    QString plain = text;
    // Positions of the frame code points. The plain text keeps a space at each, so the characters
    // after it keep their places.
    QList<qsizetype> frames;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (!frameStroke(plain[i]).isNull()) {
            plain[i] = QLatin1Char(' ');
            frames << i;
        }
    }

    d->painter.setFont(font);
    d->painter.setPen(QPen(Qt::black));
    // y is the top of the line; the baseline lies one ascent below it.
    d->painter.drawText(QPointF(x, y + metrics.ascent()), plain);

    if (frames.isEmpty())
        return;
    const double cellWidth = metrics.horizontalAdvance(QLatin1Char(' '));
    const double cellHeight = metrics.lineSpacing();
    // The stroke width grows with the font, a fourteenth of its size, but never drops below one
    // draw-width step; flat caps stop each half-stroke at the cell edge.
    d->painter.setPen(QPen(Qt::black, std::max(kTwipsPerDrawWidth, font.pixelSize() / 14.0), Qt::SolidLine, Qt::FlatCap));
    for (qsizetype i : frames) {
        const double left = x + metrics.horizontalAdvance(plain.left(i));
        const double midX = left + cellWidth / 2.0;
        const double top = y;
        const double midY = y + cellHeight / 2.0;
        const Strokes s = strokesOf(text[i]);
        // Each half-stroke runs from the cell's middle to the edge it names. A point with only
        // right and down draws a corner whose arms reach the right and bottom edges, and one with
        // all four draws a cross.
        if (s.left || s.right)
            d->painter.drawLine(QPointF(s.left ? left : midX, midY), QPointF(s.right ? left + cellWidth : midX, midY));
        if (s.up || s.down)
            d->painter.drawLine(QPointF(midX, s.up ? top : midY), QPointF(midX, s.down ? top + cellHeight : midY));
    }
}

void QtPrinterDevice::drawLine(int x1, int y1, int x2, int y2)
{
    d->painter.setPen(d->pen(*this));
    d->painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtPrinterDevice::drawBox(int x1, int y1, int x2, int y2)
{
    d->painter.setPen(d->pen(*this));
    d->painter.setBrush(Qt::NoBrush);
    d->painter.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void QtPrinterDevice::drawFill(int x1, int y1, int x2, int y2, const QColor& color)
{
    d->painter.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), color);
}

bool QtPrinterDevice::beginNextPage()
{
    if (d->layoutDirty)
        d->applyLayout(*this);
    // A settings change made while a document was open takes effect here, at the start of the
    // following page.
    return d->printer.newPage();
}

bool QtPrinterDevice::finishDocument()
{
    if (!d->painter.end())
        return false;
    // A PDF counts as written only when its file exists and is not empty after the painter ends.
    if (d->target == Target::PdfFile) {
        const QFileInfo file(d->name);
        return file.exists() && file.size() > 0;
    }
    return true;
}

void QtPrinterDevice::abortDocument()
{
    // For a PDF the painter is ended and the partial file removed. A printer job is aborted first,
    // then its painter is ended if still active.
    if (d->target == Target::PdfFile) {
        d->painter.end();
        QFile::remove(d->name);
    } else {
        d->printer.abort();
        if (d->painter.isActive())
            d->painter.end();
    }
}

int QtPrinterDevice::measureWidth(const QString& text) const
{
    // Frame code points measure as spaces, the same way drawText lays them out, and the width is
    // rounded to whole twips.
    QString plain = text;
    for (QChar& c : plain) {
        if (!frameStroke(c).isNull())
            c = QLatin1Char(' ');
    }
    const QFontMetricsF metrics(d->font(*this));
    return static_cast<int>(std::lround(metrics.horizontalAdvance(plain)));
}

int QtPrinterDevice::measureLineHeight() const
{
    const QFontMetricsF metrics(d->font(*this));
    return static_cast<int>(std::lround(metrics.lineSpacing()));
}

void QtPrinterDevice::pageSetupChanged()
{
    d->layoutDirty = true;
    // While a document is open, the layout waits for beginNextPage; otherwise the printer takes it
    // at once.
    if (!documentStarted())
        d->applyLayout(*this);
}

}  // namespace hv
