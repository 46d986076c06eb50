/*
 * Builds the balances-by-customer window: a day picker, a check that leaves out customers whose
 * balance is 0, four buttons and a grid with two caption rows. SHOW_BALANCES fills the grid and
 * keeps the customer rows behind it in rows_. PRINT_MONTH_BALANCES and the double-click drill-down
 * both read rows_, so they act on the customers of the last "보기" together with the date picked
 * now. INIT_BALANCE_GRID resets the date to today, lays out the captions and empties rows_.
 */
#include "receivables/ui/CustomerBalancesWindow.h"

#include "data/Clock.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "receivables/BalanceFigures.h"
#include "receivables/ui/ReceivableOpeners.h"
#include "receivables/ui/MonthStaffReportWindow.h"
#include "lookup/ui/StaffFilterBox.h"
#include "preview/ui/ReportHandOver.h"
#include "widgets/ReportRows.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/GridExport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace receivables {

namespace {

// Two fixed caption rows sit above the data, so openLedger subtracts this count to turn a grid row
// into an index into rows_: grid row 2 is rows_[0].
constexpr int kHeadRows = 2;

// One column's top and second captions, width, alignment and number format; the text columns carry
// an empty format.
struct Heading {
    const char* top;
    const char* second;
    int width;
    hv::GridAlign align;
    const char* format;
};
using A = hv::GridAlign;
// Every amount column groups its thousands: the purchases and payments as well as the sales and
// receipts beside them.
const Heading kHeadings[BalColumns] = {
    {"거래처", "거래처", 2175, A::Left, ""}, {"전화", "전화", 1125, A::Left, ""},
    {"전월", "이월", 1200, A::Right, "#,###"}, {"전월", "매출", 1200, A::Right, "#,###"},
    {"전월", "수금", 1200, A::Right, "#,###"}, {"전월", "매입", 1200, A::Right, "#,###"},
    {"전월", "지불", 1200, A::Right, "#,###"},     {"당월", "이월", 1200, A::Right, "#,###"},
    {"당월", "매출", 1200, A::Right, "#,###"}, {"당월", "수금", 1200, A::Right, "#,###"},
    {"당월", "매입", 1200, A::Right, "#,###"},     {"당월", "지불", 1200, A::Right, "#,###"},
    {"잔액", "잔액", 1200, A::Right, "#,###"}, {"코드", "코드", 1530, A::Left, ""},
};

}  // namespace

CustomerBalancesWindow::CustomerBalancesWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("REP_PE_52"));
    setWindowTitle(QStringLiteral("거래처별 잔액"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Day);
    // The date button sets the first day of the current month, while INIT_BALANCE_GRID sets today.
    connect(period.dateButton, &QPushButton::clicked, this, &CustomerBalancesWindow::setFirstOfMonth);
    date_ = period.from;
    date_->setObjectName(QStringLiteral("RDATE"));
    date_->setDisplayFormat(QStringLiteral("  yyyy - MM - dd"));
    date_->setMinimumWidth(140);
    check_ = new QCheckBox(QStringLiteral("잔액 [0] 업체 제외"), this);
    check_->setObjectName(QStringLiteral("Check1"));
    top->addSpacing(24);
    top->addWidget(check_);
    top->addStretch();
    const char* caps[] = {"보기", "닫기", "인쇄", "당월인쇄"};
    // cmd_ is indexed in the order of caps, as the connects below assume: cmd_[1] is "닫기" and
    // cmd_[3] is "당월인쇄".
    hv::addButtons(top, this, cmd_, caps, {0, 2, 3, 1});
    connect(cmd_[0], &QPushButton::clicked, this, &CustomerBalancesWindow::SHOW_BALANCES);
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_[2], &QPushButton::clicked, this, &CustomerBalancesWindow::PREVIEW_BALANCES);
    connect(cmd_[3], &QPushButton::clicked, this, &CustomerBalancesWindow::PRINT_MONTH_BALANCES);
    root->addLayout(top);

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    ExportOnF12(flex_);  // two caption rows: the columns come from INIT_BALANCE_GRID
    hv::onDrillDown(flex_, [this](int row, int) { openLedger(row); });
    root->addWidget(flex_, 1);

    FORM_INIT(this, 2);
    // Sets today's date, lays out the captions and empties rows_, so a double-click before the
    // first "보기" opens nothing.
    INIT_BALANCE_GRID();
}

hv::Grid& CustomerBalancesWindow::grid() const
{
    return *flex_->grid();
}

QString CustomerBalancesWindow::dateText() const
{
    return date_->date().toString(QStringLiteral("yyyy-MM-dd"));
}

void CustomerBalancesWindow::INIT_BALANCE_GRID()
{
    date_->setDate(hv::clock::today());
    hv::Grid& g = grid();
    g.setTag(QStringLiteral("I"));
    g.setCols(BalColumns);
    g.setFixedCols(0);
    g.setRows(kHeadRows);
    // Only the two caption rows exist until a listing, and both are fixed rows.
    g.setFixedRows(kHeadRows);
    for (int c = 0; c < BalColumns; ++c) {
        const Heading& h = kHeadings[c];
        g.setText(0, c, QString::fromUtf8(h.top));
        g.setText(1, c, QString::fromUtf8(h.second));
        g.setColWidth(c, h.width);
        g.setColAlignment(c, h.align);
        // The formats are plain ASCII, so Latin-1 is enough; the Korean captions above need UTF-8.
        g.setColFormat(c, QString::fromLatin1(h.format));
    }
    // "전월" and "당월" span their five columns. The columns of the name, the phone, this month's
    // sales, receipts and purchases and the code merge down, as the window's form has it: their
    // captions span both rows, and equal cells running down the data rows show as one as well.
    g.setMergeMode(hv::GridMergeMode::Free);
    for (int r = 0; r < kHeadRows; ++r)
        g.setRowMerge(r, true);
    for (int c : {0, 1, 8, 9, 10, 13})
        g.setColMerge(c, true);
    // Drops the customers of an earlier listing, so a drill-down cannot reach a customer the grid
    // no longer shows.
    rows_.clear();
}

void CustomerBalancesWindow::setFirstOfMonth()
{
    date_->setDate(hv::firstOfMonth(hv::clock::today()));
}

void CustomerBalancesWindow::SHOW_BALANCES()
{
    BusyCursor busy;
    // balancesGrid also fills rows_ with the customer rows behind the grid, and the check leaves
    // out zero balances; showReport then fills and widens the grid.
    showReport(grid(), balancesGrid(dateText(), check_->isChecked(), &rows_), this);
}

void CustomerBalancesWindow::PREVIEW_BALANCES()
{
    BusyCursor busy;
    // The preview takes the grid as it is shown, under a head made from the caption and the picked
    // date.
    preview::showReportPreview(balancesPreviewHead(windowTitle(), dateText()), grid());
}

void CustomerBalancesWindow::PRINT_MONTH_BALANCES()
{
    BusyCursor busy;
    // Builds the current-month print from rows_ of the last "보기" and the date picked now; problems
    // come back as notices instead of being raised here.
    MonthBalancesPrint month = monthBalancesPrint(rows_, dateText());
    for (const hv::Notice& notice : month.notices)
        hv::MessageService::show(notice, this);
    // Every notice is shown first, and the print opens only when there were none, so a single
    // notice is enough to stop it.
    if (month.notices.empty())
        preview::ReportViewer::showPrint(std::move(month.print), this);
}

void CustomerBalancesWindow::openLedger(int row)
{
    // The header rows and the total row open nothing.
    const int index = row - kHeadRows;
    // Example: with three customers listed, rows_ has 3 entries. Grid row 2 gives index 0, row 5
    // gives index 3, which is past the end (the total row), and rows 0 and 1 give negative
    // indexes. When no opener is set, the click also ends here.
    if (index < 0 || index >= static_cast<int>(rows_.size()) || !receivableOpeners().combinedLedger)
        return;
    const CustomerBalance& customer = rows_[static_cast<size_t>(index)];
    // The opener gets the picked date, the side handed in as rPEGU and "code name"; for example,
    // code "1001" and name "ABC" give "1001 ABC", which the ledger's load() splits again at the
    // first space.
    receivableOpeners().combinedLedger({dateText(), rPEGU, customer.code + QLatin1Char(' ') + customer.name});
}

}  // namespace receivables
