#pragma once
// What the receivable report windows share: their grid rows added from the rules' cells, the
// total row in the total-row colour, and the hand-over of the grid to the print preview (a new
// preview window, MN_PREVIEW_FORM, with the header lines and a copy of the grid, shown at once).
// Tests put in their own preview shower to see what was handed over; an empty one restores the
// preview window.
#include <QStringList>
#include <functional>

class QBoxLayout;
class QDateEdit;
class QPushButton;
class QWidget;

namespace hv {
class Grid;
}

namespace receivables {

class StaffFilterBox;

// The top strip of the month reports: the label "일자" (a flat button), the month picker and the
// staff filter, then the stretch before the window's buttons.
struct MonthStaffStrip {
    QPushButton* dateLabel = nullptr;
    QDateEdit* date = nullptr;
    StaffFilterBox* staff = nullptr;
};
MonthStaffStrip AddMonthStaffStrip(QWidget* window, QBoxLayout* top);

// Appends a row of cells; the total row also takes gTotalRowColor.
void AddReportRow(hv::Grid& grid, const QStringList& cells);
void AddTotalRow(hv::Grid& grid, const QStringList& cells);
// Widens every column to its widest text, so that no amount or name is cut; a column keeps its
// design width when its texts are narrower.
void FitColumns(hv::Grid& grid);

using PreviewShower = std::function<void(const QStringList& head, const hv::Grid& grid)>;
void setPreviewShower(PreviewShower shower);

void ShowReportPreview(const QStringList& head, const hv::Grid& grid);

}  // namespace receivables
