/*
 * Builds the address-label window: a top row with the customer-group combo, the four sheet boxes,
 * a hint and the button panel; the grid below it; and a status line that a timer clears. "보기"
 * takes the group code from the combo item and fills the grid through GET_GRID. "인쇄" reads the
 * sheet boxes through readLabelSheet and collects every data row of the grid, including what the
 * user typed into it. It then passes the rows and the sheet to printAddressLabels on the device
 * that openPrinter returns. The grid is the only state the two buttons share.
 */
#include "basecodes/ui/AddressLabelsWindow.h"

#include "basecodes/AddressLabels.h"
#include "basecodes/ui/CodeDialogParts.h"

#include "common/Formats.h"
#include "lookup/ui/CodeCombos.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/QtPrinterDevice.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"
#include "widgets/GridFill.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace basecodes {

using hv::px;
using namespace basecodes;

namespace {

// Sizes are in twips and are turned into pixels by px at each use.
constexpr int kTopHeight = 700;
constexpr int kMargin = 60;
constexpr int kStatusHeight = 400;

const std::vector<GridColumn> kColumns = {
    {"거래처", 2940, hv::GridAlign::Left},  {"대표자", 1080, hv::GridAlign::Center},
    {"우편번호", 1755, hv::GridAlign::Center}, {"주소", 3795, hv::GridAlign::Left},
    {"전화", 2295, hv::GridAlign::Left},     {"팩스", 2295, hv::GridAlign::Left},
    {"수량", 1200, hv::GridAlign::Left},
};

// The combo's extra item for every group. list passes an empty group code when this item is
// chosen.
const QString kAll = QStringLiteral("전체보기");

// The boxes in the order of Text1: caption, default, characters that can be typed.
struct BoxLook {
    const char* caption;
    const char* value;
    int maxLength;
};

// Indexed by the Text1 index: 0 start row, 1 start column, 2 top margin, 3 left margin. The start
// boxes take two characters and the margin boxes take five.
const BoxLook kBoxes[4] = {
    {"시작행", "1", 2}, {"시작열", "1", 2}, {"위쪽여백(mm)", "32", 5}, {"왼쪽여백(mm)", "4", 5}};

// Runs the print dialog modally and returns null on cancel. Output goes to a PDF file when the
// dialog's format is PDF or an output file name is set, using that name; otherwise it goes to the
// system printer by its name.
std::unique_ptr<hv::PrinterDevice> choosePrinter(QWidget* parent)
{
    QPrinter chosen(QPrinter::HighResolution);
    QPrintDialog dialog(&chosen, parent);
    dialog.setWindowTitle(QStringLiteral("인쇄"));
    if (hv::MessageService::execDialog(&dialog) != QDialog::Accepted)
        return nullptr;
    const bool pdf = chosen.outputFormat() == QPrinter::PdfFormat || !chosen.outputFileName().isEmpty();
    return std::make_unique<hv::QtPrinterDevice>(
        pdf ? hv::QtPrinterDevice::Target::PdfFile : hv::QtPrinterDevice::Target::SystemPrinter,
        pdf ? chosen.outputFileName() : chosen.printerName());
}

}  // namespace

AddressLabelsWindow::AddressLabelsWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_DM"));
    setWindowTitle(QStringLiteral("DM발송"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(17000), px(9000));
    // The default chooser; a test can replace openPrinter after construction.
    openPrinter = choosePrinter;

    top_ = new QWidget(this);
    auto* row = new QHBoxLayout(top_);
    row->setContentsMargins(px(kMargin), px(120), px(kMargin), px(120));
    row->setSpacing(px(90));
    row->addWidget(new QLabel(QStringLiteral("거래처분류"), top_));
    combo_ = new QComboBox(top_);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setMinimumWidth(px(2400));
    row->addWidget(combo_);
    row->addSpacing(px(240));
    // Laid out left margin, top margin, start row, start column. Each box is still stored under
    // its own index, so Text1(i) and kBoxes[i] keep the same meaning.
    for (int i : {3, 2, 0, 1}) {
        auto* box = new QLineEdit(QString::fromUtf8(kBoxes[i].value), top_);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setMaxLength(kBoxes[i].maxLength);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(px(600));
        boxes_[static_cast<size_t>(i)] = box;
        row->addWidget(new QLabel(QString::fromUtf8(kBoxes[i].caption), top_));
        row->addWidget(box);
    }
    row->addSpacing(px(240));
    auto* hint = new QLabel(QStringLiteral("라벨용지이용시 : 폼텍용지(모델:3108)"), top_);
    hint->setObjectName(QStringLiteral("Label2"));
    hint->setStyleSheet(QStringLiteral("color: #000080;"));
    row->addWidget(hint);
    row->addStretch(1);

    buttonPanel_ = new QWidget(top_);
    buttonPanel_->setObjectName(QStringLiteral("Picture1"));
    auto* buttons = new QHBoxLayout(buttonPanel_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(px(60));
    // Command1(0) "보기", Command1(2) "인쇄", Command1(1) "닫기", in that order on the panel.
    const char* captions[3] = {"보기", "닫기", "인쇄"};
    // Stored by index, so Command1(2) "인쇄" sits between "보기" and "닫기" on the panel.
    for (int i : {0, 2, 1}) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), buttonPanel_);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setMinimumSize(px(1000), px(420));
        buttons_[static_cast<size_t>(i)] = b;
        buttons->addWidget(b);
    }
    row->addWidget(buttonPanel_);
    row->addSpacing(px(250 - kMargin));

    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));
    flex_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::DoubleClicked);
    codeparts::setUpGrid(flex_, kColumns);
    // Every label column can be edited, so quantities and corrected names or addresses can be
    // typed.
    for (int c = 0; c < LabelColumnCount; ++c)
        flex_->setColEditable(c, true);

    msg_ = new QLabel(this);
    msg_->setObjectName(QStringLiteral("LBL_MSG"));
    msg_->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    timer_ = codeparts::clearingTimer(msg_);

    connect(buttons_[0], &QPushButton::clicked, this, &AddressLabelsWindow::list);
    connect(buttons_[2], &QPushButton::clicked, this, [this] { print(); });
    connect(buttons_[1], &QPushButton::clicked, this, &QWidget::close);
    FORM_INIT(this, 2);
    top_->setAutoFillBackground(true);
    top_->setPalette(palette());
    msg_->clear();
    // kAll is passed to the combo as its all-groups item; list recognises that item by its text.
    lookup::GET_BASCODE_COMBO(combo_, QStringLiteral("A0"), QString(), kAll);
    // Places the widgets once before the first resize event.
    layOut();
}

AddressLabelsWindow::~AddressLabelsWindow() = default;

hv::Grid& AddressLabelsWindow::grid() const
{
    return *flex_->grid();
}

void AddressLabelsWindow::list()
{
    // An item reads "name, blanks, a Tab, the code"; the code is what follows the Tab, whatever
    // its length.
    const QString item = combo_->currentText();
    // For example, the item "도매   \tA001" gives "A001". An item without a Tab gives an empty code,
    // the same as kAll.
    const QString groupCode = item == kAll ? QString() : item.section(QLatin1Char('\t'), 1).trimmed();
    hv::Grid& g = grid();
    GET_GRID(addressLabelListSql(groupCode), g, false, true);
    // Counts data rows only; the fixed caption rows are left out.
    msg_->setText(FoundText(g.rows() - g.fixedRows()));
    timer_->start();
}

int AddressLabelsWindow::print()
{
    // readLabelSheet takes the left margin, the top margin, the start row and the start column, in
    // that order. When it refuses, its notice is shown and 0 is returned.
    const LabelSheetRead read = readLabelSheet(boxes_[3]->text(), boxes_[2]->text(), boxes_[0]->text(),
                                               boxes_[1]->text());
    if (read.refusal) {
        hv::MessageService::show(*read.refusal, this);
        return 0;
    }
    const hv::Grid& g = grid();
    std::vector<LabelCustomer> rows;
    // Reads the grid's current text, so edits made after "보기" are printed.
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        rows.push_back({g.text(r, LblName), g.text(r, LblCeo), g.text(r, LblZip), g.text(r, LblAddress),
                        g.text(r, LblQuantity)});
    // No label asked for: nothing to print, and no printer to choose.
    if (labelTotal(rows) == 0 || !openPrinter)
        return 0;
    // The printer is chosen only after at least one label is asked for.
    const std::unique_ptr<hv::PrinterDevice> printer = openPrinter(this);
    if (!printer)
        return 0;
    // Shows the busy cursor for the whole print; it is restored when print returns.
    BusyCursor busy;
    return printAddressLabels(*printer, *read.sheet, rows);
}

void AddressLabelsWindow::layOut()
{
    const int top = px(kTopHeight);
    top_->setGeometry(0, 0, width(), top);
    const int status = px(kStatusHeight);
    // The grid fills the space between the top row and the status band, inside the side margins.
    // Its size is clamped to 0 when the window is very small.
    flex_->setGeometry(px(kMargin), top, std::max(0, width() - 2 * px(kMargin)), std::max(0, height() - top - status));
    msg_->setGeometry(px(500), height() - status, std::max(0, width() - px(500)), status);
}

void AddressLabelsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

}  // namespace basecodes
