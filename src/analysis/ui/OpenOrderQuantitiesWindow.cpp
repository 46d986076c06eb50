/*
 * Window listing what is left of the open sales or purchase orders of a period. The opener sets
 * rPEGU after construction, so showEvent relabels the quantity columns. FILL_OPEN_ORDERS resolves
 * the customer, builds an OpenOrderFilter from the pickers, reads it, fills the grid with a total
 * row and records the filter with the customer text in shown_. printOpenOrders prints from that
 * record. A double-click opens the order history of the order on that row.
 */
#include "analysis/ui/OpenOrderQuantitiesWindow.h"

#include "lookup/ui/CustomerFilter.h"
#include "analysis/ui/OrderHistoryHook.h"
#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace analysis {

namespace {

using A = hv::GridAlign;
// Thirteen columns; the first three (order number, date, customer) are widened only in the
// per-order view.
const std::vector<GridColumn> kColumns = {
    {"전표번호", 2055, A::Center}, {"수주일자", 1155, A::Center}, {"거래처", 1995, A::Center},
    {"품목번호", 1140, A::Center}, {"품목명", 2790, A::Left},     {"규격", 2055, A::Left},
    {"수주량", 795, A::Right},    {"납품량", 795, A::Right},     {"잔량", 795, A::Right},
    {"단위", 615, A::Center},     {"공급가액", 1200, A::Right},  {"부가세액", 1200, A::Right},
    {"합계", 1200, A::Right}};

}  // namespace

OpenOrderQuantitiesWindow::OpenOrderQuantitiesWindow(QWidget* parent) : PeriodCustomerWindow(parent)
{
    setObjectName(QStringLiteral("REP_PE_12"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    options_[1] = new QRadioButton(QStringLiteral("전체(납기일)"), this);
    options_[0] = new QRadioButton(QStringLiteral("부분(납기일)"), this);
    // options_[1] "전체" is the default; f.periodOnly is true only when options_[0] "부분" is chosen.
    options_[1]->setChecked(true);
    byOrder_ = new QCheckBox(QStringLiteral("전표건별 확인"), this);
    openOnly_ = new QCheckBox(QStringLiteral("잔량이 [0]이하 제외"), this);
    auto* period = new QHBoxLayout;
    const hv::PeriodStrip strip = hv::addPeriodStrip(period, this, hv::PeriodKind::Range, false);
    from_ = strip.from;
    to_ = strip.to;
    auto* ct = new QHBoxLayout;
    // Confirming the customer box reruns the view, then moves focus to the next field.
    const lookup::CustomerFilterRow customer = lookup::addCustomerFilter(ct, this, [this] {
        FILL_OPEN_ORDERS();
        focusNextChild();
    });
    box_ = customer.box;
    box_->setMinimumWidth(0);
    ct->setStretchFactor(box_, 1);
    customer_ = customer.filter;
    auto* checks = new QHBoxLayout;
    checks->addWidget(byOrder_);
    checks->addWidget(openOnly_);
    top->addWidget(options_[1], 0, 0);
    top->addWidget(options_[0], 1, 0);
    top->addLayout(period, 1, 1);
    top->addLayout(ct, 0, 2);
    top->addLayout(checks, 1, 2);
    auto* buttons = new QHBoxLayout;
    hv::addViewPrintClose(buttons, this, cmd_, [this] { FILL_OPEN_ORDERS(); }, [this] { printOpenOrders(); });
    top->addLayout(buttons, 0, 3);
    top->setColumnStretch(4, 1);
    root->addLayout(top);

    flex_ = new hv::GridView(this);
    hv::setUpReportGrid(flex_, kColumns, false);
    // Merging the first three columns shows an order's repeated number, date and customer once.
    for (int c : {0, 1, 2})
        grid().setColMerge(c, true);
    hv::onDrillDown(flex_, [this](int row, int) { openHistory(row); });
    root->addWidget(flex_, 1);
    root->addWidget(new QLabel(this));

    FORM_INIT(this, 2);
}

hv::Grid& OpenOrderQuantitiesWindow::grid() const
{
    return *flex_->grid();
}

void OpenOrderQuantitiesWindow::showEvent(QShowEvent* event)
{
    // The opener sets the kind after building the window: the headings follow it.
    const bool sales = rPEGU == QLatin1String("12");
    // Columns 6 and 7 take the order kind's wording: order and delivered quantities for "12", and
    // ordering and receiving quantities otherwise.
    grid().setText(0, 6, sales ? QStringLiteral("수주량") : QStringLiteral("발주량"));
    grid().setText(0, 7, sales ? QStringLiteral("납품량") : QStringLiteral("입고량"));
    QWidget::showEvent(event);
}

void OpenOrderQuantitiesWindow::FILL_OPEN_ORDERS()
{
    OpenOrderFilter f;
    // A customer text that no search resolves stops here, before the grid or the recorded view
    // changes.
    if (!customer_->resolve(&f.customerCode))
        return;
    f.kind = rPEGU;
    f.periodOnly = options_[0]->isChecked();
    f.from = from_->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.to = to_->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.byOrder = byOrder_->isChecked();
    f.openOnly = openOnly_->isChecked();

    BusyCursor busy;
    hv::Grid& g = grid();
    g.setRedraw(false);
    g.clearData();
    // The record is dropped before reading, so a failed read leaves nothing to print.
    shown_.filter.reset();
    const int widths[] = {2055, 1155, 1995};
    for (int c = 0; c < 3; ++c)
        g.setColWidth(c, f.byOrder ? widths[c] : 0);
    const OpenOrderRows r = readOpenOrders(f);
    if (!r.ok) {
        g.setRedraw(true);
        hv::showReadFailed(r.error, this, windowTitle());
        return;
    }
    for (const QStringList& row : r.rows)
        hv::addReportRow(g, row);
    const QString qty = hv::session().gQtyFormat;
    for (int c : {6, 7, 8, 10, 11, 12})
        g.setColFormat(c, c == 6 && rPEGU == QLatin1String("12") ? qty : QStringLiteral("#,###"));
    // The total row is added only when there are rows.
    if (!r.rows.empty()) {
        hv::addTotalRow(g, openOrderTotalRow(r));
    }
    g.setRedraw(true);
    // The customer box text is kept with the filter for the print's heading.
    shown_.record(f, true, {}, box_->text());
}

void OpenOrderQuantitiesWindow::printOpenOrders()
{
    shown_.print(this, [this](const OpenOrderFilter& f, const QString& customer) {
        return openOrderPrint(f, windowTitle(), customer);
    });
}

void OpenOrderQuantitiesWindow::openHistory(int row)
{
    // Row 0 is the header; rows without an order number and the total row open nothing.
    if (row < 1 || row >= grid().rows() || grid().text(row, 0).isEmpty() ||
        grid().text(row, 0) == QStringLiteral("[합계]"))
        return;
    openOrderHistory(this, rPEGU, grid().text(row, 0));
}

}  // namespace analysis
