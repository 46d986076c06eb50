/*
 * Records the drawing calls of one chosen page as PageStep values, each stamped with the font and
 * draw width in force at that call, and counts the pages begun. beginDocument restarts at page 1
 * with no steps, and beginNextPage only raises the count. Widths and heights are computed from
 * code-page byte length and font size, not from a real face.
 */
#include "preview/PageRecorder.h"

#include "platform/CodePage.h"

#include <cmath>

namespace preview {

namespace {

PageStep stepOf(PageStep::Kind kind, int x1, int y1, int x2, int y2)
{
    PageStep step;
    step.kind = kind;
    step.x1 = x1;
    step.y1 = y1;
    step.x2 = x2;
    step.y2 = y2;
    return step;
}

}  // namespace

PageRecorder::PageRecorder(int keepPage) : keep_(keepPage) {}

bool PageRecorder::beginDocument()
{
    pages_ = 1;
    steps_.clear();
    return true;
}

// The font state is copied at the moment of the call, so a later font change never alters a step
// already kept.
void PageRecorder::keep(PageStep step)
{
    step.fontName = fontName();
    step.fontSize = fontSize();
    step.bold = fontBold();
    step.italic = fontItalic();
    step.underline = fontUnderline();
    step.drawWidth = drawWidth();
    steps_.push_back(std::move(step));
}

void PageRecorder::drawText(int x, int y, const QString& text)
{
    if (!keeping())
        return;
    // A text step is anchored at one point, so its second corner repeats the first.
    PageStep step = stepOf(PageStep::Kind::Text, x, y, x, y);
    step.text = text;
    keep(std::move(step));
}

void PageRecorder::drawLine(int x1, int y1, int x2, int y2)
{
    if (keeping())
        keep(stepOf(PageStep::Kind::Line, x1, y1, x2, y2));
}

void PageRecorder::drawBox(int x1, int y1, int x2, int y2)
{
    if (keeping())
        keep(stepOf(PageStep::Kind::Box, x1, y1, x2, y2));
}

void PageRecorder::drawFill(int x1, int y1, int x2, int y2, const QColor& color)
{
    if (!keeping())
        return;
    PageStep step = stepOf(PageStep::Kind::Fill, x1, y1, x2, y2);
    step.color = color;
    keep(std::move(step));
}

bool PageRecorder::beginNextPage()
{
    // No steps are cleared here, because keeping() only records while pages_ equals keep_, which
    // gives steps from one page alone.
    ++pages_;
    return true;
}

int PageRecorder::measureWidth(const QString& text) const
{
    // For example, 4 code-page bytes at size 10 give 4 x 10 x 10 = 400 twips.
    return static_cast<int>(std::lround(hv::CodePage::byteLength(text) * fontSize() * 10.0));
}

// At size 10 a line is 200 twips high.
int PageRecorder::measureLineHeight() const { return static_cast<int>(std::lround(fontSize() * 20.0)); }

}  // namespace preview
