/*
 * Window of the monthly and year-to-date totals by customer or by product. The constructor builds
 * the pickers and a twelve-column grid with two header rows, then fills the group combo from the
 * code book. view() builds a filter from the pickers, reads it through the report definition that
 * report_ selects, fills the grid and records the filter and outcome in shown_. print() then works
 * from that recorded filter.
 */
#include "analysis/ui/MonthTotalsWindow.h"

#include "analysis/CustomerMonthTotals.h"
#include "analysis/ProductMonthTotals.h"
#include "widgets/ReportRows.h"
#include "data/Clock.h"
#include "lookup/ui/CodeCombos.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportViewer.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/GridExport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace analysis {

MonthTotalsWindow::MonthTotalsWindow(Report report, const QString& kind, QWidget* parent)
    : QWidget(parent), rPEGU(kind), report_(report)
{
    // Only kind "13" gets the sales captions; any other kind gets the purchase ones.
    const bool customers = report == Report::ByCustomer;
    const bool sales = kind == QLatin1String("13");
    setObjectName(customers ? QStringLiteral("REP_PE_01") : QStringLiteral("REP_PE_02"));
    setWindowTitle(customers ? (sales ? QStringLiteral("월별매출현황(거래처별)") : QStringLiteral("월별매입현황(거래처별)"))
                             : (sales ? QStringLiteral("월별매출현황(품목별)") : QStringLiteral("월별매입현황(품목별)")));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Month);
    // The date button puts the month picker back on today.
    connect(period.dateButton, &QPushButton::clicked, this, &MonthTotalsWindow::setCurrentMonth);
    date_ = period.from;
    combo_ = new QComboBox(this);
    combo_->setMinimumWidth(customers ? 190 : 125);
    option_[0] = new QRadioButton(customers ? QStringLiteral("거래처정렬") : QStringLiteral("품목별정렬"), this);
    option_[1] = new QRadioButton(QStringLiteral("판매금액정렬"), this);
    option_[0]->setChecked(true);
    top->addSpacing(24);
    top->addWidget(new QLabel(customers ? QStringLiteral("거래처분류") : QStringLiteral("품목분류"), this));
    top->addWidget(combo_);
    top->addSpacing(24);
    top->addWidget(option_[0]);
    top->addWidget(option_[1]);
    top->addStretch();
    const char* caps[] = {customers ? "보기" : "보기 &V", "닫기", "인쇄"};
    // cmd_ follows the order of caps: 0 view, 1 close, 2 print, as the connects below rely on.
    hv::addButtons(top, this, cmd_, caps, {0, 2, 1});
    connect(cmd_[0], &QPushButton::clicked, this, &MonthTotalsWindow::view);
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_[2], &QPushButton::clicked, this, &MonthTotalsWindow::print);
    root->addLayout(top);

    flex_ = new hv::GridView(this);
    hv::Grid& g = grid();
    // Two name columns, five year-to-date figures and five month figures; both header rows are
    // fixed.
    g.setCols(12);
    g.setRows(2);
    g.setFixedRows(2);
    const QString first = customers ? QStringLiteral("거래처") : QStringLiteral("품목명");
    const QString second = customers ? QStringLiteral("담당자") : QStringLiteral("규격");
    // Kind "23" captions the charged amount 입고금액; any other kind uses 판매금액.
    const QString charged = rPEGU == QLatin1String("23") ? QStringLiteral("입고금액") : QStringLiteral("판매금액");
    const QStringList figures = {charged, QStringLiteral("할인액"), QStringLiteral("공급가액"),
                                 QStringLiteral("부가세액"), QStringLiteral("합계")};
    for (int r = 0; r < 2; ++r) {
        g.setText(r, 0, first);
        g.setText(r, 1, second);
    }
    g.setColWidth(0, 3105);
    g.setColWidth(1, 1065);
    g.setColAlignment(0, hv::GridAlign::Left);
    g.setColAlignment(1, customers ? hv::GridAlign::Center : hv::GridAlign::Left);
    // Columns 2 to 6 sit under 누계 and 7 to 11 under 당월; (c - 2) % 5 repeats the five captions, so
    // column 7 gets the charged amount again and column 11 gets 합계, which is wider like column 6.
    for (int c = 2; c < 12; ++c) {
        g.setText(0, c, c < 7 ? QStringLiteral("누계") : QStringLiteral("당월"));
        g.setText(1, c, figures[(c - 2) % 5]);
        g.setColWidth(c, (c == 6 || c == 11) ? 1395 : 1200);
        g.setColAlignment(c, hv::GridAlign::Right);
        g.setColFormat(c, QStringLiteral("#,###"));
    }
    // "누계" and "당월" span their five columns and the first two captions span both rows; equal
    // names (or staff codes) next to each other show as one cell.
    g.setMergeMode(hv::GridMergeMode::Free);
    for (int r = 0; r < 2; ++r)
        g.setRowMerge(r, true);
    g.setColMerge(0, true);
    g.setColMerge(1, true);
    ExportOnF12(flex_);
    root->addWidget(flex_, 1);

    // FORM_INIT runs before the month is set, so the picker ends up on today.
    FORM_INIT(this, 2);
    setCurrentMonth();
    // The code book is "A0" for customer groups and "B0" for product groups, with a "전체보기" entry
    // added.
    lookup::GET_BASCODE_COMBO(combo_, customers ? QStringLiteral("A0") : QStringLiteral("B0"), QString(),
                              QStringLiteral("전체보기"));
}

hv::Grid& MonthTotalsWindow::grid() const
{
    return *flex_->grid();
}

const MonthTotalsReport& MonthTotalsWindow::report() const
{
    // report_ chooses which month totals definition both the view and the print use.
    return report_ == Report::ByCustomer ? customerMonthTotals() : productMonthTotals();
}

void MonthTotalsWindow::setCurrentMonth()
{
    date_->setDate(hv::clock::today());
}

MonthTotalsFilter MonthTotalsWindow::filter() const
{
    MonthTotalsFilter f;
    f.kind = rPEGU;
    f.month = date_->date().toString(QStringLiteral("yyyy-MM"));
    // Nothing chosen (a code book without groups) shows every group, as "전체보기" does.
    f.group = itemCode(combo_->currentText());
    // The group name is kept only when a group is chosen, so it appears in the print only when the
    // rows are narrowed.
    f.groupName = f.group.isEmpty() ? QString() : itemName(combo_->currentText());
    f.byAmount = option_[1]->isChecked();
    return f;
}

void MonthTotalsWindow::view()
{
    const MonthTotalsFilter f = filter();
    const ReportGrid rows = readMonthTotals(report(), f).grid();
    // The filter, whether the grid fill succeeded, and the read error are recorded so print() can
    // refuse a failed view.
    shown_.record(f, hv::fillReportRows(grid(), rows, this), rows.error);
}

void MonthTotalsWindow::print()
{
    if (shown_.refusedAfterFailure(this))
        return;
    // printed() gives the last view's filter, or the current one when nothing has been viewed yet.
    preview::ReportViewer::showPrint(monthTotalsPrint(report(), shown_.printed(filter()), windowTitle()), this);
}

}  // namespace analysis
