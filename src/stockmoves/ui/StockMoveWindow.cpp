/*
 * The entry window FRM_MV_UNIT for one stock-move voucher: it builds the header boxes, the
 * direction and state radio pairs, the line grid and five command buttons, and hands its six hooks
 * to DocumentEntryWindow, which calls them. Opening runs INIT_MV_DOC, which fills head_ from
 * InitMoveHead and, for a stored voucher, from GET_PE_HEAD and GET_PS_LINES_MV, after which
 * SHOW_MV_HEAD copies head_ into the controls. Saving goes the other way: the controls become a
 * MoveHeadInput, MAKE_MV_HEAD rebuilds head_ and lines_ from it and the grid, and SaveMove stores
 * them. Grid edits run product search, number checks, the line amount, a transfer's rest memo and
 * the stock-value total. The opener sets rPEGU, calls applyKind and sets kPEID before the dialog
 * runs.
 */
#include "stockmoves/ui/StockMoveWindow.h"

#include "common/VoucherGridLayout.h"
#include "data/Session.h"
#include "lookup/DocumentLoaders.h"
#include "lookup/Prices.h"
#include "lookup/StockQty.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/ui/GridView.h"
#include "stockmoves/StockMoveKinds.h"
#include "stockmoves/StockMoveStatement.h"
#include "stockmoves/StockMoveVoucher.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/VoucherMath.h"
#include "widgets/BusyCursor.h"
#include "widgets/EntryWindow.h"
#include "widgets/FormInit.h"

#include <QButtonGroup>
#include <algorithm>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace stockmoves {

using MG = MoveGrid::Col;

namespace {

// Compared with stateWord() in printStatement and handed to unconfirmStateRefused, so it must
// equal the status text SHOW_MV_HEAD writes for a non-zero PE_CK.
const QString kCompleted = QStringLiteral("완료");
// Background of the header box or date picker that has the focus.
const QColor kCurrentCell(255, 192, 128);

// Checks a radio button of an exclusive group, or none of the group.
void checkOnly(const std::array<QRadioButton*, 2>& buttons, int index)
{
    // An exclusive QButtonGroup keeps one button checked, so exclusivity is switched off while
    // setting; index -1 then leaves both buttons unchecked.
    QButtonGroup* group = buttons[0]->group();
    group->setExclusive(false);
    for (int i = 0; i < 2; ++i)
        buttons[static_cast<size_t>(i)]->setChecked(i == index);
    // Restored so that a user's click still picks exactly one.
    group->setExclusive(true);
}

}  // namespace

// The constructor leaves an empty grid and empty boxes; the voucher itself is set up only when the
// base window calls activate, which runs INIT_MV_DOC.
StockMoveWindow::StockMoveWindow(QWidget* parent)
    : vouchers::DocumentEntryWindow(parent, QStringLiteral("FRM_MV_UNIT"),
                          {MG::Code, MG::Name, MG::Std, MG::Unit, MG::Qty, MG::Price, -1, MG::Depot, MG::Memo},
                          {.activate = [this] { activate(); },
                           .resetGrid = [this] { RESET_MV_GRID(); },
                           .clearForm = [this] { CLEAR_MV_BOXES(); },
                           .initDocument = [this] { INIT_MV_DOC(); },
                           .reload = [this] { RELOAD_MV_DOC(); },
                           .showTotals = [this] { SUM_MV_TOTAL(); }})
{
    setActivationDeferred(false);
    // Enter in a box belongs to the box; it never clicks a button.
    setDroppedKeys({Qt::Key_Return, Qt::Key_Enter});
    setWindowTitle(QStringLiteral("재고자산 입출관리"));
    buildControls();
    FORM_INIT(this, 3, true);
    // Needs the grid that buildControls made and SetUpMoveGrid laid out.
    RESET_MV_GRID();
    CLEAR_MV_BOXES();
}

StockMoveWindow::~StockMoveWindow() = default;

void StockMoveWindow::buildHeader()
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("SSFrame1"));
    QGridLayout* head = makeHeaderGrid({{1, 3}, {3, 3}, {4, 2}}, frame);

    auto label = [this](const QString& text) { return CaptionLabel(text, this); };
    // The five boxes: 0 voucher number, 1 counterpart, 2 person, 3 stock value, 4 memo.
    makeHeaderBoxes(5, 32);
    // The stock value is never typed: SUM_MV_TOTAL and SHOW_MV_HEAD write it.
    txBox(3)->setReadOnly(true);
    txBox(3)->setAlignment(Qt::AlignRight);
    QFont bold = txBox(3)->font();
    bold.setBold(true);
    txBox(3)->setFont(bold);
    makeHeaderDates(1, QStringLiteral("   yyyy-MM-dd dddd"));
    ctButton_ = new QPushButton(QStringLiteral("..."), this);
    ctButton_->setObjectName(QStringLiteral("Command2_1"));
    ctButton_->setFixedWidth(28);
    ctButton_->setAutoDefault(false);
    connect(ctButton_, &QPushButton::clicked, this, [this] { chooseCounterpart(); });
    counterpartLabel_ = label(QStringLiteral("거 래 처"));
    counterpartLabel_->setObjectName(QStringLiteral("Label2_3"));

    // Button ids 0 and 1 match the indexes checkOnly and save use: direction 0 incoming, 1
    // outgoing; state 0 editing, 1 completed.
    auto* directionGroup = new QButtonGroup(this);
    auto* stateGroup = new QButtonGroup(this);
    const char* const directionCaptions[2] = {"입고", "출고"};
    const char* const stateCaptions[2] = {"편집", "완료"};
    for (int i = 0; i < 2; ++i) {
        auto* d = new QRadioButton(QString::fromUtf8(directionCaptions[i]), this);
        d->setObjectName(QStringLiteral("Option1_%1").arg(i));
        directionGroup->addButton(d, i);
        directions_[static_cast<size_t>(i)] = d;
        auto* s = new QRadioButton(QString::fromUtf8(stateCaptions[i]), this);
        s->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        stateGroup->addButton(s, i);
        states_[static_cast<size_t>(i)] = s;
    }
    // Only a direction click reacts, and only for a transfer, whose title names the direction.
    connect(directionGroup, &QButtonGroup::idClicked, this, [this](int) { onDirection(); });
    makeStatus(editingWord())->setMinimumWidth(60);
    status_->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; border: 1px solid gray; }"));

    // Row 0 holds number, date and the state panel; row 1 counterpart and direction; row 2 person
    // and stock value; row 3 the memo across four columns.
    head->addWidget(label(QStringLiteral("전표번호")), 0, 0);
    head->addWidget(txBox(0), 0, 1);
    head->addWidget(label(QStringLiteral("처리일자")), 0, 2);
    head->addWidget(DTPicker1(), 0, 3);
    auto* panel = new QHBoxLayout;
    panel->addWidget(SSOption1(0));
    panel->addWidget(SSOption1(1));
    panel->addWidget(status_, 1);
    head->addLayout(panel, 0, 4);
    auto* ctRow = new QHBoxLayout;
    ctRow->addWidget(txBox(1));
    ctRow->addWidget(ctButton_);
    head->addWidget(counterpartLabel_, 1, 0);
    head->addLayout(ctRow, 1, 1);
    head->addWidget(label(QStringLiteral("처리유형")), 1, 2);
    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(Option1(0));
    dirRow->addWidget(Option1(1));
    dirRow->addStretch(1);
    head->addLayout(dirRow, 1, 3, 1, 2);
    head->addWidget(label(QStringLiteral("담 당 자")), 2, 0);
    head->addWidget(txBox(2), 2, 1);
    head->addWidget(label(QStringLiteral("재고가액")), 2, 2);
    head->addWidget(txBox(3), 2, 3);
    head->addWidget(label(QStringLiteral("비    고")), 3, 0);
    head->addWidget(txBox(4), 3, 1, 1, 4);
}

void StockMoveWindow::buildControls()
{
    buildHeader();

    // The predicate keeps cells white in every column that is not a grey column.
    makeGrid([](int c) { return !stockmoves::IsGreyCol(c); });
    stockmoves::SetUpMoveGrid(grid());
    outer_->addWidget(flex_, 1);

    // The ids are not the list order; SHOW_MV_HEAD enables Command1(3), the unconfirm button, only
    // for a completed voucher.
    makeCommands(nullptr,
                 {{0, "새  전표", [this] { newVoucher(); }},
                  {2, "인쇄", [this] { printStatement(); }},
                  {3, "완료취소", [this] { unconfirm(); }},
                  {1, "저장", [this] { save(); }},
                  {4, "닫기", [this] { close(); }}},
                 90);

    // 11805 x 6750 twips as designed, widened to show every line column and to what the fonts of
    // this system need.
    int columns = 0;
    // The column widths are summed in twips so the window can show every column.
    for (const GridColumn& c : MoveGrid::kColumns)
        columns += c.widthTwips;
    const int width = hv::GridView::twipsToPixels(columns) + 2 * flex_->frameWidth() + 60;
    // The window takes the largest of the designed 11805 twips, the columns plus frame and 60
    // pixels, and the size hint; the height takes the larger of 6750 twips and the hint.
    resize(std::max({hv::GridView::twipsToPixels(11805), width, sizeHint().width()}),
           std::max(hv::GridView::twipsToPixels(6750), sizeHint().height()));
}

void StockMoveWindow::applyKind()
{
    // A kind MoveKindOf does not know keeps the captions as built.
    const MoveKind* k = MoveKindOf(rPEGU);
    if (!k)
        return;
    counterpartLabel_->setText(k->text(k->counterpart));
    Option1(0)->setText(k->text(k->incoming));
    Option1(1)->setText(k->text(k->outgoing));
    Option1(0)->setToolTip(k->text(k->incomingTip));
    Option1(1)->setToolTip(k->text(k->outgoingTip));
}

// ---- state ----

// Lines of a completed voucher are not edited on screen: only an editing voucher can be saved.
void StockMoveWindow::applyEditLock()
{
    // Columns stay read-only unless they are editable columns and the voucher is being edited.
    for (int c = 0; c < MoveGrid::Count; ++c)
        flex_->setColEditable(c, stockmoves::IsEditableCol(c) && editing());
}

void StockMoveWindow::showFailure(const QString& description)
{
    showNotice(vouchers::SaveFailedNotice(description));
}

void StockMoveWindow::onDirection()
{
    if (!IsTransfer(rPEGU))
        return;
    // An empty counterpart box puts a placeholder word in the title.
    const QString other = txBox(1)->text().trimmed().isEmpty() ? QStringLiteral("상대하치장") : txBox(1)->text();
    if (Option1(0)->isChecked())
        setWindowTitle(QStringLiteral("하치장이동관리 (    ") + other + QStringLiteral(" 에서 이동입고     )"));
    else if (Option1(1)->isChecked())
        setWindowTitle(QStringLiteral("하치장이동관리 (    ") + other + QStringLiteral(" 으로 이동출고     )"));
}

// ---- opening ----

void StockMoveWindow::activate()
{
    INIT_MV_DOC();
    txBox(1)->setFocus();
}

void StockMoveWindow::RESET_MV_GRID()
{
    resetLines([](hv::Grid& g) { stockmoves::CLS_FLEX(g); });
}

void StockMoveWindow::CLEAR_MV_BOXES()
{
    clearHeaderBoxes();
    // Focus is set only once the window is shown.
    if (isVisible())
        txBox(0)->setFocus();
}

void StockMoveWindow::INIT_MV_DOC()
{
    startDocument(vouchers::Now());
    // No id means a new voucher; InitMoveHead then gives it a provisional number.
    const bool isNew = kPEID.trimmed().isEmpty();
    stockmoves::InitMoveHead(head_, rPEGU, isNew);
    // For kind "82" InitMoveHead puts the own company in as counterpart, so the box is disabled.
    txBox(1)->setEnabled(rPEGU != QLatin1String("82"));
    if (!isNew) {
        // The grid is emptied before the stored lines are loaded into it.
        RESET_MV_GRID();
        lookup::GET_PE_HEAD(kPEID, head_);
        lookup::GET_PS_LINES_MV(kPEID, lines_, invoiced_, grid());
        // A voucher still listed under the kind the list showed before is saved as its own
        // kind, never turned into the list's present one.
        if (MoveKindOf(head_[PeHead::PE_GU]) && head_[PeHead::PE_GU] != rPEGU) {
            // The stored kind replaces the list's kind; captions and the counterpart box follow
            // it.
            rPEGU = head_[PeHead::PE_GU];
            applyKind();
            txBox(1)->setEnabled(rPEGU != QLatin1String("82"));
        }
    }
    SHOW_MV_HEAD();
    txBox(1)->setFocus();
}

void StockMoveWindow::RELOAD_MV_DOC()
{
    // The same load as a stored voucher in INIT_MV_DOC, but head_ is not first reset by
    // InitMoveHead.
    RESET_MV_GRID();
    lookup::GET_PE_HEAD(kPEID, head_);
    lookup::GET_PS_LINES_MV(kPEID, lines_, invoiced_, grid());
    SHOW_MV_HEAD();
}

void StockMoveWindow::SHOW_MV_HEAD()
{
    // PE_CK 0 is editing, any other value completed. With 2, for example, the status shows 완료,
    // unconfirm is enabled and no state button is checked.
    const int ck = hv::wholeValue(head_[PeHead::PE_CK]);
    status_->setText(ck == 0 ? editingWord() : kCompleted);
    Command1(3)->setEnabled(ck != 0);
    checkOnly(states_, ck == 0 || ck == 1 ? ck : -1);
    // Only "I" checks incoming; any other PE_JR, empty included, checks outgoing.
    checkOnly(directions_, head_[PeHead::PE_JR] == QLatin1String("I") ? 0 : 1);
    // Called after the radios are set so a transfer's title names the shown direction.
    onDirection();
    showHeadBoxes(vouchers::MaskedVoucherId(head_[PeHead::PE_ID]), DTPicker1());
    txBox(2)->setText(head_[PeHead::PE_CTMAN]);
    // PE_AMT read as a decimal and shown in gAmtFormat.
    txBox(3)->setText(hv::Decimal::value(head_[PeHead::PE_AMT]).format(hv::session().gAmtFormat));
    txBox(4)->setText(head_[PeHead::PE_MEMO]);
    applyEditLock();
}

// ---- commands ----

void StockMoveWindow::newVoucher()
{
    restart();
}

void StockMoveWindow::save()
{
    // A completed voucher is refused before anything is collected.
    if (!editing()) {
        showNotice(vouchers::SaveStateNotice());
        return;
    }
    stockmoves::MoveHeadInput in;
    in.kind = rPEGU;
    in.isNew = kPEID.trimmed().isEmpty();
    // None when neither radio is checked; MAKE_MV_HEAD refuses it with the missing-direction
    // notice.
    in.direction = Option1(0)->isChecked()   ? stockmoves::MoveHeadInput::Direction::In
                   : Option1(1)->isChecked() ? stockmoves::MoveHeadInput::Direction::Out
                                             : stockmoves::MoveHeadInput::Direction::None;
    // Saving with 완료 checked stores the voucher as completed.
    in.state = SSOption1(1)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    in.date = DTPicker1()->dateTime();
    // The code comes from the box's tag, which a pick sets; a typed name without a tag is refused
    // by MAKE_MV_HEAD.
    in.counterpartCode = lookup::BoxTag(txBox(1));
    in.counterpartName = txBox(1)->text();
    in.person = txBox(2)->text();
    in.memo = txBox(4)->text();
    // head_ and lines_ are rewritten here even when the checks fail.
    const stockmoves::MoveFillOutcome out = stockmoves::MAKE_MV_HEAD(in, grid(), head_, lines_);
    if (!out.ok) {
        using Focus = stockmoves::MoveFillOutcome::Focus;
        // Shows the notice and moves the focus to the control named by out.focus.
        refuse(out.notice, out.focus, {{Focus::Counterpart, txBox(1)}, {Focus::Grid, flex_}});
        return;
    }
    QString failure;
    const bool stored = stockmoves::SaveMove(head_, lines_, in.isNew, &failure);
    storeDone(stored, failure, true);
}

void StockMoveWindow::unconfirm()
{
    // The same right as unconfirming a trade voucher.
    if (unconfirmRefused())
        return;
    // Refused unless the shown state is the completed word.
    if (unconfirmStateRefused(kCompleted))
        return;
    if (!unconfirmAsked(QStringLiteral("완료된 문서상태를 지시상태로 변경하시겠습니까")))
        return;
    QString failure;
    // PE_CNL80 runs only after both refusals and the confirmation have passed.
    if (!stockmoves::UnconfirmMove(head_, kPEID, &failure)) {
        showFailure(failure);
        return;
    }
    // Reloads so the editing state and the unlocked columns show.
    RELOAD_MV_DOC();
}

void StockMoveWindow::printStatement()
{
    // Only a completed voucher prints.
    if (stateWord() != kCompleted) {
        refuseInState(QStringLiteral("확정상태에서만 명세서 인쇄가능합니다"));
        return;
    }
    vouchers::StatementPrintOutcome out;
    {
        // The busy cursor ends with the block, before any notice is shown.
        BusyCursor busy;
        // Printed by the number in box 0, the kind and the stored direction.
        out = PRINT_MV_STATEMENT(txBox(0)->text(), rPEGU, head_[PeHead::PE_JR]);
    }
    if (!out.notice.text.isEmpty())
        showNotice(out.notice);
}

void StockMoveWindow::chooseCounterpart()
{
    chooseCounterpartInto(
        txBox(1), [this](lookup::CustomerPicker& w) { prepareCounterpartPicker(w); },
        [this](const lookup::CustomerPicker& w) {
            // Focus goes on to the person only when a code was picked.
            if (!w.CTCODE.isEmpty())
                txBox(2)->setFocus();
        });
}

// A transfer's counterpart is another depot of this company.
void StockMoveWindow::prepareCounterpartPicker(lookup::CustomerPicker& w) const
{
    // Restricts the picker to the depot group.
    if (IsTransfer(rPEGU))
        w.CTGPSTR = QStringLiteral("A001");
}

bool StockMoveWindow::FRM_CT_FIND(QLineEdit* box)
{
    // Both callbacks are empty: a found counterpart needs nothing more here.
    return findCounterpart(
        box, stockmoves::SearchMoveCounterparts(box->text(), rPEGU), [this](lookup::CustomerPicker& w) { prepareCounterpartPicker(w); },
        [](const vouchers::CustomerHit&) {}, [](const lookup::CustomerPicker&) {});
}

// ---- the lines ----

void StockMoveWindow::writeStock(int row, hv::Decimal stock)
{
    // Stock 12.5, for example, puts "12.5" in the quantity and copies that text to the memo, where
    // TransferRestMemo reads it as the stock figure.
    grid().setText(row, MG::Qty, stockmoves::PlainNumber(stock));
    grid().setText(row, MG::Memo, grid().text(row, MG::Qty));
}

bool StockMoveWindow::FIND_MV_PRODUCT(int row, const QString& text)
{
    hv::Grid& g = grid();
    // Row 0 is the caption row; rows outside the grid find nothing.
    if (row < 1 || row >= g.rows())
        return false;
    const vouchers::ProductSearch found = stockmoves::SearchMoveProducts(text);
    // A failed search counts as no hits.
    const std::vector<vouchers::ProductHit> hits = found.ok ? found.hits : std::vector<vouchers::ProductHit>{};
    for (int c : {MG::Code, MG::PartNo, MG::Name, MG::Qty})
        g.setText(row, c, QString());
    // The depot is the line above's, or the default for the first line or after an empty depot.
    const QString above = row >= 2 ? g.text(row - 1, MG::Depot) : QString();
    g.setText(row, MG::Depot, !above.isEmpty() ? above : vouchers::DefaultDepotCell());
    g.setText(row, MG::Memo, QString());

    // Returns false so lineKey does not move on to the quantity.
    if (hits.empty()) {
        showNotice(vouchers::MissingProductNotice());
        return false;
    }
    QString lot;
    // A single hit fills the line directly; a discontinued product ("N") gets a notice but is
    // still taken.
    if (hits.size() == 1) {
        const vouchers::ProductHit& h = hits.front();
        if (h.flag == QLatin1String("N"))
            showNotice(vouchers::DiscontinuedNotice(h.name));
        g.setText(row, MG::Code, h.code);
        g.setText(row, MG::PartNo, h.ptno);
        g.setText(row, MG::Name, h.name);
        g.setText(row, MG::Std, h.std);
        g.setText(row, MG::Unit, h.unit);
        lot = h.lotText;
    } else {
        lookup::ProductPicker w(this);
        for (const vouchers::ProductHit& h : hits)
            w.addCandidate(QStringList{h.ptno, vouchers::TaxMarkFor(h.tax) + h.code, h.name, h.std, h.unit, QString(),
                                       QString(), QString(), h.flag}
                               .join(QLatin1Char('\t')));
        w.showModal();
        // The picker's code starts with the tax mark put before it in the candidate row; mid(1)
        // drops that character.
        g.setText(row, MG::Code, w.PRCODE.mid(1));
        g.setText(row, MG::PartNo, w.PRPTNO);
        takePickedProduct(row, w);
        // The lot is taken only when a product was picked, not when the picker was cancelled.
        if (!w.PRCODE.isEmpty())
            lot = hits.front().lotText;
    }

    // The stock at the line's depot is the quantity offered and, in the memo, what the rest of
    // a transfer is worked out from.
    const QString code = g.text(row, MG::Code);
    // The depot code is the rightmost gCTCodeLen characters of the depot cell.
    const QString depot = g.text(row, MG::Depot).right(hv::session().gCTCodeLen);
    // With gBoxStockLink 1 the box stock is read and its notice, if any, shown.
    if (hv::session().gBoxStockLink == 1) {
        hv::Notice notice;
        const hv::Decimal stock = lookup::GET_BOX_STOCK_QTY(depot, code, QStringLiteral(" IVA_PRCODE "), nullptr, &notice);
        if (!notice.text.isEmpty())
            showNotice(notice);
        writeStock(row, stock);
    } else {
        writeStock(row, lookup::GET_STOCK_QTY(depot, code, QStringLiteral(" IVA_PRCODE ")));
    }
    // A product found by its batch number keeps the batch in the memo, which saves it as the
    // line's lot number.
    if (!lot.isEmpty())
        g.setText(row, MG::Memo, lot);

    // The price is looked up for the counterpart's tag, the product and the voucher date; the kind
    // is "13" for an outgoing transfer, else "23".
    const hv::Decimal price = lookup::GET_PRICE(lookup::BoxTag(txBox(1)), code, DTPicker1()->date().toString(QStringLiteral("yyyy-MM-dd")),
                                   QString(), stockmoves::MovePriceKind(rPEGU, Option1(1)->isChecked()),
                                   QStringLiteral("J"));
    g.setText(row, MG::Price, stockmoves::PlainNumber(price));
    return true;
}

void StockMoveWindow::pickDepot(int row)
{
    // Only an editing voucher, and only a line row, can change depot.
    if (!editing() || row < 1 || row >= grid().rows())
        return;
    const QString depot = chooseDepotInto(row, false);
    // An empty result means no depot was chosen.
    if (depot.isEmpty())
        return;
    // The stock at the new depot replaces the quantity and the memo's stock figure.
    writeStock(row, lookup::GET_STOCK_QTY(depot, grid().text(row, MG::Code), QStringLiteral(" IVA_PRCODE ")));
}

void StockMoveWindow::SUM_MV_TOTAL()
{
    txBox(3)->setText(stockmoves::SumMoveAmounts(grid()));
}

// ---- the grid ----

bool StockMoveWindow::editorKey(int /*row*/, int col, int key, const QString& text)
{
    // Remembered for afterEdit; an arrow key is never refused.
    editorMoving_ = IsArrowKey(key);
    // In quantity and price, a key whose text RefusesNumberKey rejects is dropped.
    return !editorMoving_ && (col == MG::Qty || col == MG::Price) && RefusesNumberKey(text, false);
}

void StockMoveWindow::checkNumberCell(int row, int col)
{
    // A non-number becomes 0, an out-of-range value 1, shown at its kind's decimals.
    takeNumberCell(row, col, stockmoves::ReadMoveNumberCell(grid().text(row, col), col));
}

void StockMoveWindow::afterEdit(int row, int col)
{
    // The caption row and a completed voucher are not processed.
    if (row < 1 || !editing())
        return;
    // Left with an arrow key: the text stays as typed, the cursor goes where the key takes it.
    if (takeEditorMoving())
        return;
    switch (col) {
    case MG::Name: nameEdited(row, [this](int r, const QString& text) { return FIND_MV_PRODUCT(r, text); }); break;
    case MG::Qty:
        checkNumberCell(row, col);
        moveOn(row, col);
        break;
    case MG::Price:
        checkNumberCell(row, col);
        moveOn(row, col);
        break;
    case MG::Depot:
    case MG::Memo: moveOn(row, col); break;
    default: break;
    }
}

// Leaving the quantity or the unit price works the line's amount out, turns a transfer line's
// stock figure into the rest after the move, and sums the stock value.
void StockMoveWindow::leaveCell(int row, int col)
{
    hv::Grid& g = grid();
    // Only leaving the quantity or the unit price recomputes anything.
    if (row < 1 || row >= g.rows() || !editing() || (col != MG::Qty && col != MG::Price))
        return;
    // A cell without a number counts as 0: quantity 3 at 1500 gives 4500, and a zero product gives
    // "".
    g.setText(row, MG::Amt,
              stockmoves::LineAmountText(vouchers::CellNumber(g, row, MG::Qty).value_or(hv::Decimal()),
                                    vouchers::CellNumber(g, row, MG::Price).value_or(hv::Decimal())));
    // For a transfer, memo "10" with quantity 4 becomes "잔량:14" incoming or "잔량:6" outgoing; the
    // memo is then no number, so leaving the cell again leaves it unchanged.
    if (IsTransfer(rPEGU))
        g.setText(row, MG::Memo,
                  stockmoves::TransferRestMemo(g.text(row, MG::Memo), g.text(row, MG::Qty), Option1(0)->isChecked()));
    // The stock value follows every change of a line's amount.
    SUM_MV_TOTAL();
}

// Delete empties the line, F1 searches its product; only in the name of an editing voucher.
bool StockMoveWindow::lineKey(int key, int row, int col)
{
    // Returning false lets other columns, and a completed voucher, handle the key themselves.
    if (col != MG::Name || !editing())
        return false;
    // Delete empties the line; every other key that reaches here runs the product search on the
    // name cell's text.
    if (key == Qt::Key_Delete)
        clearLine(row);
    else if (FIND_MV_PRODUCT(row, grid().text(row, col)))
        moveTo(row, MG::Qty);
    // The key is consumed even when the search finds nothing.
    return true;
}

// ---- header keys ----

// A header control shows where the focus is by its colour.
bool StockMoveWindow::headerFocus(QObject* watched, QEvent* event)
{
    // Every line edit and the date picker count as header controls.
    const bool header = qobject_cast<QLineEdit*>(watched) || watched == DTPicker1();
    if (!header || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
        return false;
    auto* w = static_cast<QWidget*>(watched);
    QPalette p = w->palette();
    // Focus-in takes the highlight; focus-out returns to the window's base colour.
    p.setColor(QPalette::Base, event->type() == QEvent::FocusIn ? kCurrentCell : palette().color(QPalette::Base));
    w->setPalette(p);
    SelectAllOnFocusIn(watched, event);
    return true;
}

bool StockMoveWindow::headerKey(QObject* watched, QKeyEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    const int key = event->key();
    // Only F1 and Enter in a line edit are handled; everything else passes on.
    if (!box || (key != Qt::Key_F1 && key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    if (key == Qt::Key_F1) {
        // F1 acts only in the counterpart box.
        if (box == txBox(1))
            chooseCounterpart();
    } else if (box == txBox(1) && !box->text().trimmed().isEmpty()) {
        if (FRM_CT_FIND(box))
            focusNextChild();
        else
            box->setFocus();
    } else if (box == txBox(4)) {
        openEditorAt(1, MG::Name);
    } else {
        // Any other box, an empty counterpart box included, passes the focus on.
        focusNextChild();
    }
    return true;
}

}  // namespace stockmoves
