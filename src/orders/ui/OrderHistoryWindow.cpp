/*
 * Shows one sales or purchase order's history in a dialog: a grid of the order's lines, a grid of
 * the voucher lines made from it, and nine particulars labels, all filled from
 * orders::LoadOrderHistory. The constructor builds the controls and lays out both grid headers for
 * rPEGU. rPEGU and rPEID are set by the opener after construction, so the first show defers
 * firstActivation to the event loop, which applies the side again and loads rPEID. showOrder
 * reloads from the typed number, closeOrder closes loadedId_ and reloads it, and printHistory
 * passes the shown labels and both grids to the preview.
 */
#include "orders/ui/OrderHistoryWindow.h"

#include "data/Session.h"
#include "orders/OrderHistory.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/FrmPreview.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"
#include "widgets/ReportRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orders {

using hv::MsgAnswer;
using hv::MsgButtons;
using hv::MsgIcon;

namespace {

// One grid column: its header on the sales side and on the purchase side, its width, its
// alignment, and whether it holds a quantity shown with thousands separators.
struct Column {
    const char* sales;
    const char* purchase;
    int width;
    hv::GridAlign align;
    bool quantity;
};

// The order-line grid: only the three quantity columns change their header between the sales and
// purchase sides, and only those get the "#,###" format.
constexpr std::array<Column, 11> kLineCols{{
    {"CT_NAME", "CT_NAME", 0, hv::GridAlign::General, false},
    {"CT_MAN", "CT_MAN", 0, hv::GridAlign::General, false},
    {"코드", "코드", 990, hv::GridAlign::Left, false},
    {"품명", "품명", 1965, hv::GridAlign::Left, false},
    {"규격", "규격", 1785, hv::GridAlign::Left, false},
    {"수주량", "발주량", 1200, hv::GridAlign::Right, true},
    {"납품량", "입고량", 1200, hv::GridAlign::Right, true},
    {"잔량", "잔량", 1200, hv::GridAlign::Right, true},
    {"단위", "단위", 705, hv::GridAlign::Center, false},
    {"비고", "비고", 1305, hv::GridAlign::Left, false},
    {"PE_END", "PE_END", 0, hv::GridAlign::General, false},
}};

// The voucher-line grid: only the delivered (received) quantity column differs by side.
constexpr std::array<Column, 7> kVoucherCols{{
    {"일자", "일자", 1815, hv::GridAlign::Center, false},
    {"코드", "코드", 990, hv::GridAlign::Left, false},
    {"품명", "품명", 1965, hv::GridAlign::Left, false},
    {"규격", "규격", 1785, hv::GridAlign::Left, false},
    {"납품량", "입고량", 1200, hv::GridAlign::Right, true},
    {"전표번호", "전표번호", 2130, hv::GridAlign::Center, false},
    {"비고", "비고", 1305, hv::GridAlign::Left, false},
}};

// Leaves the grid with just the header row, fixed, then sets each column's caption, width,
// alignment and, for quantities, the number format.
template <size_t N>
void layOut(hv::Grid& g, const std::array<Column, N>& cols, bool sales)
{
    g.setCols(static_cast<int>(N));
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (size_t c = 0; c < N; ++c) {
        const int col = static_cast<int>(c);
        g.setText(0, col, QString::fromUtf8(sales ? cols[c].sales : cols[c].purchase));
        g.setColWidth(col, cols[c].width);
        g.setColAlignment(col, cols[c].align);
        if (cols[c].quantity)
            g.setColFormat(col, QStringLiteral("#,###"));
    }
}

// Cuts the grid back to its header before adding, so a reload replaces the earlier rows; three
// rows and a non-empty total give five rows in all.
void fill(hv::Grid& g, const std::vector<QStringList>& rows, const QStringList& total)
{
    g.setRows(1);
    for (const QStringList& r : rows)
        g.addRow(std::vector<QString>(r.begin(), r.end()));
    if (total.isEmpty())
        return;
    hv::addTotalRow(g, total);
}

}  // namespace

OrderHistoryWindow::OrderHistoryWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CLK_UNIT_12"));
    setWindowTitle(QStringLiteral("수발주 이력조회및 종결처리"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildControls();
    FORM_INIT(this, 3, true);
}

OrderHistoryWindow::~OrderHistoryWindow() = default;

// FLEX uses at(), so an index other than 0 or 1 throws std::out_of_range.
hv::Grid& OrderHistoryWindow::grid(int i) const
{
    return *FLEX(i)->grid();
}

// buildLabels must run first because buildTopRow and buildParticulars place its labels; buildGrids
// must run before applySide, which lays out both grids and sets lblContent(8).
void OrderHistoryWindow::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    buildLabels();
    outer->addLayout(buildTopRow());
    outer->addLayout(buildParticulars());
    buildGrids(outer);
    applySide();
    setMinimumSize(850, 580);
    resize(853, 580);
}

// The captions of the particulars and the labels that show them.
void OrderHistoryWindow::buildLabels()
{
    auto caption = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        return l;
    };
    // Caption 1 belongs to the order number in the top row; captions 1 and 8 get their side's text
    // from applySide.
    const char* kCaptions[9] = {"거 래 처 :", "수주번호", "담 당 자 :", "결제조건 :", "납품장소 :",
                                "납품형태 :", "납 기 일 :", "참    조 : ", "수 주 일 :"};
    for (int i = 0; i < 9; ++i) {
        captions_[static_cast<size_t>(i)] = caption(QString::fromUtf8(kCaptions[i]));
        auto* v = new QLabel(this);
        v->setObjectName(QStringLiteral("lblContent_%1").arg(i));
        v->setStyleSheet(QStringLiteral("QLabel { color: #404040; }"));
        contents_[static_cast<size_t>(i)] = v;
    }
    // Content labels 7 and 3 receive the order date and the delivery date in LOAD_ORDER_HISTORY;
    // both are bold.
    QFont bold = lblContent(7)->font();
    bold.setBold(true);
    lblContent(7)->setFont(bold);
    lblContent(3)->setFont(bold);
}

// The order number with "보기", the closed mark, and the window's commands.
QLayout* OrderHistoryWindow::buildTopRow()
{
    auto* top = new QHBoxLayout;
    number_ = new QLineEdit(this);
    number_->setObjectName(QStringLiteral("txBox_0"));
    number_->setMaxLength(32);
    QFont numberFont(QStringLiteral("Arial"), 11);
    numberFont.setBold(true);
    number_->setFont(numberFont);
    number_->setMinimumWidth(220);
    top->addWidget(Label1(1));
    top->addWidget(number_);
    // Indexes are 0 보기, 1 종결, 2 닫기, 3 인쇄; they are added as 0, then 1, 3, 2 at the right, so 닫기
    // sits last.
    const char* kCommands[4] = {"보기", "종결", "닫기", "인쇄"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kCommands[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // In a QDialog an auto-default button is pressed by Enter, which would run beside the
        // returnPressed handler on the number box.
        b->setAutoDefault(false);
        commands_[static_cast<size_t>(i)] = b;
    }
    top->addWidget(Command1(0));
    top->addStretch(1);
    closedMark_ = new QLabel(this);
    closedMark_->setObjectName(QStringLiteral("Label2"));
    QFont markFont = closedMark_->font();
    markFont.setPointSizeF(27.75);
    markFont.setBold(true);
    closedMark_->setFont(markFont);
    closedMark_->setStyleSheet(QStringLiteral("QLabel { color: #ff0000; }"));
    top->addWidget(closedMark_);
    top->addStretch(1);
    top->addWidget(Command1(1));
    top->addWidget(Command1(3));
    top->addWidget(Command1(2));
    // Enter in the number box and 보기 both load whatever number is typed.
    connect(number_, &QLineEdit::returnPressed, this, [this] { showOrder(); });
    connect(Command1(0), &QPushButton::clicked, this, [this] { showOrder(); });
    connect(Command1(1), &QPushButton::clicked, this, [this] { closeOrder(); });
    connect(Command1(2), &QPushButton::clicked, this, [this] { close(); });
    connect(Command1(3), &QPushButton::clicked, this, [this] { printHistory(); });
    return top;
}

// The particulars: customer, staff and payment terms at the left; place, form and
// reference in the middle; the dates at the right.
QLayout* OrderHistoryWindow::buildParticulars()
{
    auto* info = new QGridLayout;
    // Each entry is {row, caption column, content index}; the content sits in the next column.
    // Entry 6, {2, 6, 3}, puts caption 6 at row 2 column 6 and lblContent(3) at column 7. Row -1
    // skips caption 1, which is in the top row.
    const int places[9][3] = {{0, 0, 0}, {-1, 0, 0}, {1, 0, 1}, {2, 0, 2}, {0, 2, 4},
                              {1, 2, 5}, {2, 6, 3}, {2, 2, 6}, {2, 4, 7}};
    for (int i = 0; i < 9; ++i) {
        if (places[i][0] < 0)
            continue;
        info->addWidget(Label1(i), places[i][0], places[i][1]);
        info->addWidget(lblContent(places[i][2]), places[i][0], places[i][1] + 1);
    }
    // The value columns on the left and middle take three times the spare width of those on the
    // right.
    info->setColumnStretch(1, 3);
    info->setColumnStretch(3, 3);
    info->setColumnStretch(5, 1);
    info->setColumnStretch(7, 1);
    return info;
}

// The order's lines above, the voucher lines made from them below.
void OrderHistoryWindow::buildGrids(QVBoxLayout* outer)
{
    for (int i = 0; i < 2; ++i) {
        auto* v = new hv::GridView(this);
        v->setObjectName(QStringLiteral("FLEX_%1").arg(i));
        grids_[static_cast<size_t>(i)] = v;
    }
    FLEX(0)->setMinimumHeight(150);
    FLEX(1)->setMinimumHeight(280);
    outer->addWidget(FLEX(0), 2);
    // Placeholder text; applySide replaces it with the side's caption.
    lblContent(8)->setText(QStringLiteral("*납품현황*"));
    outer->addWidget(lblContent(8));
    outer->addWidget(FLEX(1), 4);
}

void OrderHistoryWindow::applySide()
{
    // Only exactly "12" gives sales captions; any other value, blank included, gives purchase
    // captions.
    const bool sales = rPEGU == QLatin1String("12");
    Label1(1)->setText(orders::HistoryNumberCaption(rPEGU));
    Label1(8)->setText(orders::HistoryDateCaption(rPEGU));
    lblContent(8)->setText(orders::HistoryDeliveredCaption(rPEGU));
    layOut(grid(0), kLineCols, sales);
    layOut(grid(1), kVoucherCols, sales);
}

// The zero-delay timer runs after the show completes; the second activated_ check keeps two shows
// queued before it from loading twice.
void OrderHistoryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activated_)
        QTimer::singleShot(0, this, [this] {
            if (!activated_)
                firstActivation();
        });
}

void OrderHistoryWindow::firstActivation()
{
    activated_ = true;
    applySide();
    // A blank or all-space rPEID leaves the window empty for the user to type a number.
    if (!rPEID.trimmed().isEmpty()) {
        number_->setText(rPEID);
        LOAD_ORDER_HISTORY(rPEID);
    }
}

void OrderHistoryWindow::LOAD_ORDER_HISTORY(const QString& id)
{
    BusyCursor busy;
    const orders::OrderHistory h = orders::LoadOrderHistory(id);
    // The line grid is refilled before the error check, so on failure it shows whatever the
    // result's lines hold.
    fill(grid(0), h.lines, h.linesTotal);
    if (!h.ok)
        hv::MessageService::show(h.error, QStringLiteral("오류"), MsgIcon::Critical, MsgButtons::Ok, this);
    // With no lines, loadedId_, the particulars, the closed mark and the voucher grid keep what
    // the previous load set.
    if (h.lines.empty())
        return;
    // Stored trimmed; closeOrder and its reload use this value, not the box's text.
    loadedId_ = id.trimmed();
    // Without terms the particulars labels keep their earlier text.
    if (h.hasTerms) {
        if (h.closed) {
            closedMark_->setText(QStringLiteral("종결"));
            // Only a load sets the mark and disables 종결; showOrder clears both before each load.
            Command1(1)->setEnabled(false);
        }
        lblContent(0)->setText(h.customer);
        lblContent(7)->setText(h.orderDate);
        lblContent(1)->setText(h.staff);
        lblContent(2)->setText(h.payTerms);
        lblContent(4)->setText(h.place);
        lblContent(5)->setText(h.form);
        lblContent(6)->setText(h.reference);
        lblContent(3)->setText(h.deliveryDate);
    }
    fill(grid(1), h.deliveries, h.deliveriesTotal);
}

void OrderHistoryWindow::showOrder()
{
    closedMark_->clear();
    Command1(1)->setEnabled(true);
    LOAD_ORDER_HISTORY(number_->text());
}

void OrderHistoryWindow::closeOrder()
{
    // Closing needs work level "0"; any other level only gets the message.
    if (hv::session().gWorkLevel != QLatin1String("0")) {
        hv::MessageService::show(QStringLiteral("기초관리부분은 [레벨 0]만 작업가능합니다. 권한을 변경바랍니다.            "),
                                 QStringLiteral("권한오류"), MsgIcon::Critical, MsgButtons::Ok, this);
        return;
    }
    if (hv::MessageService::show(QStringLiteral("현재전표를 종결처리하시겠습니까?            "), QStringLiteral("확인"),
                                 MsgIcon::Question, MsgButtons::YesNo, this) != MsgAnswer::Yes)
        return;
    // The order closed is the one whose lines are shown, not a number typed since.
    QString error;
    // Before any order with lines was loaded, loadedId_ is empty.
    const orders::CloseResult r = orders::CloseOrder(loadedId_, &error);
    if (r != orders::CloseResult::Closed) {
        hv::MessageService::show(QStringLiteral("저장이 실패하였습니다."), QStringLiteral("확인"), MsgIcon::Critical,
                                 MsgButtons::Ok, this);
        return;
    }
    hv::MessageService::show(QStringLiteral("저장이 완료되었습니다."), QStringLiteral("확인"), MsgIcon::Information,
                             MsgButtons::Ok, this);
    // Reloading the closed order brings up the 종결 mark and disables the button.
    number_->setText(loadedId_);
    showOrder();
}

void OrderHistoryWindow::printHistory()
{
    // One row is the header alone, so there are no order lines to print.
    if (grid(0).rows() <= 1) {
        hv::MessageService::show(QStringLiteral("인쇄할 내용이 없습니다.          "), QStringLiteral("인쇄정보"),
                                 MsgIcon::Information, MsgButtons::Ok, this);
        return;
    }
    BusyCursor busy;
    orders::HistoryHeadInput in;
    in.kind = rPEGU;
    // The typed number, which can differ from loadedId_ if edited after the load.
    in.number = number_->text();
    in.customer = lblContent(0)->text();
    in.staff = lblContent(1)->text();
    in.payTerms = lblContent(2)->text();
    in.place = lblContent(4)->text();
    in.form = lblContent(5)->text();
    in.reference = lblContent(6)->text();
    in.orderDate = lblContent(7)->text();
    in.deliveryDate = lblContent(3)->text();
    // The preview deletes itself when closed and blocks the whole application while open.
    auto* preview = new preview::FrmPreview;
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::ApplicationModal);
    preview->P_ORIENT = 2;
    preview->P_OPT = 0;
    preview->previewPrint01(orders::OrderHistoryPrintHead(in), grid(0), grid(1));
    hv::MessageService::execDialog(preview);
}

}  // namespace orders
