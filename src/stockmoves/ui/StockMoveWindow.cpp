#include "stockmoves/ui/StockMoveWindow.h"

#include "common/Formats.h"
#include "common/VoucherGridLayout.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "lookup/DocumentLoaders.h"
#include "lookup/Prices.h"
#include "lookup/StockQty.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "stockmoves/StockMoveKinds.h"
#include "stockmoves/StockMoveStatement.h"
#include "stockmoves/StockMoveVoucher.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/VoucherMath.h"
#include "vouchers/ui/EntryWindowParts.h"
#include "widgets/BusyCursor.h"
#include "widgets/CellKeyDelegate.h"
#include "widgets/EntryWindow.h"
#include "widgets/FormInit.h"
#include "widgets/VoucherGrid.h"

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
#include <QTimer>
#include <QVBoxLayout>

using hv::MsgAnswer;
using hv::MsgButtons;
using hv::MsgIcon;
using MG = MoveGrid::Col;

namespace {

const QString kEditing = QStringLiteral("편집");
const QString kCompleted = QStringLiteral("완료");
const QString kStateTitle = QStringLiteral("상태오류");
const QColor kCurrentCell(255, 192, 128);

// Checks a radio button of an exclusive group, or none of the group.
void checkOnly(const std::array<QRadioButton*, 2>& buttons, int index)
{
    QButtonGroup* group = buttons[0]->group();
    group->setExclusive(false);
    for (int i = 0; i < 2; ++i)
        buttons[static_cast<size_t>(i)]->setChecked(i == index);
    group->setExclusive(true);
}


}  // namespace

FrmMvUnit::FrmMvUnit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_MV_UNIT"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("재고자산 입출관리"));
    buildControls();
    FORM_INIT(this, 3, true);
    RESET_MV_GRID();
    CLEAR_MV_BOXES();
}

FrmMvUnit::~FrmMvUnit() = default;

hv::Grid& FrmMvUnit::grid() const
{
    return *flex_->grid();
}

void FrmMvUnit::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("SSFrame1"));
    auto* head = new QGridLayout(frame);
    outer->addWidget(frame);

    auto label = [this](const QString& text) { return CaptionLabel(text, this); };
    for (int i = 0; i < 5; ++i) {
        auto* b = HeaderBox(this, i);
        b->setMaxLength(32);
        boxes_[static_cast<size_t>(i)] = b;
    }
    txBox(0)->setReadOnly(true);
    txBox(0)->setAlignment(Qt::AlignCenter);
    txBox(3)->setReadOnly(true);
    txBox(3)->setAlignment(Qt::AlignRight);
    QFont bold = txBox(3)->font();
    bold.setBold(true);
    txBox(3)->setFont(bold);
    date_ = HeaderDate(this, 0, QStringLiteral("   yyyy-MM-dd dddd"));
    ctButton_ = new QPushButton(QStringLiteral("..."), this);
    ctButton_->setObjectName(QStringLiteral("Command2_1"));
    ctButton_->setFixedWidth(28);
    ctButton_->setAutoDefault(false);
    connect(ctButton_, &QPushButton::clicked, this, [this] { chooseCounterpart(); });
    counterpartLabel_ = label(QStringLiteral("거 래 처"));
    counterpartLabel_->setObjectName(QStringLiteral("Label2_3"));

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
    connect(directionGroup, &QButtonGroup::idClicked, this, [this](int) { onDirection(); });
    status_ = new QLabel(kEditing, this);
    status_->setObjectName(QStringLiteral("LBL_STATUS"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setMinimumWidth(60);
    status_->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; border: 1px solid gray; }"));

    head->addWidget(label(QStringLiteral("전표번호")), 0, 0);
    head->addWidget(txBox(0), 0, 1);
    head->addWidget(label(QStringLiteral("처리일자")), 0, 2);
    head->addWidget(date_, 0, 3);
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
    head->setColumnStretch(1, 3);
    head->setColumnStretch(3, 3);
    head->setColumnStretch(4, 2);

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    flex_->setItemDelegate(new CellKeyDelegate(
        flex_, [this](int, int col, int key, const QString& text) { return editorKey(col, key, text); },
        [this](bool open) { setEditorOpen(open); }));
    moves::SetUpMoveGrid(grid());
    outer->addWidget(flex_, 1);
    connect(flex_, &hv::GridView::cellEdited, this, [this](int r, int c) { afterEdit(r, c); });
    connect(flex_, &hv::GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers) { onGridKey(key); });
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int r, int c) {
        if (c == MG::Depot && r >= 1)
            pickDepot(r);
    });
    connect(&grid(), &hv::Grid::currentChanged, this, [this](int r, int c) { onCurrentChanged(r, c); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const struct {
        int index;
        const char* caption;
    } kCommands[] = {{0, "새  전표"}, {2, "인쇄"}, {3, "완료취소"}, {1, "저장"}, {4, "닫기"}};
    for (const auto& c : kCommands) {
        auto* b = new QPushButton(QString::fromUtf8(c.caption), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(c.index));
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        commands_[static_cast<size_t>(c.index)] = b;
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    connect(Command1(0), &QPushButton::clicked, this, [this] { newVoucher(); });
    connect(Command1(1), &QPushButton::clicked, this, [this] { save(); });
    connect(Command1(2), &QPushButton::clicked, this, [this] { printStatement(); });
    connect(Command1(3), &QPushButton::clicked, this, [this] { unconfirm(); });
    connect(Command1(4), &QPushButton::clicked, this, [this] { close(); });

    // 11805 x 6750 twips as designed, widened to show every line column and to what the fonts of
    // this system need.
    int columns = 0;
    for (const GridColumn& c : MoveGrid::kColumns)
        columns += c.widthTwips;
    const int width = hv::GridView::twipsToPixels(columns) + 2 * flex_->frameWidth() + 60;
    resize(std::max({hv::GridView::twipsToPixels(11805), width, sizeHint().width()}),
           std::max(hv::GridView::twipsToPixels(6750), sizeHint().height()));
}

void FrmMvUnit::applyKind()
{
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

bool FrmMvUnit::editing() const
{
    return status_->text() == kEditing;
}

// Lines of a completed voucher are not edited on screen: only an editing voucher can be saved.
void FrmMvUnit::applyEditLock()
{
    for (int c = 0; c < MoveGrid::Count; ++c)
        flex_->setColEditable(c, moves::IsEditableCol(c) && editing());
}

void FrmMvUnit::showNotice(const hv::Notice& notice)
{
    hv::MessageService::show(notice, this);
}

void FrmMvUnit::showFailure(const QString& description)
{
    showNotice(trade::SaveFailedNotice(description));
}

void FrmMvUnit::onDirection()
{
    if (!IsTransfer(rPEGU))
        return;
    const QString other = txBox(1)->text().trimmed().isEmpty() ? QStringLiteral("상대하치장") : txBox(1)->text();
    if (Option1(0)->isChecked())
        setWindowTitle(QStringLiteral("하치장이동관리 (    ") + other + QStringLiteral(" 에서 이동입고     )"));
    else if (Option1(1)->isChecked())
        setWindowTitle(QStringLiteral("하치장이동관리 (    ") + other + QStringLiteral(" 으로 이동출고     )"));
}

// ---- opening ----

void FrmMvUnit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    INIT_MV_DOC();
    txBox(1)->setFocus();
}

void FrmMvUnit::RESET_MV_GRID()
{
    moves::CLS_FLEX(grid());
    trail_.reset(grid());
    invoiced_ = false;
}

void FrmMvUnit::CLEAR_MV_BOXES()
{
    kPEID.clear();
    txBox(0)->setEnabled(true);
    for (QLineEdit* b : boxes_)
        ClearBox(b);
    if (isVisible())
        txBox(0)->setFocus();
}

void FrmMvUnit::INIT_MV_DOC()
{
    date_->setDateTime(trade::Now());
    for (int i = 1; i <= 4; ++i)
        ClearBox(txBox(i));
    trade::CLEAR_LINE_ARR(lines_, trade::LineCapacity(grid()));
    const bool isNew = kPEID.trimmed().isEmpty();
    moves::InitMoveHead(head_, rPEGU, isNew);
    txBox(1)->setEnabled(rPEGU != QLatin1String("82"));
    if (!isNew) {
        RESET_MV_GRID();
        GET_PE_HEAD(kPEID, head_);
        GET_PS_LINES_MV(kPEID, lines_, invoiced_, grid());
        // A voucher still listed under the kind the list showed before is saved as its own
        // kind, never turned into the list's present one.
        if (MoveKindOf(head_[PeHead::PE_GU]) && head_[PeHead::PE_GU] != rPEGU) {
            rPEGU = head_[PeHead::PE_GU];
            applyKind();
            txBox(1)->setEnabled(rPEGU != QLatin1String("82"));
        }
    }
    SHOW_MV_HEAD();
    txBox(1)->setFocus();
}

void FrmMvUnit::RELOAD_MV_DOC()
{
    RESET_MV_GRID();
    GET_PE_HEAD(kPEID, head_);
    GET_PS_LINES_MV(kPEID, lines_, invoiced_, grid());
    SHOW_MV_HEAD();
}

void FrmMvUnit::SHOW_MV_HEAD()
{
    const int ck = hv::wholeValue(head_[PeHead::PE_CK]);
    status_->setText(ck == 0 ? kEditing : kCompleted);
    Command1(3)->setEnabled(ck != 0);
    checkOnly(states_, ck == 0 || ck == 1 ? ck : -1);
    checkOnly(directions_, head_[PeHead::PE_JR] == QLatin1String("I") ? 0 : 1);
    onDirection();
    txBox(0)->setText(trade::MaskedVoucherId(head_[PeHead::PE_ID]));
    const QDateTime date = trade::StoredDateTime(head_[PeHead::PE_PDATE]);
    if (date.isValid())
        date_->setDateTime(date);
    txBox(1)->setText(head_[PeHead::PE_CTNAME]);
    SetBoxTag(txBox(1), head_[PeHead::PE_CTCODE]);
    txBox(2)->setText(head_[PeHead::PE_CTMAN]);
    txBox(3)->setText(hv::Money::value(head_[PeHead::PE_AMT]).format(hv::session().gAmtFormat));
    txBox(4)->setText(head_[PeHead::PE_MEMO]);
    applyEditLock();
}

// ---- commands ----

void FrmMvUnit::newVoucher()
{
    RESET_MV_GRID();
    CLEAR_MV_BOXES();
    INIT_MV_DOC();
    kPEID.clear();
    txBox(1)->setFocus();
}

void FrmMvUnit::save()
{
    if (!editing()) {
        showNotice(trade::SaveStateNotice());
        return;
    }
    moves::MoveHeadInput in;
    in.kind = rPEGU;
    in.isNew = kPEID.trimmed().isEmpty();
    in.direction = Option1(0)->isChecked()   ? moves::MoveHeadInput::Direction::In
                   : Option1(1)->isChecked() ? moves::MoveHeadInput::Direction::Out
                                             : moves::MoveHeadInput::Direction::None;
    in.state = SSOption1(1)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    in.date = date_->dateTime();
    in.counterpartCode = BoxTag(txBox(1));
    in.counterpartName = txBox(1)->text();
    in.person = txBox(2)->text();
    in.memo = txBox(4)->text();
    const moves::MoveFillOutcome out = moves::MAKE_MV_HEAD(in, grid(), head_, lines_);
    if (!out.ok) {
        showNotice(out.notice);
        if (out.focus == moves::MoveFillOutcome::Focus::Counterpart)
            txBox(1)->setFocus();
        else if (out.focus == moves::MoveFillOutcome::Focus::Grid)
            flex_->setFocus();
        return;
    }
    if (in.isNew)
        hv::session().gDBPro->PE_INS80(head_, lines_);
    else
        hv::session().gDBPro->PE_UPT80(head_, lines_);
    if (hv::session().gDBPro->Status() == 0) {
        showFailure(hv::session().gDBPro->Description());
        return;
    }
    showNotice(trade::SavedNotice());
    kPEID = head_[PeHead::PE_ID];
    RELOAD_MV_DOC();
}

void FrmMvUnit::unconfirm()
{
    // The same right as unconfirming a trade voucher.
    if (const std::optional<hv::Notice> refusal = trade::UnconfirmRightRefusal()) {
        showNotice(*refusal);
        return;
    }
    if (status_->text() != kCompleted) {
        showNotice(trade::UnconfirmStateNotice());
        return;
    }
    if (hv::MessageService::show(QStringLiteral("완료된 문서상태를 지시상태로 변경하시겠습니까"), QStringLiteral("확인"),
                                 MsgIcon::Question, MsgButtons::YesNo, this) != MsgAnswer::Yes)
        return;
    if (kPEID.trimmed().isEmpty())
        return;
    hv::session().gDBPro->PE_CNL80(head_, kPEID);
    if (hv::session().gDBPro->Status() == 0) {
        showFailure(hv::session().gDBPro->Description());
        return;
    }
    RELOAD_MV_DOC();
}

void FrmMvUnit::printStatement()
{
    if (status_->text() != kCompleted) {
        hv::MessageService::show(QStringLiteral("확정상태에서만 명세서 인쇄가능합니다"), kStateTitle, MsgIcon::Critical,
                                 MsgButtons::Ok, this);
        return;
    }
    StatementPrintOutcome out;
    {
        BusyCursor busy;
        out = PRINT_MV_STATEMENT(txBox(0)->text(), rPEGU, head_[PeHead::PE_JR]);
    }
    if (!out.notice.text.isEmpty())
        showNotice(out.notice);
}

void FrmMvUnit::chooseCounterpart()
{
    HelpCt w(this);
    if (IsTransfer(rPEGU))
        w.CTGPSTR = QStringLiteral("A001");
    w.showModal();
    txBox(1)->setText(w.CTNAME);
    SetBoxTag(txBox(1), w.CTCODE);
    if (!w.CTCODE.isEmpty())
        txBox(2)->setFocus();
}

bool FrmMvUnit::FRM_CT_FIND(QLineEdit* box)
{
    const QString text = box->text();
    const trade::CustomerSearch found = moves::SearchMoveCounterparts(text, rPEGU);
    if (found.ok && found.hits.size() == 1) {
        box->setText(found.hits.front().name);
        SetBoxTag(box, found.hits.front().code);
    } else {
        HelpCt w(this);
        if (IsTransfer(rPEGU))
            w.CTGPSTR = QStringLiteral("A001");
        w.text1()->setText(text);
        w.showModal();
        box->setText(w.CTNAME);
        SetBoxTag(box, w.CTCODE);
    }
    return !box->text().isEmpty() && !BoxTag(box).isEmpty();
}

// ---- the lines ----

void FrmMvUnit::writeStock(int row, double stock)
{
    grid().setText(row, MG::Qty, moves::PlainNumber(stock));
    grid().setText(row, MG::Memo, grid().text(row, MG::Qty));
}

bool FrmMvUnit::FIND_MV_PRODUCT(int row, const QString& text)
{
    hv::Grid& g = grid();
    if (row < 1 || row >= g.rows())
        return false;
    const trade::ProductSearch found = moves::SearchMoveProducts(text);
    const std::vector<trade::ProductHit> hits = found.ok ? found.hits : std::vector<trade::ProductHit>{};
    for (int c : {MG::Code, MG::PartNo, MG::Name, MG::Qty})
        g.setText(row, c, QString());
    const QString above = row >= 2 ? g.text(row - 1, MG::Depot) : QString();
    g.setText(row, MG::Depot, !above.isEmpty() ? above : trade::DefaultDepotCell());
    g.setText(row, MG::Memo, QString());

    if (hits.empty()) {
        showNotice(trade::MissingProductNotice());
        return false;
    }
    QString lot;
    if (hits.size() == 1) {
        const trade::ProductHit& h = hits.front();
        if (h.flag == QLatin1String("N"))
            showNotice(trade::DiscontinuedNotice(h.name));
        g.setText(row, MG::Code, h.code);
        g.setText(row, MG::PartNo, h.ptno);
        g.setText(row, MG::Name, h.name);
        g.setText(row, MG::Std, h.std);
        g.setText(row, MG::Unit, h.unit);
        lot = h.lotText;
    } else {
        HelpBpr w(this);
        for (const trade::ProductHit& h : hits)
            w.addCandidate(QStringList{h.ptno, trade::TaxMarkFor(h.tax) + h.code, h.name, h.std, h.unit, QString(),
                                       QString(), QString(), h.flag}
                               .join(QLatin1Char('\t')));
        w.showModal();
        g.setText(row, MG::Code, w.PRCODE.mid(1));
        g.setText(row, MG::PartNo, w.PRPTNO);
        g.setText(row, MG::Name, w.PRNAME);
        g.setText(row, MG::Std, w.PRSTD);
        g.setText(row, MG::Unit, w.PRUNT);
        if (w.PRCODE.isEmpty())
            g.setText(row, MG::Depot, QString());
        else
            lot = hits.front().lotText;
    }

    // The stock at the line's depot is the quantity offered and, in the memo, what the rest of
    // a transfer is worked out from.
    const QString code = g.text(row, MG::Code);
    const QString depot = g.text(row, MG::Depot).right(hv::session().gCTCodeLen);
    if (hv::session().gBoxStockLink == 1) {
        hv::Notice notice;
        const double stock = GET_BOX_STOCK_QTY(depot, code, QStringLiteral(" IVA_PRCODE "), nullptr, &notice);
        if (!notice.text.isEmpty())
            showNotice(notice);
        writeStock(row, stock);
    } else {
        writeStock(row, GET_STOCK_QTY(depot, code, QStringLiteral(" IVA_PRCODE ")));
    }
    // A product found by its batch number keeps the batch in the memo, which saves it as the
    // line's lot number.
    if (!lot.isEmpty())
        g.setText(row, MG::Memo, lot);

    const double price = GET_PRICE(BoxTag(txBox(1)), code, date_->date().toString(QStringLiteral("yyyy-MM-dd")),
                                   QString(), moves::MovePriceKind(rPEGU, Option1(1)->isChecked()),
                                   QStringLiteral("J"));
    g.setText(row, MG::Price, moves::PlainNumber(price));
    return true;
}

void FrmMvUnit::pickDepot(int row)
{
    if (!editing() || row < 1 || row >= grid().rows())
        return;
    HelpCt w(this);
    w.CTGPSTR = QStringLiteral("A001");
    w.showModal();
    grid().setText(row, MG::Depot, w.CTNAME + QLatin1Char(' ') + w.CTCODE);
    if (w.CTCODE.isEmpty())
        return;
    writeStock(row, GET_STOCK_QTY(w.CTCODE, grid().text(row, MG::Code), QStringLiteral(" IVA_PRCODE ")));
}

void FrmMvUnit::SUM_MV_TOTAL()
{
    txBox(3)->setText(moves::SumMoveAmounts(grid()));
}

// ---- the grid ----

bool FrmMvUnit::editorKey(int col, int key, const QString& text)
{
    arrowLeft_ = IsArrowKey(key);
    return !arrowLeft_ && (col == MG::Qty || col == MG::Price) && RefusesNumberKey(text, false);
}

void FrmMvUnit::openEditorAt(int row, int col)
{
    OpenCellEditor(*flex_, row, col);
}

void FrmMvUnit::moveTo(int row, int col)
{
    MoveCursorTo(grid(), row, col);
}

// The move after an edit waits for the event loop: the view is still closing the editor.
void FrmMvUnit::moveAfterEdit(int row, int col)
{
    MoveCursorAfterEdit(*flex_, row, col);
}

bool FrmMvUnit::checkRange(int row, int col, const QString& max, const hv::Notice& notice, const QString& kind)
{
    hv::Grid& g = grid();
    const hv::Money v = hv::Money::parse(g.text(row, col)).value_or(hv::Money());
    if (v > hv::Money::value(max)) {
        showNotice(notice);
        g.setText(row, col, QStringLiteral("1"));
    }
    g.setText(row, col, FORMAT_BY_KIND(hv::Money::parse(g.text(row, col)).value_or(hv::Money()).toText(), kind));
    return true;
}

void FrmMvUnit::afterEdit(int row, int col)
{
    if (row < 1 || !editing())
        return;
    if (arrowLeft_) {
        // Left with an arrow key: the text stays as typed, the cursor goes where the key takes it.
        arrowLeft_ = false;
        return;
    }
    hv::Grid& g = grid();
    switch (col) {
    case MG::Name: {
        const QString text = g.text(row, MG::Name);
        if (!text.trimmed().isEmpty() && !FIND_MV_PRODUCT(row, text))
            break;
        moveAfterEdit(row, MG::Qty);
        break;
    }
    case MG::Qty:
        checkRange(row, col, QStringLiteral("99999999"), trade::QuantityRangeNotice(), hv::session().gKindQty);
        moveAfterEdit(row, MG::Price);
        break;
    case MG::Price:
        checkRange(row, col, QStringLiteral("999999999"), trade::PriceRangeNotice(), hv::session().gKindPrice);
        moveAfterEdit(row, MG::Depot);
        break;
    case MG::Depot: moveAfterEdit(row, MG::Memo); break;
    case MG::Memo: moveAfterEdit(row + 1, MG::Name); break;
    default: break;
    }
}

// Leaving the quantity or the unit price works the line's amount out, turns a transfer line's
// stock figure into the rest after the move, and sums the stock value.
void FrmMvUnit::leaveCell(int row, int col)
{
    hv::Grid& g = grid();
    if (row < 1 || row >= g.rows() || !editing() || (col != MG::Qty && col != MG::Price))
        return;
    g.setText(row, MG::Amt, moves::LineAmountText(g.text(row, MG::Qty), g.text(row, MG::Price)));
    if (IsTransfer(rPEGU))
        g.setText(row, MG::Memo,
                  moves::TransferRestMemo(g.text(row, MG::Memo), g.text(row, MG::Qty), Option1(0)->isChecked()));
    SUM_MV_TOTAL();
}

void FrmMvUnit::onCurrentChanged(int row, int col)
{
    const auto [oldRow, oldCol, moved] = trail_.step(row, col);
    if (!moved)
        return;
    leaveCell(oldRow, oldCol);
    PAINT_CURSOR_MOVE(grid(), oldRow, oldCol, row, col, [](int c) { return !moves::IsGreyCol(c); });
}

void FrmMvUnit::onGridKey(int key)
{
    if (editorOpen_)
        return;
    hv::Grid& g = grid();
    const int row = g.row();
    const int col = g.col();
    if (row < 1)
        return;
    switch (key) {
    case Qt::Key_Delete:
        if (col == MG::Name && editing()) {
            for (int c = MG::Code; c < g.cols(); ++c)
                g.setText(row, c, QString());
            SUM_MV_TOTAL();
            flex_->consumeKey();
        }
        break;
    case Qt::Key_F1:
        flex_->consumeKey();
        if (col == MG::Name && editing() && FIND_MV_PRODUCT(row, g.text(row, col)))
            moveTo(row, MG::Qty);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        switch (col) {
        case MG::Qty: moveTo(row, MG::Price); break;
        case MG::Price: moveTo(row, MG::Depot); break;
        case MG::Depot: moveTo(row, MG::Memo); break;
        case MG::Memo: moveTo(row + 1, MG::Name); break;
        default: break;
        }
        flex_->consumeKey();
        break;
    default: break;
    }
}

// ---- header keys ----

bool FrmMvUnit::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    const bool header = box || watched == date_;
    if (header && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        auto* w = static_cast<QWidget*>(watched);
        QPalette p = w->palette();
        p.setColor(QPalette::Base, event->type() == QEvent::FocusIn ? kCurrentCell : palette().color(QPalette::Base));
        w->setPalette(p);
        SelectAllOnFocusIn(watched, event);
        return false;
    }
    if (!box || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_F1) {
        if (box == txBox(1))
            chooseCounterpart();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    if (box == txBox(1) && !box->text().trimmed().isEmpty()) {
        if (FRM_CT_FIND(box))
            focusNextChild();
        else
            box->setFocus();
    } else if (box == txBox(4)) {
        openEditorAt(1, MG::Name);
    } else {
        focusNextChild();
    }
    return true;
}

void FrmMvUnit::keyPressEvent(QKeyEvent* event)
{
    // Enter in a box belongs to the box; it never clicks a button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}
