#include "vouchers/ui/VoucherListWindow.h"

#include "vouchers/ui/ListWindowParts.h"

#include "data/Globals.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/NumberText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "vouchers/VoucherList.h"
#include "widgets/BusyCursor.h"
#include "widgets/ColorNumber.h"
#include "widgets/FormInit.h"
#include "widgets/GridExport.h"
#include "widgets/GridFill.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

std::function<QDate()> FrmPeList::today = [] { return QDate::currentDate(); };

namespace {

using hv::px;

constexpr int kTop = 190;
constexpr int kRowHeight = 330;
constexpr int kButtonWidth = 1000;
constexpr int kButtonHeight = 420;
constexpr int kButtonGap = 60;
constexpr int kStatusDelay = 5000;

// Buttons left to right, with their index in the control array.
const struct {
    int index;
    const char* caption;
} kButtons[] = {{0, "보기 &V"}, {2, "신규"}, {3, "변경"}, {4, "삭제"}, {1, "닫기"}};

}  // namespace

FrmPeList::FrmPeList(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_PE_LIST"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(15600), px(9000));

    const QString labelTexts[3] = {QStringLiteral("-"), QStringLiteral("일자"), QStringLiteral("거래처")};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(labelTexts[i], this);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        labels_[static_cast<size_t>(i)] = l;
    }
    labels_[1]->setCursor(Qt::PointingHandCursor);
    labels_[1]->installEventFilter(this);
    for (int i = 0; i < 2; ++i) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QStringLiteral("RDATE_%1").arg(i));
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setCalendarPopup(true);
        dates_[static_cast<size_t>(i)] = d;
    }
    customer_ = new QLineEdit(this);
    customer_->setObjectName(QStringLiteral("txBox"));
    customer_->setMaxLength(32);
    QFont boxFont(QStringLiteral("굴림체"));
    boxFont.setPointSizeF(9.75);
    customer_->setFont(boxFont);
    connect(customer_, &QLineEdit::returnPressed, this, &FrmPeList::searchCustomer);
    lookup_ = new QPushButton(QStringLiteral("..."), this);
    lookup_->setObjectName(QStringLiteral("Command2"));
    connect(lookup_, &QPushButton::clicked, this, &FrmPeList::pickCustomer);

    buttonPanel_ = new QFrame(this);
    buttonPanel_->setObjectName(QStringLiteral("PicBTN"));
    int x = 0;
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), buttonPanel_);
        button->setObjectName(QStringLiteral("Command1_%1").arg(b.index));
        button->setGeometry(px(x), 0, px(kButtonWidth), px(kButtonHeight));
        buttons_[static_cast<size_t>(b.index)] = button;
        x += kButtonWidth + kButtonGap;
    }
    buttonPanel_->resize(px(x), px(kButtonHeight));
    connect(buttons_[0], &QPushButton::clicked, this, &FrmPeList::listVouchers);
    connect(buttons_[1], &QPushButton::clicked, this, &FrmPeList::close);
    connect(buttons_[2], &QPushButton::clicked, this, [this] { openSelected(true); });
    connect(buttons_[3], &QPushButton::clicked, this, [this] { openSelected(false); });
    connect(buttons_[4], &QPushButton::clicked, this, &FrmPeList::deleteSelected);

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    hv::Grid& g = grid();
    g.setTag(QStringLiteral("I"));
    g.setCols(VoucherListCol::Count);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < VoucherListCol::Count; ++c) {
        const VoucherListColumn& col = VoucherListColumns()[static_cast<size_t>(c)];
        g.setText(0, c, QString::fromUtf8(col.caption));
        g.setColWidth(c, col.width);
        g.setColAlignment(c, col.align);
    }
    connect(flex_, &hv::GridView::cellClicked, this, [this](int row, int) { selectRow(row); });
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int row, int) { openRow(row); });
    connect(flex_, &hv::GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F12)
            return;
        BusyCursor busy;
        GRID_TO_EXCEL(grid(), QString(), QString());
    });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LBL_MSG"));
    QFont bold = status_->font();
    bold.setBold(true);
    status_->setFont(bold);
    status_->setStyleSheet(QStringLiteral("color: #000080;"));
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, status_, &QLabel::clear);

    // Opening: nothing listed until the user lists. The placement waits for the first show,
    // when the window stands in its child frame of the main window.
    buttonPanel_->setAutoFillBackground(true);
    buttonPanel_->setPalette(palette());
    customer_->clear();
    status_->clear();
    const QDate now = today();
    dates_[0]->setDate(now);
    dates_[1]->setDate(now);
    layOut();
}

hv::Grid& FrmPeList::grid() const
{
    return *flex_->grid();
}

void FrmPeList::listVouchers()
{
    hv::Grid& g = grid();
    GET_GRID(VoucherListQuery(dates_[0]->date(), dates_[1]->date(), rPEGU, rPEJR, customer_->text(), gCTCodeLen), g,
             false, true);
    // The number columns keep their design widths; the voucher number and the sequence
    // widen to show their whole text in the grid's font.
    for (int c : {VoucherListCol::SEQ, VoucherListCol::PE_ID}) {
        const int design = VoucherListColumns()[static_cast<size_t>(c)].width;
        g.autoSizeCol(c, 150);
        if (g.colWidth(c) < design)
            g.setColWidth(c, design);
    }
    const int count = g.rows() - g.fixedRows();
    const std::vector<QString> total = VoucherListTotalRow(g);
    if (!total.empty()) {
        g.addRow(total);
        const QColor color = colorFromNumber(gTotalRowColor);
        if (color.isValid())
            g.setRowBackColor(g.rows() - 1, color);
        status_->setText(VoucherListCountText(count));
    }
    timer_->start(kStatusDelay);
}

void FrmPeList::setCurrentMonth()
{
    const QDate now = today();
    dates_[0]->setDate(QDate(now.year(), now.month(), 1));
    dates_[1]->setDate(now);
}

void FrmPeList::selectRow(int row)
{
    selectedId_.clear();
    selectedState_.clear();
    const hv::Grid& g = grid();
    if (row < g.fixedRows() || row >= g.rows())
        return;
    selectedId_ = g.text(row, VoucherListCol::PE_ID);
    selectedState_ = g.text(row, VoucherListCol::STATE);
}

void FrmPeList::openRow(int row)
{
    selectRow(row);
    if (hv::numberValue(selectedId_) != 0)
        openSelected(false);
}

void FrmPeList::openSelected(bool newVoucher)
{
    const QString caption = VoucherWindowCaption(rPEGU, rPEJR);
    if (caption.isEmpty() || !openVoucher)
        return;
    openVoucher(caption, rPEGU, rPEJR, newVoucher ? QString() : selectedId_);
}

void FrmPeList::deleteSelected()
{
    if (selectedState_ != QStringLiteral("편집")) {
        hv::MessageService::show(VoucherDeleteStateNotice(), this);
        return;
    }
    const hv::Notice question = VoucherDeleteQuestion(selectedId_);
    if (hv::MessageService::show(question.text, question.title, question.icon, hv::MsgButtons::YesNo, this) !=
        hv::MsgAnswer::Yes)
        return;

    listparts::showDeletion(DELETE_EDITING_VOUCHER(selectedId_), status_, selectedId_, [this] { listVouchers(); },
                            this);
    timer_->start(kStatusDelay);
}

void FrmPeList::searchCustomer()
{
    if (!HELP_CT_SEARCH(customer_))
        return;
    listVouchers();
    focusNextChild();
}

void FrmPeList::pickCustomer()
{
    customer_->setText(listparts::pickCustomerText(this));
}

void FrmPeList::showStatus(const QString& text)
{
    status_->setText(text);
}

bool FrmPeList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == labels_[1] && event->type() == QEvent::MouseButtonRelease) {
        setCurrentMonth();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmPeList::layOut()
{
    const int y = px(kTop);
    const int h = px(kRowHeight);
    labels_[1]->setGeometry(px(100), y, px(500), h);
    dates_[0]->setGeometry(px(620), y, px(1500), h);
    labels_[0]->setGeometry(px(2130), y, px(200), h);
    dates_[1]->setGeometry(px(2340), y, px(1500), h);
    labels_[2]->setGeometry(px(4000), y, px(700), h);
    customer_->setGeometry(px(4720), y, px(3200), h);
    lookup_->setGeometry(px(7940), y, px(420), h);
    // The buttons keep to the right edge; a window too narrow for them beside the customer box
    // gets them on a row of their own, so that nothing is covered or cut off.
    const int besideBox = px(8500);
    int gridTop = px(700);
    if (width() - buttonPanel_->width() - px(250) >= besideBox) {
        buttonPanel_->move(width() - buttonPanel_->width() - px(250), y - px(45));
    } else {
        buttonPanel_->move(std::max(px(100), width() - buttonPanel_->width() - px(100)), y + h + px(120));
        gridTop = buttonPanel_->geometry().bottom() + px(120);
    }

    const int gridHeight = std::max(px(600), height() - gridTop - px(700));
    flex_->setGeometry(px(60), gridTop, std::max(px(1000), width() - px(120)), gridHeight);
    status_->setGeometry(px(500), gridTop + gridHeight + px(150), std::max(0, width() - px(600)), px(330));
}

void FrmPeList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    FORM_INIT(this, 2);
    buttonPanel_->setPalette(palette());
}

void FrmPeList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}
