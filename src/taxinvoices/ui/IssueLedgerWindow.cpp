/*
 * Shows one kind of tax invoice ("13" sales or "23" purchases, set by the opener through rPEGU) as
 * a grid for a period and an optional customer. The grid carries a tick column and a "[합계]" total
 * row. The filter row feeds filterOf, which both the listing and the printed ledger use. Clicks
 * store the row's invoice id in selected_, which opening and deleting then act on. The tax-invoice
 * window is reached only through lookup::windowOpeners(), so nothing opens when no opener is
 * registered.
 */
#include "taxinvoices/ui/IssueLedgerWindow.h"

#include "common/Formats.h"
#include "data/Clock.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/PopupMenus.h"
#include "lookup/ui/TextSearch.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "taxinvoices/IssueLedger.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/GridColumns.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"
#include "widgets/StatusTimer.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace taxinvoices {

using namespace taxinvoices;

namespace {

using A = hv::GridAlign;
// Columns in grid order; the index constants ISel, ITmId and IForm used below must name positions
// in this table.
const std::vector<GridColumn> kColumns = {
    {"TMID", 2700, A::Center},     {"Sel", 510, A::Center},       {"일자", 1380, A::Center},
    {"구분", 975, A::Center},      {"형태", 720, A::Center},      {"사용자", 2925, A::Left},
    {"거래처", 3240, A::Left},     {"공급가액", 1365, A::Right},  {"부가세액", 1245, A::Right},
    {"합계금액", 1380, A::Right},  {"비고", 900, A::Left}};

// The text the total row holds in its TMID column, compared wherever a click must not be taken for
// an invoice.
const QString kTotal = QStringLiteral("[합계]");

}  // namespace

IssueLedgerWindow::IssueLedgerWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_TM_02"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(makeFilterRow());
    makeGrid();
    root->addWidget(flex_, 1);
    msg_ = new QLabel(this);
    msg_->setContentsMargins(30, 0, 0, 0);
    root->addWidget(msg_);
    // The timer is shared: setMessage and deleteSelected both start it, so a newer message
    // restarts the 5000 ms count.
    timer_ = hv::clearingTimer(msg_, this);

    FORM_INIT(this, 2);
    // The window opens with no customer chosen and an empty grid, so nothing is listed until "조회".
    box_->clear();
    grid().clearData();
}

QHBoxLayout* IssueLedgerWindow::makeFilterRow()
{
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Range, false);
    dateLabel_ = period.dateLabel;
    // A double-click on the date label resets the period to the current month, handled in
    // eventFilter.
    dateLabel_->installEventFilter(this);
    from_ = period.from;
    to_ = period.to;
    // The customer is found by its name; the box shows the name and keeps the code behind it.
    box_ = new QLineEdit(this);
    box_->setMaxLength(32);
    box_->setMinimumWidth(220);
    // Enter and F1 in the customer box are handled in eventFilter before the box sees them.
    box_->installEventFilter(this);
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    pick->setFixedWidth(28);
    connect(pick, &QPushButton::clicked, this, &IssueLedgerWindow::chooseCustomer);
    top->addSpacing(24);
    top->addWidget(new QLabel(QStringLiteral("거래처"), this));
    top->addWidget(box_);
    top->addWidget(pick);
    top->addStretch();
    const char* caps[] = {"신규", "닫기", "조회", "인쇄", "삭제"};
    // The connections below assume cmd_[i] is the button captioned caps[i]: 0 신규, 1 닫기, 2 조회, 3
    // 인쇄, 4 삭제.
    hv::addButtons(top, this, cmd_, caps, {2, 0, 4, 3, 1});
    connect(cmd_[0], &QPushButton::clicked, this, &IssueLedgerWindow::newInvoice);
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_[2], &QPushButton::clicked, this, &IssueLedgerWindow::listInvoices);
    connect(cmd_[3], &QPushButton::clicked, this, &IssueLedgerWindow::printLedger);
    connect(cmd_[4], &QPushButton::clicked, this, &IssueLedgerWindow::deleteSelected);
    // Only the right-button press on "인쇄" is intercepted; a left click still reaches the clicked
    // signal.
    cmd_[3]->installEventFilter(this);
    return top;
}

void IssueLedgerWindow::makeGrid()
{
    flex_ = new hv::GridView(this);
    hv::setUpReportGrid(flex_, kColumns);
    hv::drawTicks(flex_, ISel);
    connect(flex_, &hv::GridView::cellClicked, this, &IssueLedgerWindow::clickRow);
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int row, int) { openInvoice(row); });
}

hv::Grid& IssueLedgerWindow::grid() const
{
    return *flex_->grid();
}

void IssueLedgerWindow::setMessage(const QString& text)
{
    msg_->setText(text);
    timer_->start(5000);
}

namespace {

// The customer filter rests on the box text: if the box is empty, the code is empty and every
// customer is listed, even when an old tag is still attached to the box.
IssueFilter filterOf(const QString& kind, const QDateEdit* from, const QDateEdit* to, const QLineEdit* box)
{
    // The code kept behind the name, as long as the box shows a name.
    return {kind, hv::periodText(from), hv::periodText(to),
            box->text().isEmpty() ? QString() : lookup::BoxTag(box)};
}

}  // namespace

void IssueLedgerWindow::listInvoices()
{
    msg_->clear();
    // The found-count message appears only when fillReportRows reports success.
    const hv::ReportGrid rows = issueLedgerGrid(filterOf(rPEGU, from_, to_, box_));
    if (hv::fillReportRows(grid(), rows, this))
        setMessage(FoundText(static_cast<int>(rows.dataRows)));
}

void IssueLedgerWindow::clickRow(int row, int col)
{
    if (row < 0 || row >= grid().rows())
        return;
    // selected_ is set even for the caption row, where it reads "TMID"; openInvoice and
    // deleteSelected refuse that value.
    selected_ = invoiceIdOfText(grid().text(row, ITmId));
    if (row < grid().fixedRows())
        return;
    // A click in the tick column flips the cell between "0" and "1"; a click in any other column
    // leaves it as it is.
    if (col == ISel)
        grid().setText(row, ISel, tickIsOn(grid().text(row, ISel)) ? QStringLiteral("0") : QStringLiteral("1"));
    // The total row's tick ticks or clears every invoice.
    if (selected_ == kTotal) {
        const QString tick = tickIsOn(grid().text(row, ISel)) ? QStringLiteral("1") : QStringLiteral("0");
        for (int r = grid().fixedRows(); r < grid().rows(); ++r)
            grid().setText(r, ISel, tick);
    }
}

void IssueLedgerWindow::openInvoice(int row)
{
    if (row < 0 || row >= grid().rows())
        return;
    selected_ = invoiceIdOfText(grid().text(row, ITmId));
    if (selected_.isEmpty() || selected_ == QLatin1String("TMID") || selected_ == kTotal)
        return;
    lookup::TaxInvoiceRequest request;
    request.salesWindow = rPEGU == QLatin1String("13");
    request.FID = selected_;
    // A row whose form column reads "연계" opens as a linked invoice ("TMS"); every other row opens
    // as a general one ("TMT").
    request.TMGU = grid().text(row, IForm) == QStringLiteral("연계") ? QStringLiteral("TMS") : QStringLiteral("TMT");
    if (lookup::windowOpeners().taxInvoiceWindow)
        lookup::windowOpeners().taxInvoiceWindow(this, request);
}

void IssueLedgerWindow::newInvoice()
{
    lookup::TaxInvoiceRequest request;
    request.salesWindow = rPEGU == QLatin1String("13");
    // No FID is set, so the tax-invoice window starts a new general invoice.
    request.TMGU = QStringLiteral("TMT");
    if (lookup::windowOpeners().taxInvoiceWindow)
        lookup::windowOpeners().taxInvoiceWindow(this, request);
}

void IssueLedgerWindow::deleteSelected()
{
    if (selected_.isEmpty() || selected_ == QLatin1String("TMID") || selected_ == kTotal)
        return;
    const hv::Notice q = deleteQuestion(selected_);
    if (hv::MessageService::show(q.text, q.title, q.icon, hv::MsgButtons::YesNo, this) != hv::MsgAnswer::Yes)
        return;
    QString error;
    // After a successful delete, the selection is dropped before the relist so a second "삭제"
    // cannot reach the deleted id. The save message is set after listInvoices and so replaces its
    // found count.
    if (deleteInvoice(selected_, &error)) {
        selected_.clear();
        listInvoices();
        msg_->setText(QStringLiteral("저장이 완료되었습니다."));
    } else {
        msg_->setText(QStringLiteral("저장이 실패하였습니다.\r MSG: ") + error);
    }
    timer_->start(5000);
}

void IssueLedgerWindow::printLedger()
{
    preview::ReportViewer::showPrint(issueLedgerPrint(filterOf(rPEGU, from_, to_, box_), box_->text()), this);
}

QStringList IssueLedgerWindow::tickedIds() const
{
    // Yields one empty id when nothing is ticked, so the print always gets at least one entry.
    QStringList ids = tickedInvoiceIds(hv::gridRows(grid()));
    if (ids.isEmpty())
        ids << QString();
    return ids;
}

void IssueLedgerWindow::popUpInvoicePrint(const QPoint& globalPos)
{
    if (rPEGU != QLatin1String("13"))
        return;
    lookup::PopupMenus& pop = lookup::MNU_POP();
    pop.printIds = tickedIds();
    pop.popup(pop.mnuFORMPTM, globalPos);
}

void IssueLedgerWindow::setCurrentMonth()
{
    // Clears both the text and the code tag behind it, so the next listing covers every customer.
    hv::setCurrentMonth(from_, to_, hv::clock::today());
    box_->clear();
    lookup::SetBoxTag(box_, QString());
}

bool IssueLedgerWindow::FRM_CT_FIND(QLineEdit* box)
{
    return lookup::HELP_CT_BY_NAME(box);
}

void IssueLedgerWindow::chooseCustomer()
{
    lookup::PickCustomerNameAndTag(box_, this);
}

bool IssueLedgerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in an empty box is passed on unhandled. Otherwise a successful name look-up moves
        // focus on, and a failed one keeps focus in the box.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !box_->text().isEmpty()) {
            if (FRM_CT_FIND(box_))
                focusNextChild();
            else
                box_->setFocus();
            return true;
        }
        if (key == Qt::Key_F1) {
            chooseCustomer();
            return true;
        }
    }
    if (watched == dateLabel_ && event->type() == QEvent::MouseButtonDblClick) {
        setCurrentMonth();
        return true;
    }
    // The right button on "인쇄" opens the invoice-print menu instead of printing the ledger.
    if (watched == cmd_[3] && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::RightButton) {
            popUpInvoicePrint(me->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace taxinvoices
