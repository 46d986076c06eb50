/*
 * Shows each customer's receivable aging for the picked month in a grid that the
 * MonthStaffReportWindow base builds. The base is handed three actions: fill, preview and reset to
 * the first of the month. FILL_AGING asks agingGrid to write the grid and to keep the customer
 * rows in rows_. Both the bucket marking and the double-click ledger opening then read rows_ by
 * grid row.
 */
#include "receivables/ui/ReceivableAgingWindow.h"

#include "data/Clock.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "receivables/BalanceFigures.h"
#include "receivables/ui/ReceivableOpeners.h"
#include "lookup/ui/StaffFilterBox.h"
#include "preview/ui/ReportHandOver.h"
#include "widgets/ReportRows.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"

#include <QDateEdit>

namespace receivables {

namespace {

using A = hv::GridAlign;
const std::vector<GridColumn> kColumns = {
    {"거래처", 2325, A::Left}, {"여신한도", 1110, A::Right}, {"회전월", 645, A::Center},
    {"현매출채권", 1275, A::Right}, {"M", 1095, A::Right}, {"M-1", 1095, A::Right}, {"M-2", 1095, A::Right},
    {"M-3", 1095, A::Right}, {"M-4", 1095, A::Right}, {"M-5", 1095, A::Right}, {"M-6", 1095, A::Right},
    {"210일 이상", 1095, A::Right}, {"코드", 900, A::Center}};

// The open buckets' mark: light green.
const QColor kOpenBucket(0, 255, 0);

}  // namespace

ReceivableAgingWindow::ReceivableAgingWindow(QWidget* parent)
    : MonthStaffReportWindow(QStringLiteral("REP_PE_54"), QStringLiteral("거래처별 채권연령분석"), kColumns,
                             {[this] { FILL_AGING(); }, [this] { PREVIEW_AGING(); }, [this] { setFirstOfMonth(); }},
                             parent)
{
    // The columns from AgingLimit up to, but not including, AgingCode are figures and get the
    // thousands format; the code column stays text.
    for (int c = AgingLimit; c < AgingCode; ++c)
        grid().setColFormat(c, QStringLiteral("#,###"));
    hv::onDrillDown(FLEX(), [this](int row, int) { openLedger(row); });

    FORM_INIT(this, 2);
    INIT_AGING();
}

void ReceivableAgingWindow::INIT_AGING()
{
    setFirstOfMonth();
}

void ReceivableAgingWindow::setFirstOfMonth()
{
    const QDate today = hv::clock::today();
    date_->setDate(hv::firstOfMonth(today));
}

void ReceivableAgingWindow::FILL_AGING()
{
    BusyCursor busy;
    hv::Grid& g = grid();
    // When showReport reports a failure, the bucket marking is skipped.
    if (!showReport(g, agingGrid(dateText(), staff_->staffCode(), &rows_), this))
        return;
    g.setRedraw(false);
    // Each customer's buckets from the first through its turnover are marked: a turnover of 2
    // marks AgingFirstBucket, +1 and +2. Grid row i is offset by the fixed rows.
    for (size_t i = 0; i < rows_.size(); ++i)
        for (int b = 0; b <= rows_[i].turnover; ++b)
            g.setCellBackColor(g.fixedRows() + static_cast<int>(i), AgingFirstBucket + b, kOpenBucket);
    g.setRedraw(true);
}

void ReceivableAgingWindow::PREVIEW_AGING()
{
    BusyCursor busy;
    preview::showReportPreview(agingPreviewHead(windowTitle(), dateText(), staff_->text()), grid());
}

void ReceivableAgingWindow::openLedger(int row)
{
    // The header row and the total row open nothing.
    const int index = row - 1;
    // Index row−1 maps a grid row to rows_. The total row falls past rows_.size(), and an unset
    // customerLedger opener also does nothing.
    if (index < 0 || index >= static_cast<int>(rows_.size()) || !receivableOpeners().customerLedger)
        return;
    const AgingRow& customer = rows_[static_cast<size_t>(index)];
    receivableOpeners().customerLedger(
        {dateText(), QStringLiteral("13"), customer.code + QLatin1Char(' ') + customer.name});
}

}  // namespace receivables
