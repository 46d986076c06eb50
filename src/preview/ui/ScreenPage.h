#pragma once
// The printer drawn onto a painter, so that the report window paints a page with the same
// calls that print it. The painter is set up by the caller: one unit one twip, the origin at
// the top-left corner of the printable area. Without a painter it only measures.
#include "platform/PrinterDevice.h"

class QPainter;

namespace preview {

class ScreenPage : public hv::PrinterDevice {
public:
    explicit ScreenPage(QPainter* painter = nullptr);

protected:
    bool beginDocument() override { return true; }
    void drawText(int x, int y, const QString& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawBox(int x1, int y1, int x2, int y2) override;
    void drawFill(int x1, int y1, int x2, int y2, const QColor& color) override;
    bool beginNextPage() override { return true; }
    bool finishDocument() override { return true; }
    void abortDocument() override {}
    int measureWidth(const QString& text) const override;
    int measureLineHeight() const override;

private:
    QPainter* painter_;
};

}  // namespace preview
