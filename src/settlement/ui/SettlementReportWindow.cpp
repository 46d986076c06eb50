#include "settlement/ui/SettlementReportWindow.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportViewer.h"
#include "settlement/SettlementEntry.h"
#include "settlement/SettlementList.h"
#include "settlement/ui/GridColumns.h"
#include "widgets/ButtonRow.h"
#include "widgets/ColorNumber.h"
#include "widgets/FormInit.h"
#include "widgets/GridExport.h"

#include <QColor>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace settlement {

namespace {

SettlementReportWindow::TradeVoucherOpener& tradeOpener()
{
    static SettlementReportWindow::TradeVoucherOpener o;
    return o;
}

using A = hv::GridAlign;
const std::vector<SettlementColumn> kByVoucher = {{"일자", 1395, A::Center},   {"전표번호", 0, A::Center},
                                        {"거래처", 2055, A::Left},   {"담당자", 975, A::Left},
                                        {"정산구분", 2250, A::Center}, {"비고", 3255, A::Left},
                                        {"관리번호", 1530, A::Left}, {"금액", 1230, A::Right},
                                        {"만기일자", 1395, A::Center}, {"지급장소", 900, A::Left}};
const std::vector<SettlementColumn> kByAccount = {{"정산구분", 2190, A::Center}, {"일자", 1410, A::Center},
                                        {"거래처", 3405, A::Left},     {"담당자", 1050, A::Left},
                                        {"적요", 2655, A::Left},       {"관리번호", 1920, A::Left},
                                        {"금액", 1530, A::Right},      {"만기일자", 1410, A::Center},
                                        {"지급장소", 1395, A::Left}};
const std::vector<SettlementColumn> kRegister = {{"일자", 1155, A::Center},    {"전표번호", 2295, A::Center},
                                       {"어음번호", 1425, A::Left},  {"어음종류", 1395, A::Left},
                                       {"차변", 1230, A::Right},     {"대변", 1230, A::Right},
                                       {"만기일자", 1155, A::Center}, {"발행일자", 1155, A::Center},
                                       {"발행인", 870, A::Left},     {"지급은행", 1425, A::Left},
                                       {"거래처", 1590, A::Left},    {"적요", 900, A::Left}};

}  // namespace

void SettlementReportWindow::setTradeVoucherOpener(TradeVoucherOpener opener)
{
    tradeOpener() = std::move(opener);
}

SettlementReportWindow::SettlementReportWindow(Report report, QWidget* parent) : QWidget(parent), report_(report)
{
    setObjectName(report == Report::ByVoucher   ? QStringLiteral("REP_AC_01")
                  : report == Report::ByAccount ? QStringLiteral("REP_AC_02")
                                                : QStringLiteral("REP_AC_10"));
    const bool reg = report == Report::BillRegister;
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* dateLabel = new QPushButton(QStringLiteral("일자"), this);
    dateLabel->setFlat(true);
    connect(dateLabel, &QPushButton::clicked, this, &SettlementReportWindow::setCurrentMonth);
    from_ = new QDateEdit(this);
    to_ = new QDateEdit(this);
    for (auto* d : {from_, to_}) {
        d->setDisplayFormat(QStringLiteral("   yyyy-MM-dd"));
        d->setCalendarPopup(true);
        d->setMinimumWidth(130);
    }
    box_ = new QLineEdit(this);
    box_->setMaxLength(32);
    box_->setMinimumWidth(reg ? 160 : 220);
    top->addWidget(dateLabel);
    top->addWidget(from_);
    top->addWidget(new QLabel(QStringLiteral("-"), this));
    top->addWidget(to_);
    top->addSpacing(24);
    top->addWidget(new QLabel(reg ? QStringLiteral("어음번호") : QStringLiteral("거래처"), this));
    top->addWidget(box_);
    if (!reg) {
        box_->installEventFilter(this);
        auto* pick = new QPushButton(QStringLiteral("..."), this);
        pick->setFixedWidth(28);
        connect(pick, &QPushButton::clicked, this, &SettlementReportWindow::chooseCustomer);
        top->addWidget(pick);
    }
    top->addStretch();
    const char* caps[] = {"보기", "닫기", "인쇄"};
    hv::addButtons(top, this, cmd_, caps, {0, 2, 1});
    connect(cmd_[2], &QPushButton::clicked, this, &SettlementReportWindow::printReport);
    connect(cmd_[0], &QPushButton::clicked, this, &SettlementReportWindow::FILL_REPORT_GRID);
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    root->addLayout(top);

    flex_ = new hv::GridView(this);
    const auto& cols = report == Report::ByVoucher ? kByVoucher : report == Report::ByAccount ? kByAccount : kRegister;
    hv::Grid& g = grid();
    SetSettlementColumns(g, cols);
    for (size_t c = 0; c < cols.size(); ++c)
        if (cols[c].align == A::Right)
            g.setColFormat(static_cast<int>(c), reg ? QStringLiteral("#,###") : hv::session().gAmtFormat);
    ExportOnF12(flex_);
    if (report == Report::ByAccount)
        connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int row, int) { openTradeVoucher(row); });
    root->addWidget(flex_, 1);

    FORM_INIT(this, 2);
    INIT_REPORT_FILTERS();
}

hv::Grid& SettlementReportWindow::grid() const
{
    return *flex_->grid();
}

void SettlementReportWindow::INIT_REPORT_FILTERS()
{
    from_->setDate(hv::clock::today());
    to_->setDate(hv::clock::today());
    grid().clearData();
    box_->clear();
}

void SettlementReportWindow::setCurrentMonth()
{
    hv::setCurrentMonth(from_, to_, hv::clock::today());
}

settlement::ReportFilter SettlementReportWindow::filter() const
{
    settlement::ReportFilter f;
    f.kind = rACGU;
    f.account = rACFN;
    f.from = from_->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.to = to_->date().toString(QStringLiteral("yyyy-MM-dd"));
    if (report_ == Report::BillRegister)
        f.billNumber = box_->text();
    else if (!box_->text().trimmed().isEmpty())
        f.customerCode = settlement::filterCode(box_->text());
    return f;
}

void SettlementReportWindow::FILL_REPORT_GRID()
{
    settlement::ReportRows rows;
    const settlement::ReportFilter f = filter();
    if (report_ == Report::ByVoucher)
        settlement::statementByVoucher(f, &rows);
    else if (report_ == Report::ByAccount)
        settlement::statementByAccount(f, &rows);
    else
        settlement::billRegister(f, &rows);
    hv::Grid& g = grid();
    g.setRedraw(false);
    g.clearData();
    const QColor total = colorFromNumber(hv::session().gTotalRowColor);
    for (const QStringList& row : rows) {
        g.addRow(std::vector<QString>(row.begin(), row.end()));
        const QString mark = row.value(report_ == Report::BillRegister ? 1 : 2);
        if (total.isValid() &&
            (mark == QStringLiteral("[소계]") || mark == QStringLiteral("총합계") || mark == QStringLiteral("[합계]")))
            g.setRowBackColor(g.rows() - 1, total);
    }
    g.setRedraw(true);
}

void SettlementReportWindow::printReport()
{
    const settlement::ReportFilter f = filter();
    const QString caption = windowTitle();
    if (report_ == Report::ByVoucher)
        preview::ReportViewer::showPrint(settlement::voucherStatementPrint(f, caption, box_->text()), this);
    else if (report_ == Report::ByAccount)
        preview::ReportViewer::showPrint(settlement::accountStatementPrint(f, caption, box_->text()), this);
    else
        preview::ReportViewer::showPrint(settlement::billRegisterPrint(f, caption, box_->text()), this);
}

void SettlementReportWindow::searchCustomer()
{
    if (lookup::HELP_CT_SEARCH(box_)) {
        FILL_REPORT_GRID();
        focusNextChild();
    } else {
        box_->setFocus();
    }
}

void SettlementReportWindow::chooseCustomer()
{
    lookup::PickCustomerCodeAndName(box_, this);
}

void SettlementReportWindow::openTradeVoucher(int row)
{
    if (row < 1 || row >= grid().rows() || !tradeOpener())
        return;
    QStringList cells;
    for (int c = 0; c < grid().cols(); ++c)
        cells << grid().text(row, c);
    const QString id = settlement::tradeVoucherOfRow(rACGU, cells);
    if (!id.isEmpty())
        tradeOpener()(this, settlement::tradeKindOf(rACGU), id);
}

bool SettlementReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            searchCustomer();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace settlement
