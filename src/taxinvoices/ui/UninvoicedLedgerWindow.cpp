/*
 * Runs the uninvoiced-lines ledger: a filter row, a customer list on the left, and the chosen
 * customer's lines with a tick column and a sum strip on the right. "보기" fills the customer list,
 * a double-click on a customer stores its code and fills the lines for the period, and each tick
 * change refreshes the sums. busy_ keeps single-row tick toggles from refreshing the sums while
 * lines are refilled or ticked in bulk. "계산서" puts the ticked lines' keys in the session, opens
 * the tax-invoice window through the registered opener, then reloads the lines. A right click on
 * the customer list opens a search box over that cell, and Enter in it reloads the customers
 * narrowed to that column.
 */
#include "taxinvoices/ui/UninvoicedLedgerWindow.h"

#include "common/Formats.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CodeCombos.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "taxinvoices/IssueLedger.h"
#include "taxinvoices/UninvoicedLedger.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/GridColumns.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"
#include "widgets/StatusTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace taxinvoices {

using namespace taxinvoices;

namespace {

using A = hv::GridAlign;
// Widths are in twips; makeCustomerList sizes the list from their sum.
const std::vector<GridColumn> kCustomerColumns = {
    {"코드", 720, A::Left}, {"거래처", 2610, A::Left}, {"금액", 1680, A::Right}};
const std::vector<GridColumn> kLineColumns = {
    {"PEID", 2295, A::Center},    {"Sel", 510, A::Center},      {"일자", 1380, A::Center},
    {"No.", 450, A::Center},      {"품목", 1950, A::Left},      {"규격(비고)", 1860, A::Left},
    {"수량", 705, A::Right},      {"단위", 510, A::Center},     {"공급가액", 1050, A::Right},
    {"부가세액", 1050, A::Right}, {"합계금액", 1050, A::Right}};
// The title of the box that says why a read failed.
const QString kReadFailedTitle = QStringLiteral("확인");

}  // namespace

UninvoicedLedgerWindow::UninvoicedLedgerWindow(QWidget* parent) : QWidget(parent)
{
    // The window is wired up by connectParts before the combo, grid and period get their starting
    // values. The closing showSums fills the sum strip from the just-cleared lines grid.
    setObjectName(QStringLiteral("FRM_TM_01"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(makeFilterRow());
    auto* body = new QHBoxLayout;
    body->addWidget(makeCustomerList());
    body->addLayout(makeLinesPane(), 1);
    root->addLayout(body, 1);
    root->addLayout(makeBottomLine());
    connectParts();

    FORM_INIT(this, 2);
    lookup::GET_BASCODE_COMBO(group_, QStringLiteral("A0"), QString(), QStringLiteral("전체보기"));
    lines().clearData();
    hv::setCurrentMonth(from_, to_, hv::clock::today());
    showSums();
}

QHBoxLayout* UninvoicedLedgerWindow::makeFilterRow()
{
    auto* top = new QHBoxLayout;
    group_ = new QComboBox(this);
    group_->setMinimumWidth(180);
    top->addWidget(new QLabel(QStringLiteral("업체그룹"), this));
    top->addWidget(group_);
    // The cmd_ indices are not in on-screen order: 0 "계산서", 1 "닫기", 2 "보기". Command1(i) uses these
    // indices.
    cmd_[2] = new QPushButton(QStringLiteral("보기"), this);
    top->addWidget(cmd_[2]);
    top->addSpacing(24);
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Range, false);
    from_ = period.from;
    to_ = period.to;
    top->addSpacing(24);
    byTotal_ = new QCheckBox(QStringLiteral("합계금액에 따른 계산서처리"), this);
    byTotal_->setStyleSheet(QStringLiteral("color: red"));
    top->addWidget(byTotal_);
    top->addStretch();
    cmd_[0] = new QPushButton(QStringLiteral("계산서"), this);
    cmd_[1] = new QPushButton(QStringLiteral("닫기"), this);
    top->addWidget(cmd_[0]);
    top->addWidget(cmd_[1]);
    return top;
}

QWidget* UninvoicedLedgerWindow::makeCustomerList()
{
    flex2_ = new hv::GridView(this);
    hv::setUpReportGrid(flex2_, kCustomerColumns);
    // The width is the three column widths plus 400 twips for the frame and scrollbar room: 720 +
    // 2610 + 1680 + 400 = 5410 twips, converted to pixels.
    flex2_->setFixedWidth(hv::GridView::twipsToPixels(720 + 2610 + 1680 + 400));
    flex2_->viewport()->installEventFilter(this);
    // The search box is a child of the viewport, so the viewport coordinates from visualRect in
    // openSearch place it straight over the cell.
    search_ = new QLineEdit(flex2_->viewport());
    search_->hide();
    search_->installEventFilter(this);
    return flex2_;
}

QVBoxLayout* UninvoicedLedgerWindow::makeLinesPane()
{
    auto* right = new QVBoxLayout;
    chosen_ = new QLabel(this);
    chosen_->setMinimumHeight(22);
    QFont bold = chosen_->font();
    bold.setBold(true);
    chosen_->setFont(bold);
    right->addWidget(chosen_);
    flex_ = new hv::GridView(this);
    hv::setUpReportGrid(flex_, kLineColumns);
    lines().setColMerge(0, true);
    hv::drawTicks(flex_, LSel);
    right->addWidget(flex_, 1);
    right->addWidget(makeSumStrip());
    return right;
}

QFrame* UninvoicedLedgerWindow::makeSumStrip()
{
    auto* strip = new QFrame(this);
    strip->setFrameShape(QFrame::StyledPanel);
    auto* stripRow = new QHBoxLayout(strip);
    options_[0] = new QRadioButton(QStringLiteral("전체선택"), strip);
    options_[1] = new QRadioButton(QStringLiteral("선택반전"), strip);
    stripRow->addWidget(options_[0]);
    stripRow->addWidget(options_[1]);
    stripRow->addStretch();
    const char* captions[] = {"공급가", "부가세", "합계"};
    for (int i = 0; i < 3; ++i) {
        stripRow->addWidget(new QLabel(QString::fromUtf8(captions[i]), strip));
        sums_[i] = new QLabel(strip);
        sums_[i]->setMinimumWidth(120);
        sums_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sums_[i]->setFrameShape(QFrame::Panel);
        sums_[i]->setFrameShadow(QFrame::Sunken);
        stripRow->addWidget(sums_[i]);
    }
    return strip;
}

QHBoxLayout* UninvoicedLedgerWindow::makeBottomLine()
{
    auto* bottom = new QHBoxLayout;
    msg_ = new QLabel(this);
    bottom->addSpacing(30);
    bottom->addWidget(msg_, 1);
    bottom->addWidget(new QLabel(QStringLiteral("비고정의"), this));
    remark_ = new QComboBox(this);
    remark_->addItems(remarkChoices());
    // No remark is chosen at first, so loadLines leaves the header cell of the last column alone
    // until the user picks one.
    remark_->setCurrentIndex(-1);
    remark_->setMinimumWidth(200);
    bottom->addWidget(remark_);
    // setMessage restarts this timer with 5000 ms each time it shows a message.
    timer_ = hv::clearingTimer(msg_, this);
    return bottom;
}

void UninvoicedLedgerWindow::connectParts()
{
    connect(cmd_[0], &QPushButton::clicked, this, &UninvoicedLedgerWindow::makeInvoice);
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
    // A lambda is used so the click runs the list with an empty heading and empty text, which
    // means no search narrowing.
    connect(cmd_[2], &QPushButton::clicked, this, [this] { loadCustomers(); });
    connect(flex2_, &hv::GridView::cellDoubleClicked, this, [this](int row, int) { chooseCustomer(row); });
    connect(flex_, &hv::GridView::cellClicked, this, [this](int row, int col) {
        // Only clicks in the tick column change a tick; clicks in other columns do nothing here.
        if (col == LSel)
            toggleTick(row);
    });
    connect(options_[0], &QRadioButton::clicked, this, &UninvoicedLedgerWindow::tickAll);
    connect(options_[1], &QRadioButton::clicked, this, &UninvoicedLedgerWindow::invertTicks);
}

hv::Grid& UninvoicedLedgerWindow::lines() const
{
    return *flex_->grid();
}

hv::Grid& UninvoicedLedgerWindow::customers() const
{
    return *flex2_->grid();
}

void UninvoicedLedgerWindow::setMessage(const QString& text)
{
    msg_->setText(text);
    timer_->start(5000);
}

void UninvoicedLedgerWindow::loadCustomers(const QString& searchHeading, const QString& searchText)
{
    msg_->clear();
    const QString groupText = group_->currentText();
    // No group filter applies when nothing is chosen (index -1), when the first item is chosen
    // (index 0), or when the text is "전체보기". Otherwise the code is the text's last four
    // characters.
    const QString groupCode =
        group_->currentIndex() <= 0 || groupText == QStringLiteral("전체보기") ? QString() : groupText.right(4);
    const hv::ReportGrid rows = uninvoicedCustomersGrid(rPEGU, searchHeading, searchText, groupCode);
    // The found-count message is shown only when the grid was filled.
    if (hv::fillReportRows(customers(), rows, this, kReadFailedTitle))
        setMessage(FoundText(static_cast<int>(rows.dataRows)));
}

void UninvoicedLedgerWindow::chooseCustomer(int row)
{
    // A double-click on a fixed header row, or past the last row, chooses nothing.
    if (row < customers().fixedRows() || row >= customers().rows())
        return;
    // Column 0 holds the customer code and column 1 its name, as in kCustomerColumns.
    chosenCode_ = customers().text(row, 0);
    chosen_->setText(customers().text(row, 1));
    loadLines();
}

void UninvoicedLedgerWindow::loadLines()
{
    // busy_ stays set while the grid is refilled, which holds off toggleTick's sum refresh.
    busy_ = true;
    msg_->clear();
    if (remark_->currentIndex() >= 0)
        lines().setText(0, LLast, remark_->currentText().section(QLatin1Char('/'), 0, 0));
    const hv::ReportGrid rows =
        uninvoicedLinesGrid(rPEGU, chosenCode_, hv::periodText(from_), hv::periodText(to_), remark_->currentText());
    if (hv::fillReportRows(lines(), rows, this, kReadFailedTitle))
        setMessage(FoundText(static_cast<int>(rows.dataRows)));
    busy_ = false;
}

void UninvoicedLedgerWindow::showSums()
{
    const TickedSums s = tickedSums(lines());
    sums_[0]->setText(supplyLabel(s));
    sums_[1]->setText(vatLabel(s));
    sums_[2]->setText(totalLabel(s));
}

void UninvoicedLedgerWindow::toggleTick(int row)
{
    if (row < lines().fixedRows() || row >= lines().rows())
        return;
    // tickIsOn decides the current state, and the cell is set to the opposite marker.
    lines().setText(row, LSel, tickIsOn(lines().text(row, LSel)) ? kUnticked : kTicked);
    if (!busy_)
        showSums();
}

void UninvoicedLedgerWindow::tickAll()
{
    // All rows are ticked with the refresh held off, and the sums are computed once at the end.
    busy_ = true;
    for (int r = lines().fixedRows(); r < lines().rows(); ++r)
        lines().setText(r, LSel, kTicked);
    busy_ = false;
    showSums();
}

void UninvoicedLedgerWindow::invertTicks()
{
    busy_ = true;
    for (int r = lines().fixedRows(); r < lines().rows(); ++r)
        lines().setText(r, LSel, lines().text(r, LSel) == kTicked ? kUnticked : kTicked);
    busy_ = false;
    showSums();
}

void UninvoicedLedgerWindow::makeInvoice()
{
    // When the hand-over is not ready, the user gets a beep and its notice, and nothing goes to
    // the session, the invoice window or the lines.
    const LedgerHandOver h = handOverTicked(rPEGU, chosenCode_, hv::gridRows(lines()), byTotal_->isChecked());
    if (!h.ready) {
        QApplication::beep();
        hv::MessageService::show(h.notice, this);
        return;
    }
    // The tax-invoice window reads these keys on its first activation and empties the list.
    hv::session().gTMLineKeys = h.lineKeys;
    lookup::TaxInvoiceRequest request;
    request.salesWindow = h.salesWindow;
    request.CTCODE = h.CTCODE;
    request.TMAMT = h.TMAMT;
    request.TMTAX = h.TMTAX;
    request.TMGU = h.TMGU;
    // The window opens only if an opener is registered. The lines are reloaded and the check is
    // cleared either way.
    if (lookup::windowOpeners().taxInvoiceWindow)
        lookup::windowOpeners().taxInvoiceWindow(this, request);
    // The lines the invoice marked drop out of the list.
    loadLines();
    // Each invoice made starts again with totals-based processing off.
    byTotal_->setChecked(false);
}

void UninvoicedLedgerWindow::openSearch(int row, int col)
{
    // Only the three customer columns and non-negative rows open the box.
    if (col < 0 || col > 2 || row < 0)
        return;
    customers().setCurrent(row, col);
    const QRect cell = flex2_->visualRect(flex2_->model()->index(row, col));
    search_->setGeometry(cell.left(), cell.top(), cell.width(), hv::GridView::twipsToPixels(300));
    // The heading in row 0 of the clicked column is kept so runSearch can pass it to loadCustomers
    // as the column to narrow by.
    search_->setProperty("Tag", customers().text(0, col));
    search_->clear();
    search_->show();
    search_->setFocus();
    search_->selectAll();
}

void UninvoicedLedgerWindow::runSearch()
{
    const QString heading = search_->property("Tag").toString();
    const QString text = search_->text();
    // The box is hidden before the reload, so the focus-out branch in eventFilter has nothing left
    // to do.
    search_->hide();
    loadCustomers(heading, text);
    flex_->setFocus();
}

bool UninvoicedLedgerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Every right press on the customer list is consumed, even one on no cell, so the grid never
    // sees it; left presses pass through.
    if (watched == flex2_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::RightButton) {
            const QModelIndex index = flex2_->indexAt(me->position().toPoint());
            if (index.isValid())
                openSearch(index.row(), index.column());
            return true;
        }
    }
    if (watched == search_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                runSearch();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && search_->isVisible()) {
            search_->hide();
            flex_->setFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace taxinvoices
