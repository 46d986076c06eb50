/*
 * Builds the ledger window shared by the customer and combined ledgers, and leaves the reading,
 * the caption and the balance caption to subclasses. The values handed over in rDATEMM, rPEGU and
 * rCTCODE wait until the first show, when load() puts them into the date pickers and the customer
 * filter. A handOver after that reloads at once and rebuilds the ledger if one was built. build()
 * resolves the typed customer, fills the grid from read() and shows the closing balance. print()
 * copies that balance and the customer block into the preview head.
 */
#include "receivables/ui/LedgerWindow.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "preview/ui/ReportHandOver.h"
#include "receivables/CustomerLedger.h"
#include "receivables/LedgerCustomer.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace receivables {

namespace {

// The labels of the customer block share blue bold text and a minimum width of 160.
QLabel* valueLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    l->setMinimumWidth(160);
    return l;
}

}  // namespace

LedgerWindow::LedgerWindow(const QString& objectName, const std::vector<LedgerColumn>& columns, QWidget* parent)
    : PeriodCustomerWindow(parent)
    , key_(objectName)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QVBoxLayout(this);
    root->addLayout(buildFilters());
    root->addLayout(buildCustomerBlock());
    // buildGrid creates flex_, so it must run before the grid is added to the layout.
    buildGrid(columns);
    root->addWidget(flex_, 1);

    FORM_INIT(this, 2);
}

QHBoxLayout* LedgerWindow::buildFilters()
{
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Range, false);
    static_cast<QLabel*>(period.dateLabel)->setText(QStringLiteral("일  자"));
    from_ = period.from;
    to_ = period.to;
    // No finish callback is passed, because Enter in the box is handled by eventFilter instead.
    const lookup::CustomerFilterRow customer = lookup::addCustomerFilter(top, this, {});
    box_ = customer.box;
    box_->setObjectName(QStringLiteral("txBox"));
    customer.pick->setObjectName(QStringLiteral("Command2"));
    // The filter's own handler on "..." is replaced by pickCustomer, which also fills the customer
    // block.
    disconnect(customer.pick, nullptr, customer.filter, nullptr);
    connect(customer.pick, &QPushButton::clicked, this, &LedgerWindow::pickCustomer);
    customer_ = customer.filter;
    // The ledger's own keys in the box (F1, and Enter that shows the customer's block rather
    // than the list) come before the filter's.
    box_->installEventFilter(this);
    top->addStretch(1);
    balanceCaption_ = new QLabel(this);
    balanceCaption_->setMinimumWidth(80);
    top->addWidget(balanceCaption_);
    balance_ = new QLabel(this);
    balance_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    balance_->setMinimumWidth(200);
    balance_->setStyleSheet(QStringLiteral("color: red; font-size: 18pt; font-weight: bold;"));
    top->addWidget(balance_);
    hv::addViewPrintClose(
        top, this, cmd_,
        [this] {
            BusyCursor busy;
            build();
        },
        [this] {
            BusyCursor busy;
            print();
        });
    return top;
}

QGridLayout* LedgerWindow::buildCustomerBlock()
{
    auto* block = new QGridLayout;
    name_ = valueLabel(this);
    ceo_ = valueLabel(this);
    phone_ = valueLabel(this);
    fax_ = valueLabel(this);
    address_ = valueLabel(this);
    block->addWidget(new QLabel(QStringLiteral("거래처"), this), 0, 0);
    block->addWidget(name_, 0, 1);
    block->addWidget(new QLabel(QStringLiteral("대  표"), this), 0, 2);
    block->addWidget(ceo_, 0, 3);
    block->addWidget(new QLabel(QStringLiteral("전  화"), this), 0, 4);
    block->addWidget(phone_, 0, 5);
    block->addWidget(new QLabel(QStringLiteral("팩  스"), this), 0, 6);
    block->addWidget(fax_, 0, 7);
    block->addWidget(new QLabel(QStringLiteral("주  소"), this), 1, 0);
    block->addWidget(address_, 1, 1, 1, 7);
    // Column 8 takes the spare width, so the labels stay packed to the left.
    block->setColumnStretch(8, 1);
    return block;
}

void LedgerWindow::buildGrid(const std::vector<LedgerColumn>& columns)
{
    flex_ = new hv::GridView(this);
    std::vector<GridColumn> cols;
    for (const LedgerColumn& c : columns)
        cols.push_back({c.caption, c.width, c.align});
    // Each LedgerColumn is reduced to its caption, width and alignment for the report grid.
    hv::setUpReportGrid(flex_, cols);
}

hv::Grid& LedgerWindow::grid() const
{
    return *flex_->grid();
}

void LedgerWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // load() runs only on the first show; later shows only move the focus. Values set before that
    // first show are read at this point.
    if (!loaded_) {
        loaded_ = true;
        load();
    }
    // With a customer already in the box, focus goes to "보기".
    if (!box_->text().trimmed().isEmpty())
        cmd_[0]->setFocus();
}

void LedgerWindow::load()
{
    const QDate today = hv::clock::today();
    // A date, or a month "YYYY-MM" meaning its first day.
    QDate start = QDate::fromString(rDATEMM.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!start.isValid())
        start = QDate::fromString(rDATEMM.left(7), QStringLiteral("yyyy-MM"));
    from_->setDate(start.isValid() ? start : hv::firstOfMonth(today));
    to_->setDate(today);
    // The hand-over is "code name"; the filter keeps the code behind the box from here on.
    customer_->set(LedgerCustomer::codeOf(rCTCODE), rCTCODE.trimmed().section(QLatin1Char(' '), 1).trimmed());
    // With an empty code, the block keeps whatever it showed.
    if (!customer_->code().isEmpty())
        showCustomer(customer_->code());
    // The balance is cleared because it belonged to the previous customer or side; it stays empty
    // until the next build.
    balance_->clear();
    balanceCaption_->setText(balanceText());
    setWindowTitle(caption());
}

void LedgerWindow::handOver(const QString& dateMM, const QString& peGu, const QString& ctCode)
{
    rDATEMM = dateMM;
    rPEGU = peGu;
    rCTCODE = ctCode;
    if (!loaded_)
        return;  // the first show reads them
    // The customer block of another customer must not keep the last one's lines.
    for (QLabel* l : {name_, ceo_, phone_, fax_, address_})
        l->clear();
    load();
    // The ledger is rebuilt only when one was already listed; otherwise the window waits for "보기".
    if (built_)
        build();
}

void LedgerWindow::showCustomer(const QString& code)
{
    const LedgerCustomer c = LedgerCustomer::load(code);
    // When the code is not found, the block keeps its earlier text.
    if (!c.found)
        return;
    name_->setText(c.name);
    ceo_->setText(c.ceo);
    phone_->setText(c.phone);
    fax_->setText(c.fax);
    address_->setText(c.address);
}

void LedgerWindow::build()
{
    // A typed text is searched first; the customer it finds fills the block.
    const QString shown = customer_->code();
    QString code;
    // When resolve fails, the grid keeps its old rows and the balance label keeps its earlier
    // text.
    if (!customer_->resolve(&code))
        return;
    // The block is refilled only for a customer other than the one already shown, which saves a
    // read.
    if (!code.isEmpty() && code != shown)
        showCustomer(code);
    hv::Grid& g = grid();
    // A year's ledger is thousands of rows: the view is told once, not per row and column.
    g.setRedraw(false);
    g.clearData();
    const LedgerView view = read(code, hv::periodText(from_), hv::periodText(to_));
    for (const LedgerRow& r : view.rows) {
        // Total rows go through their own adder, apart from the entry rows.
        if (r.isTotal())
            hv::addTotalRow(g, r.cells);
        else
            hv::addReportRow(g, r.cells);
    }
    hv::fitColumns(g);
    g.setRedraw(true);
    // built_ is set even when the read failed, so a later hand-over still rebuilds the ledger.
    built_ = true;
    // On a failed read, the rows that did arrive stay in the grid, and the balance label keeps its
    // earlier text.
    if (!view.ok) {
        hv::showReadFailed(view.error, this, QStringLiteral("오류확인"));
        return;
    }
    // The closing balance is formatted with the session's amount format.
    balance_->setText(view.closing.format(hv::session().gAmtFormat));
}

QStringList LedgerWindow::previewHead() const
{
    // The head takes the texts as they are shown, so the balance is the one from the last build
    // and is not read again.
    LedgerHeadInput in;
    in.caption = windowTitle();
    in.key = key_;
    in.from = hv::periodText(from_);
    in.to = hv::periodText(to_);
    in.name = name_->text();
    in.ceo = ceo_->text();
    in.phone = phone_->text();
    in.fax = fax_->text();
    in.address = address_->text();
    in.balanceCaption = balanceCaption_->text();
    in.balance = balance_->text();
    return LedgerPreviewHead(in);
}

void LedgerWindow::print()
{
    preview::showReportPreview(previewHead(), grid());
}

void LedgerWindow::pickCustomer()
{
    customer_->pick();
    if (!customer_->code().isEmpty())
        showCustomer(customer_->code());
}

void LedgerWindow::searchCustomer()
{
    if (box_->text().trimmed().isEmpty())
        return;
    // When the search finds nothing, focus moves from the box to the next control.
    if (!customer_->search()) {
        box_->setFocus();
        focusNextChild();
        return;
    }
    showCustomer(customer_->code());
    cmd_[0]->setFocus();
}

bool LedgerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the customer box are handled here. Returning true keeps F1 and Enter
    // from reaching the box and any later filters.
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F1) {
            pickCustomer();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            searchCustomer();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace receivables
