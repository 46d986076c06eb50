#include "stock/ui/ProductLedgerWindow.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CodeCombos.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/FrmPreview.h"
#include "stock/ComboCodes.h"
#include "stockmoves/ui/StockMoveWindow.h"
#include "vouchers/ui/ListWindowParts.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "widgets/BusyCursor.h"
#include "widgets/ColorNumber.h"
#include "widgets/FormInit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace stock {

namespace {

using hv::px;
namespace listparts = vouchers::listparts;

void openVoucherWindow(const DrillTarget& target, QWidget* parent)
{
    if (target.window == VoucherWindowKind::Trade) {
        vouchers::TradeVoucherWindow voucher(parent);
        voucher.setWindowTitle(target.caption);
        voucher.rPEGU = target.peGu;
        voucher.rPEJR = target.peJr;
        voucher.kPEID = target.peId;
        hv::MessageService::execDialog(&voucher);
    } else if (target.window == VoucherWindowKind::StockMove) {
        // The kind goes in before the caption: the window names its parts by the kind.
        stockmoves::StockMoveWindow move(parent);
        move.rPEGU = target.peGu;
        move.setWindowTitle(target.caption);
        move.applyKind();
        move.kPEID = target.peId;
        hv::MessageService::execDialog(&move);
    }
}

ProductLedgerWindow::VoucherOpener& voucherOpener()
{
    static ProductLedgerWindow::VoucherOpener opener = openVoucherWindow;
    return opener;
}

ProductLedgerWindow::PreviewShower& previewShower()
{
    static ProductLedgerWindow::PreviewShower shower;
    return shower;
}

QDate isoDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), Qt::ISODate);
}

}  // namespace

void ProductLedgerWindow::setVoucherOpener(VoucherOpener opener)
{
    voucherOpener() = opener ? std::move(opener) : VoucherOpener(openVoucherWindow);
}

void ProductLedgerWindow::setPreviewShower(PreviewShower shower)
{
    previewShower() = std::move(shower);
}

ProductLedgerWindow::ProductLedgerWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("REP_PR_01"));
    setWindowTitle(QStringLiteral("품목별 원장"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(15600), px(9000));

    labels_ = listparts::makeLabels(this, {QStringLiteral("-"), QStringLiteral("일  자"), QStringLiteral("품명"),
                                           QStringLiteral("하치장")});
    labels_[1]->setCursor(Qt::PointingHandCursor);
    labels_[1]->installEventFilter(this);
    dates_ = listparts::makePeriod(this, hv::clock::today());
    box_ = listparts::makeCodeBox(this);
    connect(box_, &QLineEdit::returnPressed, this, &ProductLedgerWindow::searchProduct);
    lookup_ = new QPushButton(QStringLiteral("..."), this);
    lookup_->setObjectName(QStringLiteral("Command2"));
    connect(lookup_, &QPushButton::clicked, this, &ProductLedgerWindow::pickProduct);
    depots_ = new QComboBox(this);
    depots_->setObjectName(QStringLiteral("Combo1"));
    lookup::GET_DEPOT_COMBO(depots_, kAllItems);

    buttonPanel_ = listparts::makeButtonPanel(this, {{0, "보기"}, {1, "닫기"}, {2, "인쇄"}}, buttons_);
    connect(buttons_[0], &QPushButton::clicked, this, &ProductLedgerWindow::listLedger);
    connect(buttons_[1], &QPushButton::clicked, this, &ProductLedgerWindow::close);
    connect(buttons_[2], &QPushButton::clicked, this, &ProductLedgerWindow::printLedger);

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    hv::Grid& g = grid();
    g.setTag(QStringLiteral("I"));
    g.setCols(LedgerCol::Count);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    const hv::Session& s = hv::session();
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
    layOut();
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
    const LedgerListing listing = ListProductLedger(f);
    if (!listing.ok) {
        g.setRedraw(true);
        hv::MessageService::show(listing.error, QStringLiteral("오류"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    const QColor total = colorFromNumber(hv::session().gTotalRowColor);
    for (const LedgerRow& row : listing.rows) {
        g.addRow(row.cells);
        if (row.type != LedgerRowType::Movement && total.isValid())
            g.setRowBackColor(g.rows() - 1, total);
    }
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
    if (previewShower()) {
        previewShower()(head, grid());
        return;
    }
    auto* preview = new preview::FrmPreview;
    preview->P_ORIENT = 2;
    preview->P_OPT = 0;
    preview->previewPrint(head, grid());
    preview->show();
}

void ProductLedgerWindow::drillDown(int row)
{
    const hv::Grid& g = grid();
    if (row < g.fixedRows() || row >= g.rows())
        return;
    const DrillTarget target = DrillTargetOf(g.text(row, LedgerCol::KEY));
    if (target.window != VoucherWindowKind::None && voucherOpener())
        voucherOpener()(target, this);
}

void ProductLedgerWindow::searchProduct()
{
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
    box_->setText(code.isEmpty() && help.PRNAME.isEmpty() ? QString()
                                                           : (code + QLatin1Char(' ') + help.PRNAME).trimmed());
}

void ProductLedgerWindow::setCurrentMonth()
{
    listparts::setCurrentMonth(dates_, hv::clock::today());
}

void ProductLedgerWindow::selectDepot(const QString& handedOver)
{
    // A depot the combo does not hold leaves "전체보기": what the combo shows is what the
    // movements and the quantity brought forward both count.
    const QString code = DepotOfItem(handedOver);
    for (int i = 0; i < depots_->count(); ++i) {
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
    if (rPRCODE.isEmpty())
        return;
    const QDate today = hv::clock::today();
    if (!rEDCODE.isEmpty()) {
        const QDate end = isoDate(rEDCODE);
        if (end.isValid()) {
            dates_[1]->setDate(end);
            const QDate start = isoDate(rEDCODE1);
            dates_[0]->setDate(start.isValid() ? start : QDate(end.year(), end.month(), 1));
        }
    } else {
        dates_[0]->setDate(QDate(today.year(), today.month(), 1));
    }
    box_->setText(rPRCODE);
    if (!rCTCODE.trimmed().isEmpty())
        selectDepot(rCTCODE);
    listLedger();
}

bool ProductLedgerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == labels_[1] && event->type() == QEvent::MouseButtonRelease) {
        setCurrentMonth();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ProductLedgerWindow::layOut()
{
    const int y = px(190);
    const int h = px(330);
    listparts::placePeriodRow(labels_, dates_, box_, lookup_, y, 3000);
    const int after = lookup_->geometry().right() + px(150);
    labels_[3]->setGeometry(after, y, px(700), h);
    depots_->setGeometry(after + px(750), y, px(2400), h);
    const int top = px(700);
    buttonPanel_->move(std::max(depots_->geometry().right() + px(100), width() - buttonPanel_->width() - px(250)),
                       y - px(45));
    flex_->setGeometry(px(40), top, std::max(px(1000), width() - px(240)), std::max(px(600), height() - top - px(500)));
}

void ProductLedgerWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        FORM_INIT(this, 2);
        buttonPanel_->setPalette(palette());
    }
    // The opener hands its values over just after showing the window, so they are read once the
    // event loop runs again, as an activation comes after the show.
    if (!activated_)
        QTimer::singleShot(0, this, [this] { firstActivation(); });
    layOut();
}

void ProductLedgerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

}  // namespace stock
