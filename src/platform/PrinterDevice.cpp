/*
 * Base for printer devices. It holds the page setup, font, pen, current position and document
 * state, and turns the public drawing calls into the protected device steps a subclass supplies.
 * Every output call first goes through ensureStarted. That begins the document on the first
 * output, and after a recorded failure it refuses all output until endDoc or killDoc resets the
 * state. Paper, orientation and margin setters tell the subclass through pageSetupChanged. Within
 * one document, only the first error message is kept.
 */
#include "platform/PrinterDevice.h"

#include <algorithm>
#include <cmath>

namespace hv {
namespace {

// Sheet measures in twips, upright, before orientation is applied.
struct SheetSize {
    int width;
    int height;
};

// Custom gives 0,0 here; paperWidth and paperHeight read the custom fields instead.
SheetSize sheetOf(PaperSize paper)
{
    switch (paper) {
    case PaperSize::A4: return {PrinterDevice::mmToTwips(210), PrinterDevice::mmToTwips(297)};
    case PaperSize::A5: return {PrinterDevice::mmToTwips(148), PrinterDevice::mmToTwips(210)};
    case PaperSize::B5: return {PrinterDevice::mmToTwips(182), PrinterDevice::mmToTwips(257)};
    case PaperSize::Letter: return {PrinterDevice::inchToTwips(8.5), PrinterDevice::inchToTwips(11)};
    case PaperSize::Custom: break;
    }
    return {0, 0};
}

}  // namespace

// 1440 twips per 25.4 mm, rounded: 210 mm gives 11906 and 297 mm gives 16838.
int PrinterDevice::mmToTwips(double mm) { return static_cast<int>(std::lround(mm * kTwipsPerInch / 25.4)); }

int PrinterDevice::inchToTwips(double inch) { return static_cast<int>(std::lround(inch * kTwipsPerInch)); }

// 20 twips to the point: 10 pt gives 200.
int PrinterDevice::pointsToTwips(double points) { return static_cast<int>(std::lround(points * 20.0)); }

// Characters outside the eleven frame code points give a null QChar, which callers test with
// isNull.
QChar PrinterDevice::frameStroke(QChar c)
{
    switch (c.unicode()) {
    case 0x01: return QChar(0x250C);  // ┌
    case 0x02: return QChar(0x2510);  // ┐
    case 0x03: return QChar(0x2514);  // └
    case 0x04: return QChar(0x2518);  // ┘
    case 0x05: return QChar(0x2502);  // │
    case 0x06: return QChar(0x2500);  // ─
    case 0x10: return QChar(0x253C);  // ┼
    case 0x15: return QChar(0x2534);  // ┴
    case 0x16: return QChar(0x252C);  // ┬
    case 0x17: return QChar(0x2524);  // ┤
    case 0x19: return QChar(0x251C);  // ├
    default: return QChar();
    }
}

// Other characters pass through unchanged, so the length stays the same.
QString PrinterDevice::withFrameStrokes(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const QChar stroke = frameStroke(c);
        if (!stroke.isNull())
            c = stroke;
    }
    return out;
}

PrinterDevice::PrinterDevice() = default;
PrinterDevice::~PrinterDevice() = default;

void PrinterDevice::setPaperSize(PaperSize size)
{
    // The custom measures are 0 until setCustomPaperSize has run. Refusing Custom before then
    // keeps the sheet size from ever being 0.
    if (size == PaperSize::Custom && customWidth_ <= 0)
        return;  // a custom sheet needs its measures: setCustomPaperSize()
    paper_ = size;
    pageSetupChanged();
}

void PrinterDevice::setCustomPaperSize(int widthTwips, int heightTwips)
{
    // A nonpositive measure is ignored entirely, leaving the paper as it was.
    if (widthTwips <= 0 || heightTwips <= 0)
        return;
    customWidth_ = widthTwips;
    customHeight_ = heightTwips;
    paper_ = PaperSize::Custom;
    pageSetupChanged();
}

PaperSize PrinterDevice::paperSize() const { return paper_; }

void PrinterDevice::setOrientation(PageOrientation orientation)
{
    orientation_ = orientation;
    pageSetupChanged();
}

PageOrientation PrinterDevice::orientation() const { return orientation_; }

int PrinterDevice::paperWidth() const
{
    const SheetSize s = paper_ == PaperSize::Custom ? SheetSize{customWidth_, customHeight_} : sheetOf(paper_);
    // Landscape swaps the sides: A4 landscape is 16838 wide and 11906 high.
    return orientation_ == PageOrientation::Portrait ? s.width : s.height;
}

int PrinterDevice::paperHeight() const
{
    const SheetSize s = paper_ == PaperSize::Custom ? SheetSize{customWidth_, customHeight_} : sheetOf(paper_);
    return orientation_ == PageOrientation::Portrait ? s.height : s.width;
}

void PrinterDevice::setMargin(int twips)
{
    // Negative margins clamp to 0.
    margin_ = std::max(0, twips);
    pageSetupChanged();
}

int PrinterDevice::margin() const { return margin_; }

// The base class leaves the same margin on all four sides; a subclass may return wider ones.
PrinterDevice::Margins PrinterDevice::effectiveMargins() const { return {margin_, margin_, margin_, margin_}; }

int PrinterDevice::scaleWidth() const
{
    const Margins m = effectiveMargins();
    // Never negative, even when the margins exceed the sheet.
    return std::max(0, paperWidth() - m.left - m.right);
}

int PrinterDevice::scaleHeight() const
{
    const Margins m = effectiveMargins();
    return std::max(0, paperHeight() - m.top - m.bottom);
}

void PrinterDevice::setFontName(const QString& name) { fontName_ = name; }
QString PrinterDevice::fontName() const { return fontName_; }

void PrinterDevice::setFontSize(double points)
{
    // Sizes of zero or below are ignored.
    if (points > 0)
        fontSize_ = points;
}

double PrinterDevice::fontSize() const { return fontSize_; }
void PrinterDevice::setFontBold(bool on) { bold_ = on; }
bool PrinterDevice::fontBold() const { return bold_; }
void PrinterDevice::setFontItalic(bool on) { italic_ = on; }
bool PrinterDevice::fontItalic() const { return italic_; }
void PrinterDevice::setFontUnderline(bool on) { underline_ = on; }
bool PrinterDevice::fontUnderline() const { return underline_; }

int PrinterDevice::currentX() const { return x_; }
void PrinterDevice::setCurrentX(int x) { x_ = x; }
int PrinterDevice::currentY() const { return y_; }
void PrinterDevice::setCurrentY(int y) { y_ = y; }

void PrinterDevice::print(const QString& text)
{
    // The position still advances when nothing is drawn (empty text or a failed document), so
    // layout continues the same way. An empty print just moves one line down.
    if (ensureStarted() && !text.isEmpty())
        drawText(x_, y_, text);
    x_ = 0;
    y_ += textHeight(text);
}

// Empty text gives 0 without asking the device.
int PrinterDevice::textWidth(const QString& text) const { return text.isEmpty() ? 0 : measureWidth(text); }

int PrinterDevice::textHeight(const QString&) const { return measureLineHeight(); }

void PrinterDevice::setDrawWidth(int width) { drawWidth_ = std::max(1, width); }
int PrinterDevice::drawWidth() const { return drawWidth_; }

void PrinterDevice::line(int x1, int y1, int x2, int y2)
{
    if (ensureStarted())
        drawLine(x1, y1, x2, y2);
}

void PrinterDevice::box(int x1, int y1, int x2, int y2)
{
    if (ensureStarted())
        drawBox(x1, y1, x2, y2);
}

void PrinterDevice::fillRect(int x1, int y1, int x2, int y2, const QColor& color)
{
    if (ensureStarted())
        drawFill(x1, y1, x2, y2, color);
}

void PrinterDevice::newPage()
{
    // As the first output, this begins the document on page 1 and then moves to page 2. The page
    // count rises only when the device really started a new page.
    if (ensureStarted()) {
        if (beginNextPage())
            ++page_;
        else
            setError(QStringLiteral("새 페이지를 시작할 수 없습니다."));
    }
    // The position resets even when the page could not be started.
    x_ = 0;
    y_ = 0;
}

bool PrinterDevice::endDoc()
{
    // The result is false when any earlier step failed, even if the document ends without trouble.
    bool result = !failed_;
    // finishDocument is called only for a document that began, so endDoc with no output returns
    // true unless a failure was recorded.
    if (started_ && !finishDocument()) {
        setError(QStringLiteral("인쇄를 마칠 수 없습니다."));
        result = false;
    }
    endDocumentState();
    return result;
}

void PrinterDevice::killDoc()
{
    // The device discards only a document that began. errorText is kept either way.
    if (started_)
        abortDocument();
    endDocumentState();
}

int PrinterDevice::page() const { return page_; }

bool PrinterDevice::ok() const { return !failed_; }

QString PrinterDevice::errorText() const { return error_; }

void PrinterDevice::setError(const QString& text)
{
    // The first error of a document wins; later ones only keep failed_ set.
    if (!failed_)
        error_ = text;
    failed_ = true;
}

bool PrinterDevice::documentStarted() const { return started_; }

bool PrinterDevice::ensureStarted()
{
    // After a failure, nothing more is drawn until endDoc or killDoc resets the state.
    if (failed_)
        return false;
    if (!started_) {
        // The previous document's error text is dropped here, when the next document begins.
        error_.clear();
        if (!beginDocument()) {
            setError(QStringLiteral("인쇄를 시작할 수 없습니다."));
            return false;
        }
        started_ = true;
        page_ = 1;
    }
    return true;
}

void PrinterDevice::endDocumentState()
{
    // The next output begins a new document; errorText() keeps the last
    // failure until then.
    started_ = false;
    failed_ = false;
    page_ = 1;
    x_ = 0;
    y_ = 0;
}

}  // namespace hv
