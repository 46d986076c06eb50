/*
 * Provides the frame shared by the month-and-staff receivables reports and the helper that fills
 * their grids. A subclass passes its columns and its three actions; the constructor connects them
 * to "일자", "보기" and "인쇄". The date and staff controls are left in protected members for the
 * subclass to read when it lists.
 */
#include "receivables/ui/MonthStaffReportWindow.h"

#include "lookup/ui/StaffFilterBox.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "widgets/ButtonRow.h"
#include "widgets/ReportRows.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace receivables {

bool showReport(hv::Grid& grid, const hv::ReportGrid& rows, QWidget* window)
{
    // After a failed fill, nothing is widened and false is returned.
    if (!hv::fillReportRows(grid, rows, window, QStringLiteral("조회오류")))
        return false;
    grid.setRedraw(false);
    hv::fitColumns(grid);
    grid.setRedraw(true);
    return true;
}

MonthStaffReportWindow::MonthStaffReportWindow(const QString& name, const QString& caption,
                                               const std::vector<GridColumn>& columns, Actions actions,
                                               QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const lookup::MonthStaffStrip strip = lookup::addMonthStaffStrip(this, top);
    connect(strip.dateLabel, &QPushButton::clicked, this, actions.setDate);
    date_ = strip.date;
    staff_ = strip.staff;
    hv::addViewPrintClose(top, this, cmd_, actions.view, actions.print);
    // When the staff box finishes, focus moves to "보기".
    connect(staff_, &lookup::StaffFilterBox::finished, this, [this] { cmd_[0]->setFocus(); });
    root->addLayout(top);

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    hv::setUpReportGrid(flex_, columns, false);
    root->addWidget(flex_, 1);
}

hv::Grid& MonthStaffReportWindow::grid() const
{
    return *flex_->grid();
}

QString MonthStaffReportWindow::dateText() const
{
    return hv::periodText(date_);
}

}  // namespace receivables
