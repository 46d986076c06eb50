#include "daily/ui/StoredReportsWindow.h"

#include "daily/StoredReports.h"
#include "daily/ui/DailyReportWindow.h"
#include "data/Clock.h"
#include "platform/ui/MessageService.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace daily {

namespace {

QDateEdit* dateBox()
{
    auto* d = new QDateEdit(hv::clock::today());
    d->setDisplayFormat(QStringLiteral("   yyyy-MM-dd"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

StoredReportsWindow::StoredReportsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("REP_DREPORT_01"));
    setWindowTitle(QStringLiteral("일일보고서 현황"));
    from_ = dateBox();
    to_ = dateBox();
    show_ = new QPushButton(QStringLiteral("보기"));
    close_ = new QPushButton(QStringLiteral("닫기"));
    auto* dateCaption = new QLabel(QStringLiteral("일자"));
    auto* dash = new QLabel(QStringLiteral("-"));
    dateCaption->installEventFilter(this);
    dash->installEventFilter(this);
    auto* top = new QHBoxLayout;
    top->addWidget(dateCaption);
    top->addWidget(from_);
    top->addWidget(dash);
    top->addWidget(to_);
    top->addStretch();
    top->addWidget(show_);
    top->addWidget(close_);

    const QStringList headers = storedReportHeaders();
    grid_ = new QTableWidget(0, static_cast<int>(headers.size()));
    grid_->setObjectName(QStringLiteral("FLEX"));
    grid_->setHorizontalHeaderLabels(headers);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(grid_, 1);

    connect(show_, &QPushButton::clicked, this, &StoredReportsWindow::fill);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openRow(row); });
}

void StoredReportsWindow::fill()
{
    grid_->setRowCount(0);
    rowIds_.clear();
    std::vector<StoredReportRow> rows;
    QString error;
    if (!storedReports(from_->date().toString(QStringLiteral("yyyy-MM-dd")),
                       to_->date().toString(QStringLiteral("yyyy-MM-dd")), &rows, &error)) {
        hv::MessageService::show(QStringLiteral("일일보고서 현황을 읽지 못했습니다.\n") + error, QStringLiteral("오류"),
                                 hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const StoredReportRow& row = rows[static_cast<size_t>(r)];
        rowIds_.push_back(row.rowId);
        for (int c = 0; c < row.cells.size(); ++c) {
            auto* item = new QTableWidgetItem(row.cells[c]);
            item->setTextAlignment(c < 2 ? Qt::AlignCenter : c == 2 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                  : Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r, c, item);
        }
    }
    grid_->resizeColumnsToContents();
}

void StoredReportsWindow::setCurrentMonth()
{
    const QDate today = hv::clock::today();
    from_->setDate(QDate(today.year(), today.month(), 1));
    to_->setDate(today);
}

DailyReportWindow* StoredReportsWindow::openRow(int row)
{
    if (row < 0 || row >= static_cast<int>(rowIds_.size()))
        return nullptr;
    const qint64 id = rowIds_[static_cast<size_t>(row)];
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
