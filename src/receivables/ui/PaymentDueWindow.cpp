/*
 * Lists the credit sales falling due in a period in one of two grids on tabs, one arranged by due
 * date and one by customer. Both 보기 and 인쇄 start from the current tab. filter() turns the period
 * and the customer box into a DueFilter, and ReadDueList or DuePrint then reads in that tab's
 * DueBy arrangement. SHOW_DUE_LIST writes the rows, each group's subtotal and a closing total row
 * into grid(tab). buildTabs fills flex_ in the constructor, before any grid(i) call can run.
 */
#include "receivables/ui/PaymentDueWindow.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportViewer.h"
#include "receivables/PaymentDueDates.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace receivables {

namespace {

const QString kCaption = QStringLiteral("결제예정일 현황");
// Both column layouts put the amount at column 4 and the group subtotal at column 5, so one pair
// of indexes serves both tabs.
constexpr int kAmountCol = 4;
constexpr int kSubtotalCol = 5;

using A = hv::GridAlign;
const std::vector<GridColumn> kByDate = {{"결제예정일", 1300, A::Center}, {"거래처", 2500, A::Left},
                                         {"담당자", 1100, A::Left},       {"전화", 1500, A::Left},
                                         {"금액", 1500, A::Right},        {"일자별 합계", 1600, A::Right},
                                         {"증빙번호", 2400, A::Center},   {"비고", 2500, A::Left}};
// The ninth, untitled column has width 0; it takes each row's customer code, which stays in the
// grid without being seen.
const std::vector<GridColumn> kByCustomer = {{"거래처", 2500, A::Left},         {"결제예정일", 1300, A::Center},
                                             {"담당자", 1100, A::Left},         {"전화", 1500, A::Left},
                                             {"금액", 1500, A::Right},          {"거래처별 합계", 1600, A::Right},
                                             {"증빙번호", 2400, A::Center},     {"비고", 2500, A::Left},
                                             {"", 0, A::Left}};

}  // namespace

PaymentDueWindow::PaymentDueWindow(QWidget* parent) : PeriodCustomerWindow(parent)
{
    setObjectName(QStringLiteral("REP_PE_21"));
    setWindowTitle(kCaption);
    auto* root = new QVBoxLayout(this);
    root->addLayout(buildFilters());
    buildTabs();
    root->addWidget(tabs_, 1);

    FORM_INIT(this, 2);
}

QHBoxLayout* PaymentDueWindow::buildFilters()
{
    auto* top = new QHBoxLayout;
    addPeriodAndCustomer(top, [this] { SHOW_DUE_LIST(); });
    // The period boxes show full dates, the same yyyy-MM-dd form that filter() reads back out of
    // them.
    for (QDateEdit* d : {from_, to_})
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    top->addStretch();
    hv::addViewPrintClose(top, this, cmd_, [this] { SHOW_DUE_LIST(); }, [this] { PRINT_DUE_LIST(); }, "보기 &V");
    return top;
}

void PaymentDueWindow::buildTabs()
{
    tabs_ = new QTabWidget(this);
    const char* tabNames[] = {"일자별", "거래처별"};
    // Tab index i and flex_[i] go together: 0 is the by-date grid and 1 the by-customer grid,
    // which SHOW_DUE_LIST and PRINT_DUE_LIST map to DueBy::Date and DueBy::Customer.
    for (int i = 0; i < 2; ++i) {
        flex_[i] = new hv::GridView(this);
        hv::setUpReportGrid(flex_[i], i == 0 ? kByDate : kByCustomer, false);
        // Amounts stay numbers in the cells (so a spreadsheet copy gets numbers); the columns format them.
        grid(i).setColFormat(kAmountCol, hv::session().gAmtFormat);
        grid(i).setColFormat(kSubtotalCol, hv::session().gAmtFormat);
        tabs_->addTab(flex_[i], QString::fromUtf8(tabNames[i]));
    }
    tabs_->setCurrentIndex(0);
}

hv::Grid& PaymentDueWindow::grid(int i) const
{
    // There is no bounds check, so i must be 0 or 1, one of the two grids buildTabs made.
    return *flex_[i]->grid();
}

std::optional<DueFilter> PaymentDueWindow::filter()
{
    DueFilter f;
    // resolve fills the customer code; when it fails the whole filter is none, and neither listing
    // nor printing runs.
    if (!customer_->resolve(&f.customerCode))
        return std::nullopt;
    f.from = from_->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.to = to_->date().toString(QStringLiteral("yyyy-MM-dd"));
    return f;
}

void PaymentDueWindow::SHOW_DUE_LIST()
{
    const int tab = tabs_->currentIndex();
    // A tab index outside the two grids, such as −1 from a tab widget with no current tab, does
    // nothing.
    if (tab != 0 && tab != 1)
        return;
    const std::optional<DueFilter> f = filter();
    if (!f)
        return;
    BusyCursor busy;
    const DueBy by = tab == 0 ? DueBy::Date : DueBy::Customer;
    const DueList list = ReadDueList(*f, by);
    hv::Grid& g = grid(tab);
    g.setRedraw(false);
    // The grid is cleared before the read result is checked, so a failed read leaves only the
    // header row.
    g.clearData();
    g.setMergeMode(hv::GridMergeMode::Free);
    // Column 0 merges equal neighbouring cells, the repeated due dates or customers. Column 3, the
    // phone, merges only in the by-customer layout.
    g.setColMerge(0, true);
    g.setColMerge(3, by == DueBy::Customer);
    if (!list.ok) {
        g.setRedraw(true);
        hv::showReadFailed(list.error, this, kCaption);
        return;
    }
    for (const DueRow& r : list.rows) {
        // A group's subtotal is written only on its last row; the group's other rows leave the 합계
        // cell empty.
        const QString sum = r.lastOfGroup ? r.groupSum.toText() : QString();
        // The by-customer row swaps the first two cells and adds the customer code as a ninth
        // cell, for the hidden column.
        hv::addReportRow(g, by == DueBy::Date ? QStringList{r.due, r.customerName, r.contact, r.phone, r.amount.toText(),
                                                            sum, r.voucherId, r.memo}
                                              : QStringList{r.customerName, r.due, r.contact, r.phone,
                                                            r.amount.toText(), sum, r.voucherId, r.memo, r.customerCode});
        if (r.lastOfGroup)
            hv::paintTotalCell(g, g.rows() - 1, kSubtotalCol);
    }
    // With no rows no total row is added, so an empty period shows the header only.
    if (!list.rows.empty()) {
        QStringList cells;
        // The total row has a cell for every grid column, all empty except the label in column 0
        // and the period total in the subtotal column.
        for (int c = 0; c < g.cols(); ++c)
            cells << QString();
        cells[0] = QStringLiteral("[합계]");
        cells[kSubtotalCol] = list.total.toText();
        hv::addTotalRow(g, cells);
    }
    // Columns are fitted while redraw is still off, so the widening shows in the same repaint as
    // the rows.
    hv::fitColumns(g);
    g.setRedraw(true);
}

void PaymentDueWindow::PRINT_DUE_LIST()
{
    const int tab = tabs_->currentIndex();
    if (tab != 0 && tab != 1)
        return;
    const std::optional<DueFilter> f = filter();
    if (!f)
        return;
    BusyCursor busy;
    // Printing reads again through DuePrint with the same filter and the current tab's arrangement
    // rather than from the grid, so it needs no earlier 보기; the window title and box_'s text go
    // with it.
    preview::ReportViewer::showPrint(
        DuePrint(*f, tab == 0 ? DueBy::Date : DueBy::Customer, windowTitle(), box_->text()), this);
}

}  // namespace receivables
