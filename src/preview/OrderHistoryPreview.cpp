#include "preview/OrderHistoryPreview.h"

#include "preview/PageFrame.h"
#include "platform/CodePage.h"
#include "platform/Grid.h"

namespace preview {
namespace {

constexpr int kCapacity = 65;
constexpr int kFootTop = 15400;
constexpr int kSectionGap = 500;

// Widths of the printed fields by grid column; 0 prints the text as it stands,
// -1 leaves the field empty, a negative width below -1 right-aligns a quantity.
constexpr int kQty = -13;
constexpr int kLineWidths[] = {-1, -1, 10, 28, 20, kQty, kQty, kQty, 5, 12};
constexpr int kHistoryWidths[] = {10, 10, 28, 20, kQty, 18, 18};

template <size_t N>
QString rowLine(const GridCopy& grid, int r, const int (&widths)[N], const PreviewContext& ctx)
{
    QString line = blanks(3);
    for (int c = 0; c < grid.cols(); ++c) {
        const int w = c < static_cast<int>(N) ? widths[c] : 0;
        const QString t = grid.text(r, c);
        QString field;
        if (w == kQty)
            field = hv::CodePage::padLeftBytes(hv::formatNumber(t, ctx.qtyFormat), -kQty);
        else if (w > 0)
            field = hv::CodePage::fitBytes(t, w);
        else if (w == 0)
            field = t;
        if (c > 0)
            line += QLatin1Char(' ');
        line += field;
    }
    return line;
}

class OrderPages {
public:
    explicit OrderPages(PageFrame& f) : f_(f) {}

    bool fits(int lines, int extra = 0) const { return f_.currentY() + extra + lines * f_.lineHeight() <= kFootTop; }

    // Closes the page and begins the next one under the given heading block.
    void turn(HeadingKind heading)
    {
        if (open_)
            f_.closePage();
        f_.setHeading(heading);
        f_.turnPage();
        count = 0;
        open_ = true;
    }

    void ensure(int lines, HeadingKind heading)
    {
        if (!open_ || !fits(lines))
            turn(heading);
    }

    void print(const QString& line)
    {
        f_.print(line);
        ++count;
    }

    // After a row: a page past its capacity is closed; the next one begins with the next row.
    void afterRow()
    {
        if (count > kCapacity) {
            f_.closePage();
            open_ = false;
        }
    }

    void finish()
    {
        if (!open_ || count == 0)
            return;
        if (fits(1))
            f_.print(blanks(3) + run(kHeavy, 61));
        f_.closePage();
        open_ = false;
    }

    bool open() const { return open_; }
    int count = 0;

private:
    PageFrame& f_;
    bool open_ = true;
};

}  // namespace

RunResult runOrderHistory(hv::PrinterDevice& out, PreviewMode mode, const PreviewHead& head, const GridCopy& lines,
                          const GridCopy& history, const PreviewContext& ctx, int pageTotal)
{
    if (head.key() != kOrderHistoryKey)
        return {};
    const Furniture furniture{PageShape::Portrait, PageHeadKind::Order, HeadingKind::OrderLines, PageFootKind::Portrait};
    PageFrame f(out, mode, furniture, head, ctx, pageTotal);
    f.begin();
    OrderPages pages(f);
    const QString dashes = blanks(3) + run(glyph::Dash, 122);

    const int lastLine = lines.rows() - 1;
    for (int r = 1; r <= lastLine && !f.stopped(); ++r) {
        const QString code = lines.text(r, 2);
        const bool ruleAbove = r == lastLine && (code.isEmpty() || code == lines.text(r - 1, 2)) && pages.count > 0;
        pages.ensure(ruleAbove ? 2 : 1, HeadingKind::OrderLines);
        if (ruleAbove && pages.count > 0)
            pages.print(dashes);
        pages.print(rowLine(lines, r, kLineWidths, ctx));
        pages.afterRow();
    }

    // The history's section: a closing rule under the lines, its caption and heading block,
    // all on one page with room for a row under them.
    if (!f.stopped()) {
        if (!pages.open() || !pages.fits(6, kSectionGap))
            pages.turn(HeadingKind::None);
        if (pages.count > 0)
            f.print(blanks(3) + run(kHeavy, 61));
        f.setFontName(kFace);
        f.setCurrentY(f.currentY() + kSectionGap);
        f.print(blanks(3) + head.line(11));
        f.setHeading(HeadingKind::OrderHistory);
        f.headingBlock();
        f.lineFont();
        pages.count += 8;
    }

    const int lastHistory = history.rows() - 1;
    for (int r = 1; r <= lastHistory && !f.stopped(); ++r) {
        const QString date = history.text(r, 0);
        const bool ruleAbove = date == QStringLiteral("[합계]") && date != history.text(r - 1, 0) && pages.count > 0;
        pages.ensure(ruleAbove ? 2 : 1, HeadingKind::OrderHistory);
        if (ruleAbove && pages.count > 0)
            pages.print(dashes);
        pages.print(rowLine(history, r, kHistoryWidths, ctx));
        pages.afterRow();
    }
    pages.finish();

    return f.finish();
}

}  // namespace preview
