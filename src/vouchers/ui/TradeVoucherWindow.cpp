/*
 * Runs the trade voucher entry window and, when built with reduced set, its reduced variant
 * (ReducedVoucherWindow). One class serves both, and reduced_ decides at each step which controls,
 * checks and keys apply. A voucher moves between kPEID, the head_ and lines_ arrays and the grid.
 * PE_INIT_VOUCHER or PE_RELOAD fill them from storage, PE_SHOW_HEAD puts the head on screen, and
 * post writes the screen back through FILL_HEAD_ARR and SaveVoucher. Grid edits go through
 * editorKey, afterEdit and leaveCell, which search products, price lines and refresh the totals.
 * The command buttons and function keys confirm, unconfirm, print, hand over to a tax invoice or
 * pull an order.
 */
#include "vouchers/ui/TradeVoucherWindow.h"

#include "common/Balances.h"
#include "common/VoucherGridLayout.h"
#include "data/Session.h"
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
#include "vouchers/NumberCell.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/VoucherChecks.h"
#include "vouchers/VoucherMath.h"
#include "vouchers/ui/EntryWindowParts.h"
#include "widgets/BusyCursor.h"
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

namespace vouchers {

using hv::Decimal;
using hv::MsgAnswer;
using hv::MsgButtons;
using hv::MsgIcon;
using TG = TradeGrid::Col;

namespace {

// Status word of a voucher whose PE_CK is "1". PE_SHOW_HEAD writes it to the status label, and
// printStatement and unconfirmVoucher compare against it.
const QString kConfirmed = QStringLiteral("확정");
// Status word shown for PE_CK "2".
const QString kClosed = QStringLiteral("회계");
// Used by printStatement and handToTaxInvoice when the voucher is in a state they refuse.
const QString kPrintRefusal = QStringLiteral("확정상태에서만 거래명세서 인쇄가능합니다");

// Columns whose typed keys editorKey filters through RefusesNumberKey; every other column takes
// any key.
bool isNumberCol(int col)
{
    return col == TG::Qty || col == TG::Price || col == TG::Vat;
}

}  // namespace

// The plain constructor always builds the full window; only ReducedVoucherWindow passes true.
TradeVoucherWindow::TradeVoucherWindow(QWidget* parent) : TradeVoucherWindow(parent, false) {}

// The column set handed to the base ends with reduced, and the callbacks let the base run this
// window's own reset, clear, init, reload and totals steps.
TradeVoucherWindow::TradeVoucherWindow(QWidget* parent, bool reduced)
    : DocumentEntryWindow(parent, reduced ? QStringLiteral("FRM_DU") : QStringLiteral("FRM_PE"),
                          {TG::Code, TG::Name, TG::Std, TG::Unit, TG::Qty, TG::Price, TG::Vat, TG::Depot, TG::Memo,
                           reduced},
                          {.activate = [this] { activate(); },
                           .resetGrid = [this] { PE_RESET_GRID(); },
                           .clearForm = [this] { PE_CLEAR_FORM(); },
                           .initDocument = [this] { PE_INIT_VOUCHER(); },
                           .reload = [this] { PE_RELOAD(); },
                           .showTotals = [this] { PE_SHOW_TOTALS(); }}),
      reduced_(reduced)
{
    // Esc does not close the voucher: only "닫기" does.
    setDroppedKeys({Qt::Key_Escape});
    // The controls must exist before FORM_INIT and before PE_RESET_GRID and PE_CLEAR_FORM, which
    // touch the grid, labels and boxes made here.
    buildControls();
    FORM_INIT(this, 3);
    PE_RESET_GRID();
    PE_CLEAR_FORM();
}

TradeVoucherWindow::~TradeVoucherWindow() = default;

void TradeVoucherWindow::buildHeader()
{
    // The header grid that buildHeader fills with four rows of captions and fields.
    QGridLayout* head = makeHeaderGrid({{1, 2}, {3, 3}});

    // Every header caption goes through CaptionLabel so that they all look alike.
    auto label = [this](const QString& text) { return CaptionLabel(text, this); };
    // Makes the header boxes used below as txBox(0) to txBox(4): number, customer, person, memo
    // and discount.
    makeHeaderBoxes(5, 0);
    // txBox(4) holds the discount amount, so it is right-aligned like the amount panels.
    txBox(4)->setAlignment(Qt::AlignRight);
    // Two pickers: DTPicker1(0) for the voucher date and DTPicker1(1) for the payment due date.
    makeHeaderDates(2, QStringLiteral("   yyyy-MM-dd dddd"));
    // The pay-type combo. Only the first character of each item is read, as "0" or "1", by
    // onPayTypeChanged, headerKey and post.
    combo_ = new QComboBox(this);
    combo_->addItems({QStringLiteral("0  현금"), QStringLiteral("1  외상")});
    // The filter sends the combo's Enter to headerKey, which picks the next field by pay type.
    combo_->installEventFilter(this);
    // Switching the pay type enables or disables the due-date picker at once.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this] { onPayTypeChanged(); });
    ctButton_ = new QPushButton(QStringLiteral("..."), this);
    ctButton_->setFixedWidth(28);
    connect(ctButton_, &QPushButton::clicked, this, [this] { chooseCustomer(); });
    // Two labels hold the picked customer's phone and address; PE_CLEAR_FORM empties them.
    for (int i = 0; i < 2; ++i)
        ctLabels_[static_cast<size_t>(i)] = new QLabel(this);
    // The status label starts with the editing word, matching a new voucher's PE_CK of "0".
    makeStatus(editingWord());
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
}

// Builds the whole body in order: header, amount panels, grid, foot, status line and commands.
// After that come the shortcuts, the tab order and the reduced-only hiding.
void TradeVoucherWindow::buildControls()
{
    buildHeader();

    // Amount panels.
    static const std::array<const char*, 5> kPanelCaptions{"전 잔 액", "공 급 가", "부 가 세", "입 금 액", "현 잔 액"};
    // Five caption/value pairs in one row. Values 1 and 2 show supply and VAT, value 3 the paid
    // amount, and values 0 and 4 the balances before and after.
    auto* panels = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* cap = new QLabel(QString::fromUtf8(kPanelCaptions[static_cast<size_t>(i)]), this);
        cap->setAlignment(Qt::AlignCenter);
        cap->setStyleSheet(QStringLiteral("QLabel { background: #d8d8d8; border: 1px solid gray; padding: 2px; }"));
        // The trailing space matches the format of showBalances and keeps digits off the border.
        auto* value = new QLabel(QStringLiteral("0 "), this);
        value->setObjectName(QStringLiteral("PanAmt_%1").arg(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(110);
        value->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid gray; padding: 2px; }"));
        // panels_ keeps the value labels so that PE_INIT_VOUCHER can reset them all to "0 ".
        panels_[static_cast<size_t>(i)] = value;
        panels->addWidget(cap);
        panels->addWidget(value, 1);
    }
    outer_->addLayout(panels);

    // The predicate passed to makeGrid picks the columns Name, Qty, Price, Depot, Memo and Lot.
    makeGrid([](int c) {
        return c == TG::Name || c == TG::Qty || c == TG::Price || c == TG::Depot || c == TG::Memo || c == TG::Lot;
    })->setMinimumSize(900, 330);
    // The trade grid layout is applied after the grid exists; the reduced column widths come later
    // in PE_RESET_GRID.
    SET_TRADE_GRID_LAYOUT(grid());
    outer_->addWidget(flex_, 1);
    buildFoot();

    // The status line shows save results that post and unconfirmVoucher write.
    makeStatusLine()->setMinimumWidth(260);
    // The indices given here are the ones Command1(i) returns later; activate hides Command1(5)
    // and the reduced window hides Command1(6).
    makeCommands(msg_,
                 {{0, "새  전표", [this] { newVoucher(); }},
                  {1, "편집저장", [this] { saveEditing(); }},
                  {2, "확정", [this] { confirmVoucher(); }},
                  {3, "확정취소", [this] { unconfirmVoucher(); }},
                  {4, "닫기", [this] { close(); }},
                  {5, "명세서", [this] { printStatement(); }},
                  {6, "계산서", [this] { handToTaxInvoice(); }}},
                 0);

    // Function keys of the window reach it before its controls.
    const std::array<std::pair<int, void (TradeVoucherWindow::*)()>, 4> keys{{{Qt::Key_F3, &TradeVoucherWindow::searchVoucher},
                                                                 {Qt::Key_F5, &TradeVoucherWindow::newVoucher},
                                                                 {Qt::Key_F11, &TradeVoucherWindow::printStatement},
                                                                 {Qt::Key_F12, &TradeVoucherWindow::handToTaxInvoice}}};
    // Each shortcut is parented to the window, so it fires whichever child has focus.
    for (const auto& [key, slot] : keys) {
        auto* s = new QShortcut(QKeySequence(key), this);
        connect(s, &QShortcut::activated, this, slot);
    }
    // Attaches the line keys to the customer box and the grid's Name column.
    AddLineKeys(this, txBox(1), *flex_, TG::Name);

    // The header is typed from top to bottom, then the lines, the memo and the discount; Tab (and
    // Enter, which moves on as Tab does) follows that order, not the order the controls were made
    // in. Tab leaves the grid for the memo as it leaves any other control.
    flex_->setTabKeyNavigation(false);
    // Seventeen widgets chained pairwise, so each Tab goes to the next in this list; the customer
    // "..." button comes last, after all the commands.
    const std::array<QWidget*, 17> tabOrder{txBox(0), DTPicker1(0), txBox(1), txBox(2), combo_, DTPicker1(1),
                                            flex_, txBox(3), txBox(4), Command1(0), Command1(1), Command1(2),
                                            Command1(3), Command1(4), Command1(5), Command1(6), ctButton_};
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The reduced window accepts at most 32 characters of customer text, the full one 64.
    txBox(1)->setMaxLength(reduced_ ? 32 : 64);
    // The reduced window keeps no quantity total and no tax-invoice button; handToTaxInvoice also
    // returns at once when reduced.
    if (reduced_) {
        totalQty_->hide();
        totalQtyCaption_->hide();
        Command1(6)->hide();
    }

    setMinimumSize(980, 600);
    resize(1040, 640);
}

void TradeVoucherWindow::buildFoot()
{
    // Foot row: memo txBox(3), discount txBox(4), quantity total and grand total.
    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral("비고/참조"), this));
    foot->addWidget(txBox(3), 3);
    foot->addWidget(new QLabel(QStringLiteral("할인금액"), this));
    foot->addWidget(txBox(4), 1);
    // Caption and value are kept as fields so that buildControls can hide both in the reduced
    // window.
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
    outer_->addLayout(foot);
}

// ---- state ----

QString TradeVoucherWindow::voucherDateText() const
{
    // Date as yyyy-MM-dd text, the form used for price lookups, credit checks and the finder.
    return DTPicker1(0)->dateTime().toString(QStringLiteral("yyyy-MM-dd"));
}

// Fills the previous and current balance panels for the customer tagged on txBox(1), as of the
// voucher date. The stored head is passed only when kPEID names a stored voucher, so a new voucher
// is reckoned without one.
void TradeVoucherWindow::showBalances()
{
    const vouchers::VoucherBalances b = vouchers::BalancesOfVoucher(
        DTPicker1(0)->date(), lookup::BoxTag(txBox(1)), vouchers::BalanceSide(rPEGU, reduced_),
        kPEID.trimmed().isEmpty() ? nullptr : &head_);
    // An absent balance leaves its panel blank, not "0".
    const auto shown = [](const std::optional<Decimal>& v) {
        return v ? v->format(hv::session().gAmtFormat) + QLatin1Char(' ') : QString();
    };
    PanAmt(0)->setText(shown(b.previous));
    PanAmt(4)->setText(shown(b.current));
}

void TradeVoucherWindow::onPayTypeChanged()
{
    // The due date matters only for credit sales: item "1  외상" enables it and "0  현금" disables it.
    DTPicker1(1)->setEnabled(combo_->currentText().left(1) == QLatin1String("1"));
}

// ---- opening ----

void TradeVoucherWindow::activate()
{
    // Kind "23" hides the statement button ("명세서").
    if (rPEGU == QLatin1String("23"))
        Command1(5)->hide();
    // With the lot-as-serial setting "1", the full window renames the Lot column caption in header
    // row 0.
    if (hv::session().gLotAsSerial.trimmed() == QLatin1String("1") && !reduced_)
        grid().setText(0, TG::Lot, QString::fromUtf8(TradeGrid::kSerialCaption));
    // The voucher is set up before the called customer is taken, so the customer lands on a fresh
    // form.
    PE_INIT_VOUCHER();
    // The full window stops here when takeCalledCustomer returns false, without moving focus; the
    // reduced window never calls it.
    if (!reduced_ && !takeCalledCustomer())
        return;
    txBox(1)->setFocus();
}

void TradeVoucherWindow::PE_RESET_GRID()
{
    // Rebuilds the lines through resetLines; the reduced window hides Code, Unit, Amt, Vat, Total
    // and Key by giving them width 0, so they still hold values.
    resetLines([this](hv::Grid& g) {
        SET_VOUCHER_GRID(g);
        if (reduced_)
            for (int c : {TG::Code, TG::Unit, TG::Amt, TG::Vat, TG::Total, TG::Key})
                g.setColWidth(c, 0);
    });
}

void TradeVoucherWindow::PE_CLEAR_FORM()
{
    // Empties the header boxes, the customer labels and both totals; panels and grid are reset
    // elsewhere.
    clearHeaderBoxes();
    for (QLabel* l : ctLabels_)
        l->clear();
    totalAmt_->clear();
    totalQty_->clear();
}

void TradeVoucherWindow::PE_INIT_VOUCHER()
{
    // Starts a document stamped with the current time, then every panel goes back to "0 " before
    // anything is loaded.
    startDocument(vouchers::Now());
    for (QLabel* p : panels_)
        p->setText(QStringLiteral("0 "));
    // A blank kPEID means a new voucher; the head is set up from the kind and variant either way.
    const bool isNew = kPEID.trimmed().isEmpty();
    vouchers::InitHead(head_, rPEGU, rPEJR, isNew);
    // The combo follows the head's pay type: "1" selects credit (index 1), anything else cash.
    combo_->setCurrentIndex(head_[PeHead::PE_PAYGU] == QLatin1String("1") ? 1 : 0);
    onPayTypeChanged();
    // A stored voucher's head and lines replace the fresh ones. The grid is reset first so that
    // stale lines do not stay below the loaded ones.
    if (!isNew) {
        PE_RESET_GRID();
        lookup::GET_PE_HEAD(kPEID, head_);
        lookup::GET_PS_LINES(kPEID, lines_, invoiced_, grid());
    }
    PE_SHOW_HEAD();
    // The number box shows the masked form of the head's PE_ID.
    txBox(0)->setText(vouchers::MaskedVoucherId(head_[PeHead::PE_ID]));
    txBox(1)->setFocus();
}

// Reloads the voucher kPEID names, used after unconfirming, after F3 picks a voucher, and by the
// base through the reload callback. Unlike PE_INIT_VOUCHER it keeps the document start and panels
// as they are.
void TradeVoucherWindow::PE_RELOAD()
{
    PE_RESET_GRID();
    lookup::GET_PE_HEAD(kPEID, head_);
    lookup::GET_PS_LINES(kPEID, lines_, invoiced_, grid());
    PE_SHOW_HEAD();
}

void TradeVoucherWindow::PE_SHOW_HEAD()
{
    // PE_CK "0", "1" and "2" give editing, confirmed and closed. Any other value leaves the status
    // label as it was.
    const QString ck = head_[PeHead::PE_CK].trimmed();
    if (ck == QLatin1String("0"))
        status_->setText(editingWord());
    else if (ck == QLatin1String("1"))
        status_->setText(kConfirmed);
    else if (ck == QLatin1String("2"))
        status_->setText(kClosed);
    // A confirmed or closed voucher's lines are not edited on screen: only a voucher in the editing
    // state can be saved, so edits there would show what is not stored.
    setLineColsEditable(editing());
    showHeadBoxes(vouchers::MaskedVoucherId(head_[PeHead::PE_ID]), DTPicker1(0));
    txBox(2)->setText(head_[PeHead::PE_CTMAN]);
    txBox(3)->setText(head_[PeHead::PE_MEMO]);
    // The stored discount is shown in the session amount format, so "1000" reads as the format
    // renders it.
    txBox(4)->setText(Decimal::value(head_[PeHead::PE_DC]).format(hv::session().gAmtFormat));
    combo_->setCurrentIndex(head_[PeHead::PE_PAYGU].trimmed() == QLatin1String("1") ? 1 : 0);
    onPayTypeChanged();
    // The due date changes only when the head holds a date that parses as valid; otherwise the
    // picker keeps its value.
    if (!head_[PeHead::PE_ACCK].trimmed().isEmpty()) {
        const QDateTime due = vouchers::StoredDateTime(head_[PeHead::PE_ACCK]);
        if (due.isValid())
            DTPicker1(1)->setDateTime(due);
    }
    // Every way a voucher comes on screen passes here, so its balances follow one rule.
    showBalances();
    // Supply, VAT and total come from the head's stored amounts here; PE_SHOW_TOTALS recomputes
    // them from the grid lines instead.
    ShowHeadAmounts(head_, PanAmt(1), PanAmt(2), totalAmt_);
    PanAmt(3)->setText(PanelText(head_[PeHead::PE_EC], hv::session().gAmtFormat));
    // The quantity total is summed from the grid lines even for a stored voucher.
    totalQty_->setText(vouchers::SumLines(grid()).qty.format(hv::session().gQtyFormat));
}

// Called after every line change to recompute supply, VAT, total and quantity from the grid rows.
void TradeVoucherWindow::PE_SHOW_TOTALS()
{
    const hv::VoucherTotals t = ShowLineTotals(grid(), PanAmt(1), PanAmt(2), totalAmt_);
    totalQty_->setText(t.qty.format(hv::session().gQtyFormat));
}

// ---- customer ----

bool TradeVoucherWindow::FRM_CT_FIND(QLineEdit* box)
{
    // Searches customers by the box text; the reduced flag selects the reduced search rules. The
    // callbacks set up the picker, show phone and address for a single hit, and show the choice
    // made in the picker.
    const bool found = findCounterpart(
        box, vouchers::SearchCustomers(box->text(), reduced_), [this](lookup::CustomerPicker& w) { prepareCustomerPicker(w); },
        [this](const vouchers::CustomerHit& h) {
            Label1(0)->setText(h.phone);
            Label1(1)->setText(h.addr1 + QLatin1Char(' ') + h.addr2);
        },
        [this](const lookup::CustomerPicker& w) { showPickedCustomer(w); });
    // The balances depend on the customer, so they are refreshed only when one was found.
    if (found)
        showBalances();
    return found;
}

void TradeVoucherWindow::prepareCustomerPicker(lookup::CustomerPicker& w) const
{
    // The full window restricts the picker with GUBUN "E"; the reduced window leaves GUBUN as the
    // picker sets it.
    if (!reduced_)
        w.GUBUN = QStringLiteral("E");
}

void TradeVoucherWindow::showPickedCustomer(const lookup::CustomerPicker& w)
{
    Label1(0)->setText(w.CTPHONE);
    Label1(1)->setText(w.CTADDR);
}

// The "..." button and F1 in the customer box open the picker directly, with no text search first.
void TradeVoucherWindow::chooseCustomer()
{
    chooseCounterpartInto(
        txBox(1), [this](lookup::CustomerPicker& w) { prepareCustomerPicker(w); }, [this](const lookup::CustomerPicker& w) { showPickedCustomer(w); });
}

// ---- product entry ----

bool TradeVoucherWindow::PR_LINE_FIND(int row, const QString& text)
{
    // Row 0 holds the captions, so only rows 1 up to the last can take a product.
    hv::Grid& g = grid();
    if (row < 1 || row >= g.rows())
        return false;
    // A failed search is treated as no hits, so it takes the same path as an unknown product.
    const vouchers::ProductSearch found = vouchers::SearchLineProducts(text, reduced_);
    const std::vector<vouchers::ProductHit> hits = found.ok ? found.hits : std::vector<vouchers::ProductHit>{};

    // The line is reset whatever is found.
    resetProductLine(row);
    // No hits: only when lookUpMissingProduct returns true does the search go on, with an empty
    // list, into the picker.
    if (hits.empty() && !lookUpMissingProduct(row, text))
        return false;
    // One hit fills the line directly; several hits, or none after the prompt, open the picker.
    if (hits.size() == 1)
        takeProductHit(row, hits.front());
    else
        pickLineProduct(row, text, hits);
    // Pricing and computing follow whichever way the line was filled, so the totals always include
    // it.
    priceProductLine(row);
    vouchers::ComputeLine(g, row, hv::CurrentVatSettings());
    PE_SHOW_TOTALS();
    return true;
}

void TradeVoucherWindow::resetProductLine(int row)
{
    hv::Grid& g = grid();
    for (int c : {TG::Code, TG::Name, TG::Std, TG::Unit, TG::Lot})
        g.setText(row, c, QString());
    // A fresh line gets quantity 1, both as number and as text in the quantity format.
    vouchers::SetCellNumber(g, row, TG::Qty, Decimal::whole(1), Decimal::whole(1).format(hv::session().gQtyFormat));
    // Row 1 and every reduced line get the default depot; later full-window lines copy the depot
    // from the line above.
    g.setText(row, TG::Depot,
              row == 1 || reduced_ ? vouchers::DefaultDepotCell() : g.text(row - 1, TG::Depot));
}

// Decides what happens when the typed text matches no product. It returns true only in the full
// window, for kinds "13" or "23" with gPRNewLock "NO"; then PR_LINE_FIND opens the picker with the
// text. Every other path returns false, after a refusal or a registration prompt.
bool TradeVoucherWindow::lookUpMissingProduct(int row, const QString& text)
{
    hv::Grid& g = grid();
    // The reduced window offers registration only for kind "23"; for other kinds it only says the
    // product is unknown.
    if (reduced_) {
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
    // In the full window only kinds "13" and "23" may register a new product.
    const bool tradeKind = rPEGU == QLatin1String("13") || rPEGU == QLatin1String("23");
    if (!tradeKind) {
        hv::MessageService::show(QStringLiteral("입력품목이 존재하지 않습니다."), QStringLiteral("미등록"),
                                 MsgIcon::Critical, MsgButtons::Ok, this);
        return false;
    }
    // With gPRNewLock "NO", the full window asks nothing and goes to the picker instead.
    if (hv::session().gPRNewLock == QLatin1String("NO"))
        return true;
    const MsgAnswer a =
        hv::MessageService::show(QStringLiteral("입력품목이 존재하지 않습니다.\r\r 새품목을 등록하시겠습니까?"),
                                 QStringLiteral("새품목등록"), MsgIcon::Question, MsgButtons::YesNo, this);
    if (a == MsgAnswer::Yes)
        g.setText(row, TG::Name, registerProduct(text));
    return false;
}

void TradeVoucherWindow::takeProductHit(int row, const vouchers::ProductHit& h)
{
    hv::Grid& g = grid();
    // Flag "N" warns that the product is discontinued, in the full window only; the line is still
    // filled.
    if (h.flag == QLatin1String("N") && !reduced_)
        hv::MessageService::show(QStringLiteral("[") + h.name + QStringLiteral("]은/는 단종처리 되었습니다."),
                                 QStringLiteral("단종상품"), MsgIcon::Information, MsgButtons::Ok, this);
    // The Code cell is the tax mark followed by the code. priceProductLine and leaveCell drop the
    // first character to get the bare code.
    g.setText(row, TG::Code, vouchers::TaxMarkFor(h.tax) + h.code);
    g.setText(row, TG::Name, h.name);
    g.setText(row, TG::Std, h.std);
    // In LOTNO lot mode the full window takes the hit's lot quantity in place of the default 1.
    if (hv::session().gLotMode.toUpper() == QLatin1String("LOTNO") && !reduced_)
        g.setText(row, TG::Qty, Decimal::value(h.lotQty).format(hv::session().gQtyFormat));
    g.setText(row, TG::Unit, h.unit);
    g.setText(row, TG::Lot, h.lotText);
    setLineMemo(row, h.bcode, h.mg);
}

// Lists each hit as a tab-joined row and shows the picker modally. Afterwards it copies whatever
// the picker holds, so closing it without a choice writes its empty values into the line.
void TradeVoucherWindow::pickLineProduct(int row, const QString& text, const std::vector<vouchers::ProductHit>& hits)
{
    lookup::ProductPicker w(this);
    for (const vouchers::ProductHit& h : hits)
        w.addCandidate(QStringList{h.ptno, vouchers::TaxMarkFor(h.tax) + h.code, h.name, h.std, h.unit, h.bcode,
                                   h.chang, h.mg, h.flag}
                           .join(QLatin1Char('\t')));
    // With no hits the picker starts searching from the typed text.
    if (hits.empty())
        w.text1()->setText(text);
    w.showModal();
    grid().setText(row, TG::Code, w.PRCODE);
    takePickedProduct(row, w);
    setLineMemo(row, w.PRBCODE, w.PRMG);
}

void TradeVoucherWindow::setLineMemo(int row, const QString& bcode, const QString& mg)
{
    // gLineMemoUse "관리번호" puts the bar code in the line memo. "관리구분" puts the name looked up under
    // "MG" plus the group, except for a blank group or group "01".
    if (hv::session().gLineMemoUse == QStringLiteral("관리번호"))
        grid().setText(row, TG::Memo, bcode);
    else if (hv::session().gLineMemoUse == QStringLiteral("관리구분") && !mg.trimmed().isEmpty() && mg.trimmed() != QLatin1String("01"))
        grid().setText(row, TG::Memo, lookup::FIND_BAS_NAME(QStringLiteral("MG") + mg));
}

// Prices the line from the customer, product, voucher date, kind and variant. A code cell of only
// a tax mark gets an empty price.
void TradeVoucherWindow::priceProductLine(int row)
{
    hv::Grid& g = grid();
    const QString code = g.text(row, TG::Code).mid(1).trimmed();
    if (code.isEmpty()) {
        g.setText(row, TG::Price, QString());
        return;
    }
    bool ok = true;
    // The looked-up price is first rounded half-up to 4 places.
    Decimal p = hv::RoundTo(lookup::GET_PRICE(lookup::BoxTag(txBox(1)), code, voucherDateText(), QString(), rPEGU, rPEJR, &ok), 4,
                          hv::RoundHalfUp);
    // A return voucher (variant "R") gets its price signed by SignedForVariant, computed for a
    // quantity of 1.
    p = hv::SignedForVariant(Decimal::whole(1), p, rPEJR == QLatin1String("R")).price;
    // Then rounded to the session's price decimals and mode. With 0 decimals and half-up, 1234.5
    // would become 1235.
    p = hv::RoundTo(p, hv::session().gPriceDecimals, hv::session().gPriceRoundMode);
    vouchers::SetCellNumber(g, row, TG::Price, p, p.format(hv::session().gPriceFormat));
    // With gStockShowQty 1, the full window shows the stock of depot "1000" in the Qty cell,
    // replacing the quantity set before.
    if (hv::session().gStockShowQty == 1 && !reduced_) {
        g.setText(row, TG::Qty, lookup::GET_STOCK_QTY(QStringLiteral("1000"), code, QStringLiteral("IVA_PRCODE")).format(hv::session().gQtyFormat));
    }
}

// ---- the grid ----

bool TradeVoucherWindow::editorKey(int row, int col, int key, const QString& text)
{
    // Returning true consumes the key in the cell editor; false lets it through.
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Keys that move the cursor are remembered, so that afterEdit does not move it a second
        // time.
        editorMoving_ = true;
        return false;
    // F1 in the Name column searches the typed text at once and is always consumed, even in other
    // columns.
    case Qt::Key_F1:
        if (col == TG::Name)
            PR_LINE_FIND(row, grid().text(row, col));
        return true;
    default: break;
    }
    editorMoving_ = false;
    // In number columns, RefusesNumberKey decides which keys to drop; minus is allowed only when
    // gGridMinusKey is 45 and the window is full.
    return isNumberCol(col) && RefusesNumberKey(text, hv::session().gGridMinusKey == 45 && !reduced_);
}

// The cursor moves by itself after this edit: the editor was left by a key that moves it, or it
// stands elsewhere already. The editor's key is forgotten either way.
bool TradeVoucherWindow::cursorMovingItself(int row, int col)
{
    // Taken before reading the cursor, so the flag is cleared even when the cursor test alone
    // decides.
    const bool byKey = takeEditorMoving();
    const QModelIndex i = flex_->currentIndex();
    return byKey || !i.isValid() || i.row() != row || i.column() != col;
}

vouchers::VoucherKind TradeVoucherWindow::voucherKind() const
{
    return {rPEGU, rPEJR, reduced_};
}

bool TradeVoucherWindow::isReturn() const
{
    return rPEJR == QLatin1String("R");
}

// Handles a finished cell edit, only on line rows of a voucher in the editing state. Each column
// checks or searches its value, then moves on unless the cursor is already moving by itself.
void TradeVoucherWindow::afterEdit(int row, int col)
{
    if (row < 1 || !editing())
        return;
    const bool moving = cursorMovingItself(row, col);
    hv::Grid& g = grid();
    // On every exit from this function, if the cursor still stands on the edited cell, its current
    // text becomes cellTextOnEntry_, the value a rejected depot is restored to.
    struct KeepShown {
        TradeVoucherWindow* w;
        int row, col;
        ~KeepShown()
        {
            if (w->grid().row() == row && w->grid().col() == col)
                w->cellTextOnEntry_ = w->grid().text(row, col);
        }
    } keepShown{this, row, col};
    switch (col) {
    case TG::Name: {
        const QString text = g.text(row, TG::Name);
        // An empty name counts as done, with no search.
        bool done = text.trimmed().isEmpty();
        if (!done) {
            done = PR_LINE_FIND(row, text);
            // When the first search failed but the Name cell now holds text, for example a newly
            // registered product's name, that text is searched once more.
            if (!done && !g.text(row, TG::Name).trimmed().isEmpty())
                done = PR_LINE_FIND(row, g.text(row, TG::Name));
        }
        if (done && !moving) {
            // The full window with gGridFocusNext set goes to the next line's name; otherwise to
            // this line's quantity.
            if (hv::session().gGridFocusNext != 0 && !reduced_)
                moveAfterEdit(row + 1, TG::Name);
            else
                moveAfterEdit(row, TG::Qty);
        }
        break;
    }
    case TG::Qty:
        // Each number column reads its cell by a rule that depends on whether the voucher is a
        // return, and moves on only when takeNumberCell accepts the value.
        if (takeNumberCell(row, col, vouchers::ReadNumberCell(g.text(row, col), vouchers::QuantityCellRule(isReturn()))) &&
            !moving)
            moveOn(row, col);
        break;
    case TG::Price:
        if (takeNumberCell(row, col, vouchers::ReadNumberCell(g.text(row, col), vouchers::PriceCellRule(isReturn()))) &&
            !moving)
            moveOn(row, col);
        break;
    case TG::Vat:
        // A typed VAT recomputes the line total from it at once and refreshes the totals.
        if (takeNumberCell(row, col, vouchers::ReadNumberCell(g.text(row, col), vouchers::VatCellRule(isReturn())))) {
            vouchers::TotalFromTypedVat(g, row);
            PE_SHOW_TOTALS();
            if (!moving)
                moveOn(row, col);
        }
        break;
    case TG::Depot: {
        const QString cell = g.text(row, TG::Depot);
        if (!cell.trimmed().isEmpty()) {
            // First tries the cell as a depot, as shown by DepotOfCell, then the whole trimmed
            // text as a bare code. The second try runs only when the first found nothing without a
            // read error.
            vouchers::Depot d = vouchers::DepotOfCell(cell);
            bool ok = true;
            bool exists = !d.code.isEmpty() && vouchers::DepotExists(d.code, &ok);
            if (!exists && ok) {
                d = {cell.trimmed(), QString()};  // a code typed alone
                exists = vouchers::DepotExists(d.code, &ok);
            }
            // An unknown depot or a failed read shows a notice and puts back the text the cell had
            // on entry; the cursor then stays.
            if (!ok || !exists) {
                showNotice(ok ? vouchers::UnknownDepotNotice(cell) : vouchers::ReadFailedNotice());
                g.setText(row, TG::Depot, cellTextOnEntry_);
                break;
            }
            // A code typed alone is rewritten as "name code", the name taken from FIND_CT_NAME.
            if (d.name.isEmpty())
                g.setText(row, TG::Depot, lookup::FIND_CT_NAME(d.code) + QLatin1Char(' ') + d.code);
        }
        if (!moving)
            moveOn(row, col);
        break;
    }
    case TG::Memo:
        if (!moving)
            moveOn(row, col);
        break;
    default: break;
    }
}

// Leaving a cell (by any way: keys, clicks or the window's own moves) computes the line when
// its quantity or price was left and takes a typed VAT when the VAT was left.
void TradeVoucherWindow::leaveCell(int row, int col)
{
    // Row 0 and rows past the end are ignored.
    if (row < 1 || row >= grid().rows())
        return;
    hv::Grid& g = grid();
    if (col == TG::Qty || col == TG::Price) {
        // Leaving the quantity of an editing voucher may show a stock shortage notice for the bare
        // code and quantity; an unreadable quantity counts as zero.
        if (col == TG::Qty && editing()) {
            const std::optional<hv::Notice> shortage = vouchers::StockShortageNotice(
                voucherKind(), g.text(row, TG::Code).mid(1).trimmed(),
                vouchers::CellNumber(g, row, TG::Qty).value_or(Decimal()));
            if (shortage)
                showNotice(*shortage);
        }
        // The line is recomputed and totals refreshed only while editing, so confirmed lines keep
        // their stored amounts.
        if (editing()) {
            vouchers::ComputeLine(g, row, hv::CurrentVatSettings());
            PE_SHOW_TOTALS();
        }
    } else if (col == TG::Vat && editing()) {
        vouchers::TotalFromTypedVat(g, row);
        PE_SHOW_TOTALS();
    }
}

// Delete empties a typed VAT or the whole line; F1 searches the product, the price history or
// the depot. Neither does anything on a voucher that is not being edited.
bool TradeVoucherWindow::lineKey(int key, int row, int col)
{
    // Returning false on a stored voucher lets the key go on unhandled.
    if (!editing())
        return false;
    hv::Grid& g = grid();
    if (key == Qt::Key_Delete) {
        // Delete in the VAT column writes "0"; Delete in the Name column clears the whole line;
        // Delete in other columns is consumed with no effect.
        if (col == TG::Vat)
            g.setText(row, col, QStringLiteral("0"));
        else if (col == TG::Name)
            clearLine(row);
    } else if (col == TG::Name) {
        // A successful search moves the cursor to this line's quantity.
        if (PR_LINE_FIND(row, g.text(row, col)))
            moveTo(row, TG::Qty);
    } else if (col == TG::Price && rPEGU == QLatin1String("13") && lookup::windowOpeners().priceHistory && !reduced_) {
        const QString price = lookup::windowOpeners().priceHistory(this, lookup::BoxTag(txBox(1)), g.text(row, TG::Code), rPEGU);
        // Closed without a pick: the price typed stays.
        if (!price.isEmpty()) {
            Decimal p = Decimal::value(price);
            // A picked price is signed for returns like a looked-up one, but is not rounded again.
            p = hv::SignedForVariant(Decimal::whole(1), p, rPEJR == QLatin1String("R")).price;
            vouchers::SetCellNumber(g, row, TG::Price, p, p.format(hv::session().gPriceFormat));
        }
        // Focus goes back to the grid after the history window, and the cursor moves to VAT.
        flex_->setFocus();
        moveTo(row, TG::Vat);
    } else if (col == TG::Depot) {
        pickDepot(row);
    }
    return true;
}

void TradeVoucherWindow::pickDepot(int row)
{
    // A depot can be picked only while editing; chooseDepotInto fills this row.
    if (editing())
        chooseDepotInto(row, true);
}

// ---- header keys ----

bool TradeVoucherWindow::headerKey(QObject* watched, QKeyEvent* event)
{
    // Handles header keys, checked in this order: F1 on customer or person, F2 in any line box,
    // Enter in boxes, Enter and Tab in date pickers, Enter in the combo. Returns false for all
    // other keys.
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool box = qobject_cast<QLineEdit*>(watched) != nullptr;
    const bool date = watched == DTPicker1(0) || watched == DTPicker1(1);
    if (watched == txBox(1) && key == Qt::Key_F1) {
        chooseCustomer();
    } else if (watched == txBox(2) && key == Qt::Key_F1 && reduced_) {
        // F1 in the person box shows a placeholder message in the reduced window only.
        hv::MessageService::show(QStringLiteral(" 작업중 "), QString(), MsgIcon::None, MsgButtons::Ok, this);
    } else if (box && key == Qt::Key_F2) {
        // F2 in any header line box pulls an order into a new voucher.
        pullOrderFromFinder();
    } else if (box && enter) {
        // Enter in the customer box searches first and keeps focus there when nothing is found.
        if (watched == txBox(1) && !FRM_CT_FIND(txBox(1)))
            txBox(1)->setFocus();
        else
            focusNextChild();
    } else if (date && enter) {
        // Enter in either date picker jumps to the first line's name.
        openEditorAt(1, TG::Name);
    } else if (date && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        // A date picker walks its year, month and day with the arrows; Tab leaves it.
        if (key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier))
            focusPreviousChild();
        else
            focusNextChild();
    } else if (watched == combo_ && enter) {
        // The reduced window always moves to the next field. The full window goes to the grid for
        // cash and to the due date for credit.
        if (reduced_) {
            focusNextChild();
        } else if (combo_->currentText().left(1) == QLatin1String("0")) {
            flex_->setFocus();
            grid().setCurrent(1, TG::Name);
        } else {
            DTPicker1(1)->setFocus();
        }
    } else {
        return false;
    }
    return true;
}

// ---- commands ----

void TradeVoucherWindow::newVoucher()
{
    // F5 and "새  전표" both start over through restart.
    restart();
}

// Writes the on-screen voucher with the given state and stores it. The state goes into head_
// first, so that FILL_HEAD_ARR builds the arrays with it. A refused fill shows its notice and
// moves focus to the customer, the grid or the discount, as the outcome names.
bool TradeVoucherWindow::post(const QString& state, bool boxOnSuccess)
{
    head_[PeHead::PE_CK] = state;
    vouchers::HeadInput in;
    in.kind = rPEGU;
    in.variant = rPEJR;
    in.isNew = kPEID.trimmed().isEmpty();
    in.voucherDate = DTPicker1(0)->dateTime();
    in.dueDate = DTPicker1(1)->dateTime();
    in.customerCode = lookup::BoxTag(txBox(1));
    in.customerName = txBox(1)->text();
    in.person = txBox(2)->text();
    in.memo = txBox(3)->text();
    in.discountText = txBox(4)->text();
    in.payType = combo_->currentText().left(1);
    // Fills head_ and lines_ from the input and the grid; nothing is stored when it refuses.
    const vouchers::FillOutcome out = vouchers::FILL_HEAD_ARR(in, grid(), head_, lines_);
    if (!out.ok) {
        using Focus = vouchers::FillOutcome::Focus;
        refuse(out.notice, out.focus, {{Focus::Customer, txBox(1)}, {Focus::Grid, flex_}, {Focus::Discount, txBox(4)}});
        return false;
    }
    QString description;
    const bool stored = vouchers::SaveVoucher(head_, lines_, in.isNew, &description);
    if (!stored)
        setStatusLine(vouchers::FailedText(description));
    // storeDone finishes the save, reloading on success as the next comment says; a false result
    // means the save did not complete.
    if (!storeDone(stored, description, boxOnSuccess))
        return false;
    // After the reload, which empties the status line, so that the result stays readable.
    setStatusLine(vouchers::SavedText());
    return true;
}

void TradeVoucherWindow::saveEditing()
{
    if (!editing()) {
        showNotice(vouchers::SaveStateNotice());
        return;
    }
    // "편집저장" keeps the voucher in state "0" and passes true for boxOnSuccess.
    post(QStringLiteral("0"), true);
}

void TradeVoucherWindow::confirmVoucher()
{
    if (!editing()) {
        refuseInState(QStringLiteral("편집상태에서만 확정가능합니다."));
        return;
    }
    // The credit check uses the pay type, customer, voucher date and the grid's summed total. An
    // exceeded limit shows a notice, and when the check says stop, confirming ends there.
    const hv::CreditCheck check =
        vouchers::ConfirmCreditCheck(voucherKind(), combo_->currentText().left(1), lookup::BoxTag(txBox(1)), voucherDateText(),
                                  vouchers::SumLines(grid()).total());
    if (check.exceeded) {
        showNotice(check.notice);
        if (check.stop)
            return;
    }
    // After an over-limit notice a second Enter must not confirm the sale unread.
    if (!askYes(QStringLiteral("문서상태를 확정상태로 변경하시겠습니까"),
                check.exceeded ? hv::MsgAnswer::No : hv::MsgAnswer::Yes))
        return;
    // State "1" confirms. A refused fill or failed save leaves the screen as it was.
    post(QStringLiteral("1"), false);
}

// Unconfirms only after every check passes, in this order: the base refusal, a POS voucher, the
// confirmed state, invoices, and the user's answer. The first one that refuses ends it with its
// own notice.
void TradeVoucherWindow::unconfirmVoucher()
{
    if (unconfirmRefused())
        return;
    if (const std::optional<hv::Notice> refusal = vouchers::PosVoucherRefusal(head_)) {
        QApplication::beep();
        showNotice(*refusal);
        return;
    }
    if (unconfirmStateRefused(kConfirmed))
        return;
    // A failed check is a failure: the voucher is not unconfirmed.
    hv::Notice refusal;
    if (!UNCONFIRM_ALLOWED_BY_INVOICES(kPEID, &refusal)) {
        showNotice(refusal);
        return;
    }
    if (!unconfirmAsked(QStringLiteral("확정된 문서상태를 편집상태로 변경하시겠습니까")))
        return;
    QString description;
    if (!vouchers::UnconfirmVoucher(head_, lines_, kPEID, &description)) {
        setStatusLine(vouchers::FailedText(description));
        return;
    }
    // Reloaded from storage so that the screen shows the stored editing state before the result is
    // written.
    PE_RELOAD();
    setStatusLine(vouchers::SavedText());
}

void TradeVoucherWindow::printStatement()
{
    // The reduced window prints confirmed vouchers only, not those closed by accounting.
    if (reduced_ ? stateWord() != kConfirmed : editing()) {
        refuseInState(kPrintRefusal);
        return;
    }
    hv::Notice notice;
    {
        // The busy cursor covers only the print and is gone before any notice is shown.
        BusyCursor busy;
        // The reduced window knows only the two short statements; the balance is that of today.
        notice = reduced_ ? PRINT_VOUCHER_ALT(txBox(0)->text(), rPEGU, vouchers::Now().date()).notice
                          : PE_PRINT_STATEMENT(txBox(0)->text(), DTPicker1(0)->date(), rPEGU).notice;
    }
    if (!notice.text.isEmpty())
        showNotice(notice);
}

// Passes a confirmed voucher to the tax invoice window, in the full window only. The hand-off must
// be Ready and the window opener set, or nothing opens.
void TradeVoucherWindow::handToTaxInvoice()
{
    if (reduced_)
        return;
    if (editing()) {
        refuseInState(kPrintRefusal);
        return;
    }
    const TaxInvoiceHandOff handOff = PE_TAX_INVOICE_HANDOFF(kPEID.trimmed());
    if (handOff.result != TaxInvoiceHandOff::Result::Ready) {
        showNotice(handOff.notice);
        return;
    }
    const auto& openInvoice = lookup::windowOpeners().taxInvoiceWindow;
    if (!openInvoice)
        return;
    // Any answer but Yes to the item-name question first builds the item rows for the voucher; if
    // that fails, an error is shown and the window does not open.
    if (hv::MessageService::show(ItemNameQuestion().text, ItemNameQuestion().title, ItemNameQuestion().icon,
                                 MsgButtons::YesNo, this) != MsgAnswer::Yes) {
        QString error;
        if (!PE_TM_ITEM_ROWS(kPEID.trimmed(), &error)) {
            hv::MessageService::show(vouchers::FailedText(error), QStringLiteral("처리오류"), MsgIcon::Critical,
                                     MsgButtons::Ok, this);
            return;
        }
    }
    // The request carries the hand-off's sales window, company, customer, amounts and kind, with
    // an empty last field.
    openInvoice(this, lookup::TaxInvoiceRequest{handOff.salesWindow, handOff.TMCY, handOff.CTCODE, handOff.TMAMT,
                                        handOff.TMTAX, handOff.TMGU, QString()});
}

// Returns the product dialog's result for the typed text, or an empty string when no dialog opener
// is set.
QString TradeVoucherWindow::registerProduct(const QString& typed)
{
    const auto& open = lookup::windowOpeners().productDialog;
    return open ? open(this, typed) : QString();
}

void TradeVoucherWindow::refuseOnStoredVoucher()
{
    showNotice(vouchers::StoredVoucherSearchNotice());
}

// F3 opens the finder for this kind and variant as of the voucher date. The full window refuses
// while a stored voucher is open; the reduced window does not check.
void TradeVoucherWindow::searchVoucher()
{
    if (!kPEID.trimmed().isEmpty() && !reduced_) {
        refuseOnStoredVoucher();
        return;
    }
    lookup::DocumentFinderRequest req = finderRequest(rPEGU, rPEJR);
    req.date = voucherDateText();
    const QString found = findDocument(req);
    // Closed without a pick: what the user typed stays.
    if (found.isEmpty())
        return;
    // A copy is already stored under its own id, in the editing state: it opens like any voucher.
    kPEID = found;
    PE_RELOAD();
}

// F2 opens the finder for orders: "L13" for kind "13", "L23" for every other kind, with copies
// hidden. It is refused once the voucher is stored.
void TradeVoucherWindow::pullOrderFromFinder()
{
    if (!kPEID.trimmed().isEmpty()) {
        refuseOnStoredVoucher();
        return;
    }
    lookup::DocumentFinderRequest req =
        finderRequest(rPEGU == QLatin1String("13") ? QStringLiteral("L13") : QStringLiteral("L23"), rPEJR);
    req.showCopy = false;
    const QString found = findDocument(req);
    if (!found.isEmpty())
        pullOrder(found);
}

// Loads an order's head and lines into this new voucher, then turns the head into a voucher head.
// A stored voucher is left untouched, even when called directly.
void TradeVoucherWindow::pullOrder(const QString& orderId)
{
    if (!kPEID.trimmed().isEmpty())
        return;
    PE_RESET_GRID();
    lookup::GET_MPE_HEAD(orderId, head_);
    bool orderInvoiced = false;
    // The order's invoiced flag is read but not kept; invoiced_ keeps its previous value.
    lookup::GET_MPS_LINES(orderId, lines_, orderInvoiced, grid(), rPEGU, 0);
    vouchers::TakeOverOrderHead(head_, orderId, reduced_);
    PE_SHOW_HEAD();
}

// Opens a full trade voucher on the stack and shows it modally; it is destroyed when the dialog
// returns. An empty id opens a new voucher.
void openTradeVoucher(QWidget* parent, const QString& caption, const QString& gu, const QString& jr, const QString& id)
{
    TradeVoucherWindow voucher(parent);
    voucher.setWindowTitle(caption);
    voucher.rPEGU = gu;
    voucher.rPEJR = jr;
    voucher.kPEID = id;
    hv::MessageService::execDialog(&voucher);
}

}  // namespace vouchers
