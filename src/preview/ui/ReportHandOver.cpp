/*
 * Sends a report grid to the shower set by setPreviewShower when there is one, or else to a new
 * FrmPreview, which deletes itself when closed.
 */
#include "preview/ui/ReportHandOver.h"

#include "preview/ui/FrmPreview.h"

namespace preview {

namespace {

PreviewShower& shower()
{
    static PreviewShower s;
    return s;
}

}  // namespace

void setPreviewShower(PreviewShower s)
{
    shower() = std::move(s);
}

void showReportPreview(const QStringList& head, const hv::Grid& grid)
{
    // An empty function tests false, so the window is used.
    if (shower()) {
        shower()(head, grid);
        return;
    }
    auto* preview = new FrmPreview;
    preview->P_ORIENT = 2;
    preview->P_OPT = 0;
    preview->previewPrint(head, grid);
    preview->show();
}

}  // namespace preview
