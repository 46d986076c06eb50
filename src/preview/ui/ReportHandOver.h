#pragma once
// Handing a report window's grid over to the print preview: a new preview window (landscape,
// MN_PREVIEW_FORM) with the header lines and a copy of the grid, shown at once. Tests put in
// their own shower to see what was handed over; an empty one restores the preview window.
#include "widgets/WidgetForwards.h"

#include <QStringList>
#include <functional>

namespace preview {

using PreviewShower = std::function<void(const QStringList& head, const hv::Grid& grid)>;
void setPreviewShower(PreviewShower shower);

void showReportPreview(const QStringList& head, const hv::Grid& grid);

}  // namespace preview
