/*
 * Binds one order document's header boxes, three date pickers and trade line grid to the head_,
 * terms_ and lines_ arrays, which the lookup loaders fill and orders/OrderDocument checks and
 * stores. The base window is handed callbacks for activation, grid reset, form clearing, start,
 * reload and totals, and calls them itself. activate runs INIT_MPE_DOC, which either loads the
 * document kPEID names or shows a fresh head for rPEGU. User edits set modified_, while loading_
 * keeps date changes made by code from doing so. printDocument uses modified_ to choose between
 * the window's texts and the stored rows.
 */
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
#include "preview/ui/ReportViewer.h"
#include "vouchers/NumberCell.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/VoucherMath.h"
#include "vouchers/ui/EntryWindowParts.h"
#include "widgets/FormInit.h"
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

namespace orders {

using hv::Decimal;
using TG = TradeGrid::Col;

namespace {

// The delivered-quantity column is added past the trade layout as the grid's last column. It is
// titled "sqty" and kept at zero width, so it holds loaded values without being shown.
constexpr int kDelivered = TradeGrid::kDeliveredQty;

}  // namespace

// The base receives the form name, the line columns and the routines it calls back. The order of
// the body matters: the grid and boxes that the reset and clear routines touch exist only after
// buildControls.
OrderDocumentWindow::OrderDocumentWindow(QWidget* parent)
    : vouchers::DocumentEntryWindow(parent, QStringLiteral("FRM_mPE"),
                          {TG::Code, TG::Name, TG::Std, TG::Unit, TG::Qty, TG::Price, TG::Vat, TG::Depot, TG::Memo,
                           true},
                          {.activate = [this] { activate(); },
                           .resetGrid = [this] { RESET_MPE_GRID(); },
                           .clearForm = [this] { CLEAR_MPE_BOXES(); },
                           .initDocument = [this] { INIT_MPE_DOC(); },
                           .reload = [this] { RELOAD_MPE_DOC(); },
                           .showTotals = [this] { SUM_MPE_TOTALS(); }})
{
    buildControls();
    FORM_INIT(this, 3, true);
    RESET_MPE_GRID();
    CLEAR_MPE_BOXES();
}

OrderDocumentWindow::~OrderDocumentWindow() = default;

void OrderDocumentWindow::buildHeader()
{
    QGridLayout* head = makeHeaderGrid({{1, 3}, {3, 2}, {5, 2}});
    auto label = [this](const QString& text) { return CaptionLabel(text, this); };
    makeHeaderBoxes(7, 32);
    // textEdited fires only for typing, not for setText, so boxes filled by loading or copying do
    // not mark the document modified.
    for (QLineEdit* b : boxes_)
        connect(b, &QLineEdit::textEdited, this, [this] { modified_ = true; });
    txBox(1)->setMaxLength(64);
    makeHeaderDates(3, QStringLiteral("yyyy-MM-dd"));
    // dateTimeChanged also fires for setDateTime from code. loading_ keeps the start and the head
    // display from counting as user changes.
    for (QDateTimeEdit* d : dates_)
        connect(d, &QDateTimeEdit::dateTimeChanged, this, [this] {
            if (!loading_)
                modified_ = true;
        });
    // Slot 0 stays empty so that Command2(i) matches the object name "Command2_i".
    for (int i = 1; i <= 2; ++i) {
        auto* b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(QStringLiteral("Command2_%1").arg(i));
        b->setFixedWidth(28);
        // These buttons never become the dialog's default, so Enter in a header box is left to
        // headerKey instead of opening a lookup.
        b->setAutoDefault(false);
        lookups_[static_cast<size_t>(i)] = b;
    }
    connect(Command2(1), &QPushButton::clicked, this, [this] { chooseCustomer(); });
    connect(Command2(2), &QPushButton::clicked, this, [this] { chooseStaff(); });

    // The status label is hidden but still holds the state word. saveDocument compares its text
    // with the kind's name before it saves.
    makeStatus(QString())->hide();
    dateCaption_ = label(QStringLiteral("견적일자"));
    // The check is shown only for an estimate (see activate), and printDocument reads it only for
    // kind "11".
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
}

void OrderDocumentWindow::buildControls()
{
    buildHeader();

    makeGrid([](int c) {
        return c == TG::Name || c == TG::Qty || c == TG::Price || c == TG::Depot || c == TG::Memo;
    })->setMinimumSize(900, 360);
    SET_TRADE_GRID_LAYOUT(grid());
    // With setCols(kDelivered + 1) the delivered column is the last one. A loaded document fills
    // it through kShowDeliveredQty, while takeDocument passes 0 and leaves it empty.
    grid().setCols(kDelivered + 1);
    grid().setText(0, kDelivered, QStringLiteral("sqty"));
    grid().setColWidth(kDelivered, 0);
    outer_->addWidget(flex_, 1);

    auto* foot = new QHBoxLayout;
    // The two amount panels are never shown, but ShowHeadAmounts and ShowLineTotals still write
    // into them next to LaTotalAmt.
    for (int i = 1; i <= 2; ++i) {
        auto* p = new QLabel(QStringLiteral("0 "), this);
        p->setObjectName(QStringLiteral("PanAmt_%1").arg(i));
        p->hide();
        panels_[static_cast<size_t>(i)] = p;
    }
    foot->addWidget(makeStatusLine(), 1);
    foot->addWidget(new QLabel(QStringLiteral("합계금액"), this));
    totalAmt_ = new QLabel(this);
    totalAmt_->setObjectName(QStringLiteral("LaTotalAmt"));
    totalAmt_->setMinimumWidth(150);
    totalAmt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalAmt_->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; border: 1px solid gray; padding: 2px; }"));
    foot->addWidget(totalAmt_);
    outer_->addLayout(foot);

    makeCommands(nullptr,
                 {{0, "새  전표", [this] { newDocument(); }},
                  {1, "저장", [this] { saveDocument(); }},
                  {5, "인쇄", [this] { printDocument(); }},
                  {4, "닫기", [this] { close(); }}},
                 90);

    // The shortcut belongs to the whole window, so F3 starts search-and-copy from any control.
    // searchAndCopy refuses when a stored document is open.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(f3, &QShortcut::activated, this, [this] { searchAndCopy(); });
    AddLineKeys(this, txBox(1), *flex_, TG::Name);

    setMinimumSize(960, 600);
    resize(980, 620);
}

void OrderDocumentWindow::activate()
{
    // rPEGU is set by the opener after construction, so the caption and the estimate check are set
    // here, when the window is activated.
    dateCaption_->setText(orders::DateCaption(rPEGU));
    check1_->setVisible(rPEGU == QLatin1String("11"));
    INIT_MPE_DOC();
    if (!takeCalledCustomer())
        return;
    txBox(1)->setFocus();
}

void OrderDocumentWindow::RESET_MPE_GRID()
{
    // Each reset (new, loaded or copied document) hides the delivered column again and reopens the
    // line columns for editing.
    resetLines([this](hv::Grid& g) {
        SET_VOUCHER_GRID(g);
        g.setColWidth(kDelivered, 0);
        setLineColsEditable(true);
    });
}

void OrderDocumentWindow::CLEAR_MPE_BOXES()
{
    clearHeaderBoxes();
    txBox(0)->setFocus();
    totalAmt_->clear();
}

void OrderDocumentWindow::INIT_MPE_DOC()
{
    // loading_ covers startDocument and InitNewDocument, whose picker changes would otherwise set
    // modified_.
    loading_ = true;
    const QDateTime now = vouchers::Now();
    startDocument(now);
    PanAmt(1)->setText(QStringLiteral("0 "));
    PanAmt(2)->setText(QStringLiteral("0 "));
    orders::InitNewDocument(head_, terms_, rPEGU, rPEJR, now);
    loading_ = false;
    // A blank kPEID means a new document, which shows the fresh head. Otherwise the stored
    // document replaces it.
    if (!kPEID.trimmed().isEmpty())
        loadDocument(kPEID);
    else
        SHOW_MPE_HEAD();
    // modified_ is cleared after loading, so an opened, untouched document prints from its stored
    // rows.
    modified_ = false;
    txBox(1)->setFocus();
}

void OrderDocumentWindow::loadDocument(const QString& id)
{
    RESET_MPE_GRID();
    lookup::GET_MPE_HEAD(id, head_);
    lookup::GET_MPM_TERMS(id, terms_);
    // kShowDeliveredQty fills the hidden delivered column. invoiced_ is filled alongside lines_.
    lookup::GET_MPS_LINES(id, lines_, invoiced_, grid(), QString(), lookup::kShowDeliveredQty);
    SHOW_MPE_HEAD();
    modified_ = false;
}

void OrderDocumentWindow::RELOAD_MPE_DOC()
{
    loadDocument(kPEID);
}

void OrderDocumentWindow::SHOW_MPE_HEAD()
{
    loading_ = true;
    // The state word for PE_CK decides whether saving is allowed: saveDocument saves only while
    // this text equals KindName(rPEGU).
    status_->setText(orders::StateWord(rPEGU, head_[PeHead::PE_CK]));
    showHeadBoxes(orders::MaskedId(head_[PeHead::PE_ID]), DTPicker1(0));
    const QString staff = terms_[MpmTerm::ST_CODE];
    // The staff box holds code, a space, then the name. This is the same form that chooseStaff and
    // enterInBox write, and the print takes the staff code from its first 8 characters.
    txBox(2)->setText(staff + QLatin1Char(' ') + lookup::FIND_ST_NAME(staff));
    txBox(3)->setText(terms_[MpmTerm::mPM_COND]);
    // Picker 1 shows the valid date and picker 2 the delivery date. A stored date that does not
    // parse leaves the picker at the value the start gave it.
    for (auto [picker, term] : {std::pair{1, MpmTerm::mPM_GRDAY}, std::pair{2, MpmTerm::mPM_CSDAY}}) {
        const QDateTime t = vouchers::StoredDateTime(terms_[term]);
        if (t.isValid())
            DTPicker1(picker)->setDateTime(t);
    }
    txBox(4)->setText(terms_[MpmTerm::mPM_CSCT]);
    txBox(5)->setText(terms_[MpmTerm::mPM_TYPE]);
    txBox(6)->setText(terms_[MpmTerm::mPM_MEMO1]);
    vouchers::ShowHeadAmounts(head_, PanAmt(1), PanAmt(2), totalAmt_);
    loading_ = false;
}

void OrderDocumentWindow::SUM_MPE_TOTALS()
{
    vouchers::ShowLineTotals(grid(), PanAmt(1), PanAmt(2), totalAmt_);
}

// ---- commands ----

void OrderDocumentWindow::newDocument()
{
    restart();
}

void OrderDocumentWindow::saveDocument()
{
    // Any state word other than the kind's name, such as the word for another PE_CK mark, refuses
    // the save with the kind's notice.
    if (status_->text() != orders::KindName(rPEGU)) {
        showNotice(orders::StateNotice(rPEGU));
        return;
    }
    orders::OrderInput in;
    in.kind = rPEGU;
    in.variant = rPEJR;
    // A copy made by searchAndCopy or a linked source has a blank kPEID, so it is saved as a new
    // document.
    in.isNew = kPEID.trimmed().isEmpty();
    in.now = vouchers::Now();
    // The customer's code comes from the box's tag; its text is kept only as the name.
    in.customerCode = lookup::BoxTag(txBox(1));
    in.customerName = txBox(1)->text();
    in.staffBox = txBox(2)->text();
    in.payTerms = txBox(3)->text();
    in.place = txBox(4)->text();
    in.form = txBox(5)->text();
    in.reference = txBox(6)->text();
    in.documentDate = DTPicker1(0)->dateTime();
    in.validDate = DTPicker1(1)->dateTime();
    in.deliveryDate = DTPicker1(2)->dateTime();
    // FillOrderArrays writes the input and the grid lines into head_, terms_ and lines_. On
    // failure, refuse shows the notice and focuses the control mapped from fill.focus.
    const orders::OrderFill fill = orders::FillOrderArrays(in, grid(), head_, terms_, lines_);
    if (!fill.ok) {
        using Focus = orders::OrderFill::Focus;
        refuse(fill.notice, fill.focus, {{Focus::Customer, txBox(1)}, {Focus::Staff, txBox(2)}, {Focus::Grid, flex_}});
        return;
    }
    QString description;
    const bool stored = orders::SaveOrder(head_, terms_, lines_, in.isNew, &description);
    setStatusLine(stored ? orders::SavedText() : orders::FailedText(description));
    // What is stored is shown again: the engine keeps the closing mark and the delivered
    // quantities, which the window must not show stale.
    storeDone(stored, description, true);
}

void OrderDocumentWindow::printDocument()
{
    // Only the stored document prints: a link or a copy not saved yet is no stored document,
    // whatever number the box shows.
    const QString id = kPEID.trimmed();
    // An unsaved new document, a copy or a link prints nothing. The id comes from kPEID and never
    // from txBox(0).
    if (id.isEmpty())
        return;
    orders::OrderPrintInput in;
    // The window's texts are used when the user changed something or the stored rows cannot be
    // read. Dates pass through PrintDateText so they print as "yyyy-MM-dd".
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
    // Set after both branches, so ticking the estimate check also hides the dates on a print made
    // from stored rows.
    in.hideDates = rPEGU == QLatin1String("11") && check1_->isChecked();
    preview::ReportViewer::showPrint(orders::BuildOrderPrint(in), this, true);
}

void OrderDocumentWindow::linkSource()
{
    // Linking works only for a new document of an order kind, and only when the finder opener is
    // set.
    if (!kPEID.trimmed().isEmpty() || !orders::IsOrderKind(rPEGU) || !finderSet())
        return;
    // A sales order ("12") links an estimate ("11"); any other kind that passes IsOrderKind links
    // a purchase request ("21").
    const bool sales = rPEGU == QLatin1String("12");
    lookup::DocumentFinderRequest req = finderRequest(sales ? QStringLiteral("11") : QStringLiteral("21"), rPEJR);
    req.captionSuffix = QStringLiteral(" - ") + (sales ? QStringLiteral("견적서찾기") : QStringLiteral("의뢰서찾기"));
    req.showCarried = true;
    req.showCopy = false;
    const QString source = findDocument(req);
    if (source.isEmpty())
        return;
    takeDocument(source);
    // The taken document's mark is reset and its id is recorded as the link. Its head then shows
    // with today's document date.
    head_[PeHead::PE_CK] = QStringLiteral("0");
    head_[PeHead::PE_LINK] = source;
    SHOW_MPE_HEAD();
    // loading_ is false here, so this change also sets modified_ through the picker's signal.
    DTPicker1(0)->setDateTime(vouchers::Now());
    modified_ = true;
}

void OrderDocumentWindow::searchAndCopy()
{
    if (!kPEID.trimmed().isEmpty()) {
        showNotice(vouchers::StoredVoucherSearchNotice());
        return;
    }
    if (!finderSet())
        return;
    lookup::DocumentFinderRequest req = finderRequest(rPEGU, rPEJR);
    // The finder receives the document date with its time of day, in the form head fields use.
    req.date = DTPicker1(0)->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    req.captionSuffix = QStringLiteral(" - ") + windowTitle() + QStringLiteral(" 복사하기");
    req.showCarried = true;
    req.showCopy = false;
    const QString picked = findDocument(req);
    // If nothing is picked, the steps below still reset the head of whatever the window holds.
    if (!picked.isEmpty())
        takeDocument(picked);
    // The head taken from the picked document is made a new one: blank id, mark "0", today as
    // PE_PDATE, PE_PAYGU "1" and no link.
    kPEID.clear();
    head_[PeHead::PE_CK] = QStringLiteral("0");
    head_[PeHead::PE_PDATE] = vouchers::Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    head_[PeHead::PE_PAYGU] = QStringLiteral("1");
    head_[PeHead::PE_LINK].clear();
    SHOW_MPE_HEAD();
    modified_ = true;
}

// Another document's header, terms and lines, as the start of this one.
void OrderDocumentWindow::takeDocument(const QString& id)
{
    RESET_MPE_GRID();
    lookup::GET_MPE_HEAD(id, head_);
    lookup::GET_MPM_TERMS(id, terms_);
    // The last argument 0, instead of kShowDeliveredQty, leaves delivered quantities out of a
    // copied or linked document.
    lookup::GET_MPS_LINES(id, lines_, invoiced_, grid(), QString(), 0);
}

// ---- customer and staff ----

bool OrderDocumentWindow::FRM_CT_FIND(QLineEdit* box)
{
    // With a single hit, the staff box is filled from CustomerStaffText for the customer's code.
    // When the picker is used, the staff box is filled from its CTFMAN. The document counts as
    // modified whether or not a customer is found.
    const bool found = findCounterpart(
        box, vouchers::SearchCustomers(box->text()), [](lookup::CustomerPicker& w) { w.GUBUN = QStringLiteral("E"); },
        [this](const vouchers::CustomerHit& h) { txBox(2)->setText(orders::CustomerStaffText(h.code)); },
        [this](const lookup::CustomerPicker& w) { showPickedCustomer(w); });
    modified_ = true;
    return found;
}

void OrderDocumentWindow::showPickedCustomer(const lookup::CustomerPicker& w)
{
    txBox(2)->setText(w.CTFMAN.trimmed());
}

void OrderDocumentWindow::chooseCustomer()
{
    chooseCounterpartInto(
        txBox(1), [](lookup::CustomerPicker& w) { w.GUBUN = QStringLiteral("E"); },
        [this](const lookup::CustomerPicker& w) { showPickedCustomer(w); });
    modified_ = true;
}

void OrderDocumentWindow::chooseStaff()
{
    lookup::StaffPicker w(this);
    w.showModal();
    // The box gets the code-space-name form that SHOW_MPE_HEAD also writes.
    txBox(2)->setText(w.KeyCode + QLatin1Char(' ') + w.KEYNAME);
    txBox(3)->setFocus();
    modified_ = true;
}

// ---- the line grid ----

bool OrderDocumentWindow::FIND_MPE_PRODUCT(int row, const QString& text)
{
    hv::Grid& g = grid();
    // Row 0 is the title row, and rows past the grid are refused.
    if (row < 1 || row >= g.rows())
        return false;
    modified_ = true;
    const vouchers::ProductSearch found = vouchers::SearchLineProducts(text);
    const std::vector<vouchers::ProductHit> hits = found.ok ? found.hits : std::vector<vouchers::ProductHit>{};
    for (int c : {TG::Code, TG::Name, TG::Std, TG::Unit})
        g.setText(row, c, QString());
    g.setText(row, TG::Qty, Decimal::whole(1).format(hv::session().gQtyFormat));
    // Each new line starts with quantity 1 in gQtyFormat. Its depot is copied from the row above,
    // and row 1 gets the default depot.
    g.setText(row, TG::Depot, row == 1 ? vouchers::DefaultDepotCell() : g.text(row - 1, TG::Depot));

    if (hits.empty()) {
        // A line without a product keeps no amounts, so that the totals do not count them.
        for (int c : {TG::Price, TG::Amt, TG::Vat, TG::Total})
            g.setText(row, c, QString());
        SUM_MPE_TOTALS();
        showNotice(vouchers::MissingProductNotice());
        return false;
    }
    if (hits.size() == 1) {
        const vouchers::ProductHit& h = hits.front();
        // A product flagged "N" gives a notice but is still taken onto the line.
        if (h.flag == QLatin1String("N"))
            showNotice(vouchers::DiscontinuedNotice(h.name));
        // TaxMarkFor's mark is the first character of the code cell, so the code is read back
        // below with mid(1).
        g.setText(row, TG::Code, vouchers::TaxMarkFor(h.tax) + h.code);
        g.setText(row, TG::Name, h.name);
        g.setText(row, TG::Std, h.std);
        g.setText(row, TG::Unit, h.unit);
    } else {
        lookup::ProductPicker w(this);
        for (const vouchers::ProductHit& h : hits)
            w.addCandidate(QStringList{h.ptno, vouchers::TaxMarkFor(h.tax) + h.code, h.name, h.std, h.unit, h.bcode,
                                       h.chang, QString(), h.flag}
                               .join(QLatin1Char('\t')));
        w.showModal();
        g.setText(row, TG::Code, w.PRCODE);
        takePickedProduct(row, w);
    }

    const QString code = g.text(row, TG::Code).mid(1).trimmed();
    if (!code.isEmpty()) {
        // rPEUP "N" keeps the price the line had. Otherwise the price rule for the customer's tag,
        // the code and the document's date is rounded half up to 4 decimals.
        if (rPEUP != QLatin1String("N")) {
            const Decimal price = lookup::GET_PRICE(lookup::BoxTag(txBox(1)), code, DTPicker1(0)->dateTime().toString(QStringLiteral("yyyy-MM-dd")),
                                            QString(), rPEGU, rPEJR);
            g.setText(row, TG::Price, hv::RoundTo(price, 4, hv::RoundHalfUp).toText());
        }
        // The stock figure goes into the quantity.
        if (hv::session().gStockShortMsg == 1) {
            const Decimal stock = lookup::GET_STOCK_QTY(QString(), code, QStringLiteral("IVA_PRCODE"));
            const Decimal whole = hv::RoundTo(stock, 0, hv::RoundHalfUp);
            g.setText(row, TG::Qty, whole.format(hv::session().gQtyFormat));
        }
    }
    vouchers::ComputeLine(g, row, hv::CurrentVatSettings());
    SUM_MPE_TOTALS();
    return true;
}

bool OrderDocumentWindow::editorKey(int /*row*/, int col, int key, const QString& text)
{
    // editorMoving_ is consumed by afterEdit through takeEditorMoving. Arrow keys are never
    // refused; other keys are checked only in the quantity and price cells.
    editorMoving_ = IsArrowKey(key);
    return !editorMoving_ && (col == TG::Qty || col == TG::Price) && RefusesNumberKey(text, false);
}

void OrderDocumentWindow::checkNumberCell(int row, int col, const vouchers::NumberCellRule& rule)
{
    // The cell is read with the lenient form of the rule, and the result goes to takeNumberCell.
    takeNumberCell(row, col, vouchers::ReadNumberCell(grid().text(row, col), vouchers::LenientCellRule(rule)));
}

void OrderDocumentWindow::afterEdit(int row, int col)
{
    // Row 0 is the title row and is never treated as a line.
    if (row < 1)
        return;
    modified_ = true;
    // Left with an arrow key: the text stays as typed and the cursor goes where the key takes it.
    if (takeEditorMoving())
        return;
    switch (col) {
    // A typed name runs the product search for that row through nameEdited.
    case TG::Name: nameEdited(row, [this](int r, const QString& text) { return FIND_MPE_PRODUCT(r, text); }); break;
    case TG::Qty:
        checkNumberCell(row, col, vouchers::QuantityCellRule(false));
        moveOn(row, col);
        break;
    case TG::Price:
        checkNumberCell(row, col, vouchers::PriceCellRule(false));
        moveOn(row, col);
        break;
    case TG::Vat:
    case TG::Depot:
    case TG::Memo: moveOn(row, col); break;
    default: break;
    }
}

// Leaving the quantity or the unit price works the line out; leaving the VAT takes it.
void OrderDocumentWindow::leaveCell(int row, int col)
{
    if (row < 1 || row >= grid().rows())
        return;
    // Quantity or price recomputes the line's amounts from the current VAT settings. In the VAT
    // column, the typed VAT is kept and only the line total follows it.
    if (col == TG::Qty || col == TG::Price) {
        vouchers::ComputeLine(grid(), row, hv::CurrentVatSettings());
        SUM_MPE_TOTALS();
    } else if (col == TG::Vat) {
        vouchers::TotalFromTypedVat(grid(), row);
        SUM_MPE_TOTALS();
    }
}

// Delete empties a typed VAT or the whole line; F1 searches the product, the price history of
// a sale's estimate or order, or the depot.
bool OrderDocumentWindow::lineKey(int key, int row, int col)
{
    if (key == Qt::Key_Delete) {
        if (col == TG::Vat)
            grid().setText(row, col, QStringLiteral("0"));
        else if (col == TG::Name)
            clearLine(row);
        else
            return true;
        modified_ = true;
    } else if (col == TG::Name) {
        // A found product moves the cursor on to the quantity, and a failed search leaves it in
        // the name cell.
        if (FIND_MPE_PRODUCT(row, grid().text(row, col)))
            moveTo(row, TG::Qty);
    } else if (col == TG::Price && (rPEGU == QLatin1String("11") || rPEGU == QLatin1String("12"))) {
        priceHistory(row);
    } else if (col == TG::Depot) {
        pickDepot(row);
    }
    return true;
}

void OrderDocumentWindow::priceHistory(int row)
{
    const auto& history = lookup::windowOpeners().priceHistory;
    // An opener that is not set makes the key do nothing.
    if (!history)
        return;
    const QString price = history(this, lookup::BoxTag(txBox(1)), grid().text(row, TG::Code), QStringLiteral("13"));
    // Closed without a pick: the price the line had stays.
    if (!price.isEmpty()) {
        grid().setText(row, TG::Price, price);
        modified_ = true;
    }
    flex_->setFocus();
    // After the history, focus returns to the grid at the line's VAT cell, whether or not a price
    // was picked.
    moveTo(row, TG::Vat);
}

void OrderDocumentWindow::pickDepot(int row)
{
    chooseDepotInto(row, false);
    modified_ = true;
}

// ---- header keys ----

bool OrderDocumentWindow::headerKey(QObject* watched, QKeyEvent* event)
{
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    auto* box = qobject_cast<QLineEdit*>(watched);
    // F1 opens a picker only in the customer and staff boxes. F2 links a source from any header
    // box. Keys not handled here return false, so normal handling continues.
    if (box && key == Qt::Key_F1) {
        if (box == txBox(1))
            chooseCustomer();
        else if (box == txBox(2))
            chooseStaff();
    } else if (box && key == Qt::Key_F2) {
        linkSource();
    } else if (box && enter) {
        enterInBox(box);
    } else if (qobject_cast<QDateTimeEdit*>(watched) && enter) {
        // Enter in a date picker moves on to the next control.
        focusNextChild();
    } else {
        return false;
    }
    return true;
}

// Enter in a header box: the customer and the staff member are searched, the reference goes
// to the lines, any other box to the next control.
void OrderDocumentWindow::enterInBox(QLineEdit* box)
{
    if (box == txBox(1)) {
        // An unknown customer keeps the focus in the box. A found one skips past the staff box
        // when that box is already filled.
        if (!FRM_CT_FIND(box))
            box->setFocus();
        else if (!txBox(2)->text().trimmed().isEmpty())
            txBox(3)->setFocus();
        else
            focusNextChild();
    } else if (box == txBox(2)) {
        // A failed staff search clears both the text and the tag. A found one writes the tag's
        // code before the box text, then clears the tag.
        if (!lookup::HELP_ST_FIND(box)) {
            box->clear();
            lookup::SetBoxTag(box, QString());
            return;
        }
        box->setText(lookup::BoxTag(box) + QLatin1Char(' ') + box->text());
        lookup::SetBoxTag(box, QString());
        modified_ = true;
        focusNextChild();
    } else if (box == txBox(6)) {
        // Enter in the reference box starts the lines at row 1's name cell.
        flex_->setFocus();
        grid().setCurrent(1, TG::Name);
    } else {
        focusNextChild();
    }
}

}  // namespace orders
