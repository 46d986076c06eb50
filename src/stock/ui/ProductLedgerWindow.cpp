/*
 * Builds the product ledger window: a period strip, a product box with a look-up button, a depot
 * combo, and view, close and print buttons, all above a grid whose columns come from
 * LedgerColumns. 보기 gathers the dates, the product code and the depot into a LedgerFilter and
 * fills the grid from ListProductLedger as movement and total rows. 인쇄 passes a head from
 * LedgerPreviewHead, together with the grid, to the preview. A double-click turns the row's KEY
 * cell into a DrillTarget for the voucher opener, a static std::function that tests can replace.
 * The first show queues firstActivation, which applies the r-fields once and then lists.
 */
#include "stock/ui/ProductLedgerWindow.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CodeCombos.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "platform/Twips.h"
#include "preview/ui/ReportHandOver.h"
#include "stock/ComboCodes.h"
#include "stockmoves/ui/StockMoveWindow.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "widgets/BusyCursor.h"
#include "widgets/ButtonRow.h"
#include "widgets/FormInit.h"
#include "widgets/ReportPeriod.h"
#include "widgets/ReportRows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

namespace {

using hv::px;

// Opens the voucher modally in the window named by the target's kind; a None target opens nothing.
void openVoucherWindow(const DrillTarget& target, QWidget* parent)
{
    if (target.window == VoucherWindowKind::Trade) {
        vouchers::openTradeVoucher(parent, target.caption, target.peGu, target.peJr, target.peId);
    } else if (target.window == VoucherWindowKind::StockMove) {
        // The kind goes in before the caption: the window names its parts by the kind.
        stockmoves::StockMoveWindow move(parent);
        move.rPEGU = target.peGu;
        move.setWindowTitle(target.caption);
        // applyKind reads the rPEGU and the title set just before it; kPEID is set afterwards,
        // before execDialog shows the window.
        move.applyKind();
        move.kPEID = target.peId;
        hv::MessageService::execDialog(&move);
    }
}

ProductLedgerWindow::VoucherOpener& voucherOpener()
{
    // A function-local static, so the opener exists on first use and is shared by every ledger
    // window.
    static ProductLedgerWindow::VoucherOpener opener = openVoucherWindow;
    return opener;
}

QDate isoDate(const QString& text)
{
    // Only the ISO form YYYY-MM-DD parses; any other text gives an invalid QDate, which
    // firstActivation treats as no date.
    return QDate::fromString(text.trimmed(), Qt::ISODate);
}

}  // namespace

void ProductLedgerWindow::setVoucherOpener(VoucherOpener opener)
{
    // An empty function puts openVoucherWindow back, so this setter never leaves the opener empty.
    voucherOpener() = opener ? std::move(opener) : VoucherOpener(openVoucherWindow);
}

ProductLedgerWindow::ProductLedgerWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("REP_PR_01"));
    setWindowTitle(QStringLiteral("품목별 원장"));
    // Closing the window also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(15600), px(9000));
    auto* root = new QVBoxLayout(this);
    root->addLayout(makeFilterRow());
    makeGrid();
    root->addWidget(flex_, 1);
}

QHBoxLayout* ProductLedgerWindow::makeFilterRow()
{
    auto* top = new QHBoxLayout;
    const hv::PeriodStrip period = hv::addPeriodStrip(top, this, hv::PeriodKind::Range);
    period.dateButton->setText(QStringLiteral("일  자"));
    // dates_[0] is the start and dates_[1] the end; listLedger and firstActivation index them that
    // way.
    dates_ = {period.from, period.to};
    top->addSpacing(24);
    top->addWidget(new QLabel(QStringLiteral("품명"), this));
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("txBox"));
    box_->setMaxLength(32);
    box_->setMinimumWidth(px(3000));
    // Enter runs searchProduct, which lists at once; the look-up button only fills the box.
    connect(box_, &QLineEdit::returnPressed, this, &ProductLedgerWindow::searchProduct);
    lookup_ = new QPushButton(QStringLiteral("..."), this);
    lookup_->setObjectName(QStringLiteral("Command2"));
    lookup_->setFixedWidth(28);
    connect(lookup_, &QPushButton::clicked, this, &ProductLedgerWindow::pickProduct);
    depots_ = new QComboBox(this);
    depots_->setObjectName(QStringLiteral("Combo1"));
    depots_->setMinimumWidth(px(2400));
    // The combo's item 0 is the one selectDepot falls back to when no item matches.
    lookup::GET_DEPOT_COMBO(depots_, kAllItems);
    top->addWidget(box_);
    top->addWidget(lookup_);
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("하치장"), this));
    top->addWidget(depots_);
    top->addStretch();
    const char* caps[] = {"보기", "닫기", "인쇄"};
    // Buttons 0, 1, 2 are 보기, 닫기, 인쇄, the indexes that Command1(i) exposes.
    hv::addButtons(top, this, buttons_.data(), caps, {0, 1, 2});
    connect(buttons_[0], &QPushButton::clicked, this, &ProductLedgerWindow::listLedger);
    connect(buttons_[1], &QPushButton::clicked, this, &ProductLedgerWindow::close);
    connect(buttons_[2], &QPushButton::clicked, this, &ProductLedgerWindow::printLedger);
    return top;
}

void ProductLedgerWindow::makeGrid()
{
    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    hv::Grid& g = grid();
    g.setTag(QStringLiteral("I"));
    g.setCols(LedgerCol::Count);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    const hv::Session& s = hv::session();
    // Caption, width and alignment of each column come from LedgerColumns, which must hold
    // LedgerCol::Count entries.
    for (int c = 0; c < LedgerCol::Count; ++c) {
        const LedgerColumn& col = LedgerColumns()[static_cast<size_t>(c)];
        g.setText(0, c, QString::fromUtf8(col.caption));
        g.setColWidth(c, col.width);
        g.setColAlignment(c, col.align);
    }
    for (int c : {LedgerCol::IN_UP, LedgerCol::OUT_UP})
        g.setColFormat(c, s.gPriceFormat);
    for (int c : {LedgerCol::IN_AMT, LedgerCol::OUT_AMT})
        g.setColFormat(c, s.gAmtFormat);
    for (int c : {LedgerCol::IN_QTY, LedgerCol::OUT_QTY, LedgerCol::STOCK})
        g.setColFormat(c, s.gQtyFormat);
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int row, int) { drillDown(row); });
}

hv::Grid& ProductLedgerWindow::grid() const
{
    return *flex_->grid();
}

void ProductLedgerWindow::listLedger()
{
    BusyCursor busy;
    hv::Grid& g = grid();
    g.setRedraw(false);
    g.clearData();
    LedgerFilter f;
    f.from = dates_[0]->date();
    f.to = dates_[1]->date();
    f.product = CodeOfText(box_->text());
    f.depot = DepotOfItem(depots_->currentText());
    // On failure, redraw comes back before the error box, and the grid stays cleared.
    const LedgerListing listing = ListProductLedger(f);
    if (!listing.ok) {
        g.setRedraw(true);
        hv::MessageService::show(listing.error, QStringLiteral("오류"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    // Movement rows go in as report rows, and every other row type goes in as a total row.
    for (const LedgerRow& row : listing.rows) {
        const QStringList cells(row.cells.begin(), row.cells.end());
        if (row.type == LedgerRowType::Movement)
            hv::addReportRow(g, cells);
        else
            hv::addTotalRow(g, cells);
    }
    // The quantity formats are set again after filling, from the session as it is now.
    const QString qty = hv::session().gQtyFormat;
    for (int c : {LedgerCol::IN_QTY, LedgerCol::OUT_QTY, LedgerCol::STOCK})
        g.setColFormat(c, qty);
    g.setRedraw(true);
}

void ProductLedgerWindow::printLedger()
{
    BusyCursor busy;
    const QStringList head =
        LedgerPreviewHead(windowTitle(), dates_[0]->date(), dates_[1]->date(), depots_->currentText(), box_->text());
    // The preview takes the grid as it was last listed, not a fresh read, so filters changed since
    // the last 보기 show in the head but not in the rows.
    preview::showReportPreview(head, grid());
}

void ProductLedgerWindow::drillDown(int row)
{
    const hv::Grid& g = grid();
    // The header row and rows past the end are ignored.
    if (row < g.fixedRows() || row >= g.rows())
        return;
    const DrillTarget target = DrillTargetOf(g.text(row, LedgerCol::KEY));
    // Rows whose KEY yields no voucher kind open nothing.
    if (target.window != VoucherWindowKind::None && voucherOpener())
        voucherOpener()(target, this);
}

void ProductLedgerWindow::searchProduct()
{
    // A failed search keeps the box as it is and does not list.
    if (!lookup::HELP_PR_SEARCH(box_))
        return;
    box_->setText(lookup::StripTaxMark(box_->text()));
    listLedger();
    focusNextChild();
}

void ProductLedgerWindow::pickProduct()
{
    lookup::ProductPicker help(this);
    help.showModal();
    const QString code = help.PRCODE.mid(1);
    // A look-up closed without a pick empties the box; nothing is listed until 보기 or Enter.
    box_->setText(code.isEmpty() && help.PRNAME.isEmpty() ? QString()
                                                           : (code + QLatin1Char(' ') + help.PRNAME).trimmed());
}

void ProductLedgerWindow::selectDepot(const QString& handedOver)
{
    // A depot the combo does not hold leaves "전체보기": what the combo shows is what the
    // movements and the quantity brought forward both count.
    const QString code = DepotOfItem(handedOver);
    for (int i = 0; i < depots_->count(); ++i) {
        // Items are compared by their depot code, so a "code name" text and a plain code both
        // match the same item; an empty code matches no item.
        if (!code.isEmpty() && DepotOfItem(depots_->itemText(i)) == code) {
            depots_->setCurrentIndex(i);
            return;
        }
    }
    depots_->setCurrentIndex(0);
}

void ProductLedgerWindow::firstActivation()
{
    if (activated_)
        return;
    activated_ = true;
    // With no product handed over, the dates stay as the period strip set them and nothing is
    // listed.
    if (rPRCODE.isEmpty())
        return;
    const QDate today = hv::clock::today();
    // A valid end date with a blank or invalid rEDCODE1 gives the first of that month up to the
    // end date. An invalid end date leaves both edits alone. No end date sets only the start, to
    // the first of this month.
    if (!rEDCODE.isEmpty()) {
        const QDate end = isoDate(rEDCODE);
        if (end.isValid()) {
            dates_[1]->setDate(end);
            const QDate start = isoDate(rEDCODE1);
            dates_[0]->setDate(start.isValid() ? start : hv::firstOfMonth(end));
        }
    } else {
        dates_[0]->setDate(hv::firstOfMonth(today));
    }
    box_->setText(rPRCODE);
    // A blank depot keeps the combo's current item.
    if (!rCTCODE.trimmed().isEmpty())
        selectDepot(rCTCODE);
    listLedger();
}

void ProductLedgerWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        // Runs on the first show only, guarded by placed_.
        FORM_INIT(this, 2);
    }
    // The opener hands its values over just after showing the window, so they are read once the
    // event loop runs again, as an activation comes after the show.
    if (!activated_)
        QTimer::singleShot(0, this, [this] { firstActivation(); });
}

}  // namespace stock
