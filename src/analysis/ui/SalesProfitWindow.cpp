/*
 * One window serves two reports, chosen by ProfitBy: the product or the customer column layout.
 * FILL_PROFIT reads the profit rows for the period and the cost basis pGubun and keeps that filter
 * in shown_ only after a good read. printProfit works from shown_ alone, so dates changed after a
 * view do not change what is printed. runValuation passes the pickers' period and pGubun either to
 * the hook from setValuationOpener or to the valuation window.
 */
#include "analysis/ui/SalesProfitWindow.h"

#include "common/Formats.h"
#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportHandOver.h"
#include "preview/ui/ReportViewer.h"
#include "stock/ui/ValuationWindow.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"
#include "widgets/StatusTimer.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace analysis {

namespace {

using A = hv::GridAlign;
// Both layouts have twelve columns; they differ in columns 2 and 3, so merging columns 0 to 3
// groups by class, then product or customer.
const std::vector<GridColumn> kByProduct = {
    {"", 270, A::Left},          {"대분류", 1935, A::Left},   {"품목코드", 900, A::Left},  {"품명", 2115, A::Left},
    {"일자", 1335, A::Center},    {"거래처", 2295, A::Left},   {"규격", 1620, A::Left},     {"수량", 705, A::Right},
    {"입고단가", 1575, A::Right}, {"출고단가", 1575, A::Right}, {"매출이익", 1575, A::Right}, {"비고", 1515, A::Left}};
const std::vector<GridColumn> kByCustomer = {
    {"", 270, A::Left},          {"대분류", 1935, A::Left},   {"거래처", 2115, A::Left},   {"일자", 1335, A::Center},
    {"품목코드", 1065, A::Center}, {"품명", 2295, A::Left},    {"규격", 1620, A::Left},     {"수량", 705, A::Right},
    {"입고단가", 1575, A::Right}, {"출고단가", 1575, A::Right}, {"매출이익", 1575, A::Right}, {"비고", 1515, A::Left}};

// A function-local static, so one hook is shared by every window of both kinds; while it is empty,
// runValuation opens the valuation window.
SalesProfitWindow::ValuationOpener& valuationOpener()
{
    static SalesProfitWindow::ValuationOpener o;
    return o;
}

}  // namespace

void SalesProfitWindow::setValuationOpener(ValuationOpener opener)
{
    valuationOpener() = std::move(opener);
}

SalesProfitWindow::SalesProfitWindow(ProfitBy by, QWidget* parent) : QWidget(parent), by_(by)
{
    const bool byProduct = by == ProfitBy::Product;
    setObjectName(byProduct ? QStringLiteral("REP_PE_31") : QStringLiteral("REP_PE_32"));
    setWindowTitle(byProduct ? QStringLiteral("평균 입고가 기준(품목)") : QStringLiteral("평균 입고가 기준(거래처) "));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Range);
    from_ = period.from;
    to_ = period.to;
    top->addStretch();
    // The captions fix the cmd_ indexes: 0 view, 1 close, 2 print, 3 valuation. cmd_ starts all
    // null and the customer list omits 3, which is why the connect of cmd_[3] below is guarded.
    const char* caps[] = {"보기 &V", "닫기", "인쇄", "재고평가"};
    if (byProduct)
        hv::addButtons(top, this, cmd_, caps, {3, 0, 2, 1});
    else
        hv::addButtons(top, this, cmd_, caps, {0, 2, 1});
    connect(cmd_[0], &QPushButton::clicked, this, &SalesProfitWindow::FILL_PROFIT);
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_[2], &QPushButton::clicked, this, &SalesProfitWindow::printProfit);
    if (cmd_[3])
        connect(cmd_[3], &QPushButton::clicked, this, &SalesProfitWindow::runValuation);
    root->addLayout(top);

    flex_ = new hv::GridView(this);
    hv::setUpReportGrid(flex_, byProduct ? kByProduct : kByCustomer, false);
    // Columns 0 to 3 merge equal neighbouring cells, so repeated class and product or customer
    // text forms one block per group.
    for (int c = 0; c <= 3; ++c)
        grid().setColMerge(c, true);
    root->addWidget(flex_, 1);
    msg_ = new QLabel(this);
    root->addWidget(msg_);
    timer_ = hv::clearingTimer(msg_, this);

    FORM_INIT(this, 2);
}

hv::Grid& SalesProfitWindow::grid() const
{
    return *flex_->grid();
}

void SalesProfitWindow::FILL_PROFIT()
{
    ProfitFilter f;
    f.by = by_;
    f.basis = pGubun;
    f.from = from_->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.to = to_->date().toString(QStringLiteral("yyyy-MM-dd"));

    BusyCursor busy;
    hv::Grid& g = grid();
    g.setRedraw(false);
    g.clearData();
    // shown_ is cleared before the read, so a failed read leaves nothing for printProfit.
    shown_.reset();
    msg_->clear();
    const ProfitList l = readSalesProfit(f);
    if (!l.ok) {
        g.setRedraw(true);
        hv::showReadFailed(l.error, this, windowTitle());
        return;
    }
    // Line rows go in as plain report rows; a row of any other kind goes in through addTotalRow.
    for (const ProfitRow& row : l.rows) {
        if (row.kind == ProfitRow::Line)
            hv::addReportRow(g, row.cells);
        else
            hv::addTotalRow(g, row.cells);
    }
    g.setColFormat(PcQty, hv::session().gQtyFormat);
    for (int c = PcUnitCost; c <= PcProfit; ++c)
        g.setColFormat(c, QStringLiteral("#,###"));
    // Current-cell placement and auto-sizing run only when there is at least one row.
    if (!l.rows.empty()) {
        g.setCurrent(1, 2);
        for (int c = 0; c < g.cols(); ++c)
            g.autoSizeCol(c, 100);
    }
    g.setRedraw(true);
    // The filter is kept only after a successful fill; the early return above skips this.
    shown_ = f;
    // The count is l.lines, not the grid's row count, so total rows are not counted. The timer
    // started next runs for 5000 ms.
    msg_->setText(FoundText(static_cast<int>(l.lines)));
    timer_->start(5000);
}

void SalesProfitWindow::printProfit()
{
    // A view that printsAtAll rejects returns with no message, before the nothing-to-print check.
    if (shown_ && !printsAtAll(*shown_))
        return;
    // With no kept view, or a grid with no more than one row, the user is told there is nothing to
    // print.
    if (!shown_ || grid().rows() <= 1) {
        hv::MessageService::show(preview::kNothingToPrint, preview::kPrintInfoTitle, hv::MsgIcon::Information);
        return;
    }
    BusyCursor busy;
    // Two print paths: the grid itself through the print preview, or the banded print built by
    // salesProfitPrint.
    if (printsThroughPreview(*shown_)) {
        preview::showReportPreview(profitPreviewHead(*shown_, windowTitle()), grid());
        return;
    }
    preview::ReportViewer::showPrint(salesProfitPrint(*shown_, windowTitle()), this);
}

void SalesProfitWindow::runValuation()
{
    // The valuation takes the pickers' dates, not shown_'s, so it can run before any view.
    const QString from = from_->date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString to = to_->date().toString(QStringLiteral("yyyy-MM-dd"));
    if (valuationOpener()) {
        valuationOpener()(this, pGubun, from, to);
        return;
    }
    // The list is not refreshed afterwards: a new view shows the costs the run wrote.
    stock::ValuationWindow valuation(this);
    valuation.GUBUN = pGubun;
    valuation.SDATE = from;
    valuation.EDATE = to;
    hv::MessageService::execDialog(&valuation);
}

}  // namespace analysis
