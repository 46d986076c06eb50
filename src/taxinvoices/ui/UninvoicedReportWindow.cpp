#include "taxinvoices/ui/UninvoicedReportWindow.h"

#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportViewer.h"
#include "taxinvoices/UninvoicedReport.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/GridColumns.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace taxinvoices {

namespace {

using A = hv::GridAlign;
const std::vector<GridColumn> kColumns = {
    {"일자", 1500, A::Center},     {"전표번호", 2295, A::Center}, {"거래처", 3300, A::Left},
    {"담당자", 1500, A::Center},   {"결제구분", 1305, A::Center}, {"결제예정일", 1500, A::Center},
    {"공급가액", 1500, A::Right},  {"부가세액", 1500, A::Right},  {"합계", 1620, A::Right},
    {"비고", 900, A::Left}};

}  // namespace

UninvoicedReportWindow::UninvoicedReportWindow(QWidget* parent) : PeriodCustomerWindow(parent)
{
    setObjectName(QStringLiteral("FRM_TM_03"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(makeFilterRow());

    flex_ = new hv::GridView(this);
    hv::setUpReportGrid(flex_, kColumns);
    // The lines of one voucher show their date and voucher once.
    grid().setColMerge(0, true);
    grid().setColMerge(1, true);
    root->addWidget(flex_, 1);

    FORM_INIT(this, 2);
    box_->clear();
    grid().clearData();
}

QHBoxLayout* UninvoicedReportWindow::makeFilterRow()
{
    auto* top = new QHBoxLayout;
    // A customer found lists at once and moves on; otherwise the box keeps the focus.
    addPeriodAndCustomer(top, [this] { listLines(); });
    top->addStretch();
    hv::addViewPrintClose(top, this, cmd_, [this] { listLines(); }, [this] { printReport(); }, "보기 &V");
    return top;
}

hv::Grid& UninvoicedReportWindow::grid() const
{
    return *flex_->grid();
}

namespace {

// The period and the customer the filter keeps behind the box; none when a typed text found no
// customer (the box keeps the focus then).
std::optional<UninvoicedFilter> filterOf(const QString& kind, const QDateEdit* from, const QDateEdit* to,
                                         lookup::CustomerFilter* customer)
{
    UninvoicedFilter f{kind, hv::periodText(from), hv::periodText(to), QString()};
    if (!customer->resolve(&f.customerCode))
        return std::nullopt;
    return f;
}

}  // namespace

void UninvoicedReportWindow::listLines()
{
    if (const auto f = filterOf(rPEGU, from_, to_, customer_))
        hv::fillReportRows(grid(), uninvoicedReportGrid(*f), this);
}

void UninvoicedReportWindow::printReport()
{
    if (const auto f = filterOf(rPEGU, from_, to_, customer_))
        preview::ReportViewer::showPrint(uninvoicedReportPrint(*f, box_->text()), this);
}

}  // namespace taxinvoices
