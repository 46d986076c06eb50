#pragma once
// The page layouts of the print preview, chosen by the report key (header line
// 1): each is a table of columns, rules and page furniture, drawn by the few
// routines of PageLayouts.cpp through the page frame.
#include "preview/PageFrame.h"
#include "preview/GridCopy.h"
#include "preview/PreviewHead.h"

#include <QString>

namespace hv {
class PrinterDevice;
}

namespace preview {

bool hasPageLayout(const QString& key);
// Landscape for every key but the settlement reports'.
PageShape pageShapeOf(const QString& key);

// Draws every page of the report on the device: page pictures in screen mode
// (a PageRecorder), the printer in printer mode. pageTotal is printed in the
// page feet as the number of pages.
RunResult runPageLayout(hv::PrinterDevice& out, PreviewMode mode, const PreviewHead& head, const GridCopy& grid,
                        const PreviewContext& ctx, int pageTotal);

}  // namespace preview
