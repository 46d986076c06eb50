#pragma once
// The two-grid preview of the order history: the order's lines and, below
// them, the vouchers that delivered (or received) them, on portrait pages under
// a head that repeats the order's particulars. Nothing is drawn below the page
// foot: a section or a row that would reach it goes to the next page.
#include "preview/PageLayouts.h"

namespace preview {

inline const QString kOrderHistoryKey = QStringLiteral("CLK_UNIT_12");

// Draws both grids when the head's key is "CLK_UNIT_12"; any other key draws nothing.
RunResult runOrderHistory(hv::PrinterDevice& out, PreviewMode mode, const PreviewHead& head, const GridCopy& lines,
                          const GridCopy& history, const PreviewContext& ctx, int pageTotal);

}  // namespace preview
