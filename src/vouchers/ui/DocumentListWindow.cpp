/*
 * Provides the common base of the document-list windows. Build creates the labels, a period of two
 * dates opened at today, a customer code box with its filter and lookup button, a panel of
 * numbered buttons and a report grid, and it wires them to the Actions the subclass passes in. A
 * clicked row records its id and state from the columns given to the constructor. The deletion,
 * total and timer helpers use the status label, so makeStatusLine must run before them and before
 * placeGridAndStatus. On the first show the form is initialised and firstShown runs; every resize
 * calls layOut.
 */
#include "vouchers/ui/DocumentListWindow.h"

#include "data/Clock.h"
#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "vouchers/ui/ListControls.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportRows.h"
#include "widgets/StatusTimer.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vouchers {

using hv::px;

DocumentListWindow::DocumentListWindow(QWidget* parent, int idCol, int stateCol)
    : QWidget(parent), idCol_(idCol), stateCol_(stateCol)
{
    // Closing the window, including through "닫기", deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(15600), px(9000));
}

void DocumentListWindow::build(std::initializer_list<QString> labels, std::initializer_list<int> clicked,
                               std::span<const VoucherListColumn> columns, const Actions& actions)
{
    labels_ = listcontrols::makeLabels(this, labels);
    // Every listed label gets a hand cursor and this filter, but eventFilter acts only on
    // labels_[1].
    for (int i : clicked) {
        labels_[static_cast<size_t>(i)]->setCursor(Qt::PointingHandCursor);
        labels_[static_cast<size_t>(i)]->installEventFilter(this);
    }
    // Opening: nothing listed until the user lists.
    dates_ = listcontrols::makePeriod(this, hv::clock::today());

    box_ = listcontrols::makeCodeBox(this);
    // A resolved customer lists the documents at once and then moves focus on from the box.
    customer_ = new lookup::CustomerFilter(box_, this, [this, list = actions.list] {
        list();
        focusNextChild();
    });
    lookup_ = new QPushButton(QStringLiteral("..."), this);
    lookup_->setObjectName(QStringLiteral("Command2"));
    connect(lookup_, &QPushButton::clicked, customer_, &lookup::CustomerFilter::pick);

    // buttons_ is indexed by the number paired with each caption, not by its position in the list,
    // so buttons_[1] is "닫기" even though it comes last.
    buttonPanel_ = listcontrols::makeButtonPanel(
        this, {{0, "보기 &V"}, {2, "신규"}, {3, "변경"}, {4, "삭제"}, {1, "닫기"}}, buttons_);
    connect(buttons_[0], &QPushButton::clicked, this, actions.list);
    connect(buttons_[1], &QPushButton::clicked, this, &QWidget::close);
    // "신규" opens with true and "변경" with false.
    connect(buttons_[2], &QPushButton::clicked, this, [open = actions.open] { open(true); });
    connect(buttons_[3], &QPushButton::clicked, this, [open = actions.open] { open(false); });
    connect(buttons_[4], &QPushButton::clicked, this, actions.remove);

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    hv::setUpReportGrid(flex_, GridColumnsOf(columns), false);
    grid().setTag(QStringLiteral("I"));
    connect(flex_, &hv::GridView::cellClicked, this, [this](int row, int) { selectRow(row); });
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [openRow = actions.openRow](int row, int) { openRow(row); });
}

bool DocumentListWindow::customerCode(QString* code)
{
    // When the code does not resolve, the grid is emptied so no rows stay listed, and false tells
    // the caller not to list.
    if (customer_->resolve(code))
        return true;
    grid().clearData();
    return false;
}

void DocumentListWindow::makeStatusLine(QFont font, const QString& color)
{
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LBL_MSG"));
    // font is a copy, so making it bold leaves the caller's font unchanged.
    font.setBold(true);
    status_->setFont(font);
    status_->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    // The timer empties the status line; startStatusTimer runs it for 5000 ms.
    timer_ = hv::clearingTimer(status_, this);
    timer_->setObjectName(QStringLiteral("Timer1"));
}

hv::Grid& DocumentListWindow::grid() const
{
    return *flex_->grid();
}

void DocumentListWindow::setCurrentMonth()
{
    hv::setCurrentMonth(dates_[0], dates_[1], hv::clock::today());
}

void DocumentListWindow::selectRow(int row)
{
    // Both values are cleared first, so a click on a fixed row or outside the grid leaves nothing
    // selected.
    selectedId_.clear();
    selectedState_.clear();
    const hv::Grid& g = grid();
    if (row < g.fixedRows() || row >= g.rows())
        return;
    selectedId_ = g.text(row, idCol_);
    selectedState_ = g.text(row, stateCol_);
}

void DocumentListWindow::showTotalRow(const std::vector<QString>& total, int count)
{
    // An empty total adds no row and leaves the count text unchanged.
    if (total.empty())
        return;
    hv::addTotalRow(grid(), QStringList(total.begin(), total.end()));
    status_->setText(VoucherListCountText(count));
}

void DocumentListWindow::showDeletion(const VoucherDeleteOutcome& outcome, const std::function<void()>& relist)
{
    switch (outcome.result) {
    case VoucherDeleteOutcome::Result::Deleted:
        status_->setText(outcome.statusText);
        // The selection is dropped because the deleted row is gone, and the relist runs last.
        selectedId_.clear();
        relist();
        break;
    case VoucherDeleteOutcome::Result::NothingDeleted:
        // Here the status text is written after the relist, so it replaces anything the relist put
        // in the status line.
        relist();
        status_->setText(outcome.statusText);
        break;
    case VoucherDeleteOutcome::Result::Failed: status_->setText(outcome.statusText); break;
    }
    // A notice is shown only when it has text; either way the status line is cleared after five
    // seconds.
    if (!outcome.notice.text.isEmpty())
        hv::MessageService::show(outcome.notice, this);
    startStatusTimer();
}

void DocumentListWindow::startStatusTimer()
{
    timer_->start(5000);
}

void DocumentListWindow::placePeriodRow(int y, int boxWidth)
{
    listcontrols::placePeriodRow(labels_, dates_, box_, lookup_, y, boxWidth);
}

void DocumentListWindow::placeGridAndStatus(int gridTop)
{
    // For example, with a height of 9000 twips and gridTop at 1200, the grid gets 7100 twips. It
    // never gets less than 600, and the status line sits 150 twips below it.
    const int gridHeight = std::max(px(600), height() - gridTop - px(700));
    flex_->setGeometry(px(60), gridTop, std::max(px(1000), width() - px(120)), gridHeight);
    status_->setGeometry(px(500), gridTop + gridHeight + px(150), std::max(0, width() - px(600)), px(330));
}

bool DocumentListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == labels_[1] && event->type() == QEvent::MouseButtonRelease) {
        setCurrentMonth();
        // Returning true swallows the release, so the label does nothing else with it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DocumentListWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show runs FORM_INIT and firstShown.
    if (placed_)
        return;
    placed_ = true;
    FORM_INIT(this, 2);
    // The button panel takes the window's palette as it stands after FORM_INIT.
    buttonPanel_->setPalette(palette());
    firstShown();
}

void DocumentListWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

}  // namespace vouchers
