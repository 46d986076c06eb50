#include "vouchers/ui/TradeVoucherWindow.h"

#include "common/Balances.h"
#include "common/VoucherGridLayout.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "lookup/CodeNames.h"
#include "lookup/DocumentLoaders.h"
#include "lookup/Prices.h"
#include "lookup/StockQty.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/TextSearch.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "vouchers/ShortStatementData.h"
#include "vouchers/StatementData.h"
#include "vouchers/TaxInvoiceHandOff.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/VoucherMath.h"
#include "vouchers/ui/EntryWindowParts.h"
#include "widgets/BusyCursor.h"
#include "widgets/CellKeyDelegate.h"
#include "widgets/EntryWindow.h"
#include "widgets/ColorNumber.h"
#include "widgets/FormInit.h"
#include "widgets/VoucherGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

using hv::Money;
using hv::MsgAnswer;
using hv::MsgButtons;
using hv::MsgIcon;
using TG = TradeGrid::Col;

namespace {

const QString kEditing = QStringLiteral("편집");
const QString kConfirmed = QStringLiteral("확정");
const QString kClosed = QStringLiteral("회계");
const QString kStateTitle = QStringLiteral("상태오류");
const QString kPrintRefusal = QStringLiteral("확정상태에서만 거래명세서 인쇄가능합니다");

bool isNumberCol(int col)
{
    return col == TG::Qty || col == TG::Price || col == TG::Vat;
}

constexpr std::array<int, 6> kEditableCols{TG::Name, TG::Qty, TG::Price, TG::Vat, TG::Depot, TG::Memo};


}  // namespace

FrmPE::FrmPE(QWidget* parent) : FrmPE(parent, false) {}

FrmPE::FrmPE(QWidget* parent, bool reduced) : QDialog(parent), reduced_(reduced)
{
    setObjectName(reduced ? QStringLiteral("FRM_DU") : QStringLiteral("FRM_PE"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildControls();
    FORM_INIT(this, 3);
    PE_RESET_GRID();
    PE_CLEAR_FORM();
}

FrmPE::~FrmPE() = default;

hv::Grid& FrmPE::grid() const
{
    return *flex_->grid();
}

void FrmPE::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    outer->addLayout(head);

    auto label = [this](const QString& text) { return CaptionLabel(text, this); };
    for (int i = 0; i < 5; ++i)
        boxes_[static_cast<size_t>(i)] = HeaderBox(this, i);
    txBox(0)->setReadOnly(true);
    txBox(0)->setAlignment(Qt::AlignCenter);
    txBox(4)->setAlignment(Qt::AlignRight);
    for (int i = 0; i < 2; ++i)
        dates_[static_cast<size_t>(i)] = HeaderDate(this, i, QStringLiteral("   yyyy-MM-dd dddd"));
    combo_ = new QComboBox(this);
    combo_->addItems({QStringLiteral("0  현금"), QStringLiteral("1  외상")});
    combo_->installEventFilter(this);
    connect(combo_, &QComboBox::currentIndexChanged, this, [this] { onPayTypeChanged(); });
    ctButton_ = new QPushButton(QStringLiteral("..."), this);
    ctButton_->setFixedWidth(28);
    connect(ctButton_, &QPushButton::clicked, this, [this] { chooseCustomer(); });
    for (int i = 0; i < 2; ++i)
        ctLabels_[static_cast<size_t>(i)] = new QLabel(this);
    status_ = new QLabel(kEditing, this);
    status_->setAlignment(Qt::AlignCenter);
    status_->setMinimumWidth(70);
    status_->setStyleSheet(QStringLiteral("QLabel { border: 1px solid gray; font-weight: bold; }"));

    head->addWidget(label(QStringLiteral("전표번호")), 0, 0);
    head->addWidget(txBox(0), 0, 1);
    head->addWidget(label(QStringLiteral("전표일자")), 0, 2);
    head->addWidget(DTPicker1(0), 0, 3);
    head->addWidget(status_, 0, 4);
    auto* ctRow = new QHBoxLayout;
    ctRow->addWidget(txBox(1));
    ctRow->addWidget(ctButton_);
    head->addWidget(label(QStringLiteral("거 래 처")), 1, 0);
    head->addLayout(ctRow, 1, 1);
    // The phone and address of the chosen customer share one row of their own, so that their
    // texts do not widen the caption column and move the fields around.
    auto* ctInfo = new QHBoxLayout;
    ctInfo->addWidget(Label1(0));
    ctInfo->addWidget(Label1(1), 1);
    head->addLayout(ctInfo, 1, 2, 1, 3);
    head->addWidget(label(QStringLiteral("담당자명")), 2, 0);
    head->addWidget(txBox(2), 2, 1);
    head->addWidget(label(QStringLiteral("결제방식")), 2, 2);
    auto* payRow = new QHBoxLayout;
    payRow->addWidget(combo_);
    payRow->addWidget(new QLabel(QStringLiteral("결제예정"), this));
    payRow->addWidget(DTPicker1(1));
    head->addLayout(payRow, 2, 3, 1, 2);
    head->setColumnStretch(1, 2);
    head->setColumnStretch(3, 3);

    // Amount panels.
    static const std::array<const char*, 5> kPanelCaptions{"전 잔 액", "공 급 가", "부 가 세", "입 금 액", "현 잔 액"};
    auto* panels = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* cap = new QLabel(QString::fromUtf8(kPanelCaptions[static_cast<size_t>(i)]), this);
        cap->setAlignment(Qt::AlignCenter);
        cap->setStyleSheet(QStringLiteral("QLabel { background: #d8d8d8; border: 1px solid gray; padding: 2px; }"));
        auto* value = new QLabel(QStringLiteral("0 "), this);
        value->setObjectName(QStringLiteral("PanAmt_%1").arg(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(110);
        value->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid gray; padding: 2px; }"));
        panels_[static_cast<size_t>(i)] = value;
        panels->addWidget(cap);
        panels->addWidget(value, 1);
    }
    outer->addLayout(panels);

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    flex_->setItemDelegate(new CellKeyDelegate(
        flex_, [this](int row, int col, int key, const QString& text) { return editorKey(row, col, key, text); },
        [this](bool open) { setEditorOpen(open); }));
    flex_->setMinimumSize(900, 330);
    SET_TRADE_GRID_LAYOUT(grid());
    outer->addWidget(flex_, 1);
    connect(flex_, &hv::GridView::cellEdited, this, [this](int r, int c) { afterEdit(r, c); });
    connect(flex_, &hv::GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers m) { onGridKey(key, m); });
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int r, int c) {
        if (c == TG::Depot && r >= 1)
            pickDepot(r);
    });
    connect(&grid(), &hv::Grid::currentChanged, this, [this](int r, int c) { onCurrentChanged(r, c); });

    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral("비고/참조"), this));
    foot->addWidget(txBox(3), 3);
    foot->addWidget(new QLabel(QStringLiteral("할인금액"), this));
    foot->addWidget(txBox(4), 1);
    totalQtyCaption_ = new QLabel(QStringLiteral("수량"), this);
    foot->addWidget(totalQtyCaption_);
    totalQty_ = new QLabel(this);
    totalQty_->setMinimumWidth(70);
    totalQty_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    foot->addWidget(totalQty_);
    foot->addWidget(new QLabel(QStringLiteral("합계"), this));
    totalAmt_ = new QLabel(this);
    totalAmt_->setMinimumWidth(120);
    totalAmt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalAmt_->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; border: 1px solid gray; padding: 2px; }"));
    foot->addWidget(totalAmt_);
    outer->addLayout(foot);

    auto* buttons = new QHBoxLayout;
    static const std::array<const char*, 7> kCommands{"새  전표", "편집저장", "확정", "확정취소", "닫기", "명세서", "계산서"};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kCommands[static_cast<size_t>(i)]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAutoDefault(false);
        commands_[static_cast<size_t>(i)] = b;
        buttons->addWidget(b);
    }
    connect(Command1(0), &QPushButton::clicked, this, [this] { newVoucher(); });
    connect(Command1(1), &QPushButton::clicked, this, [this] { saveEditing(); });
    connect(Command1(2), &QPushButton::clicked, this, [this] { confirmVoucher(); });
    connect(Command1(3), &QPushButton::clicked, this, [this] { unconfirmVoucher(); });
    connect(Command1(4), &QPushButton::clicked, this, [this] { close(); });
    connect(Command1(5), &QPushButton::clicked, this, [this] { printStatement(); });
    connect(Command1(6), &QPushButton::clicked, this, [this] { handToTaxInvoice(); });
    msg_ = new QLabel(this);
    msg_->setMinimumWidth(260);
    msg_->setStyleSheet(QStringLiteral("QLabel { color: #0000c0; }"));
    buttons->insertWidget(0, msg_, 1);
    outer->addLayout(buttons);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { msg_->clear(); });

    // Function keys of the window reach it before its controls.
    const std::array<std::pair<int, void (FrmPE::*)()>, 4> keys{{{Qt::Key_F3, &FrmPE::searchVoucher},
                                                                 {Qt::Key_F5, &FrmPE::newVoucher},
                                                                 {Qt::Key_F11, &FrmPE::printStatement},
                                                                 {Qt::Key_F12, &FrmPE::handToTaxInvoice}}};
    for (const auto& [key, slot] : keys) {
        auto* s = new QShortcut(QKeySequence(key), this);
        connect(s, &QShortcut::activated, this, slot);
    }
    AddLineKeys(this, txBox(1), *flex_, TG::Name);

    // The header is typed from top to bottom, then the lines, the memo and the discount; Tab (and
    // Enter, which moves on as Tab does) follows that order, not the order the controls were made
    // in. Tab leaves the grid for the memo as it leaves any other control.
    flex_->setTabKeyNavigation(false);
    const std::array<QWidget*, 17> tabOrder{txBox(0), DTPicker1(0), txBox(1), txBox(2), combo_, DTPicker1(1),
                                            flex_, txBox(3), txBox(4), Command1(0), Command1(1), Command1(2),
                                            Command1(3), Command1(4), Command1(5), Command1(6), ctButton_};
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    txBox(1)->setMaxLength(reduced_ ? 32 : 64);
    if (reduced_) {
        totalQty_->hide();
        totalQtyCaption_->hide();
        Command1(6)->hide();
    }

    setMinimumSize(980, 600);
    resize(1040, 640);
}

// ---- state ----

QString FrmPE::stateWord() const
{
    return status_->text();
}

bool FrmPE::editing() const
{
    return stateWord() == kEditing;
}

// A confirmed or closed voucher's lines are not edited on screen: only a voucher in the editing
// state can be saved, so edits there would show what is not stored.
void FrmPE::applyEditLock()
{
    for (int c : kEditableCols)
        flex_->setColEditable(c, editing());
}

void FrmPE::showNotice(const hv::Notice& notice)
{
    hv::MessageService::show(notice, this);
}

QString FrmPE::voucherDateText() const
{
    return DTPicker1(0)->dateTime().toString(QStringLiteral("yyyy-MM-dd"));
}

void FrmPE::showBalances()
{
    const trade::VoucherBalances b = trade::BalancesOfVoucher(
        DTPicker1(0)->date(), BoxTag(txBox(1)), trade::BalanceSide(rPEGU, reduced_), !kPEID.trimmed().isEmpty());
    const auto shown = [](const std::optional<Money>& v) {
        return v ? v->format(hv::session().gAmtFormat) + QLatin1Char(' ') : QString();
    };
    PanAmt(0)->setText(shown(b.previous));
    PanAmt(4)->setText(shown(b.current));
}

void FrmPE::setStatusLine(const QString& text)
{
    msg_->setText(text);
    timer_->start(5000);
}

void FrmPE::onPayTypeChanged()
{
    DTPicker1(1)->setEnabled(combo_->currentText().left(1) == QLatin1String("1"));
}

// ---- opening ----

void FrmPE::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_)
        QTimer::singleShot(0, this, [this] {
            if (!activated_)
                firstActivation();
        });
}

void FrmPE::firstActivation()
{
    activated_ = true;
    if (rPEGU == QLatin1String("23"))
        Command1(5)->hide();
    if (hv::session().gLotAsSerial.trimmed() == QLatin1String("1") && !reduced_)
        grid().setText(0, TG::Lot, QString::fromUtf8(TradeGrid::kSerialCaption));
    PE_INIT_VOUCHER();
    if (!call_ctcode.trimmed().isEmpty() && !reduced_) {
        txBox(1)->setText(call_ctcode);
        if (!FRM_CT_FIND(txBox(1))) {
            showNotice(trade::CalledCustomerNotice());
            close();
            return;
        }
    }
    txBox(1)->setFocus();
}

void FrmPE::PE_RESET_GRID()
{
    const bool redraw = grid().redraw();
    grid().setRedraw(false);
    SET_VOUCHER_GRID(grid());
    if (reduced_)
        for (int c : {TG::Code, TG::Unit, TG::Amt, TG::Vat, TG::Total, TG::Key})
            grid().setColWidth(c, 0);
    grid().setRedraw(redraw);
    trail_.reset(grid());
    msg_->clear();
    invoiced_ = false;
}

void FrmPE::PE_CLEAR_FORM()
{
    kPEID.clear();
    txBox(0)->setEnabled(true);
    for (QLineEdit* b : boxes_)
        ClearBox(b);
    for (QLabel* l : ctLabels_)
        l->clear();
    totalAmt_->clear();
    totalQty_->clear();
}

void FrmPE::PE_INIT_VOUCHER()
{
    const QDateTime now = trade::Now();
    for (QDateTimeEdit* d : dates_)
        d->setDateTime(now);
    for (int i = 1; i <= 4; ++i)
        ClearBox(txBox(i));
    for (QLabel* p : panels_)
        p->setText(QStringLiteral("0 "));
    const bool isNew = kPEID.trimmed().isEmpty();
    trade::CLEAR_LINE_ARR(lines_, trade::LineCapacity(grid()));
    trade::InitHead(head_, rPEGU, rPEJR, isNew);
    combo_->setCurrentIndex(head_[PeHead::PE_PAYGU] == QLatin1String("1") ? 1 : 0);
    onPayTypeChanged();
    if (!isNew) {
        PE_RESET_GRID();
        GET_PE_HEAD(kPEID, head_);
        GET_PS_LINES(kPEID, lines_, invoiced_, grid());
    }
    PE_SHOW_HEAD();
    txBox(0)->setText(trade::MaskedVoucherId(head_[PeHead::PE_ID]));
    txBox(1)->setFocus();
}

void FrmPE::PE_RELOAD()
{
    PE_RESET_GRID();
    GET_PE_HEAD(kPEID, head_);
    GET_PS_LINES(kPEID, lines_, invoiced_, grid());
    PE_SHOW_HEAD();
}

void FrmPE::PE_SHOW_HEAD()
{
    const QString ck = head_[PeHead::PE_CK].trimmed();
    if (ck == QLatin1String("0"))
        status_->setText(kEditing);
    else if (ck == QLatin1String("1"))
        status_->setText(kConfirmed);
    else if (ck == QLatin1String("2"))
        status_->setText(kClosed);
    applyEditLock();
    txBox(0)->setText(trade::MaskedVoucherId(head_[PeHead::PE_ID]));
    const QDateTime date = trade::StoredDateTime(head_[PeHead::PE_PDATE]);
    if (date.isValid())
        DTPicker1(0)->setDateTime(date);
    txBox(1)->setText(head_[PeHead::PE_CTNAME]);
    SetBoxTag(txBox(1), head_[PeHead::PE_CTCODE]);
    txBox(2)->setText(head_[PeHead::PE_CTMAN]);
    txBox(3)->setText(head_[PeHead::PE_MEMO]);
    txBox(4)->setText(Money::value(head_[PeHead::PE_DC]).format(hv::session().gAmtFormat));
    combo_->setCurrentIndex(head_[PeHead::PE_PAYGU].trimmed() == QLatin1String("1") ? 1 : 0);
    onPayTypeChanged();
    if (!head_[PeHead::PE_ACCK].trimmed().isEmpty()) {
        const QDateTime due = trade::StoredDateTime(head_[PeHead::PE_ACCK]);
        if (due.isValid())
            DTPicker1(1)->setDateTime(due);
    }
    // Every way a voucher comes on screen passes here, so its balances follow one rule.
    showBalances();
    ShowHeadAmounts(head_, PanAmt(1), PanAmt(2), totalAmt_);
    PanAmt(3)->setText(PanelText(head_[PeHead::PE_EC], hv::session().gAmtFormat));
    totalQty_->setText(trade::SumLines(grid()).qty.format(hv::session().gQtyFormat));
}

void FrmPE::PE_SHOW_TOTALS()
{
    const hv::VoucherTotals t = ShowLineTotals(grid(), PanAmt(1), PanAmt(2), totalAmt_);
    totalQty_->setText(t.qty.format(hv::session().gQtyFormat));
}

// ---- customer ----

bool FrmPE::FRM_CT_FIND(QLineEdit* box)
{
    const trade::CustomerSearch found = trade::SearchCustomers(box->text(), reduced_);
    if (found.ok && found.hits.size() == 1) {
        const trade::CustomerHit& h = found.hits.front();
        box->setText(h.name);
        SetBoxTag(box, h.code);
        Label1(0)->setText(h.phone);
        Label1(1)->setText(h.addr1 + QLatin1Char(' ') + h.addr2);
    } else {
        HelpCt w(this);
        w.text1()->setText(box->text());
        if (!reduced_)
            w.GUBUN = QStringLiteral("E");
        w.showModal();
        box->setText(w.CTNAME);
        SetBoxTag(box, w.CTCODE);
        Label1(0)->setText(w.CTPHONE);
        Label1(1)->setText(w.CTADDR);
    }
    if (box->text().isEmpty() || BoxTag(box).isEmpty())
        return false;
    showBalances();
    return true;
}

void FrmPE::chooseCustomer()
{
    HelpCt w(this);
    if (!reduced_)
        w.GUBUN = QStringLiteral("E");
    w.showModal();
    txBox(1)->setText(w.CTNAME);
    SetBoxTag(txBox(1), w.CTCODE);
    Label1(0)->setText(w.CTPHONE);
    Label1(1)->setText(w.CTADDR);
}

// ---- product entry ----

bool FrmPE::PR_LINE_FIND(int row, const QString& text)
{
    hv::Grid& g = grid();
    if (row < 1 || row >= g.rows())
        return false;
    const bool tradeKind = rPEGU == QLatin1String("13") || rPEGU == QLatin1String("23");
    const trade::ProductSearch found = trade::SearchLineProducts(text, reduced_);
    const std::vector<trade::ProductHit> hits = found.ok ? found.hits : std::vector<trade::ProductHit>{};

    // The line is reset whatever is found.
    for (int c : {TG::Code, TG::Name, TG::Std, TG::Unit, TG::Lot})
        g.setText(row, c, QString());
    g.setText(row, TG::Qty, Money::whole(1).format(hv::session().gQtyFormat));
    g.setText(row, TG::Depot,
              row == 1 || reduced_ ? trade::DefaultDepotCell() : g.text(row - 1, TG::Depot));

    auto memoRule = [&](const QString& bcode, const QString& mg) {
        if (hv::session().gLineMemoUse == QStringLiteral("관리번호"))
            g.setText(row, TG::Memo, bcode);
        else if (hv::session().gLineMemoUse == QStringLiteral("관리구분") && !mg.trimmed().isEmpty() && mg.trimmed() != QLatin1String("01"))
            g.setText(row, TG::Memo, FIND_BAS_NAME(QStringLiteral("MG") + mg));
    };

    bool lookUp = false;
    if (hits.empty() && reduced_) {
        const QString missing = QStringLiteral("입력품목이 존재하지 않습니다.       ");
        if (rPEGU != QLatin1String("23")) {
            hv::MessageService::show(missing, QStringLiteral("미등록"), MsgIcon::Critical, MsgButtons::Ok, this);
            return false;
        }
        if (hv::MessageService::show(missing + QStringLiteral("\r\r 새품목을 등록하시겠씁니까?"),
                                     QStringLiteral("새품목등록"), MsgIcon::Question, MsgButtons::YesNo,
                                     this) == MsgAnswer::Yes)
            g.setText(row, TG::Name, registerProduct(text));
        return false;
    }
    if (hits.empty()) {
        if (!tradeKind) {
            hv::MessageService::show(QStringLiteral("입력품목이 존재하지 않습니다."), QStringLiteral("미등록"),
                                     MsgIcon::Critical, MsgButtons::Ok, this);
            return false;
        }
        if (hv::session().gPRNewLock != QLatin1String("NO")) {
            const MsgAnswer a = hv::MessageService::show(
                QStringLiteral("입력품목이 존재하지 않습니다.\r\r 새품목을 등록하시겠습니까?"),
                QStringLiteral("새품목등록"), MsgIcon::Question, MsgButtons::YesNo, this);
            if (a != MsgAnswer::Yes)
                return false;
            g.setText(row, TG::Name, registerProduct(text));
            return false;
        }
        lookUp = true;
    } else if (hits.size() == 1) {
        const trade::ProductHit& h = hits.front();
        if (h.flag == QLatin1String("N") && !reduced_)
            hv::MessageService::show(QStringLiteral("[") + h.name + QStringLiteral("]은/는 단종처리 되었습니다."),
                                     QStringLiteral("단종상품"), MsgIcon::Information, MsgButtons::Ok, this);
        g.setText(row, TG::Code, trade::TaxMarkFor(h.tax) + h.code);
        g.setText(row, TG::Name, h.name);
        g.setText(row, TG::Std, h.std);
        if (hv::session().gLotMode.toUpper() == QLatin1String("LOTNO") && !reduced_)
            g.setText(row, TG::Qty, Money::value(h.lotQty).format(hv::session().gQtyFormat));
        g.setText(row, TG::Unit, h.unit);
        g.setText(row, TG::Lot, h.lotText);
        memoRule(h.bcode, h.mg);
    } else {
        lookUp = true;
    }
    if (lookUp) {
        HelpBpr w(this);
        for (const trade::ProductHit& h : hits)
            w.addCandidate(QStringList{h.ptno, trade::TaxMarkFor(h.tax) + h.code, h.name, h.std, h.unit, h.bcode,
                                       h.chang, h.mg, h.flag}
                               .join(QLatin1Char('\t')));
        if (hits.empty())
            w.text1()->setText(text);
        w.showModal();
        g.setText(row, TG::Code, w.PRCODE);
        g.setText(row, TG::Name, w.PRNAME);
        g.setText(row, TG::Std, w.PRSTD);
        g.setText(row, TG::Unit, w.PRUNT);
        memoRule(w.PRBCODE, w.PRMG);
        if (w.PRCODE.isEmpty())
            g.setText(row, TG::Depot, QString());
    }

    const QString code = g.text(row, TG::Code).mid(1).trimmed();
    if (!code.isEmpty()) {
        bool ok = true;
        const double price =
            GET_PRICE(BoxTag(txBox(1)), code, voucherDateText(), QString(), rPEGU, rPEJR, &ok);
        Money p = Money::value(QString::number(price, 'f', 4));
        p = hv::SignedForVariant(Money::whole(1), p, rPEJR == QLatin1String("R")).price;
        g.setText(row, TG::Price, hv::RoundTo(p, hv::session().gPriceDecimals, hv::session().gPriceRoundMode).format(hv::session().gPriceFormat));
        if (hv::session().gStockShowQty == 1 && !reduced_) {
            const double stock = GET_STOCK_QTY(QStringLiteral("1000"), code, QStringLiteral("IVA_PRCODE"));
            g.setText(row, TG::Qty, Money::value(QString::number(stock, 'f', 4)).format(hv::session().gQtyFormat));
        }
    } else {
        g.setText(row, TG::Price, QString());
    }
    trade::ComputeLine(g, row, hv::CurrentVatSettings());
    PE_SHOW_TOTALS();
    return true;
}

// ---- the grid ----

bool FrmPE::editorKey(int row, int col, int key, const QString& text)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        editorMoving_ = true;
        return false;
    case Qt::Key_F1:
        if (col == TG::Name)
            PR_LINE_FIND(row, grid().text(row, col));
        return true;
    default: break;
    }
    editorMoving_ = false;
    return isNumberCol(col) && RefusesNumberKey(text, hv::session().gGridMinusKey == 45 && !reduced_);
}

void FrmPE::openEditorAt(int row, int col)
{
    OpenCellEditor(*flex_, row, col);
}

bool FrmPE::cursorMovingItself(int row, int col) const
{
    const QModelIndex i = flex_->currentIndex();
    return editorMoving_ || !i.isValid() || i.row() != row || i.column() != col;
}

void FrmPE::moveTo(int row, int col)
{
    MoveCursorTo(grid(), row, col);
}

// The move after an edit waits for the event loop: the edit may have been committed by the
// editor, which the view is still closing.
void FrmPE::moveAfterEdit(int row, int col)
{
    MoveCursorAfterEdit(*flex_, row, col);
}

// Reads a number cell as it shows, refuses a text that is no number (the text before the edit
// comes back), keeps the value within its range, gives a return its sign and writes the value
// at the kind's decimals in its display format.
bool FrmPE::checkNumberCell(int row, int col, double max, const hv::Notice& rangeNotice, int decimals, int mode,
                            const QString& format, bool negateOnReturn)
{
    hv::Grid& g = grid();
    std::optional<Money> v = trade::CellNumber(g, row, col);
    if (!v) {
        showNotice(trade::NotANumberNotice(TradeGrid::kColumns[static_cast<size_t>(col)].captionText()));
        g.setText(row, col, editStartText_);
        return false;
    }
    if (max > 0 && v->abs() > Money::value(QString::number(max, 'f', 0))) {
        showNotice(rangeNotice);
        v = Money::whole(1);
    }
    const bool isReturn = rPEJR == QLatin1String("R");
    if (negateOnReturn && isReturn)
        v = -v->abs();
    else if (col == TG::Qty && isReturn)
        v = v->abs();  // a negative quantity on a return still books a return
    g.setText(row, col, hv::RoundTo(*v, decimals, mode).format(format));
    return true;
}

void FrmPE::afterEdit(int row, int col)
{
    if (row < 1 || !editing())
        return;
    const bool moving = cursorMovingItself(row, col);
    editorMoving_ = false;
    hv::Grid& g = grid();
    struct KeepShown {
        FrmPE* w;
        int row, col;
        ~KeepShown()
        {
            if (w->grid().row() == row && w->grid().col() == col)
                w->editStartText_ = w->grid().text(row, col);
        }
    } keepShown{this, row, col};
    switch (col) {
    case TG::Name: {
        const QString text = g.text(row, TG::Name);
        bool done = text.trimmed().isEmpty();
        if (!done) {
            done = PR_LINE_FIND(row, text);
            if (!done && !g.text(row, TG::Name).trimmed().isEmpty())
                done = PR_LINE_FIND(row, g.text(row, TG::Name));
        }
        if (done && !moving) {
            if (hv::session().gGridFocusNext != 0 && !reduced_)
                moveAfterEdit(row + 1, TG::Name);
            else
                moveAfterEdit(row, TG::Qty);
        }
        break;
    }
    case TG::Qty:
        if (checkNumberCell(row, col, 99999999, trade::QuantityRangeNotice(), hv::session().gQtyDecimals, hv::session().gQtyRoundMode, hv::session().gQtyFormat,
                            false) &&
            !moving)
            moveAfterEdit(row, TG::Price);
        break;
    case TG::Price:
        if (checkNumberCell(row, col, 999999999, trade::PriceRangeNotice(), hv::session().gPriceDecimals, hv::session().gPriceRoundMode,
                            hv::session().gPriceFormat, true) &&
            !moving)
            moveAfterEdit(row, TG::Vat);
        break;
    case TG::Vat:
        if (checkNumberCell(row, col, 0, {}, hv::session().gVATDecimals, hv::RoundCut, hv::session().gVATFormat, false)) {
            if (rPEJR == QLatin1String("R")) {
                const Money v = trade::CellNumber(g, row, col).value_or(Money());
                g.setText(row, col, (-v.abs()).format(hv::session().gVATFormat));
            }
            trade::TotalFromTypedVat(g, row);
            PE_SHOW_TOTALS();
            if (!moving)
                moveAfterEdit(row, g.colHidden(TG::Depot) ? TG::Memo : TG::Depot);
        }
        break;
    case TG::Depot: {
        const QString cell = g.text(row, TG::Depot);
        if (!cell.trimmed().isEmpty()) {
            trade::Depot d = trade::DepotOfCell(cell);
            bool ok = true;
            bool exists = !d.code.isEmpty() && trade::DepotExists(d.code, &ok);
            if (!exists && ok) {
                d = {cell.trimmed(), QString()};  // a code typed alone
                exists = trade::DepotExists(d.code, &ok);
            }
            if (!ok || !exists) {
                showNotice(ok ? trade::UnknownDepotNotice(cell)
                              : hv::Notice{trade::FailedText(hv::session().gDBPro->Description()), QStringLiteral("오류"),
                                           MsgIcon::Critical});
                g.setText(row, TG::Depot, editStartText_);
                break;
            }
            if (d.name.isEmpty())
                g.setText(row, TG::Depot, FIND_CT_NAME(d.code) + QLatin1Char(' ') + d.code);
        }
        if (!moving)
            moveAfterEdit(row, TG::Memo);
        break;
    }
    case TG::Memo:
        if (!moving)
            moveAfterEdit(row + 1, TG::Name);
        break;
    default: break;
    }
}

// Leaving a cell (by any way: keys, clicks or the window's own moves) computes the line when
// its quantity or price was left and takes a typed VAT when the VAT was left.
void FrmPE::leaveCell(int row, int col)
{
    if (row < 1 || row >= grid().rows())
        return;
    hv::Grid& g = grid();
    if (col == TG::Qty || col == TG::Price) {
        if (col == TG::Qty && rPEGU == QLatin1String("13") && rPEJR == QLatin1String("J") && hv::session().gStockShortMsg == 1 &&
            editing() && !reduced_) {
            bool ok = true;
            const double stock = GET_STOCK_QTY(QString(), g.text(row, TG::Code).mid(1).trimmed(), QStringLiteral("IVA_PRCODE"), &ok);
            const Money stockQty = hv::RoundTo(Money::value(QString::number(stock, 'f', 4)), 0, hv::RoundHalfUp);
            const Money qty = trade::CellNumber(g, row, TG::Qty).value_or(Money());
            const Money diff = hv::RoundTo(stockQty - qty, 0, hv::RoundHalfUp);
            if (diff.isNegative())
                hv::MessageService::show(QStringLiteral("[") + (-diff).format(QStringLiteral("#,###")) +
                                             QStringLiteral("] 개의 재고가 부족합니다.") + QString(16, QLatin1Char(' ')) +
                                             QStringLiteral("\r\r  현재고 : ") + stockQty.toText(),
                                         QStringLiteral("확인"), MsgIcon::Information, MsgButtons::Ok, this);
        }
        if (editing()) {
            trade::ComputeLine(g, row, hv::CurrentVatSettings());
            PE_SHOW_TOTALS();
        }
    } else if (col == TG::Vat && editing()) {
        trade::TotalFromTypedVat(g, row);
        PE_SHOW_TOTALS();
    }
}

void FrmPE::colourCells(int oldRow, int oldCol, int row, int col)
{
    PAINT_CURSOR_MOVE(grid(), oldRow, oldCol, row, col, {TG::Name, TG::Qty, TG::Price, TG::Depot, TG::Memo, TG::Lot});
}

void FrmPE::onCurrentChanged(int row, int col)
{
    const auto [oldRow, oldCol, moved] = trail_.step(row, col);
    if (!moved)
        return;
    editStartText_ = grid().text(row, col);
    leaveCell(oldRow, oldCol);
    colourCells(oldRow, oldCol, row, col);
}

void FrmPE::clearLine(int row)
{
    for (int c = TG::Code; c < grid().cols(); ++c)
        grid().setText(row, c, QString());
    PE_SHOW_TOTALS();
}

void FrmPE::onGridKey(int key, Qt::KeyboardModifiers)
{
    // Keys the cell editor passed on belong to the edit, which moves the cursor itself.
    if (editorOpen_)
        return;
    hv::Grid& g = grid();
    const int row = g.row();
    const int col = g.col();
    if (row < 1)
        return;
    switch (key) {
    case Qt::Key_Delete:
        if (!editing())
            break;
        if (col == TG::Vat)
            g.setText(row, col, QStringLiteral("0"));
        else if (col == TG::Name)
            clearLine(row);
        flex_->consumeKey();
        break;
    case Qt::Key_F1:
        flex_->consumeKey();
        if (!editing())
            break;
        if (col == TG::Name) {
            if (PR_LINE_FIND(row, g.text(row, col)))
                moveTo(row, TG::Qty);
        } else if (col == TG::Price && rPEGU == QLatin1String("13") && windowOpeners().priceHistory && !reduced_) {
            const QString price =
                windowOpeners().priceHistory(this, BoxTag(txBox(1)), g.text(row, TG::Code), rPEGU);
            // Closed without a pick: the price typed stays.
            if (!price.isEmpty()) {
                Money p = Money::value(price);
                p = hv::SignedForVariant(Money::whole(1), p, rPEJR == QLatin1String("R")).price;
                g.setText(row, TG::Price, p.format(hv::session().gPriceFormat));
            }
            flex_->setFocus();
            moveTo(row, TG::Vat);
        } else if (col == TG::Depot) {
            pickDepot(row);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        switch (col) {
        case TG::Qty: moveTo(row, TG::Price); break;
        case TG::Price: moveTo(row, TG::Vat); break;
        case TG::Vat: moveTo(row, g.colHidden(TG::Depot) ? TG::Memo : TG::Depot); break;
        case TG::Depot:
            if (!reduced_)
                moveTo(row, TG::Memo);
            break;
        case TG::Memo: moveTo(row + 1, TG::Name); break;
        default: break;
        }
        flex_->consumeKey();
        break;
    default: break;
    }
}

void FrmPE::pickDepot(int row)
{
    if (!editing())
        return;
    HelpCt w(this);
    w.CTGPSTR = QStringLiteral("A001");
    w.showModal();
    if (!w.CTNAME.isEmpty())
        grid().setText(row, TG::Depot, w.CTNAME + QLatin1Char(' ') + w.CTCODE);
}

// ---- header keys ----

bool FrmPE::eventFilter(QObject* watched, QEvent* event)
{
    if (SelectAllOnFocusIn(watched, event))
        return false;
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == txBox(1) && key == Qt::Key_F1) {
        chooseCustomer();
        return true;
    }
    if (watched == txBox(2) && key == Qt::Key_F1 && reduced_) {
        hv::MessageService::show(QStringLiteral(" 작업중 "), QString(), MsgIcon::None, MsgButtons::Ok, this);
        return true;
    }
    if (qobject_cast<QLineEdit*>(watched) && key == Qt::Key_F2) {
        pullOrderFromFinder();
        return true;
    }
    if (qobject_cast<QLineEdit*>(watched) && enter) {
        if (watched == txBox(1) && !FRM_CT_FIND(txBox(1))) {
            txBox(1)->setFocus();
            return true;
        }
        focusNextChild();
        return true;
    }
    if ((watched == DTPicker1(0) || watched == DTPicker1(1)) && enter) {
        openEditorAt(1, TG::Name);
        return true;
    }
    // A date picker walks its year, month and day with the arrows; Tab leaves it.
    if ((watched == DTPicker1(0) || watched == DTPicker1(1)) && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        const auto mods = static_cast<QKeyEvent*>(event)->modifiers();
        if (key == Qt::Key_Backtab || (mods & Qt::ShiftModifier))
            focusPreviousChild();
        else
            focusNextChild();
        return true;
    }
    if (watched == combo_ && enter) {
        if (reduced_) {
            focusNextChild();
        } else if (combo_->currentText().left(1) == QLatin1String("0")) {
            flex_->setFocus();
            grid().setCurrent(1, TG::Name);
        } else {
            DTPicker1(1)->setFocus();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmPE::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the voucher: only "닫기" does.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

// ---- commands ----

void FrmPE::newVoucher()
{
    PE_RESET_GRID();
    PE_CLEAR_FORM();
    PE_INIT_VOUCHER();
    kPEID.clear();
    txBox(1)->setFocus();
}

bool FrmPE::post(const QString& state, bool boxOnSuccess)
{
    head_[PeHead::PE_CK] = state;
    trade::HeadInput in;
    in.kind = rPEGU;
    in.variant = rPEJR;
    in.isNew = kPEID.trimmed().isEmpty();
    in.voucherDate = DTPicker1(0)->dateTime();
    in.dueDate = DTPicker1(1)->dateTime();
    in.customerCode = BoxTag(txBox(1));
    in.customerName = txBox(1)->text();
    in.person = txBox(2)->text();
    in.memo = txBox(3)->text();
    in.discountText = txBox(4)->text();
    in.payType = combo_->currentText().left(1);
    const trade::FillOutcome out = trade::FILL_HEAD_ARR(in, grid(), head_, lines_);
    if (!out.ok) {
        showNotice(out.notice);
        switch (out.focus) {
        case trade::FillOutcome::Focus::Customer: txBox(1)->setFocus(); break;
        case trade::FillOutcome::Focus::Grid: flex_->setFocus(); break;
        case trade::FillOutcome::Focus::Discount: txBox(4)->setFocus(); break;
        case trade::FillOutcome::Focus::None: break;
        }
        return false;
    }
    if (in.isNew)
        hv::session().gDBPro->PE_INS(head_, lines_);
    else
        hv::session().gDBPro->PE_UPT(head_, lines_);
    if (hv::session().gDBPro->Status() == 0) {
        const QString description = hv::session().gDBPro->Description();
        setStatusLine(trade::FailedText(description));
        showNotice(trade::SaveFailedNotice(description));
        return false;
    }
    if (boxOnSuccess)
        showNotice(trade::SavedNotice());
    kPEID = head_[PeHead::PE_ID];
    PE_RELOAD();
    // After the reload, which empties the status line, so that the result stays readable.
    setStatusLine(trade::SavedText());
    return true;
}

void FrmPE::saveEditing()
{
    if (!editing()) {
        showNotice(trade::SaveStateNotice());
        return;
    }
    post(QStringLiteral("0"), true);
}

void FrmPE::confirmVoucher()
{
    if (!editing()) {
        hv::MessageService::show(QStringLiteral("편집상태에서만 확정가능합니다."), kStateTitle, MsgIcon::Critical,
                                 MsgButtons::Ok, this);
        return;
    }
    if (!reduced_ && rPEJR == QLatin1String("J") && rPEGU == QLatin1String("13") &&
        combo_->currentText().left(1) == QLatin1String("1") && hv::session().gCreditLimitMode.left(2) == QStringLiteral("표기")) {
        const QString code = BoxTag(txBox(1));
        const std::optional<double> limit = FIND_CT_CL(code);
        bool ok = limit.has_value();
        QString balance;
        if (ok && *limit > 0)
            balance = CT_BALANCE_AT(voucherDateText(), code, trade::BalanceSide(rPEGU, reduced_), &ok);
        if (!ok) {
            // A check that could not be made is no pass.
            hv::MessageService::show(trade::FailedText(hv::session().gDBPro->Description()), QStringLiteral("오류"),
                                     MsgIcon::Critical, MsgButtons::Ok, this);
            return;
        }
        const hv::CreditCheck check =
            hv::CheckCreditLimit(hv::session().gCreditLimitMode, Money::value(QString::number(limit.value_or(0), 'f', 4)),
                                 Money::value(balance), trade::SumLines(grid()).total());
        if (check.exceeded) {
            showNotice(check.notice);
            if (check.stop)
                return;
        }
    }
    if (hv::MessageService::show(QStringLiteral("문서상태를 확정상태로 변경하시겠습니까"), QStringLiteral("확인"),
                                 MsgIcon::Question, MsgButtons::YesNo, this) != MsgAnswer::Yes)
        return;
    post(QStringLiteral("1"), false);
}

void FrmPE::unconfirmVoucher()
{
    if (const std::optional<hv::Notice> refusal = trade::UnconfirmRightRefusal()) {
        showNotice(*refusal);
        return;
    }
    if (head_[PeHead::PE_MEMO].startsWith(QStringLiteral("POS"))) {
        QApplication::beep();
        hv::MessageService::show(QStringLiteral("포스에서 처리된 전표는 확정취소되지 않습니다."), QStringLiteral("포스처리"),
                                 MsgIcon::Critical, MsgButtons::Ok, this);
        return;
    }
    if (stateWord() != kConfirmed) {
        showNotice(trade::UnconfirmStateNotice());
        return;
    }
    // A failed check is a failure: the voucher is not unconfirmed.
    hv::Notice refusal;
    if (!UNCONFIRM_ALLOWED_BY_INVOICES(kPEID, &refusal)) {
        showNotice(refusal);
        return;
    }
    if (hv::MessageService::show(QStringLiteral("확정된 문서상태를 편집상태로 변경하시겠습니까"), QStringLiteral("확인"),
                                 MsgIcon::Question, MsgButtons::YesNo, this) != MsgAnswer::Yes)
        return;
    if (kPEID.trimmed().isEmpty())
        return;
    hv::session().gDBPro->PE_CNL(head_, lines_, kPEID);
    if (hv::session().gDBPro->Status() == 0) {
        setStatusLine(trade::FailedText(hv::session().gDBPro->Description()));
        return;
    }
    PE_RELOAD();
    setStatusLine(trade::SavedText());
}

void FrmPE::printStatement()
{
    // The reduced window prints confirmed vouchers only, not those closed by accounting.
    if (reduced_ ? stateWord() != kConfirmed : editing()) {
        hv::MessageService::show(kPrintRefusal, kStateTitle, MsgIcon::Critical, MsgButtons::Ok, this);
        return;
    }
    hv::Notice notice;
    {
        BusyCursor busy;
        // The reduced window knows only the two short statements; the balance is that of today.
        notice = reduced_ ? PRINT_VOUCHER_ALT(txBox(0)->text(), rPEGU, trade::Now().date()).notice
                          : PE_PRINT_STATEMENT(txBox(0)->text(), DTPicker1(0)->date(), rPEGU).notice;
    }
    if (!notice.text.isEmpty())
        showNotice(notice);
}

void FrmPE::handToTaxInvoice()
{
    if (reduced_)
        return;
    if (editing()) {
        hv::MessageService::show(kPrintRefusal, kStateTitle, MsgIcon::Critical, MsgButtons::Ok, this);
        return;
    }
    const TaxInvoiceHandOff handOff = PE_TAX_INVOICE_HANDOFF(kPEID.trimmed());
    if (handOff.result != TaxInvoiceHandOff::Result::Ready) {
        showNotice(handOff.notice);
        return;
    }
    const auto& openInvoice = windowOpeners().taxInvoiceWindow;
    if (!openInvoice)
        return;
    if (hv::MessageService::show(ItemNameQuestion().text, ItemNameQuestion().title, ItemNameQuestion().icon,
                                 MsgButtons::YesNo, this) != MsgAnswer::Yes) {
        QString error;
        if (!PE_TM_ITEM_ROWS(kPEID.trimmed(), &error)) {
            hv::MessageService::show(trade::FailedText(error), QStringLiteral("처리오류"), MsgIcon::Critical,
                                     MsgButtons::Ok, this);
            return;
        }
    }
    openInvoice(this, TaxInvoiceRequest{handOff.salesWindow, handOff.TMCY, handOff.CTCODE, handOff.TMAMT,
                                        handOff.TMTAX, handOff.TMGU, QString()});
}

QString FrmPE::registerProduct(const QString& typed)
{
    const auto& open = windowOpeners().productDialog;
    return open ? open(this, typed) : QString();
}

void FrmPE::refuseOnStoredVoucher()
{
    showNotice(trade::StoredVoucherSearchNotice());
}

void FrmPE::searchVoucher()
{
    if (!kPEID.trimmed().isEmpty() && !reduced_) {
        refuseOnStoredVoucher();
        return;
    }
    const auto& finder = windowOpeners().finder;
    if (!finder)
        return;
    DocumentFinderRequest req;
    req.ctCode = BoxTag(txBox(1));
    req.ctName = txBox(1)->text();
    req.date = voucherDateText();
    req.kind = rPEGU;
    req.variant = rPEJR;
    const DocumentFinderPick found = finder(req, this);
    // Closed without a pick: what the user typed stays.
    if (found.id.trimmed().isEmpty())
        return;
    // A copy is already stored under its own id, in the editing state: it opens like any voucher.
    kPEID = found.id;
    PE_RESET_GRID();
    GET_PE_HEAD(kPEID, head_);
    GET_PS_LINES(kPEID, lines_, invoiced_, grid());
    PE_SHOW_HEAD();
}

void FrmPE::pullOrderFromFinder()
{
    if (!kPEID.trimmed().isEmpty()) {
        refuseOnStoredVoucher();
        return;
    }
    const auto& finder = windowOpeners().finder;
    if (!finder)
        return;
    DocumentFinderRequest req;
    req.ctCode = BoxTag(txBox(1));
    req.ctName = txBox(1)->text();
    req.kind = rPEGU == QLatin1String("13") ? QStringLiteral("L13") : QStringLiteral("L23");
    req.variant = rPEJR;
    req.showCopy = false;
    const DocumentFinderPick found = finder(req, this);
    if (!found.id.trimmed().isEmpty())
        pullOrder(found.id);
}

void FrmPE::pullOrder(const QString& orderId)
{
    if (!kPEID.trimmed().isEmpty())
        return;
    PE_RESET_GRID();
    GET_MPE_HEAD(orderId, head_);
    bool orderInvoiced = false;
    GET_MPS_LINES(orderId, lines_, orderInvoiced, grid(), rPEGU, 0);
    trade::TakeOverOrderHead(head_, orderId, reduced_);
    PE_SHOW_HEAD();
}
