#pragma once
// A printer that keeps the drawing steps of one page of a run and counts the
// pages. The preview paints a page from its steps when the page is shown, so a
// report of any length keeps at most one page of steps in memory. Measures are
// those of a fixed-pitch face: a text is (code-page bytes x size x 10) twips
// wide, as a column of "굴림체" is half its size in width.
#include "platform/PrinterDevice.h"

#include <QColor>
#include <QString>
#include <vector>

namespace preview {

struct PageStep {
    enum class Kind { Text, Line, Box, Fill };
    Kind kind = Kind::Text;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int drawWidth = 1;
    QColor color;
};

class PageRecorder : public hv::PrinterDevice {
public:
    // keepPage: the page (from 1) whose steps are kept; 0 keeps none.
    explicit PageRecorder(int keepPage = 0);

    const std::vector<PageStep>& steps() const { return steps_; }
    // Pages begun in the document so far.
    int pagesBegun() const { return pages_; }
    // True once the kept page is finished: a run may stop drawing then.
    bool keptPageDone() const { return keep_ > 0 && pages_ > keep_; }

protected:
    bool beginDocument() override;
    void drawText(int x, int y, const QString& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawBox(int x1, int y1, int x2, int y2) override;
    void drawFill(int x1, int y1, int x2, int y2, const QColor& color) override;
    bool beginNextPage() override;
    bool finishDocument() override { return true; }
    void abortDocument() override {}
    int measureWidth(const QString& text) const override;
    int measureLineHeight() const override;

private:
    bool keeping() const { return keep_ > 0 && pages_ == keep_; }
    void keep(PageStep step);

    int keep_ = 0;
    int pages_ = 0;
    std::vector<PageStep> steps_;
};

}  // namespace preview
