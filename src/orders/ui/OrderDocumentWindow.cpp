#include "orders/ui/OrderDocumentWindow.h"

#include "common/VoucherGridLayout.h"
#include "data/Session.h"
#include "lookup/CodeNames.h"
#include "lookup/DocumentLoaders.h"
#include "lookup/Prices.h"
#include "lookup/StockQty.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/StaffPicker.h"
#include "lookup/ui/TextSearch.h"
#include "lookup/ui/WindowOpeners.h"
#include "orders/OrderDocument.h"
#include "orders/OrderPrint.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/VoucherMath.h"
#include "vouchers/ui/EntryWindowParts.h"
#include "widgets/FormInit.h"
#include "widgets/CellKeyDelegate.h"
#include "widgets/EntryWindow.h"
#include "widgets/VoucherGrid.h"

#include <QCheckBox>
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
using hv::MsgButtons;
using hv::MsgIcon;
using TG = TradeGrid::Col;

namespace {

constexpr int kDelivered = TradeGrid::kDeliveredQty;
constexpr std::array<int, 6> kEditableCols{TG::Name, TG::Qty, TG::Price, TG::Vat, TG::Depot, TG::Memo};


}  // namespace

FrmMPE::FrmMPE(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRM_mPE"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildControls();
    FORM_INIT(this, 3, true);
    RESET_MPE_GRID();
    CLEAR_MPE_BOXES();
}

FrmMPE::~FrmMPE() = default;

hv::Grid& FrmMPE::grid() const
{
    return *flex_->grid();
}

void FrmMPE::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    outer->addLayout(head);
    auto label = [this](const QString& text) { return CaptionLabel(text, this); };
    for (int i = 0; i < 7; ++i) {
        auto* b = HeaderBox(this, i);
        b->setMaxLength(32);
        connect(b, &QLineEdit::textEdited, this, [this] { modified_ = true; });
        boxes_[static_cast<size_t>(i)] = b;
    }
    txBox(0)->setReadOnly(true);
    txBox(0)->setAlignment(Qt::AlignCenter);
    txBox(1)->setMaxLength(64);
    for (int i = 0; i < 3; ++i) {
        auto* d = HeaderDate(this, i, QStringLiteral("yyyy-MM-dd"));
        connect(d, &QDateTimeEdit::dateTimeChanged, this, [this] {
            if (!loading_)
                modified_ = true;
        });
        dates_[static_cast<size_t>(i)] = d;
    }
    for (int i = 1; i <= 2; ++i) {
        auto* b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(QStringLiteral("Command2_%1").arg(i));
        b->setFixedWidth(28);
        b->setAutoDefault(false);
        lookups_[static_cast<size_t>(i)] = b;
    }
    connect(Command2(1), &QPushButton::clicked, this, [this] { chooseCustomer(); });
    connect(Command2(2), &QPushButton::clicked, this, [this] { chooseStaff(); });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LBL_STATUS"));
    status_->hide();
    dateCaption_ = label(QStringLiteral("견적일자"));
    check1_ = new QCheckBox(QStringLiteral("인쇄시 견적일자 미인쇄 ☞"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->hide();

    auto boxWithButton = [this](QLineEdit* box, QPushButton* button) {
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(button);
        return row;
    };
    head->addWidget(label(QStringLiteral("전표번호")), 0, 0);
    head->addWidget(txBox(0), 0, 1);
    head->addWidget(dateCaption_, 0, 2);
    head->addWidget(DTPicker1(0), 0, 3);
    head->addWidget(check1_, 0, 4, 1, 2);
    head->addWidget(label(QStringLiteral("거 래 처")), 1, 0);
    head->addLayout(boxWithButton(txBox(1), Command2(1)), 1, 1);
    head->addWidget(label(QStringLiteral("유 효 일")), 1, 2);
    head->addWidget(DTPicker1(1), 1, 3);
    head->addWidget(label(QStringLiteral("납 기 일")), 1, 4);
    head->addWidget(DTPicker1(2), 1, 5);
    head->addWidget(label(QStringLiteral("담당자명")), 2, 0);
    head->addLayout(boxWithButton(txBox(2), Command2(2)), 2, 1);
    head->addWidget(label(QStringLiteral("결제조건")), 2, 2);
    head->addWidget(txBox(3), 2, 3, 1, 3);
    head->addWidget(label(QStringLiteral("납품장소")), 3, 0);
    head->addWidget(txBox(4), 3, 1);
    head->addWidget(label(QStringLiteral("납품형태")), 3, 2);
    head->addWidget(txBox(5), 3, 3, 1, 3);
    head->addWidget(label(QStringLiteral("참    조")), 4, 0);
    head->addWidget(txBox(6), 4, 1, 1, 5);
    head->setColumnStretch(1, 3);
    head->setColumnStretch(3, 2);
    head->setColumnStretch(5, 2);

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    flex_->setItemDelegate(new CellKeyDelegate(
        flex_, [this](int r, int c, int key, const QString& text) { return editorKey(r, c, key, text); },
        [this](bool open) { setEditorOpen(open); }));
    flex_->setMinimumSize(900, 360);
    SET_TRADE_GRID_LAYOUT(grid());
    grid().setCols(kDelivered + 1);
    grid().setText(0, kDelivered, QStringLiteral("sqty"));
    grid().setColWidth(kDelivered, 0);
    outer->addWidget(flex_, 1);
    connect(flex_, &hv::GridView::cellEdited, this, [this](int r, int c) { afterEdit(r, c); });
    connect(flex_, &hv::GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers) { onGridKey(key); });
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int r, int c) {
        if (c == TG::Depot && r >= 1)
            pickDepot(r);
    });
    connect(&grid(), &hv::Grid::currentChanged, this, [this](int r, int c) { onCurrentChanged(r, c); });

    auto* foot = new QHBoxLayout;
    for (int i = 1; i <= 2; ++i) {
        auto* p = new QLabel(QStringLiteral("0 "), this);
        p->setObjectName(QStringLiteral("PanAmt_%1").arg(i));
        p->hide();
        panels_[static_cast<size_t>(i)] = p;
    }
    msg_ = new QLabel(this);
    msg_->setObjectName(QStringLiteral("LBL_MSG"));
    msg_->setStyleSheet(QStringLiteral("QLabel { color: #0000c0; }"));
    foot->addWidget(msg_, 1);
    foot->addWidget(new QLabel(QStringLiteral("합계금액"), this));
    totalAmt_ = new QLabel(this);
    totalAmt_->setObjectName(QStringLiteral("LaTotalAmt"));
    totalAmt_->setMinimumWidth(150);
    totalAmt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalAmt_->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; border: 1px solid gray; padding: 2px; }"));
    foot->addWidget(totalAmt_);
    outer->addLayout(foot);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const std::array<std::pair<int, const char*>, 4> kCommands{
        {{0, "새  전표"}, {1, "저장"}, {5, "인쇄"}, {4, "닫기"}}};
    for (const auto& [i, text] : kCommands) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        commands_[static_cast<size_t>(i)] = b;
        buttons->addWidget(b);
    }
    connect(Command1(0), &QPushButton::clicked, this, [this] { newDocument(); });
    connect(Command1(1), &QPushButton::clicked, this, [this] { saveDocument(); });
    connect(Command1(4), &QPushButton::clicked, this, [this] { close(); });
    connect(Command1(5), &QPushButton::clicked, this, [this] { printDocument(); });
    outer->addLayout(buttons);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { msg_->clear(); });

    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(f3, &QShortcut::activated, this, [this] { searchAndCopy(); });
    AddLineKeys(this, txBox(1), *flex_, TG::Name);

    setMinimumSize(960, 600);
    resize(980, 620);
}

void FrmMPE::showNotice(const hv::Notice& notice)
{
    hv::MessageService::show(notice, this);
}

// ---- opening ----

void FrmMPE::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_)
        QTimer::singleShot(0, this, [this] {
            if (!activated_)
                firstActivation();
        });
}

void FrmMPE::firstActivation()
{
    activated_ = true;
    dateCaption_->setText(orders::DateCaption(rPEGU));
    check1_->setVisible(rPEGU == QLatin1String("11"));
    INIT_MPE_DOC();
    if (!call_ctcode.trimmed().isEmpty()) {
        txBox(1)->setText(call_ctcode);
        if (!FRM_CT_FIND(txBox(1))) {
            showNotice(trade::CalledCustomerNotice());
            close();
            return;
        }
    }
    txBox(1)->setFocus();
}

void FrmMPE::RESET_MPE_GRID()
{
    const bool redraw = grid().redraw();
    grid().setRedraw(false);
    SET_VOUCHER_GRID(grid());
    grid().setColWidth(kDelivered, 0);
    for (int c : kEditableCols)
        flex_->setColEditable(c, true);
    grid().setRedraw(redraw);
    trail_.reset(grid());
    msg_->clear();
    invoiced_ = false;
}

void FrmMPE::CLEAR_MPE_BOXES()
{
    kPEID.clear();
    txBox(0)->setEnabled(true);
    for (QLineEdit* b : boxes_)
        ClearBox(b);
    txBox(0)->setFocus();
    totalAmt_->clear();
}

void FrmMPE::INIT_MPE_DOC()
{
    loading_ = true;
    const QDateTime now = trade::Now();
    for (QDateTimeEdit* d : dates_)
        d->setDateTime(now);
    for (int i = 1; i <= 4; ++i)
        ClearBox(txBox(i));
    PanAmt(1)->setText(QStringLiteral("0 "));
    PanAmt(2)->setText(QStringLiteral("0 "));
    trade::CLEAR_LINE_ARR(lines_, trade::LineCapacity(grid()));
    orders::InitNewDocument(head_, terms_, rPEGU, rPEJR, now);
    loading_ = false;
    if (!kPEID.trimmed().isEmpty())
        loadDocument(kPEID);
    else
        SHOW_MPE_HEAD();
    modified_ = false;
    txBox(1)->setFocus();
}

void FrmMPE::loadDocument(const QString& id)
{
    RESET_MPE_GRID();
    GET_MPE_HEAD(id, head_);
    GET_MPM_TERMS(id, terms_);
    GET_MPS_LINES(id, lines_, invoiced_, grid(), QString(), kShowDeliveredQty);
    SHOW_MPE_HEAD();
    modified_ = false;
}

void FrmMPE::RELOAD_MPE_DOC()
{
    loadDocument(kPEID);
}

void FrmMPE::SHOW_MPE_HEAD()
{
    loading_ = true;
    status_->setText(orders::StateWord(rPEGU, head_[PeHead::PE_CK]));
    txBox(0)->setText(orders::MaskedId(head_[PeHead::PE_ID]));
    const QDateTime date = trade::StoredDateTime(head_[PeHead::PE_PDATE]);
    if (date.isValid())
        DTPicker1(0)->setDateTime(date);
    txBox(1)->setText(head_[PeHead::PE_CTNAME]);
    SetBoxTag(txBox(1), head_[PeHead::PE_CTCODE]);
    const QString staff = terms_[MpmTerm::ST_CODE];
    txBox(2)->setText(staff + QLatin1Char(' ') + FIND_ST_NAME(staff));
    txBox(3)->setText(terms_[MpmTerm::mPM_COND]);
    for (auto [picker, term] : {std::pair{1, MpmTerm::mPM_GRDAY}, std::pair{2, MpmTerm::mPM_CSDAY}}) {
        const QDateTime t = trade::StoredDateTime(terms_[term]);
        if (t.isValid())
            DTPicker1(picker)->setDateTime(t);
    }
    txBox(4)->setText(terms_[MpmTerm::mPM_CSCT]);
    txBox(5)->setText(terms_[MpmTerm::mPM_TYPE]);
    txBox(6)->setText(terms_[MpmTerm::mPM_MEMO1]);
    ShowHeadAmounts(head_, PanAmt(1), PanAmt(2), totalAmt_);
    loading_ = false;
}

void FrmMPE::SUM_MPE_TOTALS()
{
    ShowLineTotals(grid(), PanAmt(1), PanAmt(2), totalAmt_);
}

// ---- commands ----

void FrmMPE::newDocument()
{
    RESET_MPE_GRID();
    CLEAR_MPE_BOXES();
    INIT_MPE_DOC();
    kPEID.clear();
    txBox(1)->setFocus();
}

void FrmMPE::saveDocument()
{
    if (status_->text() != orders::KindName(rPEGU)) {
        showNotice(orders::StateNotice(rPEGU));
        return;
    }
    orders::OrderInput in;
    in.kind = rPEGU;
    in.variant = rPEJR;
    in.isNew = kPEID.trimmed().isEmpty();
    in.now = trade::Now();
    in.documentDate = DTPicker1(0)->dateTime();
    in.validDate = DTPicker1(1)->dateTime();
    in.deliveryDate = DTPicker1(2)->dateTime();
    in.customerCode = BoxTag(txBox(1));
    in.customerName = txBox(1)->text();
    in.staffBox = txBox(2)->text();
    in.payTerms = txBox(3)->text();
    in.place = txBox(4)->text();
    in.form = txBox(5)->text();
    in.reference = txBox(6)->text();
    const orders::OrderFill fill = orders::FillOrderArrays(in, grid(), head_, terms_, lines_);
    if (!fill.ok) {
        showNotice(fill.notice);
        switch (fill.focus) {
        case orders::OrderFill::Focus::Customer: txBox(1)->setFocus(); break;
        case orders::OrderFill::Focus::Staff: txBox(2)->setFocus(); break;
        case orders::OrderFill::Focus::Grid: flex_->setFocus(); break;
        case orders::OrderFill::Focus::None: break;
        }
        return;
    }
    QString description;
    if (!orders::SaveOrder(head_, terms_, lines_, in.isNew, &description)) {
        msg_->setText(orders::FailedText(description));
        showNotice(trade::SaveFailedNotice(description));
    } else {
        msg_->setText(orders::SavedText());
        showNotice(trade::SavedNotice());
        // What is stored is shown again: the engine keeps the closing mark and the delivered
        // quantities, which the window must not show stale.
        kPEID = head_[PeHead::PE_ID];
        RELOAD_MPE_DOC();
    }
    timer_->start(5000);
}

void FrmMPE::printDocument()
{
    // Only the stored document prints: a link or a copy not saved yet is no stored document,
    // whatever number the box shows.
    const QString id = kPEID.trimmed();
    if (id.isEmpty())
        return;
    orders::OrderPrintInput in;
    if (modified_ || !orders::StoredPrintInput(rPEGU, id, &in)) {
        in.kind = rPEGU;
        in.id = id;
        in.staffBox = txBox(2)->text();
        in.payTerms = txBox(3)->text();
        in.place = txBox(4)->text();
        in.form = txBox(5)->text();
        in.reference = txBox(6)->text();
        in.documentDate = orders::PrintDateText(DTPicker1(0)->dateTime());
        in.validDate = orders::PrintDateText(DTPicker1(1)->dateTime());
        in.deliveryDate = orders::PrintDateText(DTPicker1(2)->dateTime());
        in.totalText = totalAmt_->text();
    }
    in.hideDates = rPEGU == QLatin1String("11") && check1_->isChecked();
    hv::ReportViewer::showPrint(orders::BuildOrderPrint(in), this, true);
}

void FrmMPE::linkSource()
{
    if (!kPEID.trimmed().isEmpty() || !orders::IsOrderKind(rPEGU))
        return;
    const auto& finder = windowOpeners().finder;
    if (!finder)
        return;
    const bool sales = rPEGU == QLatin1String("12");
    DocumentFinderRequest req;
    req.ctCode = BoxTag(txBox(1));
    req.ctName = txBox(1)->text();
    req.kind = sales ? QStringLiteral("11") : QStringLiteral("21");
    req.variant = rPEJR;
    req.captionSuffix = QStringLiteral(" - ") + (sales ? QStringLiteral("견적서찾기") : QStringLiteral("의뢰서찾기"));
    req.showCarried = true;
    req.showCopy = false;
    const QString source = finder(req, this).id.trimmed();
    if (source.isEmpty())
        return;
    RESET_MPE_GRID();
    GET_MPE_HEAD(source, head_);
    GET_MPM_TERMS(source, terms_);
    GET_MPS_LINES(source, lines_, invoiced_, grid(), QString(), 0);
    head_[PeHead::PE_CK] = QStringLiteral("0");
    head_[PeHead::PE_LINK] = source;
    SHOW_MPE_HEAD();
    DTPicker1(0)->setDateTime(trade::Now());
    modified_ = true;
}

void FrmMPE::searchAndCopy()
{
    if (!kPEID.trimmed().isEmpty()) {
        showNotice(trade::StoredVoucherSearchNotice());
        return;
    }
    const auto& finder = windowOpeners().finder;
    if (!finder)
        return;
    DocumentFinderRequest req;
    req.ctCode = BoxTag(txBox(1));
    req.ctName = txBox(1)->text();
    req.date = DTPicker1(0)->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    req.kind = rPEGU;
    req.variant = rPEJR;
    req.captionSuffix = QStringLiteral(" - ") + windowTitle() + QStringLiteral(" 복사하기");
    req.showCarried = true;
    req.showCopy = false;
    const QString picked = finder(req, this).id.trimmed();
    if (!picked.isEmpty()) {
        RESET_MPE_GRID();
        GET_MPE_HEAD(picked, head_);
        GET_MPM_TERMS(picked, terms_);
        GET_MPS_LINES(picked, lines_, invoiced_, grid(), QString(), 0);
    }
    kPEID.clear();
    head_[PeHead::PE_CK] = QStringLiteral("0");
    head_[PeHead::PE_PDATE] = trade::Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    head_[PeHead::PE_PAYGU] = QStringLiteral("1");
    head_[PeHead::PE_LINK].clear();
    SHOW_MPE_HEAD();
    modified_ = true;
}

// ---- customer and staff ----

bool FrmMPE::FRM_CT_FIND(QLineEdit* box)
{
    const trade::CustomerSearch found = trade::SearchCustomers(box->text());
    if (found.ok && found.hits.size() == 1) {
        const trade::CustomerHit& h = found.hits.front();
        box->setText(h.name);
        SetBoxTag(box, h.code);
        txBox(2)->setText(orders::CustomerStaffText(h.code));
    } else {
        HelpCt w(this);
        w.text1()->setText(box->text());
        w.GUBUN = QStringLiteral("E");
        w.showModal();
        box->setText(w.CTNAME);
        SetBoxTag(box, w.CTCODE);
        txBox(2)->setText(w.CTFMAN.trimmed());
    }
    modified_ = true;
    return !box->text().isEmpty() && !BoxTag(box).isEmpty();
}

void FrmMPE::chooseCustomer()
{
    HelpCt w(this);
    w.GUBUN = QStringLiteral("E");
    w.showModal();
    txBox(1)->setText(w.CTNAME);
    SetBoxTag(txBox(1), w.CTCODE);
    txBox(2)->setText(w.CTFMAN.trimmed());
    modified_ = true;
}

void FrmMPE::chooseStaff()
{
    HelpSt w(this);
    w.showModal();
    txBox(2)->setText(w.KeyCode + QLatin1Char(' ') + w.KEYNAME);
    txBox(3)->setFocus();
    modified_ = true;
}

// ---- the line grid ----

bool FrmMPE::FIND_MPE_PRODUCT(int row, const QString& text)
{
    hv::Grid& g = grid();
    if (row < 1 || row >= g.rows())
        return false;
    modified_ = true;
    const trade::ProductSearch found = trade::SearchLineProducts(text);
    const std::vector<trade::ProductHit> hits = found.ok ? found.hits : std::vector<trade::ProductHit>{};
    for (int c : {TG::Code, TG::Name, TG::Std, TG::Unit})
        g.setText(row, c, QString());
    g.setText(row, TG::Qty, Money::whole(1).format(hv::session().gQtyFormat));
    g.setText(row, TG::Depot, row == 1 ? trade::DefaultDepotCell() : g.text(row - 1, TG::Depot));

    if (hits.empty()) {
        // A line without a product keeps no amounts, so that the totals do not count them.
        for (int c : {TG::Price, TG::Amt, TG::Vat, TG::Total})
            g.setText(row, c, QString());
        SUM_MPE_TOTALS();
        showNotice(trade::MissingProductNotice());
        return false;
    }
    if (hits.size() == 1) {
        const trade::ProductHit& h = hits.front();
        if (h.flag == QLatin1String("N"))
            showNotice(trade::DiscontinuedNotice(h.name));
        g.setText(row, TG::Code, trade::TaxMarkFor(h.tax) + h.code);
        g.setText(row, TG::Name, h.name);
        g.setText(row, TG::Std, h.std);
        g.setText(row, TG::Unit, h.unit);
    } else {
        HelpBpr w(this);
        for (const trade::ProductHit& h : hits)
            w.addCandidate(QStringList{h.ptno, trade::TaxMarkFor(h.tax) + h.code, h.name, h.std, h.unit, h.bcode,
                                       h.chang, QString(), h.flag}
                               .join(QLatin1Char('\t')));
        w.showModal();
        g.setText(row, TG::Code, w.PRCODE);
        g.setText(row, TG::Name, w.PRNAME);
        g.setText(row, TG::Std, w.PRSTD);
        g.setText(row, TG::Unit, w.PRUNT);
        if (w.PRCODE.isEmpty())
            g.setText(row, TG::Depot, QString());
    }

    const QString code = g.text(row, TG::Code).mid(1).trimmed();
    if (!code.isEmpty()) {
        if (rPEUP != QLatin1String("N")) {
            const double price = GET_PRICE(BoxTag(txBox(1)), code, DTPicker1(0)->dateTime().toString(QStringLiteral("yyyy-MM-dd")),
                                           QString(), rPEGU, rPEJR);
            g.setText(row, TG::Price, Money::value(QString::number(price, 'f', 4)).toText());
        }
        // The stock figure goes into the quantity.
        if (hv::session().gStockShortMsg == 1) {
            const double stock = GET_STOCK_QTY(QString(), code, QStringLiteral("IVA_PRCODE"));
            const Money whole = hv::RoundTo(Money::value(QString::number(stock, 'f', 4)), 0, hv::RoundHalfUp);
            g.setText(row, TG::Qty, whole.format(hv::session().gQtyFormat));
        }
    }
    trade::ComputeLine(g, row, hv::CurrentVatSettings());
    SUM_MPE_TOTALS();
    return true;
}

bool FrmMPE::editorKey(int /*row*/, int col, int key, const QString& text)
{
    editorMoving_ = IsArrowKey(key);
    return !editorMoving_ && (col == TG::Qty || col == TG::Price) && RefusesNumberKey(text, false);
}

void FrmMPE::openEditorAt(int row, int col)
{
    OpenCellEditor(*flex_, row, col);
}

void FrmMPE::moveTo(int row, int col)
{
    MoveCursorTo(grid(), row, col);
}

// The move after an edit waits for the event loop: the view is still closing the editor.
void FrmMPE::moveAfterEdit(int row, int col)
{
    MoveCursorAfterEdit(*flex_, row, col);
}

int FrmMPE::vatNext() const
{
    return grid().colHidden(TG::Depot) ? TG::Memo : TG::Depot;
}

bool FrmMPE::checkNumberCell(int row, int col, const QString& max, const hv::Notice& rangeNotice, int decimals,
                             int mode, const QString& format)
{
    hv::Grid& g = grid();
    std::optional<Money> v = trade::CellNumber(g, row, col);
    if (!v)
        v = Money();
    if (*v > Money::value(max)) {
        showNotice(rangeNotice);
        v = Money::whole(1);
    }
    g.setText(row, col, hv::RoundTo(*v, decimals, mode).format(format));
    return true;
}

void FrmMPE::afterEdit(int row, int col)
{
    if (row < 1)
        return;
    modified_ = true;
    // Left with an arrow key: the text stays as typed and the cursor goes where the key takes it.
    if (editorMoving_) {
        editorMoving_ = false;
        return;
    }
    hv::Grid& g = grid();
    switch (col) {
    case TG::Name: {
        const QString text = g.text(row, TG::Name);
        if (!text.trimmed().isEmpty() && !FIND_MPE_PRODUCT(row, text))
            break;
        moveAfterEdit(row, TG::Qty);
        break;
    }
    case TG::Qty:
        checkNumberCell(row, col, QStringLiteral("99999999"), trade::QuantityRangeNotice(), hv::session().gQtyDecimals,
                        hv::session().gQtyRoundMode, hv::session().gQtyFormat);
        moveAfterEdit(row, TG::Price);
        break;
    case TG::Price:
        checkNumberCell(row, col, QStringLiteral("999999999"), trade::PriceRangeNotice(), hv::session().gPriceDecimals,
                        hv::session().gPriceRoundMode, hv::session().gPriceFormat);
        moveAfterEdit(row, TG::Vat);
        break;
    case TG::Vat: moveAfterEdit(row, vatNext()); break;
    case TG::Depot: moveAfterEdit(row, TG::Memo); break;
    case TG::Memo: moveAfterEdit(row + 1, TG::Name); break;
    default: break;
    }
}

// Leaving the quantity or the unit price works the line out; leaving the VAT takes it.
void FrmMPE::leaveCell(int row, int col)
{
    if (row < 1 || row >= grid().rows())
        return;
    if (col == TG::Qty || col == TG::Price) {
        trade::ComputeLine(grid(), row, hv::CurrentVatSettings());
        SUM_MPE_TOTALS();
    } else if (col == TG::Vat) {
        trade::TotalFromTypedVat(grid(), row);
        SUM_MPE_TOTALS();
    }
}

void FrmMPE::onCurrentChanged(int row, int col)
{
    const auto [oldRow, oldCol, moved] = trail_.step(row, col);
    if (!moved)
        return;
    if (oldRow >= 1)
        leaveCell(oldRow, oldCol);
    PAINT_CURSOR_MOVE(grid(), oldRow, oldCol, row, col, {TG::Name, TG::Qty, TG::Price, TG::Depot, TG::Memo});
}

void FrmMPE::clearLine(int row)
{
    for (int c = TG::Code; c < grid().cols(); ++c)
        grid().setText(row, c, QString());
    SUM_MPE_TOTALS();
    modified_ = true;
}

void FrmMPE::onGridKey(int key)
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
        if (col == TG::Vat) {
            g.setText(row, col, QStringLiteral("0"));
            modified_ = true;
        } else if (col == TG::Name) {
            clearLine(row);
        }
        flex_->consumeKey();
        break;
    case Qt::Key_F1:
        flex_->consumeKey();
        if (col == TG::Name) {
            if (FIND_MPE_PRODUCT(row, g.text(row, col)))
                moveTo(row, TG::Qty);
        } else if (col == TG::Price && (rPEGU == QLatin1String("11") || rPEGU == QLatin1String("12"))) {
            priceHistory(row);
        } else if (col == TG::Depot) {
            pickDepot(row);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        switch (col) {
        case TG::Qty: moveTo(row, TG::Price); break;
        case TG::Price: moveTo(row, TG::Vat); break;
        case TG::Vat: moveTo(row, vatNext()); break;
        case TG::Memo: moveTo(row + 1, TG::Name); break;
        default: break;
        }
        flex_->consumeKey();
        break;
    default: break;
    }
}

void FrmMPE::priceHistory(int row)
{
    const auto& history = windowOpeners().priceHistory;
    if (!history)
        return;
    const QString price = history(this, BoxTag(txBox(1)), grid().text(row, TG::Code), QStringLiteral("13"));
    grid().setText(row, TG::Price, price);
    modified_ = true;
    flex_->setFocus();
    moveTo(row, TG::Vat);
}

void FrmMPE::pickDepot(int row)
{
    HelpCt w(this);
    w.CTGPSTR = QStringLiteral("A001");
    w.showModal();
    grid().setText(row, TG::Depot, w.CTNAME + QLatin1Char(' ') + w.CTCODE);
    modified_ = true;
}

// ---- header keys ----

bool FrmMPE::eventFilter(QObject* watched, QEvent* event)
{
    if (SelectAllOnFocusIn(watched, event))
        return false;
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && key == Qt::Key_F1) {
        if (box == txBox(1))
            chooseCustomer();
        else if (box == txBox(2))
            chooseStaff();
        return true;
    }
    if (box && key == Qt::Key_F2) {
        linkSource();
        return true;
    }
    if (box && enter) {
        if (box == txBox(1)) {
            if (!FRM_CT_FIND(box)) {
                box->setFocus();
                return true;
            }
            if (!txBox(2)->text().trimmed().isEmpty())
                txBox(3)->setFocus();
            else
                focusNextChild();
        } else if (box == txBox(2)) {
            if (!HELP_ST_FIND(box)) {
                box->clear();
                SetBoxTag(box, QString());
                return true;
            }
            box->setText(BoxTag(box) + QLatin1Char(' ') + box->text());
            SetBoxTag(box, QString());
            modified_ = true;
            focusNextChild();
        } else if (box == txBox(6)) {
            flex_->setFocus();
            grid().setCurrent(1, TG::Name);
        } else {
            focusNextChild();
        }
        return true;
    }
    if (qobject_cast<QDateTimeEdit*>(watched) && enter) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
