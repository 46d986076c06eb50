#pragma once
// Putting a report's rows into its grid: the grid is cut back to its caption rows, the rows are
// added, and the total and subtotal rows take the total-row colour. A failed read shows its
// reason and leaves the caption rows alone: no total row, no count.
#include "analysis/ReportFigures.h"

class QWidget;

namespace hv {
class Grid;
}

namespace analysis {

// False when the read failed (its reason was shown over `window`).
bool fillReportGrid(hv::Grid& grid, const ReportGrid& rows, QWidget* window);

// The message of a read that failed.
QString readFailedText(const QString& reason);

}  // namespace analysis
