/*
 * Lays out the unit-price history dialog at fixed twip positions: product and customer boxes with
 * look-up buttons, three buttons, a framed band of name, spec and four price labels, and a
 * five-column grid. Entering or picking a product fills the band through ReadProductPrices. 보기
 * resolves the customer through the CustomerFilter and fills the grid from ReadPriceHistory, and
 * 인쇄 sends the box and band texts to PriceHistoryPrint. Each show queues firstActivation on the
 * event loop, which applies iPRCODE and iCTCODE the first time. A double-click copies the row's
 * price to kPRUP and accepts.
 */
#include "stock/ui/PriceHistoryWindow.h"

#include "data/Session.h"
#include "lookup/ui/CustomerFilter.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportViewer.h"
#include "stock/ComboCodes.h"
#include "stock/PriceHistory.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"

#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace stock {

namespace {

using hv::px;

namespace HistoryCol {
// Column indexes of the history grid; Count (5) sizes the grid and bounds the caption loop, so a
// new column goes before Count together with a matching kCols entry.
enum Index : int { DATE, CUSTOMER, PRODUCT, SPEC, PRICE, Count };
}  // namespace HistoryCol

void showError(const QString& error, QWidget* parent)
{
    hv::MessageService::show(error, QStringLiteral("오류"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, parent);
}

QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* label = new QLabel(text, parent);
    // Positions and sizes are in twips, converted by px; every label is 300 twips high.
    label->setGeometry(px(x), px(y), px(w), px(300));
    return label;
}

}  // namespace

PriceHistoryWindow::PriceHistoryWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("REP_UP_01"));
    setWindowTitle(QStringLiteral("품목별 단가 이력조회"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedSize(px(10800), px(8300));
    makeBoxes();
    makeButtons();
    makePriceBand();
    makeGrid();
}

void PriceHistoryWindow::makeBoxes()
{
    // A labelled box at `top` (twips) with its look-up button "..." beside it.
    const auto addPickBox = [this](const QString& label, int top, const QString& boxName, QLineEdit** box,
                                   const QString& pickName, QPushButton** pick, void (PriceHistoryWindow::*onPick)()) {
        // The label sits 20 twips below the box top and is 700 wide; the box spans x 900 to 4400
        // and the button starts at 4420, so a top of 130 puts the box from 130 to 460.
        makeLabel(this, label, 150, top + 20, 700);
        *box = new QLineEdit(this);
        (*box)->setObjectName(boxName);
        (*box)->setMaxLength(32);
        (*box)->setGeometry(px(900), px(top), px(3500), px(330));
        *pick = new QPushButton(QStringLiteral("..."), this);
        (*pick)->setObjectName(pickName);
        (*pick)->setGeometry(px(4420), px(top), px(330), px(330));
        connect(*pick, &QPushButton::clicked, this, onPick);
    };
    addPickBox(QStringLiteral("품목"), 130, QStringLiteral("txBox1"), &productBox_, QStringLiteral("Command2"),
               &productPick_, &PriceHistoryWindow::pickProduct);
    addPickBox(QStringLiteral("거래처"), 530, QStringLiteral("txBox2"), &customerBox_, QStringLiteral("Command3"),
               &customerPick_, &PriceHistoryWindow::pickCustomer);
    // Only the product box is filtered here; Enter in it is handled by eventFilter.
    productBox_->installEventFilter(this);
    // Enter that finds a customer moves on to "보기"; a look-up closed without a pick keeps the box.
    customer_ = new lookup::CustomerFilter(customerBox_, this, [this] { buttons_[0]->setFocus(); });
    customer_->keepTextWhenNothingPicked();
}

void PriceHistoryWindow::makeButtons()
{
    // Slots are filled by index, not in the order of kButtons: left to right the row is 보기 (0), 인쇄
    // (2), 닫기 (1), each 1000 wide with starts 1060 apart, so at x 6900, 7960 and 9020.
    std::vector<QPushButton*> buttons(3);
    const struct {
        int index;
        const char* caption;
    } kButtons[] = {{0, "보기 &V"}, {2, "인쇄"}, {1, "닫기"}};
    int x = 6900;
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(b.index));
        button->setGeometry(px(x), px(130), px(1000), px(420));
        buttons[static_cast<size_t>(b.index)] = button;
        x += 1060;
    }
    // buttons_ takes the vector only once all three slots are set; Command1(i) and the connects
    // below use 0 = 보기, 1 = 닫기, 2 = 인쇄.
    buttons_ = std::move(buttons);
    connect(buttons_[0], &QPushButton::clicked, this, &PriceHistoryWindow::listHistory);
    connect(buttons_[1], &QPushButton::clicked, this, &PriceHistoryWindow::reject);
    connect(buttons_[2], &QPushButton::clicked, this, &PriceHistoryWindow::printHistory);
}

void PriceHistoryWindow::makePriceBand()
{
    auto* band = new QFrame(this);
    band->setFrameShape(QFrame::Box);
    band->setGeometry(px(100), px(950), px(10600), px(1100));
    // lower() puts the frame behind the labels made after it, so it does not cover them.
    band->lower();
    makeLabel(this, QStringLiteral("품명"), 200, 1050, 700);
    makeLabel(this, QStringLiteral("규격"), 200, 1550, 700);
    name_ = makeLabel(this, QString(), 900, 1050, 4000);
    name_->setObjectName(QStringLiteral("lblPRNAME"));
    spec_ = makeLabel(this, QString(), 900, 1550, 4000);
    spec_->setObjectName(QStringLiteral("lblPRSTD"));
    const char* const kAmountCaptions[] = {"소비자가", "출고가", "입고가", "최근입고가"};
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 4; ++i) {
        // Two columns by two rows: i = 0..3 gives left 5100, 7900, 5100, 7900 and top 1050, 1050,
        // 1550, 1550; each amount starts 1050 twips right of its caption.
        const int left = 5100 + (i % 2) * 2800;
        const int top = 1050 + (i / 2) * 500;
        makeLabel(this, QString::fromUtf8(kAmountCaptions[i]), left, top, 1000);
        QLabel* amount = makeLabel(this, QString(), left + 1050, top, 1600);
        amount->setObjectName(QStringLiteral("lblAMT%1").arg(i + 1));
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setFont(bold);
        // amounts_ keeps the order consumer, sales, purchase, last purchase, which fillLabels and
        // printHistory both rely on.
        amounts_[static_cast<size_t>(i)] = amount;
    }
}

void PriceHistoryWindow::makeGrid()
{
    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    flex_->setGeometry(px(100), px(2150), px(10600), px(6000));
    hv::Grid& g = grid();
    g.setCols(HistoryCol::Count);
    // Only the fixed header row exists until listHistory adds data rows.
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    const struct {
        const char* caption;
        int width;
        hv::GridAlign align;
    } kCols[] = {{"일자", 1380, hv::GridAlign::Center},
                 {"거래처", 2685, hv::GridAlign::Left},
                 {"품목", 2820, hv::GridAlign::Left},
                 {"규격", 2430, hv::GridAlign::Left},
                 {"단가", 900, hv::GridAlign::Right}};
    for (int c = 0; c < HistoryCol::Count; ++c) {
        g.setText(0, c, QString::fromUtf8(kCols[c].caption));
        g.setColWidth(c, kCols[c].width);
        g.setColAlignment(c, kCols[c].align);
    }
    // Until the first listing sets the session's price format, prices show as #,###.
    g.setColFormat(HistoryCol::PRICE, QStringLiteral("#,###"));
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int row, int) { pick(row); });
}

hv::Grid& PriceHistoryWindow::grid() const
{
    return *flex_->grid();
}

void PriceHistoryWindow::clearLabels()
{
    name_->clear();
    spec_->clear();
    for (QLabel* amount : amounts_)
        amount->clear();
}

void PriceHistoryWindow::fillLabels()
{
    // The band is cleared first, so a failed read or an unknown product leaves it blank rather
    // than showing the previous product.
    clearLabels();
    const ProductPriceLabels prices = ReadProductPrices(CodeOfText(productBox_->text()));
    if (!prices.ok) {
        showError(prices.error, this);
        return;
    }
    // An unknown product is not an error: the band stays blank and no box appears.
    if (!prices.found)
        return;
    const QString format = hv::session().gPriceFormat;
    name_->setText(prices.name);
    spec_->setText(prices.spec);
    amounts_[0]->setText(prices.consumer.format(format));
    amounts_[1]->setText(prices.sales.format(format));
    amounts_[2]->setText(prices.purchase.format(format));
    amounts_[3]->setText(prices.lastPurchase.format(format));
}

void PriceHistoryWindow::listHistory()
{
    hv::Grid& g = grid();
    // The grid is cleared before any check, so an empty product box or an unresolved customer both
    // leave it empty; an empty product box also blanks the band.
    g.clearData();
    if (productBox_->text().isEmpty()) {
        clearLabels();
        return;
    }
    // A customer typed since its last search is searched first; nothing found, nothing listed.
    QString customer;
    if (!customer_->resolve(&customer))
        return;
    BusyCursor busy;
    const PriceHistoryListing history = ReadPriceHistory(CodeOfText(productBox_->text()), customer);
    if (!history.ok) {
        showError(history.error, this);
        return;
    }
    // Redraw is off only while rows are added, after the read has succeeded.
    g.setRedraw(false);
    for (const PriceHistoryRow& row : history.rows)
        g.addRow({row.date, row.customer, row.product, row.spec, row.price.toText()});
    // The price format is set again after filling, from the session as it is now.
    g.setColFormat(HistoryCol::PRICE, hv::session().gPriceFormat);
    g.setRedraw(true);
}

void PriceHistoryWindow::printHistory()
{
    // With no product, 인쇄 prints nothing and clears the band and the grid, as 보기 does.
    if (productBox_->text().isEmpty()) {
        clearLabels();
        grid().clearData();
        return;
    }
    QString customer;
    if (!customer_->resolve(&customer))
        return;
    BusyCursor busy;
    // The print head takes the texts as the widgets show them, so a product typed but never
    // entered prints with blank prices and spec.
    PriceHistoryPrintLabels labels;
    labels.customerBox = customerBox_->text();
    labels.productBox = productBox_->text();
    labels.spec = spec_->text();
    labels.consumer = amounts_[0]->text();
    labels.sales = amounts_[1]->text();
    labels.purchase = amounts_[2]->text();
    labels.lastPurchase = amounts_[3]->text();
    preview::ReportViewer::showPrint(
        PriceHistoryPrint(CodeOfText(productBox_->text()), customer, windowTitle(), labels), this, true);
}

void PriceHistoryWindow::pick(int row)
{
    const hv::Grid& g = grid();
    // A double-click on the header or past the last row hands nothing back and keeps the dialog
    // open.
    if (row < g.fixedRows() || row >= g.rows())
        return;
    // The cell text becomes kPRUP before accept closes the dialog.
    kPRUP = g.text(row, HistoryCol::PRICE);
    accept();
}

void PriceHistoryWindow::productEntered()
{
    // A blank or all-space box searches nothing, and the focus stays where it is.
    if (productBox_->text().trimmed().isEmpty())
        return;
    // A failed search puts the focus back in the box and leaves the band as it was.
    if (!lookup::HELP_PR_SEARCH(productBox_)) {
        productBox_->setFocus();
        return;
    }
    // If stripping the tax mark leaves the box empty, the band is not refilled, yet the focus
    // still moves on to the customer box.
    productBox_->setText(lookup::StripTaxMark(productBox_->text()));
    if (!productBox_->text().isEmpty())
        fillLabels();
    customerBox_->setFocus();
}

bool PriceHistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the product box runs its search and moves on, and nothing more: the dialog would
    // also press the button the focus moved to (the look-up button beside the box). The customer
    // filter takes Enter in its box the same way.
    if (watched == productBox_ && event->type() == QEvent::KeyPress) {
        // Other keys, and events of other widgets, go on to the base filter.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            productEntered();
            // Returning true consumes the key, so the dialog's default-button handling never sees
            // it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PriceHistoryWindow::pickProduct()
{
    lookup::ProductPicker help(this);
    help.showModal();
    // mid(1) drops the first character of PRCODE, as is done for iPRCODE.
    const QString code = help.PRCODE.mid(1);
    // Closed without a pick: the box stays as it was.
    if (code.isEmpty() && help.PRNAME.isEmpty())
        return;
    // With only a name picked, trimmed removes the leading space: an empty code and a name X give
    // X.
    productBox_->setText((code + QLatin1Char(' ') + help.PRNAME).trimmed());
    fillLabels();
}

void PriceHistoryWindow::pickCustomer()
{
    customer_->pick();
}

void PriceHistoryWindow::firstActivation()
{
    // Every later activation only puts the focus back in the product box; the hand-over is applied
    // once.
    if (activated_) {
        productBox_->setFocus();
        return;
    }
    activated_ = true;
    // iPRCODE loses its first character, the tax mark, and its surrounding spaces; the customer
    // code goes in unchanged.
    productBox_->setText(iPRCODE.mid(1).trimmed());
    customerBox_->setText(iCTCODE);
    // The product search fills the band and moves the focus on when it succeeds; an empty box
    // returns at once.
    productEntered();
    // The listing searches the handed-over customer, once; with no product there is no listing,
    // and the box is searched on its own so it still shows the customer's name.
    if (productBox_->text().isEmpty()) {
        QString customer;
        // The result is not checked, because the listing below returns at once on an empty product
        // box anyway.
        customer_->resolve(&customer);
    }
    // When there is a product, listHistory resolves the customer itself, so the customer is
    // searched once either way.
    listHistory();
    flex_->setFocus();
}

void PriceHistoryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!placed_) {
        placed_ = true;
        // FORM_INIT runs on the first show only; placed_ keeps later shows from repeating it.
        FORM_INIT(this, 3, true);
    }
    // Queued on every show, after the show has finished: firstActivation applies the hand-over the
    // first time and afterwards only refocuses the product box.
    QTimer::singleShot(0, this, [this] { firstActivation(); });
}

}  // namespace stock
