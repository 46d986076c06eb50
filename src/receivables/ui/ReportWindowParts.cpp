/*
 * Holds the helpers the receivable month reports share: the month and staff strip, plain and total
 * rows added to a grid, column fitting, and the hand-over to the print preview. A process-wide
 * PreviewShower, replaced through setPreviewShower, takes each preview in place of a new window
 * while it is set.
 */
#include "receivables/ui/ReportWindowParts.h"

#include "data/Session.h"
#include "platform/Grid.h"
#include "preview/ui/FrmPreview.h"
#include "receivables/ui/StaffFilterBox.h"
#include "widgets/ColorNumber.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QPushButton>

namespace receivables {

namespace {

PreviewShower& shower()
{
    static PreviewShower s;
    return s;
}

}  // namespace

void AddReportRow(hv::Grid& grid, const QStringList& cells)
{
    grid.addRow(std::vector<QString>(cells.begin(), cells.end()));
}

MonthStaffStrip AddMonthStaffStrip(QWidget* window, QBoxLayout* top)
{
    MonthStaffStrip s;
    s.dateLabel = new QPushButton(QStringLiteral("일자"), window);
    s.dateLabel->setObjectName(QStringLiteral("Label2_1"));
    s.dateLabel->setFlat(true);
    s.date = new QDateEdit(window);
    s.date->setObjectName(QStringLiteral("RDATE"));
    s.date->setDisplayFormat(QStringLiteral("  yyyy - MM"));
    s.date->setMinimumWidth(120);
    s.staff = new StaffFilterBox(window);
    top->addWidget(s.dateLabel);
    top->addWidget(s.date);
    top->addSpacing(24);
    top->addWidget(s.staff);
    top->addStretch();
    return s;
}

void FitColumns(hv::Grid& grid)
{
    for (int c = 0; c < grid.cols(); ++c) {
        const int design = grid.colWidth(c);
        // Autosizing may narrow a column, so the design width read before it is put back when the
        // texts need less.
        grid.autoSizeCol(c, 100);
        if (grid.colWidth(c) < design)
            grid.setColWidth(c, design);
    }
}

void AddTotalRow(hv::Grid& grid, const QStringList& cells)
{
    AddReportRow(grid, cells);
    const QColor total = colorFromNumber(hv::session().gTotalRowColor);
    // An invalid colour from gTotalRowColor leaves the total row unpainted.
    if (total.isValid())
        grid.setRowBackColor(grid.rows() - 1, total);
}

void setPreviewShower(PreviewShower s)
{
    shower() = std::move(s);
}

void ShowReportPreview(const QStringList& head, const hv::Grid& grid)
{
    // When a shower is set it gets the head and the grid, and no preview window is made.
    if (shower()) {
        shower()(head, grid);
        return;
    }
    // The preview is made without a parent and is shown without waiting for it to close.
    auto* preview = new preview::FrmPreview;
    preview->P_ORIENT = 2;
    preview->P_OPT = 0;
    preview->previewPrint(head, grid);
    preview->show();
}

}  // namespace receivables
