/*
 * Lists settlement vouchers of one kind for a date range and an optional customer, and prints or
 * opens them. The constructor builds the filter strip, the report grid and a message label with
 * its timer, then runs FORM_INIT and RESET_AC_LIST so the window starts on today with an empty
 * grid. AC_LIST_VIEW either fills the grid from the list query and appends a total row, or prints
 * the same selection. Grid clicks and drill-downs set selectedId, which "변경" passes to openVoucher
 * to show the entry window modally.
 */
#include "settlement/ui/SettlementListWindow.h"

#include "common/Formats.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "settlement/SettlementEntry.h"
#include "settlement/SettlementList.h"
#include "settlement/ui/SettlementEntryWindow.h"
#include "settlement/ui/SettlementReportWindow.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/GridFill.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"
#include "widgets/StatusTimer.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace settlement {

SettlementListWindow::SettlementListWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_PY"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(buildFilters());
    buildGrid();
    root->addWidget(flex_, 1);
    msg_ = new QLabel(this);
    root->addWidget(msg_);
    timer_ = hv::clearingTimer(msg_, this);

    FORM_INIT(this, 2);
    RESET_AC_LIST();
}

QHBoxLayout* SettlementListWindow::buildFilters()
{
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Range);
    from_ = period.from;
    to_ = period.to;
    top->addSpacing(12);
    // Enter in the customer filter lists at once and then moves the focus on.
    const lookup::CustomerFilterRow customer = lookup::addCustomerFilter(top, this, [this] {
        AC_LIST_VIEW(0);
        focusNextChild();
    });
    ct_ = customer.box;
    ct_->setMinimumWidth(0);
    top->setStretchFactor(ct_, 1);
    customer_ = customer.filter;
    top->addStretch();
    const struct {
        int index;
        const char* caption;
    } buttons[] = {{0, "보기 &V"}, {2, "신규"}, {3, "변경"}, {5, "인쇄"}, {1, "닫기"}};
    for (const auto& b : buttons) {
        cmd_[b.index] = new QPushButton(QString::fromUtf8(b.caption), this);
        top->addWidget(cmd_[b.index]);
    }
    connect(cmd_[0], &QPushButton::clicked, this, [this] { AC_LIST_VIEW(0); });
    connect(cmd_[2], &QPushButton::clicked, this, [this] { openVoucher(QString()); });
    connect(cmd_[3], &QPushButton::clicked, this, [this] { openVoucher(selectedId); });
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_[5], &QPushButton::clicked, this, [this] { AC_LIST_VIEW(5); });
    return top;
}

void SettlementListWindow::buildGrid()
{
    flex_ = new hv::GridView(this);
    using A = hv::GridAlign;
    hv::setUpReportGrid(flex_,
                        {{"일자", 1500, A::Center}, {"전표번호", 2295, A::Center}, {"거래처", 3870, A::Left},
                         {"담당자", 1500, A::Left}, {"금액", 1305, A::Right}, {"비고", 900, A::Left}},
                        false);
    // A click on row 0, the header, clears selectedId, so "변경" then passes a blank id and opens a
    // new voucher.
    connect(flex_, &hv::GridView::cellClicked, this, [this](int row, int) {
        selectedId.clear();
        if (row >= 1)
            selectedId = grid().text(row, 1);
    });
    hv::onDrillDown(flex_, [this](int row, int) {
        selectedId = grid().text(row, 1);
        // Only ids whose first 8 characters read as a nonzero number open a voucher; the total row
        // has a blank column 1, which reads as 0, so a drill-down there does nothing.
        if (selectedId.left(8).toLongLong() != 0)
            openVoucher(selectedId);
    });
}

hv::Grid& SettlementListWindow::grid() const
{
    return *flex_->grid();
}

void SettlementListWindow::RESET_AC_LIST()
{
    customer_->set(QString(), QString());
    msg_->clear();
    from_->setDate(hv::clock::today());
    to_->setDate(hv::clock::today());
    grid().clearData();
}

void SettlementListWindow::AC_LIST_VIEW(int index)
{
    const QString f = QStringLiteral("yyyy-MM-dd");
    QString code;
    // When the customer filter cannot resolve, the call ends with the grid, the message and the
    // timer left as they were.
    if (!customer_->resolve(&code))
        return;
    // Any index but 0 prints; the print gets the same kind, dates and customer code, plus the
    // window title.
    if (index != 0) {
        settlement::ReportFilter filter;
        filter.kind = rACGU;
        filter.from = from_->date().toString(f);
        filter.to = to_->date().toString(f);
        filter.customerCode = code;
        preview::ReportViewer::showPrint(settlement::listPrint(filter, windowTitle()), this);
        return;
    }
    hv::Grid& g = grid();
    GET_GRID(settlement::listQuery(rACGU, from_->date().toString(f), to_->date().toString(f), code), g, false, true);
    // Row 0 is the header, so listed counts vouchers only: 3 vouchers make 4 rows, listed 3, and
    // column 4 (금액) of rows 1 to 3 is summed. With no vouchers no total row is added and the
    // message keeps its old text.
    const int listed = g.rows() - 1;
    if (listed >= 1) {
        settlement::Amount sum = 0;
        for (int r = 1; r <= listed; ++r)
            sum += settlement::readAmount(g.text(r, 4));
        // The count goes into the 담당자 column, e.g. "*3 건*", and the sum into the 금액 column.
        hv::addTotalRow(g, {QStringLiteral("[합계]"), QString(), QString(),
                            QStringLiteral("*") + QString::number(listed) + QStringLiteral(" 건*"),
                            hv::formatNumber(settlement::amountText(sum), hv::session().gAmtFormat), QString()});
        msg_->setText(FoundText(listed));
    }
    // The timer is restarted even when nothing was listed.
    timer_->start(5000);
}

void SettlementListWindow::openVoucher(const QString& id)
{
    if (rACGU != settlement::kReceipt && rACGU != settlement::kPayment && id.isEmpty())
        return;
    // The entry window lives on the stack and is destroyed when the dialog returns.
    SettlementEntryWindow entry(this);
    entry.rACGU = rACGU == settlement::kReceipt ? settlement::kReceipt : settlement::kPayment;
    entry.kACID = id;
    entry.setWindowTitle(SettlementEntryWindow::captionFor(entry.rACGU));
    hv::MessageService::execDialog(&entry);
}

}  // namespace settlement
