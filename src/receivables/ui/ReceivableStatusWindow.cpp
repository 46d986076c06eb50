/*
 * Builds the month status grid of receivables or payables for side rPEGU, with two heading rows,
 * the customer rows and a closing total. rPEGU is read only from the first show on. showEvent then
 * writes that side's headings and fills the customer group combo once, and showStatus, openLedger
 * and the print header read rPEGU afterwards. showStatus hands the month, the group and the
 * zero-balance option to BuildReceivableStatus and copies its rows into the grid. openLedger reads
 * the code and name back from those rows.
 */
#include "receivables/ui/ReceivableStatusWindow.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CodeCombos.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportHandOver.h"
#include "receivables/ReceivableStatus.h"
#include "receivables/ui/ReceivableOpeners.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"
#include "widgets/GridExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace receivables {

namespace {

using namespace StatusCol;

// These are the two fixed heading rows; customer rows start at row 2.
constexpr int kHeadRows = 2;

}  // namespace

ReceivableStatusWindow::ReceivableStatusWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("REP_PE_50"));
    setWindowTitle(QStringLiteral("매출 채권 현황"));
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QVBoxLayout(this);
    root->addLayout(buildFilters());
    buildGrid();
    root->addWidget(flex_, 1);

    FORM_INIT(this, 2);
    // The month starts at the first day of the current month, and resetMonth puts it back there.
    month_->setDate(hv::firstOfMonth(hv::clock::today()));
}

QHBoxLayout* ReceivableStatusWindow::buildFilters()
{
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Month);
    // A click on the strip's date button runs resetMonth.
    connect(period.dateButton, &QPushButton::clicked, this, &ReceivableStatusWindow::resetMonth);
    month_ = period.from;
    top->addWidget(new QLabel(QStringLiteral("거래처그룹"), this));
    group_ = new QComboBox(this);
    group_->setMinimumWidth(200);
    top->addWidget(group_);
    zero_ = new QCheckBox(QStringLiteral("잔액 [0] 업체 제외"), this);
    top->addWidget(zero_);
    top->addStretch(1);
    // Both buttons keep the busy cursor up for the whole read or print.
    hv::addViewPrintClose(
        top, this, cmd_,
        [this] {
            BusyCursor busy;
            showStatus();
        },
        [this] {
            BusyCursor busy;
            print();
        });
    return top;
}

// Two heading rows, written by the rules with the rows; the columns' widths and formats here.
void ReceivableStatusWindow::buildGrid()
{
    flex_ = new hv::GridView(this);
    hv::Grid& g = grid();
    g.setTag(QStringLiteral("I"));
    g.setCols(Count);
    g.setFixedCols(0);
    g.setRows(kHeadRows);
    g.setFixedRows(kHeadRows);
    // There is one width per column in StatusCol order, and the array is sized by Count.
    const int widths[Count] = {3105, 1500, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1530, 900};
    for (int c = 0; c < Count; ++c) {
        g.setColWidth(c, widths[c]);
        // The figure columns are the range PREV_CARRY through BALANCE. Every other column is text,
        // centred for CODE and left-aligned for the rest.
        const bool figure = c >= PREV_CARRY && c <= BALANCE;
        g.setColAlignment(c, figure ? hv::GridAlign::Right : (c == CODE ? hv::GridAlign::Center : hv::GridAlign::Left));
        if (figure)
            g.setColFormat(c, QStringLiteral("#,###"));
    }
    // Name, phone, staff and code merge down over equal cells, so their two identical heading
    // texts show as one cell.
    for (int c : {NAME, PHONE, STAFF, CODE})
        g.setColMerge(c, true);
    // "전월" and "당월" each span their columns.
    for (int r = 0; r < kHeadRows; ++r)
        g.setRowMerge(r, true);
    hv::onDrillDown(flex_, [this](int row, int) { openLedger(row); });
    ExportOnF12(flex_);
}

hv::Grid& ReceivableStatusWindow::grid() const
{
    return *flex_->grid();
}

void ReceivableStatusWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Headings and the combo are made only on the first show; later shows keep the grid as it is.
    if (loaded_)
        return;
    loaded_ = true;
    // The side is known only now: the opener sets it after the window is made.
    writeHeadings();
    // The group combo is filled from the A0 code book, with 전체보기 passed as its extra entry.
    lookup::GET_BASCODE_COMBO(group_, QStringLiteral("A0"), QString(), QStringLiteral("전체보기"));
}

void ReceivableStatusWindow::writeHeadings()
{
    hv::Grid& g = grid();
    const QStringList moves = StatusMoveHeadings(rPEGU);
    // Both heading rows first get the same text in each column, so merged cells show one title.
    // Row 1 of the six month columns is then overwritten with 이월 and the side's move headings.
    const QString both[Count] = {QStringLiteral("거래처"), QStringLiteral("전화"), QStringLiteral("전월"),
                                 QStringLiteral("전월"), QStringLiteral("전월"), QStringLiteral("당월"),
                                 QStringLiteral("당월"), QStringLiteral("당월"), QStringLiteral("잔액"),
                                 QStringLiteral("비고"), QStringLiteral("코드")};
    for (int c = 0; c < Count; ++c) {
        g.setText(0, c, both[c]);
        g.setText(1, c, both[c]);
    }
    for (int c : {PREV_CARRY, CARRY})
        g.setText(1, c, QStringLiteral("이월"));
    // moves must hold at least two headings: index 0 heads the move columns and index 1 the settle
    // columns, for both months.
    g.setText(1, PREV_MOVE, moves[0]);
    g.setText(1, MOVE, moves[0]);
    g.setText(1, PREV_SETTLE, moves[1]);
    g.setText(1, SETTLE, moves[1]);
}

void ReceivableStatusWindow::resetMonth()
{
    month_->setDate(hv::firstOfMonth(hv::clock::today()));
}

void ReceivableStatusWindow::showStatus()
{
    hv::Grid& g = grid();
    // The grid is emptied first, so a failed read leaves the headings only.
    g.clearData();
    StatusFilter f;
    f.side = rPEGU;
    f.month = month_->date();
    f.group = StatusGroupCode(group_->currentText());
    f.leaveOutZero = zero_->isChecked();
    // The group text is kept from this 보기, so a later 인쇄 prints the group the rows were read for
    // even after the combo changes.
    groupText_ = StatusGroupText(group_->currentText());
    const StatusView view = BuildReceivableStatus(f);
    if (!view.ok) {
        hv::showReadFailed(view.error, this, QStringLiteral("오류확인"));
        return;
    }
    // The view is told once, not per row and column.
    g.setRedraw(false);
    for (const QStringList& r : view.rows)
        hv::addReportRow(g, r);
    // The last row is painted as the total only when the view carries a total.
    if (view.hasTotal())
        hv::paintTotalRow(g, g.rows() - 1);
    hv::fitColumns(g);
    g.setRedraw(true);
}

void ReceivableStatusWindow::openLedger(int row)
{
    hv::Grid& g = grid();
    // Neither a heading nor the total row names a customer.
    if (row < kHeadRows || row >= g.rows() - 1)
        return;
    const auto& open = receivableOpeners().customerLedger;
    if (!open)
        return;
    // The ledger gets the chosen month's date as yyyy-MM-dd, the window's side, and the code, a
    // blank and the name from the clicked row.
    open({month_->date().toString(QStringLiteral("yyyy-MM-dd")), rPEGU,
          g.text(row, CODE) + QLatin1Char(' ') + g.text(row, NAME)});
}

QStringList ReceivableStatusWindow::previewHead() const
{
    return StatusPreviewHead(windowTitle(), month_->date(), groupText_);
}

void ReceivableStatusWindow::print()
{
    preview::showReportPreview(previewHead(), grid());
}

}  // namespace receivables
