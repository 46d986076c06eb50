/*
 * Builds the open-orders shortage window: a customer filter row with view, print and close buttons
 * above a report grid and a message label. The view and the print each begin by having the
 * customer filter resolve its box, and each stops when that fails. The view then clears the grid
 * and refills it from OpenOrdersAgainstStock for rPEGU and that customer. The print hands the same
 * two values, with the box text and the caption, to the report viewer. rPEGU is read at each
 * action, so it must be set before the first listing or print.
 */
#include "stock/ui/OpenOrdersWindow.h"

#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "stock/OpenOrdersAgainstStock.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/GridColumns.h"
#include "widgets/ReportRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

using A = hv::GridAlign;
// The eight captions, widths and alignments of the grid, in the order SHOW_ORDER_SHORTAGE fills
// each row; the last column, 비고, is always added empty.
const std::vector<GridColumn> kColumns = {{"품목번호", 1300, A::Center}, {"품목명", 3000, A::Left},
                                          {"규격", 1800, A::Left},      {"단위", 800, A::Left},
                                          {"수주량", 1300, A::Right},   {"현재고량", 1300, A::Right},
                                          {"부족재고량", 1465, A::Right}, {"비고", 1500, A::Left}};

}  // namespace

OpenOrdersWindow::OpenOrdersWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("REP_IV_01"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // A customer found lists at once and moves on; otherwise the box keeps the focus.
    const lookup::CustomerFilterRow customer = lookup::addCustomerFilter(top, this, [this] {
        SHOW_ORDER_SHORTAGE();
        focusNextChild();
    });
    box_ = customer.box;
    customer_ = customer.filter;
    top->addStretch();
    hv::addViewPrintClose(top, this, cmd_, [this] { SHOW_ORDER_SHORTAGE(); }, [this] { printReport(); });
    root->addLayout(top);

    flex_ = new hv::GridView(this);
    hv::setUpReportGrid(flex_, kColumns);
    root->addWidget(flex_, 1);
    message_ = new QLabel(this);
    root->addWidget(message_);

    FORM_INIT(this, 2);
}

hv::Grid& OpenOrdersWindow::grid() const
{
    return *flex_->grid();
}

void OpenOrdersWindow::SHOW_ORDER_SHORTAGE()
{
    QString customer;
    // A customer that cannot be resolved ends the listing before the grid is touched, so the
    // previous rows stay.
    if (!customer_->resolve(&customer))
        return;
    const BusyCursor busy;
    std::vector<OpenOrderRow> rows;
    QString error;
    hv::Grid& g = grid();
    // Redraw stays off from the clear until every row is added, and comes back on before any error
    // box.
    g.setRedraw(false);
    g.clearData();
    message_->clear();
    // The rows that came back are added even when ok is false, and the error box follows them.
    const bool ok = OpenOrdersAgainstStock(rPEGU, customer, &rows, &error);
    for (const OpenOrderRow& r : rows)
        g.addRow({r.code, r.name, r.spec, r.unit, r.ordered.toText(), r.stock.toText(), r.shortage.toText(), QString()});
    g.setRedraw(true);
    if (!ok)
        hv::MessageService::show(error, QStringLiteral("오류확인"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
}

void OpenOrdersWindow::printReport()
{
    // A typed text is searched first, as for the view: the box then reads "code name".
    QString customer;
    if (!customer_->resolve(&customer))
        return;
    // The print reads rPEGU and the resolved customer itself and is given no grid, so it works
    // without a prior 보기.
    preview::ReportViewer::showPrint(OpenOrdersPrint(rPEGU, customer, box_->text(), windowTitle()), this);
}

}  // namespace stock
