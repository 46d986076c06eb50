/*
 * Holds one report's header, copied grids and session context, and runs a page layout over them
 * into whatever device it is given: a recorder that only counts pages, a recorder that keeps one
 * page's drawing steps, or a real printer. The screen page count is worked out once and cached.
 * Each page request reruns the layout from the start. The layout that runs depends on whether a
 * history grid was given.
 */
#include "preview/PreviewPages.h"

#include "preview/OrderHistoryPreview.h"

namespace preview {

PreviewPages::PreviewPages(PreviewHead head, GridCopy grid, PreviewContext ctx)
    : head_(std::move(head)), grid_(std::move(grid)), ctx_(std::move(ctx))
{
}

PreviewPages::PreviewPages(PreviewHead head, GridCopy lines, GridCopy history, PreviewContext ctx)
    : head_(std::move(head)), grid_(std::move(lines)), history_(std::move(history)), ctx_(std::move(ctx))
{
}

bool PreviewPages::hasLayout() const
{
    // With a history grid, only the order history key has a layout; otherwise the key is looked up
    // among the page layouts.
    return history_ ? head_.key() == kOrderHistoryKey : hasPageLayout(head_.key());
}

RunResult PreviewPages::run(hv::PrinterDevice& out, PreviewMode mode, int pageTotal) const
{
    if (history_)
        return runOrderHistory(out, mode, head_, grid_, *history_, ctx_, pageTotal);
    return runPageLayout(out, mode, head_, grid_, ctx_, pageTotal);
}

int PreviewPages::pageCount() const
{
    // -1 means not yet counted; a key without a layout caches 0 and never runs.
    if (pageCount_ < 0) {
        PageRecorder counter;
        pageCount_ = hasLayout() ? run(counter, PreviewMode::Screen, 0).pages : 0;
    }
    return pageCount_;
}

std::vector<PageStep> PreviewPages::page(int k) const
{
    if (k < 1 || k > pageCount())
        return {};
    // The run stops drawing once page k is finished.
    PageRecorder recorder(k);
    // Passing the cached total lets page feet show it, which a counting run with total 0 cannot.
    run(recorder, PreviewMode::Screen, pageCount());
    return recorder.steps();
}

PageShape PreviewPages::shape() const { return history_ ? PageShape::Portrait : pageShapeOf(head_.key()); }

int PreviewPages::pageWidth() const { return pageWidthOf(shape()); }

int PreviewPages::pageHeight() const { return pageHeightOf(shape()); }

RunResult PreviewPages::print(hv::PrinterDevice& printer) const
{
    if (!hasLayout())
        return {};
    // The feet count the pages of this very run.
    PageRecorder counter;
    const int total = run(counter, PreviewMode::Printer, 0).pages;
    return run(printer, PreviewMode::Printer, total);
}

}  // namespace preview
