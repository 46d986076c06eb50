/*
 * Builds and runs the ledger card dialog. The constructor lays out fixed-size controls in twips,
 * converted by px. On the first show, FORM_INIT and INIT_CARD_WINDOW set the period to today, take
 * the customer handed in through rCTCODE and load the stored print settings. "보기" resolves the
 * customer box, lists the card rows into the grid and records that customer in shown_. PRINT_CARD
 * and resetCard act on shown_ alone. The card printer is one static function shared by every
 * window, set through setCardPrinter; the event filter turns label clicks and F1 or Enter in
 * certain boxes into actions.
 */
#include "vouchers/ui/LedgerCardWindow.h"

#include "data/Clock.h"
#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "vouchers/ui/ListControls.h"
#include "widgets/ButtonRow.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"
#include "widgets/ReportRows.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace vouchers {

namespace {

using hv::px;

// The height of one control row, in twips.
constexpr int kRowHeight = 330;
constexpr int kPrintRow = 2650;  // the top of the print controls' row, in twips

// A function-local static, so every window shares one printer; it starts empty until
// setCardPrinter stores one.
LedgerCardWindow::CardPrinter& cardPrinter()
{
    static LedgerCardWindow::CardPrinter printer;
    return printer;
}

}  // namespace

void LedgerCardWindow::setCardPrinter(CardPrinter printer)
{
    cardPrinter() = std::move(printer);
}

LedgerCardWindow::LedgerCardWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FRM_PE_CARD"));
    setWindowTitle(QStringLiteral("거래 현황 카드"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(11130), px(10125) - px(400));

    // The top panel: period, customer, buttons; the balance and the customer block under them;
    // the print controls in one row, and the grid below.
    buildPeriodAndCustomer();
    buildButtons();
    buildBalance();
    buildCustomerBlock();
    buildPrintRow();
    buildGrid();
    // This is checked only here, so a printer set after a window is built does not enable that
    // window's "인쇄".
    buttons_[2]->setEnabled(static_cast<bool>(cardPrinter()));
}

void LedgerCardWindow::buildPeriodAndCustomer()
{
    const int h = px(kRowHeight);
    // A click on any of the labels sets the period to this month.
    periodLabels_ = listcontrols::makeLabels(this, {QStringLiteral("-"), QStringLiteral("일  자"), QStringLiteral("거래처")});
    for (QLabel* l : periodLabels_) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    // The "-" label sits between the two dates: the first date spans 850 to 2350 twips, "-" spans
    // 2350 to 2600, and the second date starts at 850 + 1750 = 2600.
    periodLabels_[1]->setGeometry(px(100), px(150), px(700), h);
    dates_ = listcontrols::makePeriod(this);
    for (int i = 0; i < 2; ++i)
        dates_[static_cast<size_t>(i)]->setGeometry(px(850 + i * 1750), px(150), px(1500), h);
    periodLabels_[0]->setGeometry(px(2350), px(150), px(250), h);
    periodLabels_[2]->setGeometry(px(100), px(560), px(700), h);
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("txBox"));
    box_->setMaxLength(32);
    box_->setGeometry(px(850), px(560), px(3000), h);
    // The filter catches F1 in this box and runs pickCustomer.
    box_->installEventFilter(this);
    // Enter that finds a customer shows its block and moves on to "보기"; a look-up closed
    // without a pick keeps the box.
    customer_ = new lookup::CustomerFilter(box_, this, [this] { searchCustomer(); });
    customer_->keepTextWhenNothingPicked();
    lookup_ = new QPushButton(QStringLiteral("..."), this);
    lookup_->setObjectName(QStringLiteral("Command2"));
    lookup_->setAutoDefault(false);
    lookup_->setGeometry(px(3880), px(560), px(420), h);
    connect(lookup_, &QPushButton::clicked, this, &LedgerCardWindow::pickCustomer);
}

void LedgerCardWindow::buildButtons()
{
    buttonPanel_ = new QFrame(this);
    buttonPanel_->setObjectName(QStringLiteral("PicBTN"));
    const char* captions[3] = {"보기", "닫기", "인쇄"};
    // Buttons are created in display order 보기, 인쇄, 닫기, but each is stored at its caption's index.
    // So buttons_[2] is "인쇄" at k = 1 (x 1060), and buttons_[1] is "닫기" at k = 2 (x 2120).
    const int order[3] = {0, 2, 1};
    for (int k = 0; k < 3; ++k) {
        const int i = order[k];
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), buttonPanel_);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAutoDefault(false);
        b->setGeometry(px(k * 1060), 0, px(1000), px(420));
        buttons_[static_cast<size_t>(i)] = b;
    }
    // The panel is right-aligned, 150 twips in from the window's right edge, and wide enough for
    // three 1000-twip buttons spaced 1060 apart.
    buttonPanel_->setGeometry(width() - px(3180) - px(150), px(110), px(3180), px(420));
    connect(buttons_[0], &QPushButton::clicked, this, [this] {
        // The wait cursor lasts only for the listing.
        BusyCursor busy;
        SHOW_CARD_ROWS();
    });
    connect(buttons_[1], &QPushButton::clicked, this, &LedgerCardWindow::close);
    connect(buttons_[2], &QPushButton::clicked, this, &LedgerCardWindow::PRINT_CARD);
}

void LedgerCardWindow::buildBalance()
{
    auto* balanceCaption = new QLabel(QStringLiteral("채권잔액"), this);
    balanceCaption->setObjectName(QStringLiteral("Label1_5"));
    balanceCaption->setGeometry(px(4500), px(560), px(900), px(kRowHeight));
    balance_ = new QLabel(this);
    balance_->setObjectName(QStringLiteral("LaCTMISU"));
    QFont big = balance_->font();
    big.setBold(true);
    big.setPointSizeF(14.25);
    balance_->setFont(big);
    balance_->setStyleSheet(QStringLiteral("color: red;"));
    balance_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    balance_->setGeometry(px(5400), px(500), px(2600), px(450));
}

void LedgerCardWindow::buildCustomerBlock()
{
    // Caption and value, two to a line.
    const struct {
        const char* name;
        const char* caption;
        int col;
        int line;
    } kInfo[] = {{"LaCTNAME", "거래처", 0, 0}, {"LaCTCEO", "대  표", 1, 0},   {"LaCTNO", "사업자번호", 0, 1},
                 {"LaCTMAN", "담당자", 1, 1},  {"LaCTPHONE", "전  화", 0, 2}, {"LaCTFAX", "팩  스", 1, 2},
                 {"LaCTADDR", "주      소", 0, 3}, {"LaCTZONE", "지역", 1, 3}};
    for (size_t i = 0; i < info_.size(); ++i) {
        const auto& d = kInfo[i];
        const int x = px(100 + d.col * 5400);
        const int y = px(1050 + d.line * 380);
        auto* caption = new QLabel(QString::fromUtf8(d.caption), this);
        caption->setGeometry(x, y, px(1000), px(kRowHeight));
        auto* value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(d.name));
        value->setFrameShape(QFrame::StyledPanel);
        value->setGeometry(x + px(1050), y, px(d.line == 3 && d.col == 0 ? 9600 : 4200), px(kRowHeight));
        info_[i] = value;
        // Index 7 is LaCTZONE; showCustomer still fills it even though it is hidden.
        if (i == 7) {  // the region is for the card header only
            caption->hide();
            value->hide();
        }
    }
}

void LedgerCardWindow::buildPrintRow()
{
    const int y = px(kPrintRow);
    const int h = px(kRowHeight);
    reset_ = new QPushButton(QStringLiteral("데이타 초기화"), this);
    reset_->setObjectName(QStringLiteral("Command3"));
    reset_->setAutoDefault(false);
    // The button is 400 twips tall against the row's 330, so it starts 30 twips higher.
    reset_->setGeometry(px(100), y - px(30), px(1400), px(400));
    connect(reset_, &QPushButton::clicked, this, &LedgerCardWindow::resetCard);
    selectAll_ = new QCheckBox(QStringLiteral("전체선택/해제"), this);
    selectAll_->setObjectName(QStringLiteral("SelectCK"));
    selectAll_->setGeometry(px(1650), y, px(1600), h);
    connect(selectAll_, &QCheckBox::clicked, this, &LedgerCardWindow::selectAll);
    const struct {
        const char* caption;
        QLineEdit** box;
        const char* name;
    } kBoxes[] = {{"출력줄", &startLine_, "Text1"},
                  {"인쇄매수", &copies_, "Text2"},
                  {"왼쪽여백", &margins_[0], "txtSpace_0"},
                  {"위쪽여백", &margins_[1], "txtSpace_1"}};
    // Each caption-and-box pair takes 1900 twips. Captions land at 3350, 5250, 7150 and 9050, and
    // each box starts 870 twips after its caption.
    int x = 3350;
    for (const auto& b : kBoxes) {
        auto* caption = new QLabel(QString::fromUtf8(b.caption), this);
        caption->setGeometry(px(x), y, px(850), h);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(b.name));
        edit->setGeometry(px(x + 870), y, px(900), h);
        // eventFilter acts on Enter only in the copies and margin boxes; keys in the start-line
        // box pass through.
        edit->installEventFilter(this);
        *b.box = edit;
        x += 1900;
    }
}

void LedgerCardWindow::buildGrid()
{
    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    // The grid starts 520 twips under the print row (at 3170), keeps 100 twips on the left and 220
    // on the right, and stops 200 above the bottom.
    const int gridTop = px(kPrintRow) + px(520);
    flex_->setGeometry(px(100), gridTop, width() - px(100) - px(220), height() - gridTop - px(200));
    hv::setUpReportGrid(flex_, GridColumnsOf(CardColumns()));
    // The tick is the only thing a user changes in the grid: a click on it turns it over.
    connect(flex_, &hv::GridView::cellClicked, this, [this](int row, int col) {
        // Only clicks on the tick column do anything; toggleTick itself rejects the caption row.
        if (col == CardCol::TICK)
            toggleTick(row);
    });
}

hv::Grid& LedgerCardWindow::grid() const
{
    // flex_ is dereferenced without a check, so this is usable only after buildGrid has run.
    return *flex_->grid();
}

QString LedgerCardWindow::boxCode() const
{
    // A blank or all-space box yields an empty code even when the filter still holds one.
    return box_->text().trimmed().isEmpty() ? QString() : customer_->code();
}

void LedgerCardWindow::INIT_CARD_WINDOW()
{
    // Both dates start on today, so a first view covers a single day until the period is widened.
    const QDate now = hv::clock::today();
    dates_[0]->setDate(now);
    dates_[1]->setDate(now);
    grid().clearData();
    // The first space-separated token is the code and the trimmed remainder is the name: "C001
    // North Store" gives code "C001" and name "North Store".
    const QString handed = rCTCODE.trimmed();
    customer_->set(handed.section(QLatin1Char(' '), 0, 0), handed.section(QLatin1Char(' '), 1).trimmed());
    margins_[0]->setText(hv::Settings::get(QStringLiteral("SPACE"), QStringLiteral("LEFT")));
    margins_[1]->setText(hv::Settings::get(QStringLiteral("SPACE"), QStringLiteral("TOP")));
    copies_->setText(hv::Settings::get(QStringLiteral("PRINT"), QStringLiteral("PCOUNT")));
    // The block is loaded only when the handed-in text left something in the box. The balance is
    // cleared because nothing has been listed yet.
    if (!box_->text().trimmed().isEmpty())
        LOAD_CARD_CUSTOMER(boxCode());
    balance_->clear();
}

void LedgerCardWindow::showCustomer(const CardCustomer& c)
{
    const QString values[8] = {c.name, c.ceo, c.regNo, c.staff, c.phone, c.fax, c.address, c.zone};
    for (size_t i = 0; i < info_.size(); ++i)
        info_[i]->setText(values[i]);
}

void LedgerCardWindow::LOAD_CARD_CUSTOMER(const QString& code)
{
    // This calls the namespace function of the same name, not this member, so there is no
    // recursion.
    const CardCustomer c = vouchers::LOAD_CARD_CUSTOMER(code);
    if (!c.found)
        return;  // an unknown code leaves the block as it was
    chosen_ = c;
    showCustomer(c);
}

void LedgerCardWindow::LOAD_CARD_LINE()
{
    // An empty box passes an empty code to CardStartLine.
    startLine_->setText(QString::number(CardStartLine(boxCode())));
}

void LedgerCardWindow::SHOW_CARD_ROWS()
{
    // Every view sets rPEGU back to "13", whatever the opener set.
    rPEGU = QStringLiteral("13");
    // A customer typed since its last search is searched first; nothing found, nothing shown.
    QString code;
    if (!customer_->resolve(&code))
        return;
    // The customer the grid shows is the one the print and the reset act on; its block is
    // read again so that the block and the card header name the same customer.
    CardCustomer c = vouchers::LOAD_CARD_CUSTOMER(code);
    if (c.found)
        showCustomer(c);
    // shown_ takes the resolved code even when no customer record was found, so print and reset
    // follow the code the grid was listed for. An empty code leaves them doing nothing.
    c.code = code;
    shown_ = c;

    const CardView view =
        vouchers::SHOW_CARD_ROWS(code, dates_[0]->date(), dates_[1]->date(), CardWholeNumber(startLine_->text()));
    hv::Grid& g = grid();
    // Redraw stays off while the rows are rebuilt and is turned back on at the end.
    g.setRedraw(false);
    g.clearData();
    for (const std::vector<QString>& row : view.rows)
        g.addRow(row);
    // The brought-forward row stands out as a total.
    if (g.rows() > 1)
        hv::paintTotalRow(g, 1);
    g.setRedraw(true);
    // A failed view keeps the previous balance text.
    if (view.ok)
        balance_->setText(view.balance);
}

void LedgerCardWindow::PRINT_CARD()
{
    const hv::Grid& g = grid();
    // This does nothing when only the caption row exists, no printer is set, or no customer has
    // been viewed.
    if (g.rows() <= 1 || !cardPrinter() || shown_.code.isEmpty())
        return;
    BusyCursor busy;
    CardPrintJob job;
    // The job is built from shown_, not from the current box, so a customer typed after the view
    // is not printed.
    job.position = CardPosition(shown_.code);
    job.head = CardHead(shown_);
    job.left = CardWholeNumber(margins_[0]->text());
    job.top = CardWholeNumber(margins_[1]->text());
    job.startLine = CardWholeNumber(startLine_->text());
    job.copies = CardWholeNumber(copies_->text());
    // The printer receives the window itself, so it can read the grid and write the next start
    // line into Text1.
    cardPrinter()(*this, job);
}

void LedgerCardWindow::resetCard()
{
    if (shown_.code.isEmpty())
        return;
    const hv::Notice question = CardResetQuestion(shown_.code, shown_.name);
    // Any answer other than Yes leaves the card untouched.
    if (hv::MessageService::show(question.text, question.title, question.icon, hv::MsgButtons::YesNo, this) !=
        hv::MsgAnswer::Yes)
        return;
    CardResetOutcome outcome;
    {
        BusyCursor busy;
        outcome = RESET_CARD(shown_.code);
        if (outcome.ok)
            startLine_->setText(QStringLiteral("1"));
    }
    hv::MessageService::show(outcome.notice, this);
}

void LedgerCardWindow::selectAll(bool ticked)
{
    hv::Grid& g = grid();
    // The loop starts at row 1, skipping the caption row.
    for (int r = 1; r < g.rows(); ++r)
        g.setText(r, CardCol::TICK, ticked ? CardTicked() : CardUnticked());
}

void LedgerCardWindow::toggleTick(int row)
{
    hv::Grid& g = grid();
    if (row < 1 || row >= g.rows())
        return;
    // Any text other than CardTicked counts as unticked, so a click turns it into a tick.
    g.setText(row, CardCol::TICK, g.text(row, CardCol::TICK) == CardTicked() ? CardUnticked() : CardTicked());
}

void LedgerCardWindow::setCurrentMonth()
{
    hv::setCurrentMonth(dates_[0], dates_[1], hv::clock::today());
}

void LedgerCardWindow::storeCopies()
{
    // The normalised text goes back into the box and into the settings, then focus moves to "보기".
    const QString stored = CardCopiesToStore(copies_->text());
    copies_->setText(stored);
    hv::Settings::put(QStringLiteral("PRINT"), QStringLiteral("PCOUNT"), stored);
    buttons_[0]->setFocus();
}

void LedgerCardWindow::storeMargin(int i)
{
    // Index 0 is stored under LEFT; any other index is stored under TOP.
    hv::Settings::put(QStringLiteral("SPACE"), i == 0 ? QStringLiteral("LEFT") : QStringLiteral("TOP"),
                      margins_[static_cast<size_t>(i)]->text());
    focusNextChild();
}

void LedgerCardWindow::pickCustomer()
{
    // Closed without a pick: the box, and the customer shown with it, stay as they were.
    if (customer_->pick() && !boxCode().isEmpty())
        LOAD_CARD_CUSTOMER(boxCode());
    box_->setFocus();
    // The start line is recomputed even when the pick was cancelled.
    LOAD_CARD_LINE();
}

// CustomerFilter runs this when Enter finds a customer; focus then moves to "보기".
void LedgerCardWindow::searchCustomer()
{
    if (!boxCode().isEmpty())
        LOAD_CARD_CUSTOMER(boxCode());
    buttons_[0]->setFocus();
    LOAD_CARD_LINE();
}

bool LedgerCardWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A release on any of the three period labels is consumed here and sets the current month.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QLabel* l : periodLabels_) {
            if (watched == l) {
                setCurrentMonth();
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // F1 opens the customer list only from the customer box.
        if (watched == box_ && key == Qt::Key_F1) {
            pickCustomer();
            return true;
        }
        if (enter && watched == copies_) {
            storeCopies();
            return true;
        }
        for (int i = 0; i < 2; ++i) {
            if (enter && watched == margins_[static_cast<size_t>(i)]) {
                storeMargin(i);
                return true;
            }
        }
    }
    // Every other event goes to QDialog's handling.
    return QDialog::eventFilter(watched, event);
}

void LedgerCardWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // placed_ keeps FORM_INIT and INIT_CARD_WINDOW to the first show, so showing the window again
    // does not reset the period, the grid or the customer.
    if (!placed_) {
        placed_ = true;
        FORM_INIT(this, 3);
        INIT_CARD_WINDOW();
    }
    // With a customer already in the box, such as one handed in through rCTCODE, focus goes
    // straight to "보기".
    if (!box_->text().trimmed().isEmpty())
        buttons_[0]->setFocus();
}

}  // namespace vouchers
