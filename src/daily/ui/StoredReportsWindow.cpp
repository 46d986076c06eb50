#include "daily/ui/StoredReportsWindow.h"

#include "daily/StoredReports.h"
#include "daily/ui/DailyReportWindow.h"
#include "data/Clock.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "widgets/GridExport.h"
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
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Range, false);
    from_ = period.from;
    to_ = period.to;
    // A click on "일자" or on the "-" between the pickers sets this month.
    period.dateLabel->installEventFilter(this);
    top->itemAt(top->indexOf(to_) - 1)->widget()->installEventFilter(this);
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
    const QStringList headers = storedReportHeaders();
    grid_ = new hv::GridView(this);
    grid_->setObjectName(QStringLiteral("FLEX"));
    hv::Grid& g = grid();
    g.setTag(QStringLiteral("I"));
    g.setCols(static_cast<int>(headers.size()));
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < headers.size(); ++c) {
        g.setText(0, c, headers[c]);
        g.setColWidth(c, c == 1 ? 2295 : c == 2 ? 2055 : 1500);
        g.setColAlignment(c, c < 2 ? hv::GridAlign::Center : c == 2 ? hv::GridAlign::Left : hv::GridAlign::Right);
    }
    ExportOnF12(grid_);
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
    if (!storedReports(from_->date().toString(QStringLiteral("yyyy-MM-dd")),
                       to_->date().toString(QStringLiteral("yyyy-MM-dd")), &rows, &error)) {
        hv::showReadFailed(error, this, QStringLiteral("오류"));
        return;
    }
    g.setRedraw(false);
    for (const StoredReportRow& row : rows) {
        g.addRow(std::vector<QString>(row.cells.begin(), row.cells.end()));
        g.setRowData(g.rows() - 1, row.rowId);
    }
    for (int c = 0; c < g.cols(); ++c)
        g.autoSizeCol(c);
    g.setRedraw(true);
}

void StoredReportsWindow::setCurrentMonth()
{
    const QDate today = hv::clock::today();
    from_->setDate(QDate(today.year(), today.month(), 1));
    to_->setDate(today);
}

DailyReportWindow* StoredReportsWindow::openRow(int row)
{
    if (row < 1 || row >= grid().rows())
        return nullptr;
    const qint64 id = grid().rowData(row).toLongLong();
    QPointer<DailyReportWindow>& w = open_[id];
    if (!w) {
        w = new DailyReportWindow(id, this);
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
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<QLabel*>(watched)) {
        setCurrentMonth();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace daily
