#include "lookup/ui/StaffFilterBox.h"
#include "preview/ui/ReportHandOver.h"
#include "widgets/ReportRows.h"
#include "receivables/ui/PaymentDueWindow.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "receivables/CustomerBox.h"
#include "receivables/PaymentDueDates.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/ColorNumber.h"
#include "widgets/FormInit.h"
#include "widgets/GridColumns.h"
#include "widgets/GridExport.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace receivables {

namespace {

const QString kCaption = QStringLiteral("결제예정일 현황");
constexpr int kAmountCol = 4;
constexpr int kSubtotalCol = 5;

using A = hv::GridAlign;
const std::vector<GridColumn> kByDate = {{"결제예정일", 1300, A::Center}, {"거래처", 2500, A::Left},
                                         {"담당자", 1100, A::Left},       {"전화", 1500, A::Left},
                                         {"금액", 1500, A::Right},        {"일자별 합계", 1600, A::Right},
                                         {"증빙번호", 2400, A::Center},   {"비고", 2500, A::Left}};
const std::vector<GridColumn> kByCustomer = {{"거래처", 2500, A::Left},         {"결제예정일", 1300, A::Center},
                                             {"담당자", 1100, A::Left},         {"전화", 1500, A::Left},
                                             {"금액", 1500, A::Right},          {"거래처별 합계", 1600, A::Right},
                                             {"증빙번호", 2400, A::Center},     {"비고", 2500, A::Left},
                                             {"", 0, A::Left}};

}  // namespace

PaymentDueWindow::PaymentDueWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("REP_PE_21"));
    setWindowTitle(kCaption);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* dateLabel = new QPushButton(QStringLiteral("일자"), this);
    dateLabel->setFlat(true);
    connect(dateLabel, &QPushButton::clicked, this, &PaymentDueWindow::setCurrentMonth);
    from_ = new QDateEdit(this);
    to_ = new QDateEdit(this);
    for (auto* d : {from_, to_}) {
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setCalendarPopup(true);
        d->setDate(hv::clock::today());
    }
    box_ = new QLineEdit(this);
    box_->setMaxLength(32);
    box_->setMinimumWidth(220);
    box_->installEventFilter(this);
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    pick->setFixedWidth(28);
    connect(pick, &QPushButton::clicked, this, &PaymentDueWindow::chooseCustomer);
    top->addWidget(dateLabel);
    top->addWidget(from_);
    top->addWidget(new QLabel(QStringLiteral("~"), this));
    top->addWidget(to_);
    top->addSpacing(24);
    top->addWidget(new QLabel(QStringLiteral("거래처"), this));
    top->addWidget(box_);
    top->addWidget(pick);
    top->addStretch();
    const char* caps[] = {"보기 &V", "닫기", "인쇄"};
    hv::addButtons(top, this, cmd_, caps, {0, 2, 1});
    connect(cmd_[0], &QPushButton::clicked, this, &PaymentDueWindow::SHOW_DUE_LIST);
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_[2], &QPushButton::clicked, this, &PaymentDueWindow::PRINT_DUE_LIST);
    root->addLayout(top);

    tabs_ = new QTabWidget(this);
    const char* tabNames[] = {"일자별", "거래처별"};
    for (int i = 0; i < 2; ++i) {
        flex_[i] = new hv::GridView(this);
        SetGridColumns(grid(i), i == 0 ? kByDate : kByCustomer);
        // Amounts stay numbers in the cells (so a spreadsheet copy gets numbers); the columns format them.
        grid(i).setColFormat(kAmountCol, hv::session().gAmtFormat);
        grid(i).setColFormat(kSubtotalCol, hv::session().gAmtFormat);
        ExportOnF12(flex_[i]);
        tabs_->addTab(flex_[i], QString::fromUtf8(tabNames[i]));
    }
    tabs_->setCurrentIndex(0);
    root->addWidget(tabs_, 1);

    FORM_INIT(this, 2);
}

hv::Grid& PaymentDueWindow::grid(int i) const
{
    return *flex_[i]->grid();
}

DueFilter PaymentDueWindow::filter() const
{
    DueFilter f;
    f.from = from_->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.to = to_->date().toString(QStringLiteral("yyyy-MM-dd"));
    f.customerCode = CodeOfBox(box_->text());
    return f;
}

void PaymentDueWindow::SHOW_DUE_LIST()
{
    const int tab = tabs_->currentIndex();
    if (tab != 0 && tab != 1)
        return;
    BusyCursor busy;
    const DueBy by = tab == 0 ? DueBy::Date : DueBy::Customer;
    const DueList list = ReadDueList(filter(), by);
    hv::Grid& g = grid(tab);
    g.setRedraw(false);
    g.clearData();
    g.setMergeMode(hv::GridMergeMode::Free);
    g.setColMerge(0, true);
    g.setColMerge(3, by == DueBy::Customer);
    if (!list.ok) {
        g.setRedraw(true);
        hv::MessageService::show(list.error, kCaption, hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    const QColor total = colorFromNumber(hv::session().gTotalRowColor);
    for (const DueRow& r : list.rows) {
        const QString sum = r.lastOfGroup ? r.groupSum.toText() : QString();
        std::vector<QString> cells =
            by == DueBy::Date
                ? std::vector<QString>{r.due, r.customerName, r.contact, r.phone, r.amount.toText(), sum, r.voucherId, r.memo}
                : std::vector<QString>{r.customerName, r.due, r.contact, r.phone, r.amount.toText(), sum, r.voucherId,
                                       r.memo, r.customerCode};
        g.addRow(cells);
        if (r.lastOfGroup && total.isValid())
            g.setCellBackColor(g.rows() - 1, kSubtotalCol, total);
    }
    if (!list.rows.empty()) {
        std::vector<QString> cells(static_cast<size_t>(g.cols()));
        cells[0] = QStringLiteral("[합계]");
        cells[kSubtotalCol] = list.total.toText();
        g.addRow(cells);
        if (total.isValid())
            g.setRowBackColor(g.rows() - 1, total);
    }
    hv::fitColumns(g);
    g.setRedraw(true);
}

void PaymentDueWindow::PRINT_DUE_LIST()
{
    const int tab = tabs_->currentIndex();
    if (tab != 0 && tab != 1)
        return;
    BusyCursor busy;
    preview::ReportViewer::showPrint(
        DuePrint(filter(), tab == 0 ? DueBy::Date : DueBy::Customer, windowTitle(), box_->text()), this);
}

void PaymentDueWindow::searchCustomer()
{
    if (lookup::HELP_CT_SEARCH(box_)) {
        SHOW_DUE_LIST();
        focusNextChild();
    } else {
        box_->setFocus();
    }
}

void PaymentDueWindow::chooseCustomer()
{
    lookup::PickCustomerCodeAndName(box_, this);
}

void PaymentDueWindow::setCurrentMonth()
{
    hv::setCurrentMonth(from_, to_, hv::clock::today());
}

bool PaymentDueWindow::eventFilter(QObject* watched, QEvent* event)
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

}  // namespace receivables
