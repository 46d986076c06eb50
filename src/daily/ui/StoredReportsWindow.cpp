/*
 * Lists the stored daily report sheets between two picked dates and opens any of them on a
 * double-click. buildFilters and buildGrid wire the pickers, buttons and grid, and "보기" runs fill.
 * fill stores each sheet's rowId as the grid row's data. openRow reads that id back and keeps one
 * window per id in open_.
 */
#include "daily/ui/StoredReportsWindow.h"

#include "daily/StoredReports.h"
#include "daily/ui/DailyReportWindow.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "widgets/GridColumns.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace daily {

StoredReportsWindow::StoredReportsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("REP_DREPORT_01"));
    setWindowTitle(QStringLiteral("일일보고서 현황"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(buildFilters());
    buildGrid();
    root->addWidget(grid_, 1);
}

QHBoxLayout* StoredReportsWindow::buildFilters()
{
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Range);
    from_ = period.from;
    to_ = period.to;
    dateButton_ = period.dateButton;
    // The "-" between the pickers sets this month as "일자" does.
    dash_ = period.dash;
    // This filter lets eventFilter turn a press on the "-" label into a click on the date button.
    dash_->installEventFilter(this);
    top->addStretch();
    show_ = new QPushButton(QStringLiteral("보기"), this);
    close_ = new QPushButton(QStringLiteral("닫기"), this);
    top->addWidget(show_);
    top->addWidget(close_);
    connect(show_, &QPushButton::clicked, this, &StoredReportsWindow::fill);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    return top;
}

void StoredReportsWindow::buildGrid()
{
    grid_ = new hv::GridView(this);
    grid_->setObjectName(QStringLiteral("FLEX"));
    hv::setUpReportGrid(grid_, GridColumnsOf(storedReportColumns()), false);
    grid().setTag(QStringLiteral("I"));
    // Only the row reaches openRow; the clicked column is ignored.
    hv::onDrillDown(grid_, [this](int row, int) { openRow(row); });
}

hv::Grid& StoredReportsWindow::grid() const
{
    return *grid_->grid();
}

void StoredReportsWindow::fill()
{
    hv::Grid& g = grid();
    g.clearData();
    std::vector<StoredReportRow> rows;
    QString error;
    // Both pickers are passed as yyyy-MM-dd text. The read fills rows, or gives the error text and
    // returns false.
    if (!storedReports(from_->date().toString(QStringLiteral("yyyy-MM-dd")),
                       to_->date().toString(QStringLiteral("yyyy-MM-dd")), &rows, &error)) {
        hv::showReadFailed(error, this, QStringLiteral("오류"));
        return;
    }
    // Redraw stays off while rows are added and columns resized, and is turned back on at the end.
    // A failed read returns before this point, so redraw is never left off.
    g.setRedraw(false);
    for (const StoredReportRow& row : rows) {
        g.addRow(std::vector<QString>(row.cells.begin(), row.cells.end()));
        // The id goes on the row just added (rows() - 1), which is where openRow looks for it.
        g.setRowData(g.rows() - 1, row.rowId);
    }
    for (int c = 0; c < g.cols(); ++c)
        g.autoSizeCol(c);
    g.setRedraw(true);
}

DailyReportWindow* StoredReportsWindow::openRow(int row)
{
    // Row 0 holds the headers, and rows past the end have no sheet; both give null.
    if (row < 1 || row >= grid().rows())
        return nullptr;
    const qint64 id = grid().rowData(row).toLongLong();
    // operator[] inserts a null pointer for a new id. Because the window deletes itself on close,
    // its QPointer turns null, so a closed sheet is built anew on the next open.
    QPointer<DailyReportWindow>& w = open_[id];
    if (!w) {
        w = new DailyReportWindow(id, this);
        // The Window flag makes the child a top-level window of its own while it stays owned by
        // this widget.
        w->setWindowFlag(Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setModal(false);
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

bool StoredReportsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dash_ && event->type() == QEvent::MouseButtonPress) {
        dateButton_->click();
        // The press is consumed after forwarding it as a click; every other event goes to
        // QWidget's filter.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace daily
