/*
 * A dialog for entering the settlement lines of one receipt or payment voucher, chosen by rACGU.
 * It has a header (number, date, customer, staff), a grid of the voucher's stored lines, one tab
 * of input boxes per means of the kind, built on first show, and a button strip. kACID holds the
 * stored voucher, kACNO_ the line being edited (empty for a new line), and head_ the stored header
 * that header edits are compared against. Saving or deleting a line writes through the settlement
 * functions and then reloads the voucher with NEW_AC_VOUCHER. guard_ is raised around programmatic
 * changes so that tab and focus-out handlers ignore them.
 */
#include "settlement/ui/SettlementEntryWindow.h"

#include "lookup/ui/WindowOpeners.h"

#include "settlement/ui/GridColumns.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/CodeNames.h"
#include "lookup/ui/BankAccountPicker.h"
#include "lookup/ui/CodePicker.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"
#include "widgets/StatusTimer.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace settlement {

using namespace settlement;

namespace {


// Shown for one second when a tab change is refused while a loaded line is being edited.
const QString kTabLocked = QStringLiteral("[순번추가]경우만 계정과목을 선택할 수 있습니다.");

// Grid column indexes in the order that buildLines declares them; ColKey is the zero-width KEY
// column and ColCount the number of columns.
enum GridCol { ColNo, ColAccount, ColAccountName, ColRemark, ColLink, ColAmount, ColDue, ColPlace, ColKey, ColCount };

// The shown form of a voucher id; LOAD_AC_LINE and DELETE_AC_LINE pass the box text through
// unmaskedId before using it as an id.
QString dash(const QString& s)
{
    return maskedId(s);
}

}  // namespace

SettlementEntryWindow::SettlementEntryWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_PY_UNIT"));
    // The means tabs are not built here: buildTabs waits for the first show, once the opener has
    // set the kind.
    build();
}

SettlementEntryWindow::~SettlementEntryWindow() = default;

// The payment kind gets the purchase caption; every other kind gets the sales-receipt caption.
QString SettlementEntryWindow::captionFor(const QString& kind)
{
    return kind == kPayment ? QStringLiteral("매입정산(지불)") : QStringLiteral("매출정산(수금)");
}


hv::Grid& SettlementEntryWindow::grid() const
{
    return *flex_->grid();
}

// Returns nullptr for a tab or box out of range; for example, box 5 exists only on a nine-box bill
// page.
QLineEdit* SettlementEntryWindow::SuBox(int tab, int i) const
{
    if (tab < 0 || tab >= static_cast<int>(boxes_.size()))
        return nullptr;
    const auto& b = boxes_[static_cast<size_t>(tab)];
    return i >= 0 && i < static_cast<int>(b.size()) ? b[static_cast<size_t>(i)] : nullptr;
}

// The order matters: the header is built first because buildHeader sizes cmd2_ to three slots,
// whose slots 0 and 2 buildTabBox fills later. The balance panels go into the header's columns 3
// and 4, and the timer needs msg_, which buildButtons creates.
void SettlementEntryWindow::build()
{
    auto* root = new QVBoxLayout(this);
    QGridLayout* head = buildHeader();
    addBalancePanels(head);
    root->addLayout(head);
    buildLines();
    root->addWidget(flex_, 1);
    buildTabBox();
    root->addWidget(tabs_);
    root->addLayout(buildButtons());
    timer_ = hv::clearingTimer(msg_, this);

    resize(880, 620);
}

// The voucher number and its state, the date, the customer, the staff member and the linked
// sales voucher.
QGridLayout* SettlementEntryWindow::buildHeader()
{
    // Three header boxes: 0 is the voucher number (read-only), 1 the customer and 2 the staff
    // member. eventFilter watches them for Enter moves and for the focus-out header-change
    // question.
    auto* head = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(this);
        e->setMaxLength(32);
        e->installEventFilter(this);
        tx_.push_back(e);
    }
    txBox(0)->setReadOnly(true);
    txBox(0)->setAlignment(Qt::AlignCenter);
    txBox(2)->setAlignment(Qt::AlignCenter);
    date_ = new QDateEdit(this);
    date_->setDisplayFormat(QStringLiteral("   yyyy-MM-dd dddd"));
    date_->setCalendarPopup(true);
    date_->installEventFilter(this);
    // Slot 1 is the customer button here; slots 0 (bill kind) and 2 (bank account) are created in
    // buildTabBox.
    cmd2_.resize(3);
    cmd2_[1] = new QPushButton(QStringLiteral("..."), this);
    cmd2_[1]->setFixedWidth(28);
    connect(cmd2_[1], &QPushButton::clicked, this, &SettlementEntryWindow::chooseCustomer);
    status_ = new QLabel(this);
    status_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    head->addWidget(new QLabel(QStringLiteral("전표번호"), this), 0, 0);
    head->addWidget(txBox(0), 0, 1);
    head->addWidget(status_, 0, 2);
    head->addWidget(new QLabel(QStringLiteral("전표일자"), this), 1, 0);
    head->addWidget(date_, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("거 래 처"), this), 2, 0);
    auto* ct = new QHBoxLayout;
    ct->addWidget(txBox(1));
    ct->addWidget(cmd2_[1]);
    head->addLayout(ct, 2, 1);
    head->addWidget(new QLabel(QStringLiteral("담당자명"), this), 3, 0);
    head->addWidget(txBox(2), 3, 1);
    // Stays hidden until firstActivation shows it, for receipts only, when the session requires a
    // linked sales voucher.
    peidLink_ = new QPushButton(QStringLiteral("[매출 전표찾기]"), this);
    peidLink_->setFlat(true);
    peidLink_->setVisible(false);
    connect(peidLink_, &QPushButton::clicked, this, &SettlementEntryWindow::linkSalesVoucher);
    peid_ = new QLabel(this);
    head->addWidget(peidLink_, 2, 2);
    head->addWidget(peid_, 3, 2);
    return head;
}

// The balance before, the settled amount and the balance after, beside the header.
void SettlementEntryWindow::addBalancePanels(QGridLayout* head)
{
    const char* panCaps[] = {"전 잔 액", "정 산 액", "현 잔 액"};
    // Panels are pushed in caption order, so pan_ indexes 0 to 2 are the balance before, the
    // settled amount and the balance after.
    for (int i = 0; i < 3; ++i) {
        auto* cap = new QLabel(QString::fromUtf8(panCaps[i]), this);
        cap->setAlignment(Qt::AlignCenter);
        cap->setFrameShape(QFrame::Panel);
        auto* p = new QLabel(QStringLiteral("0 "), this);
        p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        p->setMinimumWidth(150);
        pan_.push_back(p);
        head->addWidget(cap, i, 3);
        head->addWidget(p, i, 4);
    }
    head->setColumnStretch(1, 2);
    head->setColumnStretch(2, 1);
}

void SettlementEntryWindow::buildLines()
{
    flex_ = new hv::GridView(this);
    hv::Grid& g = grid();
    SetSettlementColumns(g, {{"No", 405}, {"계정코드", 1150}, {"계정명", 2175}, {"적요", 2475}, {"관리번호", 1950},
                             {"금액", 1245}, {"지급기일", 1065}, {"지급장소", 900}, {"KEY", 0}});
    g.setColAlignment(ColAmount, hv::GridAlign::Right);
    g.setColFormat(ColAmount, QStringLiteral("#,###"));
    flex_->setMinimumHeight(160);
    // A double-click loads that row's stored line into the tab boxes for editing.
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int row, int) { LOAD_AC_LINE(row); });
    connect(flex_, &hv::GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        // The Delete key on the grid deletes the current row's line after confirmation, like the
        // 순번삭제 button.
        if (key == Qt::Key_Delete) {
            flex_->consumeKey();
            DELETE_AC_LINE();
        }
    });
}

// The tab box of the means (its pages follow the kind, see buildTabs) and the look-up buttons its
// pages take.
void SettlementEntryWindow::buildTabBox()
{
    tabs_ = new QTabWidget(this);
    tabs_->setMinimumHeight(150);
    // Every tab switch passes through onTabChanging, which may switch back. The tab bar is watched
    // so that Enter on it jumps into the page's first box.
    connect(tabs_, &QTabWidget::currentChanged, this, &SettlementEntryWindow::onTabChanging);
    tabs_->tabBar()->installEventFilter(this);
    // These two look-up buttons are created without a page; addMeansBoxes moves each onto the page
    // that uses it.
    cmd2_[0] = new QPushButton(QStringLiteral("..."), this);
    cmd2_[2] = new QPushButton(QStringLiteral("..."), this);
    cmd2_[0]->setFixedWidth(28);
    cmd2_[2]->setFixedWidth(28);
    connect(cmd2_[0], &QPushButton::clicked, this, &SettlementEntryWindow::chooseBillKind);
    connect(cmd2_[2], &QPushButton::clicked, this, &SettlementEntryWindow::chooseBankAccount);
}

// The status line and the buttons.
QHBoxLayout* SettlementEntryWindow::buildButtons()
{
    auto* strip = new QHBoxLayout;
    msg_ = new QLabel(this);
    msg_->setWordWrap(true);
    strip->addWidget(msg_, 1);
    const char* caps[] = {"새  전표", "저장", "순번추가", "순번삭제", "닫기"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(caps[i]), this);
        b->setAutoDefault(false);
        cmd1_.push_back(b);
        strip->addWidget(b);
    }
    connect(cmd1_[0], &QPushButton::clicked, this, &SettlementEntryWindow::newVoucher);
    connect(cmd1_[1], &QPushButton::clicked, this, &SettlementEntryWindow::saveLine);
    connect(cmd1_[2], &QPushButton::clicked, this, &SettlementEntryWindow::addLine);
    connect(cmd1_[3], &QPushButton::clicked, this, &SettlementEntryWindow::DELETE_AC_LINE);
    connect(cmd1_[4], &QPushButton::clicked, this, &QDialog::close);
    return strip;
}

void SettlementEntryWindow::buildTabs()
{
    // The tabs follow the kind, which the opener sets once before the window is first shown.
    if (!builtFor_.isEmpty())
        return;
    // The kind is recorded so that later calls return at once. guard_ keeps onTabChanging out of
    // the currentChanged signals that addTab fires.
    builtFor_ = rACGU;
    guard_ = true;
    boxes_.clear();
    // One page per means of the kind, so boxes_ index equals tab index.
    for (const Means& m : meansOf(rACGU)) {
        auto* page = new QWidget;
        std::vector<QLineEdit*> arr = addMeansBoxes(page, m);
        limitMeansBoxes(arr, m);
        boxes_.push_back(arr);
        tabs_->addTab(page, m.caption);
    }
    tabs_->setCurrentIndex(0);
    currentTab_ = 0;
    guard_ = false;
}

// The boxes of one means' page with their captions: three in a row, a bill's nine in three rows;
// the bill kind and the bank account with their look-up buttons.
std::vector<QLineEdit*> SettlementEntryWindow::addMeansBoxes(QWidget* page, const Means& m)
{
    auto* lay = new QGridLayout(page);
    std::vector<QLineEdit*> arr;
    const bool bill = m.role == Means::Role::Bill;
    const char* plain[] = {"금    액", "관리번호", "적요"};
    const char* billCaps[] = {"금    액", "관리번호", "적    요", "지급기일", "지급장소",
                              "어음종류", "발행일자", "발행자명", "배서인수"};
    // boxCount must stay within the caption arrays: 3 for plain means and 9 for a bill. Placement
    // example: bill box 4 goes to row 1 with its caption in column 2 and its edit in column 3;
    // plain box 2 goes to row 0, columns 4 and 5.
    for (int i = 0; i < m.boxCount(); ++i) {
        auto* e = new QLineEdit(page);
        e->installEventFilter(this);
        arr.push_back(e);
        const int row = bill ? i / 3 : 0;
        const int col = bill ? (i % 3) * 2 : i * 2;
        lay->addWidget(new QLabel(QString::fromUtf8(bill ? billCaps[i] : plain[i]), page), row, col);
        // The bill's kind box (5) takes the bill-kind button and the deposit's management-number
        // box (1) takes the bank-account button.
        QPushButton* lookUp = bill && i == 5                                 ? cmd2_[0]
                              : m.role == Means::Role::Deposit && i == 1 ? cmd2_[2]
                                                                         : nullptr;
        if (lookUp) {
            auto* h = new QHBoxLayout;
            h->addWidget(e);
            lookUp->setParent(page);
            h->addWidget(lookUp);
            lay->addLayout(h, row, col + 1);
        } else {
            lay->addWidget(e, row, col + 1);
        }
        lay->setColumnStretch(col + 1, 1);
    }
    // The stretch sits on the first unused row (3 for a bill's rows 0–2, 1 for plain), keeping the
    // boxes at the top.
    lay->setRowStretch(bill ? 3 : 1, 1);
    return arr;
}

// What each box of a means' page takes: lengths, alignment, the amount's digits, and the tab
// order of the payment window's bill page.
void SettlementEntryWindow::limitMeansBoxes(const std::vector<QLineEdit*>& arr, const Means& m)
{
    // Box 0 is the amount, box 1 the management number and box 2 the remark, as the captions order
    // them.
    arr[0]->setAlignment(Qt::AlignRight);
    arr[0]->setMaxLength(15);
    // Amounts are typed as digits with an optional minus sign.
    arr[0]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), arr[0]));
    arr[2]->setMaxLength(40);
    // Any kind other than payment counts as a receipt here.
    const bool receipt = rACGU != kPayment;
    if (m.role == Means::Role::Deposit) {
        if (receipt)
            arr[1]->setToolTip(QStringLiteral("[기초관리]-[거래처관리:1000]-[계좌]에서 등록된 계좌번호"));
        else
            arr[1]->setMaxLength(10);
    }
    // A means on account 111055 limits its management number to 10 characters for receipts and 26
    // for payments; this overrides the deposit limit set just above when both apply.
    if (m.fncd1 == QLatin1String("111055"))
        arr[1]->setMaxLength(receipt ? 10 : 26);
    if (m.role != Means::Role::Bill)
        return;
    // Bill boxes: 3 is the due date and 6 the issue date, both centred; 8 is the endorsement
    // count, at most 3 characters; 5 is the bill kind, read-only and filled only through
    // chooseBillKind.
    arr[3]->setAlignment(Qt::AlignCenter);
    arr[6]->setAlignment(Qt::AlignCenter);
    arr[8]->setAlignment(Qt::AlignCenter);
    arr[8]->setMaxLength(3);
    arr[5]->setReadOnly(true);
    if (receipt) {
        arr[1]->setMaxLength(20);
        arr[7]->setMaxLength(20);
        arr[3]->setMaxLength(10);
        arr[6]->setMaxLength(10);
    } else {
        // The payment window's bill tab visits the kind after the endorsements.
        setTabOrder(arr[4], arr[6]);
        setTabOrder(arr[6], arr[7]);
        setTabOrder(arr[7], arr[8]);
        setTabOrder(arr[8], arr[5]);
    }
}

void SettlementEntryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The setup in firstActivation runs on the first show only.
    if (!activated_) {
        activated_ = true;
        firstActivation();
    }
}

void SettlementEntryWindow::firstActivation()
{
    FORM_INIT(this, 3);
    // rACGU is set by now, so the tabs can be built for it.
    buildTabs();
    // The kind's caption is used only when the opener set no title.
    if (windowTitle().isEmpty())
        setWindowTitle(captionFor(rACGU));
    msg_->clear();
    status_->clear();
    CLEAR_AC_INPUT();
    PanAmt(0)->setText(QStringLiteral("0 "));
    // The same session flag makes saveLine refuse a receipt that has no linked sales voucher.
    peidLink_->setVisible(rACGU != kPayment && hv::session().gReceiptNeedsVoucher == 1);
    peid_->setVisible(rACGU != kPayment);
    // Loads the voucher in kACID if the opener gave one, or else shows the next number.
    NEW_AC_VOUCHER();
    txBox(1)->setFocus();
}

QString SettlementEntryWindow::dateText() const
{
    return date_->date().toString(QStringLiteral("yyyy-MM-dd"));
}

bool SettlementEntryWindow::closed() const
{
    // The status text is set from the stored voucher by LOAD_AC_VOUCHER; a closed voucher refuses
    // adding, saving and deleting lines.
    return status_->text() == QStringLiteral("회계");
}

void SettlementEntryWindow::NEW_AC_VOUCHER()
{
    // buildTabs does nothing after its first run. guard_ keeps the reset to tab 0 from being
    // refused by onTabChanging.
    buildTabs();
    guard_ = true;
    tabs_->setCurrentIndex(0);
    currentTab_ = 0;
    guard_ = false;
    date_->setDate(hv::clock::today());
    txBox(1)->clear();
    lookup::SetBoxTag(txBox(1), QString());
    txBox(2)->clear();
    PanAmt(1)->setText(QStringLiteral("0 "));
    PanAmt(2)->setText(QStringLiteral("0 "));
    grid().clearData();
    head_ = AcLine();
    // With a voucher id, the stored voucher refills the header, grid and panels; without one, only
    // the next number is shown and the header stays blank.
    if (!kACID.trimmed().isEmpty()) {
        status_->clear();
        LOAD_AC_VOUCHER(kACID);
    } else {
        txBox(0)->setText(nextVoucherNumber(rACGU));
    }
    txBox(1)->setFocus();
}

void SettlementEntryWindow::LOAD_AC_VOUCHER(const QString& id)
{
    Voucher v;
    QString error;
    // A failed read is reported and leaves the window as it is; an empty voucher also changes
    // nothing.
    if (!loadVoucher(id, &v, &error)) {
        showFailure(error);
        return;
    }
    if (v.empty())
        return;
    const AcLine& first = v.lines.front();
    status_->setText(v.closed() ? QStringLiteral("회계") : QString());
    txBox(0)->setText(dash(first.id));
    // guard_ stays up while the stored header fills the boxes, so no header-change question is
    // asked about these values.
    guard_ = true;
    date_->setDate(QDate::fromString(first.pdate.left(10), QStringLiteral("yyyy-MM-dd")));
    txBox(1)->setText(first.ctname);
    lookup::SetBoxTag(txBox(1), first.ctcode);
    txBox(2)->setText(first.ctman);
    guard_ = false;
    // head_ takes the first line's header; headerLeft compares the boxes with it.
    head_ = first;
    hv::Grid& g = grid();
    g.clearData();
    for (const AcLine& l : v.lines) {
        // The grid shows the account as its two code parts joined, with the name looked up from
        // that joined code. Cells follow GridCol order, with the KEY cell left empty.
        const QString account = l.fncd1 + l.fncd2;
        g.addRow({QString::number(l.no), account, lookup::FIND_FN_NAME(account), l.rem1, l.link, amountText(l.amt), l.rem4,
                  l.rem3, QString()});
        // The automatic entry of a trade voucher is shown apart: it is read-only here.
        if (l.automatic())
            g.setRowBackColor(g.rows() - 1, QColor(QStringLiteral("#e8e8e8")));
    }
    // The middle panel gets the voucher's settled amount for this kind. The right panel gets the
    // customer's balance at the voucher's date.
    PanAmt(1)->setText(panelText(v.settled(rACGU)));
    if (rACGU != kPayment) {
        peid_->clear();
        peid_->setText(first.peid);
    }
    PanAmt(2)->setText(panelText(balanceAt(rACGU, first.pdate.left(10), first.ctcode)));
}

void SettlementEntryWindow::CLEAR_AC_INPUT()
{
    // The header boxes and head_ are cleared only when no voucher is stored; the line boxes are
    // always cleared and unlocked.
    if (kACID.trimmed().isEmpty()) {
        status_->clear();
        txBox(0)->setEnabled(true);
        for (auto* e : tx_)
            e->clear();
        head_ = AcLine();
    }
    clearLineBoxes();
}

void SettlementEntryWindow::clearLineBoxes()
{
    for (auto& arr : boxes_)
        for (auto* e : arr)
            e->clear();
    setLineLock(false);
}

QStringList SettlementEntryWindow::lineBoxTexts(int tab) const
{
    QStringList texts;
    // An out-of-range tab yields an empty list.
    if (tab >= 0 && tab < static_cast<int>(boxes_.size()))
        for (const QLineEdit* e : boxes_[static_cast<size_t>(tab)])
            texts << e->text();
    return texts;
}

bool SettlementEntryWindow::lineTyped() const
{
    // For a loaded line, "typed" means that the current tab's texts differ from the snapshot taken
    // on loading; for example, an amount changed from 1000 to 1200 returns true. For a new line,
    // any non-blank box on any tab counts.
    if (!kACNO_.isEmpty())
        return lineBoxTexts(currentTab_) != loadedLine_;
    for (const auto& arr : boxes_)
        for (const QLineEdit* e : arr)
            if (!e->text().trimmed().isEmpty())
                return true;
    return false;
}

void SettlementEntryWindow::setLineLock(bool automatic)
{
    for (auto& arr : boxes_)
        for (size_t i = 0; i < arr.size(); ++i)
            arr[i]->setReadOnly(automatic || (arr.size() == 9 && i == 5));
    cmd1_[1]->setEnabled(!automatic);
}

void SettlementEntryWindow::newVoucher()
{
    // Clearing kACID first makes CLEAR_AC_INPUT clear the header and makes NEW_AC_VOUCHER show a
    // fresh number instead of reloading.
    kACID.clear();
    kACNO_.clear();
    msg_->clear();
    status_->clear();
    // A new receipt starts without the previous voucher's link.
    peid_->clear();
    CLEAR_AC_INPUT();
    NEW_AC_VOUCHER();
    PanAmt(0)->setText(QStringLiteral("0 "));
    txBox(1)->setFocus();
}

void SettlementEntryWindow::addLine()
{
    if (closed()) {
        hv::MessageService::show(text::kClosedChange, text::kClosedTitle, hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    // A line typed but not saved is cleared only when the user says so.
    if (lineTyped() && hv::MessageService::show(text::kUnsavedLine, text::kAddLineTitle, hv::MsgIcon::Question,
                                                hv::MsgButtons::YesNo, this) != hv::MsgAnswer::Yes)
        return;
    prepareNewLine();
}

// The voucher's header (number, customer, person in charge) and its balances stay: a new line
// belongs to the voucher shown, saved or not.
void SettlementEntryWindow::prepareNewLine()
{
    // An empty kACNO_ makes the next save insert a new line (saveLine passes 0) and lets the tabs
    // change again.
    kACNO_.clear();
    clearLineBoxes();
    guard_ = true;
    tabs_->setCurrentIndex(0);
    currentTab_ = 0;
    guard_ = false;
    SuBox(0, 0)->setFocus();
}

void SettlementEntryWindow::saveLine()
{
    if (closed()) {
        hv::MessageService::show(text::kClosedChange, text::kClosedTitle, hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    // Under the session flag, a receipt cannot be saved until a sales voucher is linked.
    if (rACGU != kPayment && peid_->text().isEmpty() && hv::session().gReceiptNeedsVoucher == 1) {
        hv::MessageService::show(QStringLiteral("매출전표를 [매출 전표찾기]에서 선택해 주세요."),
                                 QStringLiteral("매출전표 누락"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    LineInput in;
    in.kind = rACGU;
    in.voucherId = kACID;
    in.tab = tabs_->currentIndex();
    in.pdate = dateText();
    // The customer code comes from the box's tag, not its text, which holds the name.
    in.ctcode = lookup::BoxTag(txBox(1));
    in.ctname = txBox(1)->text();
    in.ctman = txBox(2)->text();
    // Only the current tab's boxes go into the line.
    for (auto* e : boxes_[static_cast<size_t>(in.tab)])
        in.boxes << e->text();
    in.peid = peid_->text();
    AcLine rec;
    // buildLine checks the input and fills rec. On a refusal, its notice is shown and focus moves
    // to the box that the check names.
    const LineCheck check = buildLine(in, &rec);
    if (!check.ok) {
        hv::MessageService::show(check.notice, this);
        if (check.focus == Focus::Customer)
            txBox(1)->setFocus();
        else if (check.focus == Focus::BillNumber)
            SuBox(in.tab, 1)->setFocus();
        else if (check.focus == Focus::Amount)
            SuBox(in.tab, 0)->setFocus();
        else if (check.focus == Focus::Endorsers)
            SuBox(in.tab, 8)->setFocus();
        return;
    }
    // kACNO_.toInt() is 0 for a new line (empty text), or else the stored line number to
    // overwrite.
    const WriteOutcome out = settlement::saveLine(rec, kACNO_.toInt());
    if (!out.ok) {
        showOutcomeFailure(out);
        return;
    }
    // The returned id becomes kACID, so NEW_AC_VOUCHER reloads the voucher with the saved line.
    // prepareNewLine then leaves blank boxes for the next line.
    kACID = out.id;
    NEW_AC_VOUCHER();
    prepareNewLine();
    setStatusLine(text::kSaved);
}

void SettlementEntryWindow::showOutcomeFailure(const WriteOutcome& out)
{
    // A notice from the write is preferred; otherwise its description goes to the status line and
    // to an error box.
    if (!out.notice.text.isEmpty())
        hv::MessageService::show(out.notice, this);
    else
        showFailure(out.description);
}

void SettlementEntryWindow::showFailure(const QString& description)
{
    setStatusLine(text::kSaveFailed + QLatin1Char('\r') + QStringLiteral(" MSG: ") + description);
    hv::MessageService::show(text::kSaveFailed + QStringLiteral("\r\r MSG: ") + description, QStringLiteral("오류"),
                             hv::MsgIcon::Question, hv::MsgButtons::Ok, this);
}

void SettlementEntryWindow::setStatusLine(const QString& text, int ms)
{
    msg_->setText(text);
    // Each call restarts the timer, so the newest message gets the full time.
    timer_->start(ms);
}

void SettlementEntryWindow::LOAD_AC_LINE(int row)
{
    // Row 0 is the caption row. The line is read back from the database by the number in its No
    // cell, not taken from the grid's texts.
    if (row < 1 || row >= grid().rows())
        return;
    Voucher v;
    if (!loadVoucher(unmaskedId(txBox(0)->text()), &v))
        return;
    const int no = grid().text(row, ColNo).toInt();
    const AcLine* line = nullptr;
    for (const auto& l : v.lines)
        if (l.no == no)
            line = &l;
    if (!line)
        return;
    // With a stored voucher, CLEAR_AC_INPUT keeps the header and clears only the line boxes; the
    // header is then refilled from the line under guard_.
    CLEAR_AC_INPUT();
    kACNO_.clear();
    txBox(0)->setText(dash(line->id));
    guard_ = true;
    date_->setDate(QDate::fromString(line->pdate.left(10), QStringLiteral("yyyy-MM-dd")));
    txBox(1)->setText(line->ctname);
    lookup::SetBoxTag(txBox(1), line->ctcode);
    txBox(2)->setText(line->ctman);
    head_.pdate = line->pdate;
    head_.ctcode = line->ctcode;
    head_.ctname = line->ctname;
    head_.ctman = line->ctman;
    // A negative tab means that no means of the kind has this account, and the boxes stay empty.
    const int tab = tabOfAccount(rACGU, line->fncd1);
    if (tab >= 0) {
        tabs_->setCurrentIndex(tab);
        currentTab_ = tab;
        const QStringList b = boxesOf(rACGU, *line);
        for (int i = 0; i < b.size(); ++i)
            SuBox(tab, i)->setText(b[i]);
        const Means::Role role = meansOf(rACGU)[static_cast<size_t>(tab)].role;
        // Bill lines leave the focus where it is; other lines put it on the amount.
        if (role != Means::Role::Bill && role != Means::Role::PassedBill)
            SuBox(tab, 0)->setFocus();
    }
    guard_ = false;
    if (rACGU != kPayment) {
        peid_->clear();
        peid_->setText(line->peid);
    }
    // The line number and the snapshot are set only after the boxes are filled, so that lineTyped
    // compares against exactly what was loaded.
    kACNO_ = QString::number(line->no);
    loadedLine_ = lineBoxTexts(currentTab_);
    setLineLock(line->automatic());
}

void SettlementEntryWindow::DELETE_AC_LINE()
{
    if (closed()) {
        hv::MessageService::show(text::kClosedDelete, text::kClosedTitle, hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    const int row = grid().row();
    const QString no = grid().text(row, ColNo);
    // The caption row, or a row whose No is not a positive number, deletes nothing.
    if (row < 1 || no.toInt() <= 0)
        return;
    if (hv::MessageService::show(QStringLiteral("[순번:") + no + QStringLiteral("] 를 삭제하시겠습니까?") +
                                     QString(26, QLatin1Char(' ')),
                                 QStringLiteral("삭제확인"), hv::MsgIcon::None, hv::MsgButtons::YesNo,
                                 this) != hv::MsgAnswer::Yes)
        return;
    const WriteOutcome out = deleteLine(unmaskedId(txBox(0)->text()), no.toInt());
    if (!out.ok) {
        showOutcomeFailure(out);
    } else {
        // Two rows means the caption and the line just deleted, so the voucher is now empty: kACID
        // is cleared and the window starts a new voucher number.
        if (grid().rows() == 2) {
            kACID.clear();
            CLEAR_AC_INPUT();
        }
        NEW_AC_VOUCHER();
        setStatusLine(text::kSaved);
    }
    // Reached after any attempt that got to the database; the edit state is dropped whether or not
    // the deletion succeeded.
    kACNO_.clear();
    setLineLock(false);
}

void SettlementEntryWindow::chooseCustomer()
{
    lookup::PickCustomerNameAndTag(txBox(1), this);
    txBox(2)->setFocus();
}

void SettlementEntryWindow::confirmCustomer()
{
    // Enter in the customer box searches by name. Only on success does the balance-before panel
    // show that customer's balance at the voucher date.
    if (!lookup::HELP_CT_BY_NAME(txBox(1)))
        return;
    PanAmt(0)->setText(panelText(balanceAt(rACGU, dateText(), lookup::BoxTag(txBox(1)))));
    txBox(2)->setFocus();
}

void SettlementEntryWindow::chooseBillKind()
{
    lookup::CodePicker dialog(this);
    dialog.BASORD = QStringLiteral("BAS_CODE");
    dialog.BASAA = QStringLiteral("F5");
    hv::MessageService::execDialog(&dialog);
    // The picked kind goes to the tab of the kind's bill account: 211020 for payments, 111060 for
    // receipts. The first two characters of the picked code are dropped before the name is
    // appended.
    const int tab = tabOfAccount(rACGU, rACGU == kPayment ? QStringLiteral("211020") : QStringLiteral("111060"));
    if (QLineEdit* box = SuBox(tab, 5))
        box->setText(dialog.BASCODE.mid(2) + QLatin1Char(' ') + dialog.BASNAME);
}

void SettlementEntryWindow::chooseBankAccount()
{
    lookup::BankAccountPicker dialog(this);
    dialog.HCTCODE = hv::session().gComCode;
    hv::MessageService::execDialog(&dialog);
    // Writes into the boxes of tab 1, the page that holds the bank-account button.
    SuBox(1, 1)->setText(dialog.KeyCode);
    SuBox(1, 2)->setText(dialog.KEYNAME);
}

void SettlementEntryWindow::findDepositAccount()
{
    // Runs on Enter in tab 1's account box; the found number goes into the next box, which takes
    // the focus.
    const QString number = lookup::HELP_CTB_FIND(SuBox(1, 1), hv::session().gComCode);
    SuBox(1, 2)->setText(number);
    SuBox(1, 2)->setFocus();
}

void SettlementEntryWindow::linkSalesVoucher()
{
    const QString code = lookup::BoxTag(txBox(1));
    // Nothing opens without a customer code in the box's tag, or when no finder is registered.
    if (code.trimmed().isEmpty())
        return;
    const auto& finder = lookup::windowOpeners().finder;
    if (!finder)
        return;
    lookup::DocumentFinderRequest request;
    request.kind = QStringLiteral("13");
    request.variant = QStringLiteral("J");
    request.ctCode = code;
    request.ctName = txBox(1)->text();
    request.caption = QStringLiteral("수금연결 매출전표찾기");
    request.showCarried = true;
    // A receipt links to a stored sale; a copy made from here would be linked instead.
    request.showCopy = false;
    // Whatever id the finder returns replaces the linked sales voucher.
    peid_->setText(finder(request, this).id);
}

bool SettlementEntryWindow::headerLeft(int control)
{
    // Runs when the date (0), the customer (1) or the staff box (2) loses focus. Nothing is asked
    // for an unsaved voucher, while guard_ is up, or when the value still matches head_; only
    // those cases return true.
    if (guard_ || kACID.trimmed().isEmpty())
        return true;
    QString question, oldValue, newValue;
    AcLine next = head_;
    if (control == 0) {
        if (dateText() == head_.pdate.left(10))
            return true;
        question = QStringLiteral("해당전표의 전표일자를  바꾸시겠습니까?");
        oldValue = head_.pdate.left(10);
        newValue = dateText();
        next.pdate = newValue;
    } else if (control == 1) {
        // The customer counts as changed if either its name or its tag differs from head_.
        if (txBox(1)->text() == head_.ctname && lookup::BoxTag(txBox(1)) == head_.ctcode)
            return true;
        question = QStringLiteral("해당전표의 거래처를  바꾸시겠습니까?");
        oldValue = head_.ctcode + QLatin1Char(' ') + head_.ctname;
        newValue = lookup::BoxTag(txBox(1)) + QLatin1Char(' ') + txBox(1)->text();
        next.ctcode = lookup::BoxTag(txBox(1));
        next.ctname = txBox(1)->text();
    } else {
        if (txBox(2)->text() == head_.ctman)
            return true;
        question = QStringLiteral("해당전표의 담당자를  바꾸시겠습니까?");
        oldValue = head_.ctman;
        newValue = txBox(2)->text();
        next.ctman = newValue;
    }
    // guard_ keeps the restore and the dialog's focus moves from calling headerLeft again.
    guard_ = true;
    const auto restore = [&] {
        if (control == 0)
            date_->setDate(QDate::fromString(head_.pdate.left(10), QStringLiteral("yyyy-MM-dd")));
        else if (control == 1) {
            txBox(1)->setText(head_.ctname);
            lookup::SetBoxTag(txBox(1), head_.ctcode);
        } else {
            txBox(2)->setText(head_.ctman);
        }
    };
    const hv::MsgAnswer answer = hv::MessageService::show(
        question + QString(25, QLatin1Char(' ')) + QStringLiteral("\r\r   [ ") + oldValue + QStringLiteral("   ->   ") +
            newValue + QStringLiteral("  ]"),
        QStringLiteral("공통변경"), hv::MsgIcon::None, hv::MsgButtons::YesNo, this);
    // The focus stays in the control, whatever the answer.
    QWidget* focusBack = control == 0 ? static_cast<QWidget*>(date_) : txBox(control);
    // Deferred so that the focus returns after the message box has closed.
    QTimer::singleShot(0, focusBack, [focusBack] { focusBack->setFocus(); });
    if (answer != hv::MsgAnswer::Yes) {
        restore();
        guard_ = false;
        return false;
    }
    // next carries the stored header with only the edited field replaced; the change is written
    // for the whole voucher. head_ follows only on success.
    const WriteOutcome out = changeHeader(kACID, next.pdate, next.ctcode, next.ctname, next.ctman);
    if (out.ok) {
        head_ = next;
        setStatusLine(text::kSaved);
    } else {
        // The stored values come back, so that the window shows what the database holds.
        restore();
        if (!out.notice.text.isEmpty())
            hv::MessageService::show(out.notice, this);
        else
            setStatusLine(text::kSaveFailed + QLatin1Char('\r') + QStringLiteral(" MSG: ") + out.description);
    }
    guard_ = false;
    return false;
}

void SettlementEntryWindow::onTabChanging(int index)
{
    if (guard_)
        return;
    // While a loaded line is being edited, a switch is undone under guard_ so that the revert's
    // signal is ignored, and a one-second note explains why.
    if (kACNO_.toInt() != 0 && index != currentTab_) {
        guard_ = true;
        tabs_->setCurrentIndex(currentTab_);
        guard_ = false;
        setStatusLine(kTabLocked, 1000);
        return;
    }
    currentTab_ = index;
}

void SettlementEntryWindow::boxKey(int tab, int i, int key)
{
    const auto& arr = boxes_[static_cast<size_t>(tab)];
    const int last = static_cast<int>(arr.size()) - 1;
    const bool bill = meansOf(rACGU)[static_cast<size_t>(tab)].role == Means::Role::Bill;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        // Enter or Down on the last box (bill box 8, plain box 2) moves to the save button; other
        // boxes move to the next one.
        if ((bill && i == 8) || (!bill && i == 2)) {
            cmd1_[1]->setFocus();
            return;
        }
        if (i < last)
            arr[static_cast<size_t>(i + 1)]->setFocus();
        // The bill's due and issue dates are checked after focus has moved on. The box takes the
        // checked text, and focus comes back on failure.
        if (bill && (i == 3 || i == 6)) {
            QString t = arr[static_cast<size_t>(i)]->text();
            const bool ok = checkBillDate(&t);
            arr[static_cast<size_t>(i)]->setText(t);
            if (!ok) {
                hv::MessageService::show(billDateNotice(), this);
                arr[static_cast<size_t>(i)]->setFocus();
            }
        }
    } else if (key == Qt::Key_Up) {
        // Up from the first box goes to the tab bar.
        if (i > 0)
            arr[static_cast<size_t>(i - 1)]->setFocus();
        else
            tabs_->tabBar()->setFocus();
    } else if (key == Qt::Key_F1) {
        // F1 opens the bank-account picker on tab 1's box 1 and the bill-kind picker on a bill's
        // box 5.
        if (tab == 1 && i == 1) {
            chooseBankAccount();
        } else if (bill && i == 5) {
            chooseBillKind();
            arr[5]->setFocus();
        }
    }
}

bool SettlementEntryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Selecting is deferred to the next event-loop turn, after the focus change has been
        // handled.
        if (auto* e = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
    }
    if (event->type() == QEvent::FocusOut && !guard_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing focus because the window was deactivated or a popup opened does not count as
        // leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == date_)
                headerLeft(0);
            else if (watched == txBox(1))
                headerLeft(1);
            else if (watched == txBox(2))
                headerLeft(2);
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter on the tab bar jumps into the current page's first box.
    if (watched == tabs_->tabBar() && enter) {
        SuBox(tabs_->currentIndex(), 0)->setFocus();
        return true;
    }
    if (watched == txBox(1)) {
        if (enter) {
            confirmCustomer();
            return true;
        }
        if (key == Qt::Key_F1) {
            chooseCustomer();
            return true;
        }
    }
    // Enter on the number, date or staff box moves on; from the staff box it goes to the tab bar.
    if (enter && (watched == txBox(0) || watched == txBox(2) || watched == date_)) {
        focusNextChild();
        if (watched == txBox(2))
            tabs_->tabBar()->setFocus();
        return true;
    }
    for (size_t t = 0; t < boxes_.size(); ++t)
        for (size_t i = 0; i < boxes_[t].size(); ++i)
            if (boxes_[t][i] == watched) {
                // Enter on tab 1's box 1 runs the account search instead of moving to the next
                // box.
                if (enter && t == 1 && i == 1) {
                    findDepositAccount();
                    return true;
                }
                if (enter || key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_F1) {
                    boxKey(static_cast<int>(t), static_cast<int>(i), key);
                    return true;
                }
                // Other keys in a line box keep their normal editing.
                return QDialog::eventFilter(watched, event);
            }
    return QDialog::eventFilter(watched, event);
}

void SettlementEntryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F8) {
        txBox(1)->setFocus();
        return;
    }
    if (event->key() == Qt::Key_F9) {
        flex_->setFocus();
        return;
    }
    // Escape and Enter are swallowed so that QDialog neither closes nor presses a default button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

}  // namespace settlement
