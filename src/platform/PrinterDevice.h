#pragma once
// The printer as the print routines use it: everything in twips (1440 to the
// inch), the origin at the top-left corner of the printable area, a current
// position that text output advances, one font and one pen width at a time.
//
// The document begins with the first output (text, line, box, fill or new page)
// and ends with endDoc(); killDoc() throws it away. A change of paper or
// orientation while a page is in progress takes effect from the next page.
//
// Text may hold the frame code points U+0001..U+0006, U+0010, U+0015, U+0016,
// U+0017 and U+0019: they stand for box strokes one column wide
// (┌ ┐ └ ┘ │ ─ ┼ ┴ ┬ ┤ ├) and are drawn as such.
#include <QColor>
#include <QString>

namespace hv {

enum class PaperSize { A4, A5, B5, Letter, Custom };
enum class PageOrientation { Portrait, Landscape };

class PrinterDevice {
public:
    static constexpr int kTwipsPerInch = 1440;
    static int mmToTwips(double mm);
    static int inchToTwips(double inch);
    static int pointsToTwips(double points);
    // One unit of drawWidth(): a dot of a 300 dpi printer.
    static constexpr double kTwipsPerDrawWidth = 4.8;
    // The unprintable border on every side unless setMargin() says otherwise.
    static constexpr int kDefaultMargin = 360;
    static constexpr const char* kDefaultFontName = "굴림";
    static constexpr double kDefaultFontSize = 10.0;

    // The box stroke a frame code point stands for (┌ for U+0001 ...), or a null QChar.
    static QChar frameStroke(QChar c);
    // The text with every frame code point replaced by its box stroke.
    static QString withFrameStrokes(const QString& text);

    PrinterDevice();
    virtual ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    // Paper. B5 is the 182 x 257 mm sheet; a custom size is given upright in twips.
    void setPaperSize(PaperSize size);
    void setCustomPaperSize(int widthTwips, int heightTwips);
    PaperSize paperSize() const;
    void setOrientation(PageOrientation orientation);
    PageOrientation orientation() const;
    // The whole sheet as it is turned, in twips.
    int paperWidth() const;
    int paperHeight() const;
    // Border left unprinted on each side (the device may need more).
    void setMargin(int twips);
    int margin() const;
    // The printable area in twips.
    int scaleWidth() const;
    int scaleHeight() const;

    // Font (size in points).
    void setFontName(const QString& name);
    QString fontName() const;
    void setFontSize(double points);
    double fontSize() const;
    void setFontBold(bool on);
    bool fontBold() const;
    void setFontItalic(bool on);
    bool fontItalic() const;
    void setFontUnderline(bool on);
    bool fontUnderline() const;

    // Current position in twips.
    int currentX() const;
    void setCurrentX(int x);
    int currentY() const;
    void setCurrentY(int y);

    // Draws the text with its top-left corner at the current position, then
    // starts a new line: currentX back to 0, currentY down by the text's height.
    void print(const QString& text = QString());
    int textWidth(const QString& text) const;
    // Height of one line of the current font (the text does not change it).
    int textHeight(const QString& text = QString()) const;

    // Pen width for line() and box(), in printer dots (at least 1).
    void setDrawWidth(int width);
    int drawWidth() const;
    void line(int x1, int y1, int x2, int y2);
    void box(int x1, int y1, int x2, int y2);
    void fillRect(int x1, int y1, int x2, int y2, const QColor& color);

    // Ends the page; the position goes back to 0,0.
    void newPage();
    // Ends the document and hands it to the output; false when the output failed.
    bool endDoc();
    // Throws the document away.
    void killDoc();
    // Number of the page in progress, from 1.
    int page() const;

    // False once an output step of the document in progress failed; errorText()
    // keeps the failure until the next document begins.
    bool ok() const;
    QString errorText() const;

protected:
    struct Margins {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    // The borders actually left unprinted; devices with a wider hardware border override.
    virtual Margins effectiveMargins() const;

    // Device steps. beginDocument() runs before the first output of a document.
    virtual bool beginDocument() = 0;
    virtual void drawText(int x, int y, const QString& text) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawBox(int x1, int y1, int x2, int y2) = 0;
    virtual void drawFill(int x1, int y1, int x2, int y2, const QColor& color) = 0;
    virtual bool beginNextPage() = 0;
    virtual bool finishDocument() = 0;
    virtual void abortDocument() = 0;
    virtual int measureWidth(const QString& text) const = 0;
    virtual int measureLineHeight() const = 0;
    // Called after any change of paper, orientation or margin.
    virtual void pageSetupChanged() {}

    void setError(const QString& text);
    bool documentStarted() const;

private:
    bool ensureStarted();
    void endDocumentState();

    PaperSize paper_ = PaperSize::A4;
    int customWidth_ = 0;
    int customHeight_ = 0;
    PageOrientation orientation_ = PageOrientation::Portrait;
    int margin_ = kDefaultMargin;
    QString fontName_ = QString::fromUtf8(kDefaultFontName);
    double fontSize_ = kDefaultFontSize;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    int x_ = 0;
    int y_ = 0;
    int drawWidth_ = 1;
    int page_ = 1;
    bool started_ = false;
    bool failed_ = false;
    QString error_;
};

}  // namespace hv
