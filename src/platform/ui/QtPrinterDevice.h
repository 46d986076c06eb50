#pragma once
// The printer drawn through Qt: into a PDF file or onto a system printer.
//
// Fonts the system lacks are replaced by installed Korean faces: the
// fixed-pitch faces ("굴림체", "돋움체", "바탕체", "궁서체") by NanumGothicCoding,
// whose Hangul is exactly two Latin columns wide, "굴림" and "돋움" by
// NanumGothic, "바탕" and "궁서" by NanumMyeongjo, anything else by NanumGothic.
// A leading '@' (the vertical variant of a face) is ignored.
#include "platform/PrinterDevice.h"

#include <memory>

namespace hv {

class QtPrinterDevice : public PrinterDevice {
public:
    enum class Target { PdfFile, SystemPrinter };

    // PdfFile: `name` is the file to write. SystemPrinter: the printer's name,
    // empty for the system's default printer.
    QtPrinterDevice(Target target, const QString& name);
    ~QtPrinterDevice() override;

    // The installed font family used for a requested font name.
    static QString fontFamilyFor(const QString& requested);

protected:
    Margins effectiveMargins() const override;
    bool beginDocument() override;
    void drawText(int x, int y, const QString& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawBox(int x1, int y1, int x2, int y2) override;
    void drawFill(int x1, int y1, int x2, int y2, const QColor& color) override;
    bool beginNextPage() override;
    bool finishDocument() override;
    void abortDocument() override;
    int measureWidth(const QString& text) const override;
    int measureLineHeight() const override;
    void pageSetupChanged() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace hv
