#pragma once
// One preview: the header and the grid cells taken when the report window
// handed them over, counted into pages once, painted a page at a time on
// demand, and printed with the page count of the print run itself.
#include "preview/PageRecorder.h"
#include "preview/PageLayouts.h"

#include <optional>

namespace preview {

class PreviewPages {
public:
    // A report grid (Preview_Print).
    PreviewPages(PreviewHead head, GridCopy grid, PreviewContext ctx);
    // The order history's two grids (Preview_Print_01).
    PreviewPages(PreviewHead head, GridCopy lines, GridCopy history, PreviewContext ctx);

    const PreviewHead& head() const { return head_; }
    // False for a key without a layout: no page exists then.
    bool hasLayout() const;
    // Pages of the report; 0 when the key has no layout.
    int pageCount() const;
    // The drawing steps of page k (from 1), measured in twips of the page picture.
    std::vector<PageStep> page(int k) const;
    // The size of a page picture in twips.
    int pageWidth() const;
    int pageHeight() const;

    // The moment the page feet print.
    void setPrintedAt(const QDateTime& moment) { ctx_.printedAt = moment; }

    // Draws every page on the printer and ends the job. A failing printer ends the
    // job at once; the outcome says so.
    RunResult print(hv::PrinterDevice& printer) const;

private:
    RunResult run(hv::PrinterDevice& out, PreviewMode mode, int pageTotal) const;
    PageShape shape() const;

    PreviewHead head_;
    GridCopy grid_;
    std::optional<GridCopy> history_;
    PreviewContext ctx_;
    mutable int pageCount_ = -1;
};

}  // namespace preview
