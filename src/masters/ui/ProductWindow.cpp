/*
 * Runs the product master window: group and product lists on the left, and tabs for the product
 * record, its bill of materials, a price grid and two upload pages. Six grids are kept by index: 0
 * lists groups, 1 lists the products of the group chosen there, 2 holds the bill of materials, 3
 * the prices, and 4 and 5 go to the upload pages. Choosing a group sets SelKindCode and refills
 * list 1, and choosing a product sets CurPRCode and loads the record and its bill of materials.
 * CurPRCode drives most steps: when it is empty the record is new and a save inserts it, otherwise
 * a save updates it. One event filter handles keyboard movement, price checks, the picture viewer
 * and the search boxes.
 */
#include "masters/ui/ProductWindow.h"

#include "masters/ui/BomLineEditor.h"
#include "masters/ui/EntryBoxes.h"
#include "masters/ui/ProductUploadPage.h"

#include "common/DbRead.h"
#include "common/Formats.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "lookup/CodeNames.h"
#include "lookup/ui/CodeCombos.h"
#include "lookup/ui/CodePicker.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/PopupMenus.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/ProductPictureViewer.h"
#include "lookup/ui/TextSearch.h"
#include "lookup/ui/WindowOpeners.h"
#include "masters/BillOfMaterials.h"
#include "masters/CustomerSubRecords.h"
#include "masters/ProductLists.h"
#include "masters/ProductPrices.h"
#include "masters/ProductRecord.h"
#include "masters/ProductTable.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/BusyCursor.h"
#include "widgets/ComboFind.h"
#include "widgets/FormInit.h"
#include "widgets/FormRows.h"
#include "widgets/GridExport.h"
#include "widgets/GridFill.h"
#include "widgets/RecordFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace masters {

namespace {

using hv::px;

// A run of n spaces, appended to message texts.
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

const QString kSaved = QStringLiteral("저장이 완료되었습니다.");
// Display pattern for the record's price boxes when a product loads, with up to six decimals.
const QString kPriceFormatShown = QStringLiteral("#,###.######");

QString countText(const hv::Grid& g)
{
    // Counts data rows only and never goes below zero: a grid with 1 title row and 4 data rows
    // reports 4.
    return FoundText(qMax(0, g.rows() - g.fixedRows()));
}

// The search columns of the price grid: caption and column.
const struct {
    const char* caption;
    const char* column;
} kPriceSearch[8] = {{"품    명", "PR_NAME"}, {"규    격", "PR_STD"},   {"과세구분", "PR_TAX"},
                     {"등록일자", "PR_DATE"}, {"단    위", "PR_UNT"},   {"취급유무", "PR_CK"},
                     {"품목분류", "KIND_CODE"}, {"관리번호", "PR_BCODE"}};

}  // namespace

ProductWindow::ProductWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_PR"));
    setWindowTitle(QStringLiteral("품목 관리"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(15210), px(9765));
    // Replaceable picture chooser. An empty result leaves the current picture as it is.
    choosePicture = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("상품 사진위치"), QString(),
                                            QStringLiteral("*.JPG;*.BMP;*.PNG (*.jpg *.bmp *.png *.JPG *.BMP *.PNG);;*.* (*)"));
    };

    // Single-shot timer that clears the status label. showStatus restarts it, so a status text
    // stays 5 seconds after it was last set.
    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, [this] { lblMsg_->clear(); });

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(buildLists());
    tabs_ = new QTabWidget(split);
    tabs_->setObjectName(QStringLiteral("TabOne1"));
    tabs_->addTab(buildRecordTab(), QStringLiteral("상세정보"));
    tabs_->addTab(buildBomTab(), QStringLiteral("BOM구성"));
    tabs_->addTab(buildPriceTab(), QStringLiteral("품목현황"));
    // The upload pages take grids 5 and 4 of the six that buildViews creates, so buildLists, which
    // calls buildViews, must run before this line.
    uploads_[0] = new ProductUploadPage(UploadKind::Products, FLEX(5), tabs_);
    uploads_[1] = new ProductUploadPage(UploadKind::Groups, FLEX(4), tabs_);
    // A group upload changes the groups, so the group list is refilled with the same B0 prefix
    // used at opening.
    uploads_[1]->afterUpload = [this] { FILL_GROUP_LIST(QStringLiteral("B0")); };
    tabs_->addTab(uploads_[0], QStringLiteral("엑셀업로드(품목)"));
    tabs_->addTab(uploads_[1], QStringLiteral("엑셀업로드(분류명)"));
    split->addWidget(tabs_);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({px(4710), px(10380)});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split, 1);
    layout->addWidget(buildBottomBar());

    const auto key = [this](int k, auto action) { hv::addWindowKey(this, k, action); };
    // F5 starts a new product only when new entries are not locked, matching the 신규 button that is
    // hidden under the lock.
    key(Qt::Key_F5, [this] {
        if (hv::session().gPRNewLock != QStringLiteral("NO"))
            newProduct();
    });
    // F8 goes to the record tab and focuses the name box.
    key(Qt::Key_F8, [this] {
        tabs_->setCurrentIndex(0);
        txBox(1)->setFocus();
    });
    key(Qt::Key_F9, [this] { saveProduct(); });

    // Opening.
    FORM_INIT(this, 2);
    // With the lock on, the 신규 button is hidden and the window also skips the new record at the
    // end of opening.
    if (hv::session().gPRNewLock == QStringLiteral("NO"))
        command1_[0]->hide();
    RESET_PRODUCT_WINDOW();
    // Selects the first group when there is one, and currentChanged then lists its products.
    if (grid(0).rows() > 1)
        grid(0).setCurrent(1, 0);
    command5_->setVisible(!hv::session().gPRExtraInfo.trimmed().isEmpty());
    // Default choices are set only when the combos hold enough entries; for example, index 2 needs
    // at least three items.
    if (Combo1(2)->count() > 2)
        Combo1(2)->setCurrentIndex(2);
    if (Combo1(4)->count() > 1)
        Combo1(4)->setCurrentIndex(1);
    // resetChoices restores these indexes on each 신규 without the keep box, so they must be
    // recorded after the defaults above.
    for (size_t i = 0; i < combo_.size(); ++i)
        openingChoices_[i] = combo_[i]->currentIndex();
    // Ready for a new product, as after 신규: a save before any other step stores one.
    if (hv::session().gPRNewLock != QStringLiteral("NO"))
        newProduct();
}

ProductWindow::~ProductWindow() = default;

hv::Grid& ProductWindow::grid(int i) const
{
    // FLEX(i) must already exist, so this works only after buildViews.
    return *FLEX(i)->grid();
}

// Leaves the grid with one fixed title row and no data rows. A width of 0 hides a column, as the
// key columns of grids 2 and 3 use.
void ProductWindow::setupGrid(int i, const std::vector<std::pair<QString, int>>& columns)
{
    hv::Grid& g = grid(i);
    g.setCols(static_cast<int>(columns.size()));
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setRows(1);
    for (int c = 0; c < g.cols(); ++c) {
        g.setText(0, c, columns[static_cast<size_t>(c)].first);
        g.setColWidth(c, columns[static_cast<size_t>(c)].second);
    }
}

QWidget* ProductWindow::buildLists()
{
    auto* box = new QWidget(this);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    // Creates all six grids here, including those of the other tabs and of the upload pages.
    buildViews();
    setupGrid(0, {{QStringLiteral("관리"), 885}, {QStringLiteral("분류명"), 3150}});
    grid(0).setColAlignment(0, hv::GridAlign::Center);
    FLEX(0)->setToolTip(QStringLiteral("[우측마우스 클릭] 후 분류등록,변경,삭제 가능"));
    setupGrid(1, {{QStringLiteral("코드"), 960}, {QStringLiteral("품목명"), 2115}, {QStringLiteral("규격"), 720},
                  {QStringLiteral("관리번호"), 900}});
    grid(1).setColAlignment(0, hv::GridAlign::Center);
    FLEX(1)->setToolTip(QStringLiteral("[우측마우스 클릭] 후 검색가능합니다."));
    FLEX(1)->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The group list has a fixed height, and the product list below takes the rest of the space
    // through its stretch of 1.
    FLEX(0)->setMinimumHeight(px(2790));
    FLEX(0)->setMaximumHeight(px(2790));
    v->addWidget(FLEX(0));
    v->addWidget(FLEX(1), 1);
    box->setMinimumWidth(px(4710));

    // A current-cell change and a click both relist the products, so keyboard moves refresh list
    // 1, and so does a click on the row that is already current.
    connect(&grid(0), &hv::Grid::currentChanged, this, [this](int, int) { LIST_GROUP_PRODUCTS(); });
    connect(FLEX(0), &hv::GridView::cellClicked, this, [this](int, int) { LIST_GROUP_PRODUCTS(); });
    // A double-click on a data row only records the group code; the title row is ignored.
    connect(FLEX(0), &hv::GridView::cellDoubleClicked, this, [this](int row, int) {
        if (row > 0)
            SelKindCode = grid(0).text(row, 0);
    });
    // A single click opens the product. The double-click below only sets CurPRCode again.
    connect(FLEX(1), &hv::GridView::cellClicked, this, [this](int row, int) { openListedProduct(row); });
    connect(FLEX(1), &hv::GridView::cellDoubleClicked, this, [this](int row, int) {
        if (row > 0)
            CurPRCode = grid(1).text(row, 0);
    });
    buildProductSearch();
    buildGroupMenu();
    return box;
}

// The six grids by FLEX index, with F12 to a workbook everywhere and Delete in the bill of
// materials.
void ProductWindow::buildViews()
{
    for (int i = 0; i < 6; ++i) {
        flex_[static_cast<size_t>(i)] = new hv::GridView(this);
        FLEX(i)->setObjectName(QStringLiteral("FLEX_%1").arg(i));
        // F12 exports any of the six grids to a workbook. Delete is acted on only in grid 2, and
        // deleteProduct then works on the line only while the BOM tab is current.
        connect(FLEX(i), &hv::GridView::keyPressed, this, [this, i](int k, Qt::KeyboardModifiers) {
            if (k == Qt::Key_F12) {
                BusyCursor busy;
                GRID_TO_EXCEL(grid(i));
            } else if (i == 2 && k == Qt::Key_Delete) {
                deleteProduct();
            }
        });
    }
}

// A search box over a list, on the cell at `pos` (the first cell when none), emptied and focused.
void ProductWindow::showSearchBox(QLineEdit* box, int view, const QPoint& pos, int firstCol)
{
    // A point outside every cell gives an invalid index, and the box is then placed over row 0 of
    // firstCol.
    const QModelIndex idx = FLEX(view)->indexAt(pos);
    const QRect cell = FLEX(view)->visualRect(idx.isValid() ? idx : FLEX(view)->model()->index(0, firstCol));
    // The boxes are children of the viewport, so the cell rectangle is used as it is. The box is
    // at least 1500 wide and 300 high.
    box->setGeometry(cell.left(), cell.top(), qMax(cell.width(), px(1500)), px(300));
    box->clear();
    box->show();
    box->setFocus();
}

// The product search box over the list, shown by the right button on the column to search.
void ProductWindow::buildProductSearch()
{
    // Hidden until a right-click. The filter hides it again when it loses focus.
    serchWhere_ = new QLineEdit(FLEX(1)->viewport());
    serchWhere_->setObjectName(QStringLiteral("SerchWhere"));
    serchWhere_->hide();
    serchWhere_->installEventFilter(this);
    FLEX(1)->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FLEX(1), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex idx = FLEX(1)->indexAt(pos);
        // The right-clicked column becomes the search column, falling back to column 0 outside any
        // cell. Enter then searches that column.
        searchCol_ = idx.isValid() ? idx.column() : 0;
        showSearchBox(serchWhere_, 1, pos, 0);
    });
    connect(serchWhere_, &QLineEdit::returnPressed, this, [this] { searchProducts(searchCol_, serchWhere_->text()); });
}

// The group menu of the right button, and the group search box that its 찾기 shows: it always
// searches the group names.
void ProductWindow::buildGroupMenu()
{
    FLEX(0)->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FLEX(0), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The current group's code is passed to the menu only when it starts with B0; otherwise
        // the menu gets an empty code.
        const QString code = grid(0).text(grid(0).row(), 0);
        lookup::PopupMenus& pop = lookup::MNU_POP();
        // The 찾기 action, when the menu has one, is enabled before each showing.
        if (QAction* find = pop.mnuProcess0(4))
            find->setEnabled(true);
        pop.FRMGU = QStringLiteral("B0");
        pop.FRMID = code.startsWith(QStringLiteral("B0")) ? code : QString();
        // Both results are cleared before the menu opens, so values from an earlier showing cannot
        // act again.
        pop.FRMFindChk.clear();
        pop.RefStu = 0;
        pop.popup(pop.mnuProcess, FLEX(0)->viewport()->mapToGlobal(pos));
        // A result of -1 resets the window and reloads the groups. "OK" opens the group search box
        // over the clicked cell, or over column 1, the names, when the click was outside every
        // cell.
        if (pop.RefStu == -1)
            RESET_PRODUCT_WINDOW();
        else if (pop.FRMFindChk == QStringLiteral("OK"))
            showSearchBox(serchWhere1_, 0, pos, 1);
    });
    serchWhere1_ = new QLineEdit(FLEX(0)->viewport());
    serchWhere1_->setObjectName(QStringLiteral("SerchWhere1"));
    serchWhere1_->hide();
    serchWhere1_->installEventFilter(this);
    connect(serchWhere1_, &QLineEdit::returnPressed, this, [this] { searchGroups(serchWhere1_->text()); });
}

QWidget* ProductWindow::buildRecordTab()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Frame1_0"));
    auto* form = new QGridLayout(page);
    form->setColumnStretch(0, 1);
    form->setColumnStretch(1, 1);
    // The boxes and pick buttons must exist before placeEntryBoxes and the panels lay them out.
    buildEntryBoxes(page);
    placeEntryBoxes(page, form);
    form->addWidget(buildBoxPanel(page), 1, 0);
    form->addWidget(buildPicture(page), 1, 1, 3, 1);
    // Hidden here. The constructor shows it only when gPRExtraInfo is not blank.
    command5_ = new QPushButton(QStringLiteral("추가정보 등록창"), page);
    command5_->hide();
    form->addWidget(command5_, 2, 0);
    form->setRowStretch(3, 1);
    return page;
}

void ProductWindow::buildEntryBoxes(QWidget* page)
{
    // Twelve boxes, txBox(0) to txBox(11). The event filter relies on their index order for
    // keyboard movement.
    for (int i = 0; i < 12; ++i)
        txBox_[static_cast<size_t>(i)] = MakeEntryBox(page, i, this);
    for (int i : {5, 7, 8, 9, 10})
        txBox(i)->setAlignment(Qt::AlignRight);
    txBox(3)->setToolTip(QStringLiteral("생산업체 파트넘버 관리"));
    txBox(4)->setToolTip(QStringLiteral("해당품목에 [바코드]를 부여하여 원활한 업무처리가능하게 합니다."));
    txBox(5)->setToolTip(QStringLiteral("사내 과부족재고를 파악하여 관리할 수 있도록 합니다."));
    txBox(8)->setToolTip(QStringLiteral("권장소비자가격 입니다."));
    txBox(9)->setToolTip(QStringLiteral("거래처 일반적 출고가격 입니다."));
    txBox(11)->setToolTip(QStringLiteral("타(他) 시스템과의 호환성을 위한 연결필드입니다."));
    for (int i = 0; i < 7; ++i)
        combo_[static_cast<size_t>(i)] = MakeEntryCombo(page, i, this);
    // Choosing a unit shows or hides the box panel. LOAD_PRODUCT sets the panel directly instead.
    connect(Combo1(0), qOverload<int>(&QComboBox::activated), this, [this](int) { showBoxPanel(); });
    for (int i = 0; i < 4; ++i) {
        command2_[static_cast<size_t>(i)] = EntryPickButton(page);
        Command2(i)->setObjectName(QStringLiteral("Command2_%1").arg(i));
    }
    Command2(3)->setToolTip(QStringLiteral("중복관리번호 체크합니다."));
    connect(Command2(0), &QPushButton::clicked, this, [this] { lookUpSupplier(); });
    connect(Command2(1), &QPushButton::clicked, this, [this] { lookUpSingleItem(); });
    connect(Command2(2), &QPushButton::clicked, this, [this] { pickPicture(); });
    connect(Command2(3), &QPushButton::clicked, this, [this] { checkBarcode(); });
}

// Left: the boxes of tab order 1 to 11; right: the choices, the margin and the link.
void ProductWindow::placeEntryBoxes(QWidget* page, QGridLayout* form)
{
    const auto label = [page](const QString& text) { return new QLabel(text, page); };
    auto* left = new QFormLayout;
    codeInfo_ = new QLabel(page);
    codeInfo_->setObjectName(QStringLiteral("LaCodeinformation"));
    left->addRow(label(EntryBoxLabel(0)), EntryRow(txBox(0), codeInfo_));
    left->addRow(label(EntryBoxLabel(1)), txBox(1));
    left->addRow(label(EntryBoxLabel(2)), txBox(2));
    left->addRow(label(EntryComboLabel(0)), Combo1(0));
    left->addRow(label(EntryBoxLabel(3)), EntryRow(txBox(3), nullptr, QStringLiteral("(생산,조립시 Part No)")));
    left->addRow(label(EntryBoxLabel(4)), EntryRow(txBox(4), Command2(3), QStringLiteral("(바코드)")));
    left->addRow(label(EntryBoxLabel(5)), txBox(5));
    left->addRow(label(EntryBoxLabel(6)), EntryRow(txBox(6), Command2(0)));
    for (int i : {7, 8, 9})
        left->addRow(label(EntryBoxLabel(i)), txBox(i));
    auto* right = new QFormLayout;
    for (int i = 1; i < 7; ++i)
        right->addRow(label(EntryComboLabel(i)), Combo1(i));
    right->addRow(label(EntryBoxLabel(10)), txBox(10));
    right->addRow(label(EntryBoxLabel(11)), txBox(11));
    form->addLayout(left, 0, 0);
    form->addLayout(right, 0, 1);
}

// The box panel: the single item and how many of it one box holds.
QWidget* ProductWindow::buildBoxPanel(QWidget* page)
{
    // Shown only for a BOX unit. It holds the single-item code and quantity that recordValues
    // stores.
    picBox_ = new QGroupBox(page);
    picBox_->setObjectName(QStringLiteral("PicBox"));
    auto* boxLayout = new QHBoxLayout(picBox_);
    for (int i = 0; i < 2; ++i) {
        auto* t = new QLineEdit(picBox_);
        t->setObjectName(QStringLiteral("Text3_%1").arg(i));
        // The filter gives these two boxes their focus marks and their F1 and Enter handling.
        t->installEventFilter(this);
        text3_[static_cast<size_t>(i)] = t;
    }
    Text3(0)->setAlignment(Qt::AlignCenter);
    Text3(1)->setAlignment(Qt::AlignRight);
    Text3(1)->setToolTip(QStringLiteral("박스에 포함된 단품의 수량을 의미합니다."));
    boxLayout->addWidget(new QLabel(QStringLiteral("단품코드"), picBox_));
    boxLayout->addWidget(Text3(0));
    boxLayout->addWidget(Command2(1));
    boxLayout->addWidget(new QLabel(QStringLiteral("----------->"), picBox_));
    boxLayout->addWidget(new QLabel(QStringLiteral("단품수량"), picBox_));
    boxLayout->addWidget(Text3(1));
    picBox_->hide();
    return picBox_;
}

// The picture with its path and the button that picks it.
QWidget* ProductWindow::buildPicture(QWidget* page)
{
    auto* picFrame = new QGroupBox(page);
    auto* picLayout = new QVBoxLayout(picFrame);
    auto* picHead = new QHBoxLayout;
    picHead->addWidget(new QLabel(QStringLiteral("상품 사진"), picFrame));
    picHead->addWidget(Command2(2));
    picHead->addStretch();
    picLayout->addLayout(picHead);
    picPath_ = new QLabel(picFrame);
    picPath_->setObjectName(QStringLiteral("PICPATH"));
    picPath_->setWordWrap(true);
    picLayout->addWidget(picPath_);
    image1_ = new QLabel(picFrame);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setToolTip(QStringLiteral("더블클릭시 큰사진"));
    image1_->setMinimumSize(px(2400), px(1800));
    image1_->setAlignment(Qt::AlignCenter);
    image1_->setFrameShape(QFrame::StyledPanel);
    image1_->installEventFilter(this);
    picLayout->addWidget(image1_, 1);
    return picFrame;
}

QWidget* ProductWindow::buildBomTab()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("복사원본 품목코드 : "), page));
    text5_ = new QLineEdit(page);
    text5_->setObjectName(QStringLiteral("Text5"));
    top->addWidget(text5_, 1);
    // By object name these are Command6 to Command9.
    const char* captions[4] = {"...", "복사", "소요량 인쇄", "BOM전체삭제"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), page);
        b->setObjectName(QStringLiteral("Command%1").arg(6 + i));
        bomButtons_[static_cast<size_t>(i)] = b;
        top->addWidget(b);
    }
    connect(BomButton(0), &QPushButton::clicked, this, [this] {
        lookup::ProductPicker help(this);
        help.showModal();
        // The box holds the code followed by the name, and copyBom reads back only the first
        // gPRCodeLen characters as the code.
        text5_->setText((help.PRCODE.mid(1) + QLatin1Char(' ') + help.PRNAME).trimmed());
    });
    connect(BomButton(1), &QPushButton::clicked, this, [this] { copyBom(); });
    connect(BomButton(2), &QPushButton::clicked, this, [this] { printRequirement(); });
    connect(BomButton(3), &QPushButton::clicked, this, [this] { deleteAllBom(); });
    v->addLayout(top);
    // Column 0 holds the BOM line key and is hidden by width 0. Delete and the line editor read
    // it.
    setupGrid(2, {{QStringLiteral("PK"), 0}, {QStringLiteral("파트넘버"), 1200}, {QStringLiteral("품목명"), 2800},
                  {QStringLiteral("규격"), 1500}, {QStringLiteral("단위"), 700}, {QStringLiteral("투입량"), 1000},
                  {QStringLiteral("KEY"), 0}, {QStringLiteral("비고"), 1500}});
    hv::Grid& g = grid(2);
    g.setColAlignment(1, hv::GridAlign::Center);
    g.setColAlignment(2, hv::GridAlign::Left);
    g.setColAlignment(3, hv::GridAlign::Left);
    g.setColAlignment(4, hv::GridAlign::Right);
    g.setColAlignment(5, hv::GridAlign::Right);
    g.setColFormat(5, hv::session().gQtyFormat);
    g.setColAlignment(7, hv::GridAlign::Left);
    // The title row plus one blank row that can be double-clicked.
    g.setRows(2);
    FLEX(2)->setToolTip(QStringLiteral("더블클릭시 [BOM] 등록및 변경가능합니다."));
    connect(FLEX(2), &hv::GridView::cellDoubleClicked, this, [this](int row, int) { openBomLine(row); });
    v->addWidget(FLEX(2), 1);
    return page;
}

QWidget* ProductWindow::buildPriceTab()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("검색조건"), page));
    combo3_ = new QComboBox(page);
    combo3_->setObjectName(QStringLiteral("Combo3"));
    // Each caption carries its column name as item data, and searchPrices reads that data.
    for (const auto& s : kPriceSearch)
        combo3_->addItem(QString::fromUtf8(s.caption), QString::fromLatin1(s.column));
    // Nothing is chosen at the start, so Enter in text1_ does nothing until a condition is picked.
    combo3_->setCurrentIndex(-1);
    combo3_->setMinimumWidth(px(2145));
    top->addWidget(combo3_);
    top->addWidget(new QLabel(QStringLiteral("="), page));
    text1_ = new QLineEdit(page);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMinimumWidth(px(1935));
    connect(text1_, &QLineEdit::returnPressed, this, [this] { searchPrices(); });
    top->addWidget(text1_, 1);
    v->addLayout(top);
    v->addWidget(new QLabel(QStringLiteral("【노란색부분은 변경가능합니다.】"), page));
    // The untitled, hidden column 0 holds the product key that price and group saves use.
    setupGrid(3, {{QString(), 0},
                  {QStringLiteral("품목명"), 2000},
                  {QStringLiteral("규격"), 1200},
                  {QStringLiteral("파트넘버"), 1000},
                  {QStringLiteral("관리번호"), 1000},
                  {QStringLiteral("단위"), 600},
                  {QStringLiteral("기본발주처"), 1000},
                  {QStringLiteral("취급"), 500},
                  {QStringLiteral("과세"), 500},
                  {QStringLiteral("등록일자"), 1100},
                  {QStringLiteral("품목그룹"), 1500},
                  {QStringLiteral("입고가"), 1000},
                  {QStringLiteral("소비자가"), 1000},
                  {QStringLiteral("출고가"), 1000},
                  {QStringLiteral("연결번호"), 1000}});
    hv::Grid& g = grid(3);
    g.setFixedCols(0);
    // Only the price columns are editable. The group column is changed by double-click instead.
    for (int c = kPriceColFirst; c <= kPriceColLast; ++c) {
        g.setColAlignment(c, hv::GridAlign::Right);
        g.setColFormat(c, QStringLiteral("#,###"));
        FLEX(3)->setColEditable(c, true);
    }
    connect(FLEX(3), &hv::GridView::cellEdited, this, [this](int row, int col) { priceEdited(row, col); });
    connect(FLEX(3), &hv::GridView::cellDoubleClicked, this, [this](int row, int col) {
        if (col == kPriceGroupCol && row > 0)
            changeGroup(row);
    });
    FLEX(3)->setToolTip(QStringLiteral("품목그룹: 더블클릭하여 변경"));
    v->addWidget(FLEX(3), 1);
    return page;
}

QWidget* ProductWindow::buildBottomBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("BottPic"));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(px(210), 2, 2, 2);
    lblMsg_ = new QLabel(bar);
    lblMsg_->setObjectName(QStringLiteral("LBL_MSG"));
    QFont f(QStringLiteral("굴림"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    lblMsg_->setFont(f);
    lblMsg_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192); background: transparent;"));
    h->addWidget(lblMsg_, 1);
    check1_ = new QCheckBox(QStringLiteral("신규등록시 품목정보 유지"), bar);
    check1_->setObjectName(QStringLiteral("Check1"));
    h->addWidget(check1_);
    // Buttons in their places from the left: 신규, 저장, 삭제, 인쇄, 닫기 (indexes 0, 1, 2, 4, 3).
    const char* captions[5] = {"신규", "저장", "삭제", "닫기", "인쇄"};
    // Created in index order so that Command1(i) matches its object name; the layout order is set
    // separately below.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), bar);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setMinimumSize(px(975), px(405));
        command1_[static_cast<size_t>(i)] = b;
    }
    for (int i : {0, 1, 2, 4, 3})
        h->addWidget(Command1(i));
    connect(Command1(0), &QPushButton::clicked, this, [this] { newProduct(); });
    connect(Command1(1), &QPushButton::clicked, this, [this] { saveProduct(); });
    connect(Command1(2), &QPushButton::clicked, this, [this] { deleteProduct(); });
    connect(Command1(3), &QPushButton::clicked, this, [this] {
        // When the window is hosted in an MDI sub-window, the frame is closed; otherwise the
        // window closes itself.
        if (QWidget* frame = parentWidget(); frame && frame->inherits("QMdiSubWindow"))
            frame->close();
        else
            close();
    });
    connect(Command1(4), &QPushButton::clicked, this, [this] {
        // Printing uses the group chosen last.
        lookup::MNU_POP().PRKIND = SelKindCode;
        lookup::MNU_POP().mnuPrint_TypeB_Click(0);
    });
    Command1(4)->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Command1(4), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        lookup::PopupMenus& pop = lookup::MNU_POP();
        pop.PRKIND = SelKindCode;
        const int row = grid(0).row();
        // The title has the form "name [code]". For example, group B001 named Tools gives "Tools
        // [B001]".
        pop.cWhereStrTitle = grid(0).text(row, 1) + QStringLiteral(" [") + grid(0).text(row, 0) + QStringLiteral("]");
        pop.popup(pop.mnuPrint, Command1(4)->mapToGlobal(pos));
    });
    return bar;
}

void ProductWindow::showStatus(const QString& text)
{
    lblMsg_->setText(text);
    // 5000 ms. A new text within that time starts the count again.
    timer1_->start(5000);
}

// ---- lists ----

void ProductWindow::FILL_GROUP_LIST(const QString& prefix)
{
    // Clears the label first so a stale status does not show while the query runs.
    lblMsg_->clear();
    GET_GRID(ProductGroupListSql(prefix), grid(0), true, true);
    showStatus(countText(grid(0)));
}

void ProductWindow::LIST_GROUP_PRODUCTS()
{
    const int row = grid(0).row();
    // Does nothing when the current row is the title row or out of range, and list 1 keeps its
    // earlier contents.
    if (row < 1 || row >= grid(0).rows())
        return;
    SelKindCode = grid(0).text(row, 0);
    GET_GRID(GroupProductListSql(SelKindCode), grid(1), false, true);
    showStatus(countText(grid(1)));
}

void ProductWindow::searchProducts(int col, const QString& text)
{
    // The search stays within the chosen group SelKindCode and the right-clicked column.
    // Afterwards the box is hidden and focus returns to the list.
    GET_GRID(ProductListSearchSql(col, text, SelKindCode), grid(1), false, true);
    showStatus(countText(grid(1)));
    serchWhere_->hide();
    FLEX(1)->setFocus();
}

void ProductWindow::searchGroups(const QString& text)
{
    GET_GRID(ProductGroupSearchSql(text), grid(0), false, false);
    showStatus(countText(grid(0)));
    serchWhere1_->hide();
    FLEX(0)->setFocus();
}

void ProductWindow::openListedProduct(int row)
{
    // An unsaved new record is one with a typed code but no CurPRCode. Under automatic codes the
    // asterisk placeholder counts as typed, so the question also appears after 신규.
    if (CurPRCode.isEmpty() && !txBox(0)->text().isEmpty()) {
        if (hv::MessageService::show(QStringLiteral("현재등록중인 자료를 취소하시겠습니까?") + blanks(21),
                                     QStringLiteral("확인"), hv::MsgIcon::Question, hv::MsgButtons::YesNo, this)
            != hv::MsgAnswer::Yes) {
            txBox(0)->setFocus();
            return;
        }
    }
    // The row check comes after the question, so answering Yes on the title row leaves the record
    // in place without loading anything.
    if (row < 1 || row >= grid(1).rows())
        return;
    CurPRCode = grid(1).text(row, 0);
    LOAD_PRODUCT(CurPRCode);
    LOAD_TAB_DATA(QStringLiteral("BOM"));
}

// ---- the record tab ----

void ProductWindow::RESET_PRODUCT_WINDOW()
{
    tabs_->setCurrentIndex(0);
    // The code length comes from the session, never below 1.
    txBox(0)->setMaxLength(qMax(1, hv::session().gPRCodeLen));
    codeInfo_->setText(CodeInfoText());
    CLEAR_RECORD(0);
    FILL_GROUP_LIST(QStringLiteral("B0"));
    for (int i = 0; i < 7; ++i)
        FillEntryCombo(Combo1(i), i);
    // Under automatic codes the code box stays disabled because the save assigns the code.
    if (PrAutomaticCodes())
        txBox(0)->setEnabled(false);
}

void ProductWindow::CLEAR_RECORD(int keep)
{
    Text3(0)->clear();
    Text3(1)->clear();
    txBox(0)->setEnabled(true);
    // Keep mode 1 clears only the standard, part number, barcode and the three price boxes. The
    // name, minimum, supplier, margin and link stay. Any other value clears all twelve boxes.
    if (keep == 1) {
        for (int i : {2, 3, 4, 7, 8, 9})
            txBox(i)->clear();
    } else {
        for (QLineEdit* box : txBox_)
            box->clear();
    }
    txBox(0)->setFocus();
}

void ProductWindow::LOAD_PRODUCT(const QString& code)
{
    // Cleared first, so a code with no row leaves an empty record while CurPRCode stays unchanged.
    CLEAR_RECORD(0);
    image1_->clear();
    const hv::ReadRows r = hv::readRows(ProductRowSql(code));
    if (!r.ok || r.rows == 0)
        return;
    auto v = [&r](int c) { return r.at(1, c); };
    txBox(0)->setText(v(kPrCode));
    txBox(1)->setText(v(kPrName));
    txBox(2)->setText(v(kPrStd));
    // toUpper makes the match case-insensitive, so "box" also shows the panel.
    if (v(kPrUnt).toUpper() == QStringLiteral("BOX")) {
        picBox_->show();
        Text3(0)->setText(v(kPrUprcode));
        Text3(1)->setText(v(kPrUprqty));
    } else {
        picBox_->hide();
    }
    COMBO_FIND(Combo1(0), v(kPrUnt), QStringLiteral("F"));
    // Each combo is searched by a prefixed code. For example, a tax value of 2 is looked up as
    // C12.
    COMBO_FIND(Combo1(1), QStringLiteral("C1") + v(kPrTax), QStringLiteral("L"));
    COMBO_FIND(Combo1(2), QStringLiteral("C4") + v(kPrGu), QStringLiteral("L"));
    COMBO_FIND(Combo1(3), QStringLiteral("C6") + v(kPrVm), QStringLiteral("L"));
    COMBO_FIND(Combo1(4), QStringLiteral("C7") + v(kPrCk), QStringLiteral("L"));
    const QString chang = v(kPrChang).trimmed();
    // An empty value falls back to 01, so the combo still gets a match.
    COMBO_FIND(Combo1(5), QStringLiteral("U5") + (chang.isEmpty() ? QStringLiteral("01") : chang), QStringLiteral("L"));
    const QString mg = v(kPrMg).trimmed();
    COMBO_FIND(Combo1(6), QStringLiteral("MG") + (mg.isEmpty() ? QStringLiteral("01") : mg), QStringLiteral("L"));
    txBox(3)->setText(v(kPrPtno));
    txBox(4)->setText(v(kPrBcode));
    txBox(5)->setText(v(kPrMin));
    const QString ctCode = v(kPrCtcode);
    const QString ctName = ctCode.isEmpty() ? QString() : lookup::FIND_CT_NAME(ctCode);
    // The supplier box holds the code, a space, then the name.
    txBox(6)->setText(ctCode + QLatin1Char(' ') + ctName);
    // Boxes 7 to 10 receive the three prices and the margin, in that order.
    const int prices[4] = {kPrOp0, kPrOp1, kPrOp2, kPrMarjin};
    for (int i = 0; i < 4; ++i)
        txBox(7 + i)->setText(hv::formatNumber(v(prices[i]), kPriceFormatShown));
    txBox(11)->setText(v(kPrLink));
    setPicture(v(kPrPic));
    // A loaded code is locked, so a save updates this product instead of changing its key.
    txBox(0)->setEnabled(false);
}

void ProductWindow::setPicture(const QString& path)
{
    picPath_->setText(path);
    // A file that is missing or no picture shows an empty frame.
    QPixmap pic;
    // Scaled to the label's size at the time of loading, keeping the aspect ratio.
    if (!path.isEmpty() && pic.load(path))
        image1_->setPixmap(pic.scaled(image1_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        image1_->clear();
}

void ProductWindow::pickPicture()
{
    const QString path = choosePicture ? choosePicture() : QString();
    if (!path.isEmpty())
        setPicture(path);
}

QStringList ProductWindow::recordValues() const
{
    // One slot per product column. PutEntryValues fills them from the boxes and combos, and the
    // lines below overwrite specific columns.
    QStringList v(kPrColumnCount);
    PutEntryValues(v, txBox_.data(), combo_.data());
    auto tail = [this](int combo) { return ItemCodeTail(Combo1(combo)->currentText(), 2); };
    // The group is the last one chosen in the list, not a value typed in the record.
    v[kKindCode] = SelKindCode;
    v[kPrUprcode] = Text3(0)->text();
    v[kPrUprqty] = Text3(1)->text();
    v[kPrPic] = picPath_->text();
    v[kPrChang] = tail(5);
    v[kPrMg] = tail(6);
    v[kPrMarjin] = txBox(10)->text();
    v[kPrLink] = txBox(11)->text();
    return v;
}

QLineEdit* ProductWindow::numberBox(int column) const
{
    // Maps the column of a refused number to the box that shows it. Any other column, the margin
    // included, goes to box 10.
    switch (column) {
    case kPrMin:
        return txBox(5);
    case kPrOp0:
        return txBox(7);
    case kPrOp1:
        return txBox(8);
    case kPrOp2:
        return txBox(9);
    case kPrUprqty:
        return Text3(1);
    default:
        return txBox(10);
    }
}

void ProductWindow::applyCheck(bool clearCode, int focus)
{
    if (clearCode)
        txBox(0)->clear();
    // Any other focus value leaves the focus where it is.
    if (focus == static_cast<int>(ProductFocus::Code))
        txBox(0)->setFocus();
    else if (focus == static_cast<int>(ProductFocus::Name))
        txBox(1)->setFocus();
}

bool ProductWindow::checkCode()
{
    // Only the code box text is checked. On a refusal the notice shows, the code may be cleared,
    // and focus moves as the check asks.
    const ProductCheck check = CHECK_PR_CODE(txBox(0)->text());
    if (!check.refused)
        return true;
    hv::MessageService::show(check.notice, this);
    applyCheck(check.clearCode, static_cast<int>(check.focus));
    return false;
}

void ProductWindow::saveProduct()
{
    // The code is checked only for a new record; an existing record keeps its code.
    if (CurPRCode.isEmpty() && !checkCode())
        return;
    const QStringList values = recordValues();
    const ProductCheck check = CHECK_RECORD(values);
    if (check.refused) {
        hv::MessageService::show(check.notice, this);
        // A number refusal names its column, and numberBox turns that column into the box to
        // focus.
        if (check.focus == ProductFocus::Number)
            numberBox(check.column)->setFocus();
        else
            applyCheck(false, static_cast<int>(check.focus));
        return;
    }
    // An insert returns the stored code, which can be the assigned automatic one, while an update
    // keeps CurPRCode.
    const ProductWrite w = CurPRCode.isEmpty() ? InsertProduct(values) : UpdateProduct(values, CurPRCode);
    if (!w.ok) {
        showStatus(FailureText(w.description));
        return;
    }
    showStatus(kSaved);
    // From here on the record counts as existing, so the next save updates it.
    CurPRCode = w.code;
    txBox(0)->setText(w.code);
    txBox(0)->setEnabled(false);
    // Relists the current group. The saved product is selected only if it appears in that list;
    // otherwise no row is chosen.
    LIST_GROUP_PRODUCTS();
    for (int r = 1; r < grid(1).rows(); ++r) {
        if (grid(1).text(r, 0) == CurPRCode) {
            grid(1).setCurrent(r, 0);
            break;
        }
    }
}

void ProductWindow::resetChoices()
{
    for (size_t i = 0; i < combo_.size(); ++i)
        combo_[i]->setCurrentIndex(openingChoices_[i]);
    setPicture(QString());
    showBoxPanel();
}

void ProductWindow::newProduct()
{
    // With the keep box checked, the record is cleared only in part and the choices and picture
    // stay.
    const bool keep = check1_->isChecked();
    CLEAR_RECORD(keep ? 1 : 0);
    if (!keep)
        resetChoices();
    CurPRCode.clear();
    tabs_->setCurrentIndex(0);
    if (PrAutomaticCodes()) {
        // A placeholder of gPRCodeLen asterisks, such as "******" for a length of 6. checkBarcode
        // looks for its leading "**".
        txBox(0)->setText(QString(hv::session().gPRCodeLen, QLatin1Char('*')));
        // The save gives the code; nothing is typed here.
        txBox(0)->setEnabled(false);
        (keep ? txBox(2) : txBox(1))->setFocus();
    }
}

void ProductWindow::deleteProduct()
{
    // Tab index 1 is the BOM tab. There the current BOM line is deleted instead of the product.
    const bool bomTab = tabs_->currentIndex() == 1;
    QString key;
    if (bomTab) {
        // The key is the hidden column 0 of the current BOM row. A blank row gives an empty key,
        // and the check below returns silently.
        key = grid(2).text(grid(2).row(), 0);
    } else {
        if (txBox(0)->text().trimmed().isEmpty()) {
            hv::MessageService::show(QStringLiteral("삭제할 품목를 선택하세요") + blanks(9), QStringLiteral("선택오류"),
                                     hv::MsgIcon::Information, hv::MsgButtons::Ok, this);
            return;
        }
        // The question names the product by its name box, but the delete uses the code box. An
        // empty name ends the step without asking.
        key = txBox(1)->text();
    }
    if (key.isEmpty())
        return;
    if (hv::MessageService::show(QStringLiteral("[") + key + QStringLiteral("] 을 삭제하시겠습니까?") + blanks(4),
                                 QStringLiteral("삭제확인"), hv::MsgIcon::None, hv::MsgButtons::YesNo, this)
        != hv::MsgAnswer::Yes)
        return;
    bool ok = false;
    QString description;
    if (bomTab) {
        const BomWrite w = DeleteBomLine(key);
        ok = w.ok;
        description = w.description;
    } else {
        const ProductWrite w = DeleteProduct(txBox(0)->text());
        ok = w.ok;
        description = w.description;
    }
    // Any failure shows the same refusal message in addition to the status text.
    if (!ok) {
        showStatus(FailureText(description));
        hv::MessageService::show(QStringLiteral("전표구성중인 품목은 삭제가 불가능합니다.") + blanks(8),
                                 QStringLiteral("삭제불가"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    // After a line delete the bill of materials is reloaded. After a product delete the record is
    // cleared and the group relisted.
    if (bomTab) {
        LOAD_TAB_DATA(QStringLiteral("BOM"));
    } else {
        CLEAR_RECORD(0);
        CurPRCode.clear();
        LIST_GROUP_PRODUCTS();
    }
    showStatus(kSaved);
}

void ProductWindow::showBoxPanel()
{
    picBox_->setVisible(IsBoxUnit(Combo1(0)->currentText()));
}

void ProductWindow::lookUpSingleItem()
{
    lookup::ProductPicker help(this);
    help.showModal();
    // Fills the single-item code from the picker without its first character, then moves on to the
    // quantity.
    Text3(0)->setText(help.PRCODE.mid(1));
    Text3(1)->setFocus();
}

void ProductWindow::lookUpSupplier()
{
    lookup::CustomerPicker help(this);
    help.showModal();
    // Code and name separated by two spaces.
    txBox(6)->setText(help.CTCODE + QStringLiteral("  ") + help.CTNAME);
    txBox(7)->setFocus();
}

void ProductWindow::checkBarcode()
{
    const QString barcode = txBox(4)->text();
    if (barcode.trimmed().isEmpty())
        return;
    const int uses = BarcodeUses(barcode);
    // Warns only while a new product is being entered under automatic codes, when the code box
    // starts with "**". For other records duplicates are not reported.
    if (uses > 0 && txBox(0)->text().startsWith(QStringLiteral("**")))
        hv::MessageService::show(QStringLiteral("[") + barcode + QStringLiteral("] 로등록된 바코드가 [")
                                     + QString::number(uses) + QStringLiteral("]개 있습니다."),
                                 QStringLiteral("바코드 중복"), hv::MsgIcon::Question, hv::MsgButtons::Ok, this);
}

void ProductWindow::priceBoxLeft(QLineEdit* box)
{
    const QString text = box->text();
    // The margin rate (box 10) is a number like the prices, but may fall below zero.
    const QString refusal = box == txBox(10) ? NumberRefusal(text) : PriceRefusal(text);
    // The flag stays set while the message shows. The message takes focus from the box, and the
    // resulting focus-out would otherwise run this check again.
    if (!refusal.isEmpty()) {
        checkingPrice_ = true;
        hv::MessageService::show(refusal + blanks(22), QStringLiteral("입력오류"), hv::MsgIcon::Critical,
                                 hv::MsgButtons::Ok, this);
        box->setFocus();
        checkingPrice_ = false;
        return;
    }
    const QString trimmed = text.trimmed();
    // A blank value or a lone "." clears the box. Any other value is reformatted by the session's
    // price kind.
    if (trimmed.isEmpty() || trimmed == QStringLiteral("."))
        box->clear();
    else
        box->setText(FORMAT_BY_KIND(ReadBoxNumber(text), hv::session().gKindPrice));
}

bool ProductWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A double-click on the picture opens the viewer for the code in the code box.
    if (watched == image1_ && event->type() == QEvent::MouseButtonDblClick) {
        lookup::ProductPictureViewer viewer(this);
        viewer.PRCODE = txBox(0)->text();
        viewer.showModal();
        return true;
    }
    if ((watched == serchWhere_ || watched == serchWhere1_) && event->type() == QEvent::FocusOut) {
        // Returns false so the box itself still gets the focus-out.
        static_cast<QWidget*>(watched)->hide();
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    // std::find returns end for any other line edit, giving 12, so index < 12 means the box is one
    // of txBox_.
    const int index = box ? static_cast<int>(std::find(txBox_.begin(), txBox_.end(), box) - txBox_.begin()) : -1;
    if (box && (index < 12 || box == Text3(0) || box == Text3(1))) {
        // The third argument is true only for the twelve entry boxes and false for the two
        // box-panel fields.
        MarkBoxFocus(box, event, index < 12);
        if (event->type() == QEvent::FocusOut) {
            // Leaving boxes 7 to 10, the three prices and the margin, validates and reformats
            // them.
            if (index >= 7 && index <= 10 && !checkingPrice_)
                priceBoxLeft(box);
        } else if (event->type() == QEvent::KeyPress && index < 12) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // ArrowTarget gives the box to move to for this key, with 11 as the last index, or a
            // negative number when the key is not a move.
            if (const int to = ArrowTarget(index, key, 11); to >= 0) {
                txBox(to)->setFocus();
                return true;
            }
            if (key == Qt::Key_F1 && index == 6) {
                lookUpSupplier();
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter in the code box runs the code check, and a refusal consumes the key so
                // focus stays.
                if (index == 0 && !checkCode())
                    return true;
                if (index == 4)
                    checkBarcode();
                // Enter in an empty supplier box opens the customer search, then moves to box 7.
                if (index == 6 && txBox(6)->text().trimmed().isEmpty()) {
                    lookup::HELP_CT_SEARCH(txBox(6));
                    txBox(7)->setFocus();
                    return true;
                }
                // Any other Enter moves focus to the next child, as Tab would.
                focusNextChild();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress && box == Text3(0)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_F1) {
                lookUpSingleItem();
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Text3(1)->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress && box == Text3(1)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // From the quantity, Enter goes to the part number box.
                txBox(3)->setFocus();
                return true;
            }
        }
    }
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (combo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter on the unit combo refreshes the box panel before focus moves on.
            if (combo == Combo1(0))
                showBoxPanel();
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- bill of materials ----

void ProductWindow::LOAD_TAB_DATA(const QString& key)
{
    // Only the "BOM" key does anything.
    if (key != QStringLiteral("BOM"))
        return;
    hv::Grid& g = grid(2);
    g.clearData();
    GET_GRID(BomListSql(CurPRCode), g, false, true);
    // Adds one blank row after the loaded lines.
    g.setRows(g.rows() + 1);
    // Copying is allowed only when the grid holds just the title and the blank row, meaning no
    // lines yet. With 3 lines the grid has 5 rows and the button is disabled.
    BomButton(1)->setEnabled(g.rows() <= 2);
    // Hides the key column again after the load.
    g.setColWidth(0, 0);
}

void ProductWindow::openBomLine(int row)
{
    // Needs a code in the record and a data row.
    if (txBox(0)->text().isEmpty() || row < 1)
        return;
    BomLineEditor editor(this);
    editor.iPTID = grid(2).text(row, 0);
    editor.load(txBox(0)->text() + QLatin1Char(' ') + txBox(1)->text());
    editor.showModal();
    // Reloads after the editor closes, so its changes show.
    LOAD_TAB_DATA(QStringLiteral("BOM"));
}

void ProductWindow::copyBom()
{
    if (CurPRCode.isEmpty()) {
        hv::MessageService::show(QStringLiteral("좌측품목리스트에서 BOM구성할 품목을 선택하세요. "), QStringLiteral("확인"),
                                 hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    if (text5_->text().trimmed().isEmpty()) {
        hv::MessageService::show(QStringLiteral("복사할 원본 품목코드를 먼저선택하세요") + blanks(11),
                                 QStringLiteral("확인"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    // text5_ holds "code name", and left takes the code. For example, with length 6, "A00001 Bolt"
    // gives A00001.
    const BomWrite w = CopyBomLines(CurPRCode, text5_->text().left(hv::session().gPRCodeLen));
    // A failure with no description means the source has no lines; a failure with a description is
    // a save error.
    if (!w.ok && w.description.isEmpty()) {
        hv::MessageService::show(QStringLiteral("복사원본에 BOM이구성되어있지 않습니다.   "), QStringLiteral("확인"),
                                 hv::MsgIcon::Question, hv::MsgButtons::Ok, this);
        return;
    }
    if (!w.ok) {
        hv::showSaveFailed(w.description, this);
        return;
    }
    hv::MessageService::show(QStringLiteral("(") + QString::number(w.count) + QStringLiteral("개의 BOM요소) ") + kSaved,
                             QString(), hv::MsgIcon::None, hv::MsgButtons::Ok, this);
    // Restarts the timer so the status label clears 5 seconds later.
    timer1_->start(5000);
    LOAD_TAB_DATA(QStringLiteral("BOM"));
}

void ProductWindow::printRequirement()
{
    Recordset rs = hv::session().gDBPro->GET_RS(BomRequirementSql(CurPRCode));
    // A closed or empty recordset means there is nothing to print.
    if (!rs.isOpen() || rs.eof()) {
        hv::MessageService::show(QStringLiteral("인쇄할 내용이 없습니다.") + blanks(10), QStringLiteral("인쇄정보"),
                                 hv::MsgIcon::Information, hv::MsgButtons::Ok, this);
        return;
    }
    const auto& show = lookup::windowOpeners().showReport;
    // Without a report opener the step ends silently.
    if (!show)
        return;
    lookup::MnuPopReport report;
    report.layout = QStringLiteral("DR_PT_REQ");
    report.title = QStringLiteral("소요량 산출");
    // The recordset is moved into the report and not used here afterwards.
    report.data = std::move(rs);
    report.setLabel(QStringLiteral("Section2"), QStringLiteral("Label3"), txBox(3)->text());
    report.setLabel(QStringLiteral("Section2"), QStringLiteral("Label4"), txBox(0)->text() + QLatin1Char(' ') + txBox(1)->text());
    report.setLabel(QStringLiteral("Section2"), QStringLiteral("Label5"), txBox(2)->text());
    report.setLabel(QStringLiteral("Section2"), QStringLiteral("Label7"), QStringLiteral("1") + Combo1(0)->currentText());
    report.setLabel(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGMID:FRM_PR"));
    report.setLabel(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    show(std::move(report));
}

void ProductWindow::deleteAllBom()
{
    if (hv::MessageService::show(QStringLiteral("해당품목의 전체BOM리스트를 삭제하시겠습니까?") + blanks(8),
                                 QStringLiteral("BOM삭제"), hv::MsgIcon::Critical, hv::MsgButtons::YesNo, this)
        != hv::MsgAnswer::Yes)
        return;
    // Deletes by the code in the code box.
    const BomWrite w = DeleteAllBomLines(txBox(0)->text());
    if (!w.ok) {
        hv::showSaveFailed(w.description, this);
        return;
    }
    hv::MessageService::show(kSaved, QString(), hv::MsgIcon::None, hv::MsgButtons::Ok, this);
    // Leaves the title row and one blank row, as after loading a product with no lines.
    grid(2).setRows(2);
    grid(2).clearData();
    grid(2).setRows(2);
}

// ---- price grid ----

void ProductWindow::searchPrices()
{
    // The item data is the column name. With no condition chosen it is empty and nothing is
    // searched.
    const QString column = combo3_->currentData().toString();
    if (column.isEmpty())
        return;
    BusyCursor busy;
    hv::Grid& g = grid(3);
    GET_GRID(PriceGridSql(column, text1_->text()), g, true, true);
    // Hides the key column after the load.
    g.setColWidth(0, 0);
    for (int r = 1; r < g.rows(); ++r) {
        // Paints the group column through the last price column yellow, matching the label that
        // says yellow cells can be changed.
        for (int c = kPriceGroupCol; c <= kPriceColLast; ++c)
            g.setCellBackColor(r, c, QColor(Qt::yellow));
    }
}

void ProductWindow::priceEdited(int row, int col)
{
    // Only price columns on data rows are saved.
    if (col < kPriceColFirst || col > kPriceColLast || row < 1)
        return;
    BusyCursor busy;
    // Saves by the row's hidden key, the column index and the new text.
    const PriceWrite w = SavePrice(grid(3).text(row, 0), col, grid(3).text(row, col));
    // A refusal only shows the message; nothing is saved.
    if (w.refused) {
        hv::MessageService::show(w.description + blanks(22), QStringLiteral("입력오류"), hv::MsgIcon::Critical,
                                 hv::MsgButtons::Ok, this);
        return;
    }
    // Success shows only the status text, without a dialog.
    if (w.ok) {
        lblMsg_->setText(kSaved);
        return;
    }
    lblMsg_->setText(FailureText(w.description));
    hv::MessageService::show(FailureText(w.description), QString(), hv::MsgIcon::None, hv::MsgButtons::Ok, this);
}

void ProductWindow::changeGroup(int row)
{
    lookup::CodePicker help(this);
    help.BASORD = QStringLiteral("BS_NAME1");
    help.BASAA = QStringLiteral("B0");
    help.showModal();
    // A cancelled picker leaves the cell as it was, and a cell that is not empty is still saved
    // below.
    if (!help.BASCODE.isEmpty())
        grid(3).setText(row, kPriceGroupCol, help.BASCODE + QLatin1Char(' ') + help.BASNAME);
    const QString cell = grid(3).text(row, kPriceGroupCol);
    if (cell.isEmpty())
        return;
    BusyCursor busy;
    // The group is saved as the cell's "code name" text.
    const PriceWrite w = SaveGroup(grid(3).text(row, 0), cell);
    if (w.ok) {
        lblMsg_->setText(kSaved);
        return;
    }
    lblMsg_->setText(FailureText(w.description));
    hv::MessageService::show(FailureText(w.description), QString(), hv::MsgIcon::None, hv::MsgButtons::Ok, this);
}

}  // namespace masters
