/*
 * One window class serves three settlement reports, chosen by the Report value given to the
 * constructor. That value picks the object name, the filter strip, the grid's column set and
 * amount format, and the query and print used. The constructor builds the filters, then the grid,
 * then resets the controls. Viewing and printing both read the controls through filter(), which
 * stops them when a typed customer does not resolve. In the by-account report a drill-down turns a
 * row's cells into a trade voucher id and passes it to the one opener shared by all windows.
 */
#include "settlement/ui/SettlementReportWindow.h"

#include "data/Clock.h"
#include "lookup/ui/CustomerFilter.h"
#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportViewer.h"
#include "settlement/SettlementEntry.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace settlement {

namespace {

// The opener lives in a function-local static, built on first call and shared by every window of
// every report, so setting it before any window exists takes effect for all of them.
SettlementReportWindow::TradeVoucherOpener& tradeOpener()
{
    static SettlementReportWindow::TradeVoucherOpener o;
    return o;
}

using A = hv::GridAlign;
// Each column is a heading, a width and an alignment; buildGrid gives every right-aligned column
// the amount format.
const std::vector<GridColumn> kByVoucher = {{"일자", 1395, A::Center},   {"전표번호", 0, A::Center},
                                        {"거래처", 2055, A::Left},   {"담당자", 975, A::Left},
                                        {"정산구분", 2250, A::Center}, {"비고", 3255, A::Left},
                                        {"관리번호", 1530, A::Left}, {"금액", 1230, A::Right},
                                        {"만기일자", 1395, A::Center}, {"지급장소", 900, A::Left}};
// Columns of the by-account statement, the one report whose rows open a trade voucher on
// drill-down.
const std::vector<GridColumn> kByAccount = {{"정산구분", 2190, A::Center}, {"일자", 1410, A::Center},
                                        {"거래처", 3405, A::Left},     {"담당자", 1050, A::Left},
                                        {"적요", 2655, A::Left},       {"관리번호", 1920, A::Left},
                                        {"금액", 1530, A::Right},      {"만기일자", 1410, A::Center},
                                        {"지급장소", 1395, A::Left}};
// Columns of the bill register, whose two right-aligned columns 차변 and 대변 get the amount format.
const std::vector<GridColumn> kRegister = {{"일자", 1155, A::Center},    {"전표번호", 2295, A::Center},
                                       {"어음번호", 1425, A::Left},  {"어음종류", 1395, A::Left},
                                       {"차변", 1230, A::Right},     {"대변", 1230, A::Right},
                                       {"만기일자", 1155, A::Center}, {"발행일자", 1155, A::Center},
                                       {"발행인", 870, A::Left},     {"지급은행", 1425, A::Left},
                                       {"거래처", 1590, A::Left},    {"적요", 900, A::Left}};

}  // namespace

// Replaces the shared opener for all windows; an empty function turns drill-down off, since
// openTradeVoucher checks it before use.
void SettlementReportWindow::setTradeVoucherOpener(TradeVoucherOpener opener)
{
    tradeOpener() = std::move(opener);
}

SettlementReportWindow::SettlementReportWindow(Report report, QWidget* parent) : PeriodCustomerWindow(parent), report_(report)
{
    // ByVoucher gives REP_AC_01, ByAccount REP_AC_02 and any other value, the bill register,
    // REP_AC_10.
    setObjectName(report == Report::ByVoucher   ? QStringLiteral("REP_AC_01")
                  : report == Report::ByAccount ? QStringLiteral("REP_AC_02")
                                                : QStringLiteral("REP_AC_10"));
    auto* root = new QVBoxLayout(this);
    // buildGrid must run before flex_ is added, since it creates flex_; INIT_REPORT_FILTERS runs
    // last because it needs from_, to_ and the grid.
    root->addLayout(buildFilters());
    buildGrid();
    root->addWidget(flex_, 1);

    FORM_INIT(this, 2);
    INIT_REPORT_FILTERS();
}

QHBoxLayout* SettlementReportWindow::buildFilters()
{
    auto* top = new QHBoxLayout;
    // The statements use the inherited period and customer row, whose callback fills the grid; the
    // register builds its own date range and keeps its ends in from_ and to_, so filter() reads
    // the dates the same way for all three reports.
    if (report_ != Report::BillRegister) {
        addPeriodAndCustomer(top, [this] { FILL_REPORT_GRID(); });
    } else {
        const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Range);
        from_ = period.from;
        to_ = period.to;
        top->addSpacing(24);
        box_ = new QLineEdit(this);
        box_->setMaxLength(32);
        box_->setMinimumWidth(160);
        top->addWidget(new QLabel(QStringLiteral("어음번호"), this));
        top->addWidget(box_);
    }
    top->addStretch();
    // The view button fills the grid and the print button opens the print preview of the same
    // selection.
    hv::addViewPrintClose(top, this, cmd_, [this] { FILL_REPORT_GRID(); }, [this] { printReport(); });
    return top;
}

void SettlementReportWindow::buildGrid()
{
    flex_ = new hv::GridView(this);
    const auto& cols = report_ == Report::ByVoucher ? kByVoucher : report_ == Report::ByAccount ? kByAccount : kRegister;
    hv::setUpReportGrid(flex_, cols, false);
    hv::Grid& g = grid();
    // The register shows amounts as "#,###"; the statements use the session's amount format.
    const QString amounts = report_ == Report::BillRegister ? QStringLiteral("#,###") : hv::session().gAmtFormat;
    for (size_t c = 0; c < cols.size(); ++c)
        if (cols[c].align == A::Right)
            g.setColFormat(static_cast<int>(c), amounts);
    // Only the by-account statement wires drill-down; the other grids ignore it.
    if (report_ == Report::ByAccount)
        hv::onDrillDown(flex_, [this](int row, int) { openTradeVoucher(row); });
}

hv::Grid& SettlementReportWindow::grid() const
{
    return *flex_->grid();
}

void SettlementReportWindow::INIT_REPORT_FILTERS()
{
    // Both dates reset to today; the customer is emptied when the window has one, otherwise the
    // bill number box is cleared.
    from_->setDate(hv::clock::today());
    to_->setDate(hv::clock::today());
    grid().clearData();
    if (customer_)
        customer_->set(QString(), QString());
    else
        box_->clear();
}

// The dates go out as "yyyy-MM-dd". The register takes the bill number as typed with no lookup;
// the statements need customer_->resolve to succeed, and a false return makes both view and print
// do nothing.
bool SettlementReportWindow::filter(settlement::ReportFilter* out)
{
    settlement::ReportFilter& f = *out;
    f.kind = rACGU;
    f.account = rACFN;
    f.from = from_->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.to = to_->date().toString(QStringLiteral("yyyy-MM-dd"));
    if (report_ == Report::BillRegister)
        f.billNumber = box_->text();
    else if (!customer_->resolve(&f.customerCode))
        return false;
    return true;
}

void SettlementReportWindow::FILL_REPORT_GRID()
{
    settlement::ReportFilter f;
    if (!filter(&f))
        return;
    // The report value chooses the query; its rows replace the grid's contents.
    hv::fillReportRows(grid(),
                       report_ == Report::ByVoucher   ? settlement::statementByVoucher(f)
                       : report_ == Report::ByAccount ? settlement::statementByAccount(f)
                                                      : settlement::billRegister(f),
                       this);
}

void SettlementReportWindow::printReport()
{
    settlement::ReportFilter f;
    if (!filter(&f))
        return;
    // The print caption is the window title the opener set.
    const QString caption = windowTitle();
    if (report_ == Report::ByVoucher)
        preview::ReportViewer::showPrint(settlement::voucherStatementPrint(f, caption, box_->text()), this);
    else if (report_ == Report::ByAccount)
        preview::ReportViewer::showPrint(settlement::accountStatementPrint(f, caption, box_->text()), this);
    else
        preview::ReportViewer::showPrint(settlement::billRegisterPrint(f, caption, box_->text()), this);
}

void SettlementReportWindow::openTradeVoucher(int row)
{
    // Rows below 1, rows past the grid's end and a missing opener all leave nothing to open.
    if (row < 1 || row >= grid().rows() || !tradeOpener())
        return;
    // Every cell of the row is collected in column order; tradeVoucherOfRow derives the id from
    // them under rACGU, and an empty id opens nothing.
    QStringList cells;
    for (int c = 0; c < grid().cols(); ++c)
        cells << grid().text(row, c);
    const QString id = settlement::tradeVoucherOfRow(rACGU, cells);
    if (!id.isEmpty())
        tradeOpener()(this, settlement::tradeKindOf(rACGU), id);
}

}  // namespace settlement
