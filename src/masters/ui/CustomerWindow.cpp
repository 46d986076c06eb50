/*
 * Runs the customer master window: a group list above a customer list on the left, tabbed record
 * pages on the right, and a status line with command buttons below. The constructor builds
 * pickers, the seven grids, the lists, the tabs and the buttons, then setUp loads the groups and
 * selects the first one, which fills the customer list. Picking a customer sets curCode_, loads
 * the record, and refreshes the contract, account, memo and caller pages. curCode_ is the shared
 * state: empty means a new record is being entered, and save, delete and the sub-editors branch on
 * it. The Excel upload is a four-button sequence (template, read, check, upload) sharing
 * uploadRows_ and uploadSheetRows_.
 */
#include "masters/ui/CustomerWindow.h"

#include "data/Clock.h"
#include "common/DbRead.h"
#include "common/Formats.h"
#include "data/Session.h"
#include "lookup/CodeNames.h"
#include "lookup/ui/CodePicker.h"
#include "lookup/ui/PopupMenus.h"
#include "masters/CustomerLists.h"
#include "masters/CustomerSubRecords.h"
#include "masters/ui/BankAccountEditor.h"
#include "masters/ui/CustomerBoxes.h"
#include "masters/ui/ContractPriceEditor.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/BusyCursor.h"
#include "widgets/ComboFind.h"
#include "widgets/FormInit.h"
#include "widgets/GridExport.h"
#include "widgets/GridFill.h"
#include "widgets/RecordFrame.h"

#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace masters {

using namespace masters;

namespace {

// Set on the whole window in the constructor, so the focus colour cascades to every line and
// plain-text box inside it.
const QString kFocusStyle = QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus { background: #FFC080; }");
// Background for column 1 of every contract row, including the blank row appended after each
// contract load or search.
const QColor kShade(0xE0, 0xE0, 0xE0);
// Background for each upload cell that checkUpload reports as invalid.
const QColor kMark(0xFF, 0x00, 0x00);

// Grid captions and widths (twips) of the lists, by FLEX index.
struct Column {
    const char* caption;
    int width;
};
// The outer index must match the views_ index, because buildViews reads kColumns[i] for each view
// it creates.
const std::vector<std::vector<Column>> kColumns = {
    {{"관리", 700}, {"업체그룹", 1800}},
    {{"코드", 800}, {"거래처", 2000}, {"전화", 1400}, {"대표", 1000}, {"사업자번호", 1400}, {"주소", 3000}},
    {{"계약코드", 1400}, {"품목코드", 1000}, {"품목명", 2200}, {"단가단계", 1300}, {"고정금액", 1100},
     {"시작일", 1150}, {"종료일", 1150}, {"메모(바코드검색)", 2000}, {"KEY", 0}},
    {{"계좌코드", 1000}, {"계좌번호", 2200}, {"거래은행", 1800}, {"거래상태", 900}, {"메모", 2000}, {"KEY", 0}},
    {{"코드", 800}, {"거래처명", 2000}, {"사업자번호", 1400}, {"대표자", 1000}, {"업태", 1000}, {"종목", 1000},
     {"전화", 1300}, {"팩스", 1300}, {"상대담당자", 1000}, {"우편번호", 800}, {"주소", 3000}, {"종결구분", 800},
     {"담당자", 1000}, {"등록일자", 1100}, {"외부연결", 1000}, {"KEY", 0}},
    {},  // the upload grid takes the template's titles
    {{"코드", 800}, {"거래처", 1000}, {"이름", 1500}, {"전화번호", 1800}, {"비고", 2000}, {"KEY", 0}},
};

// The code part of an A0 / ZN combo item: the text after its Tab.
QString codeAfterTab(const QString& item)
{
    // For "Name\tA001 " this returns "A001". For text with no Tab it returns an empty string, so
    // collectRecord then writes an empty group code.
    const int tab = item.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : item.mid(tab + 1).trimmed();
}

// Resets the grid to a single fixed header row that holds the captions. Any data rows are dropped,
// and widths go to setColWidth as given.
void setUpGrid(hv::Grid& g, const std::vector<Column>& cols)
{
    g.setCols(static_cast<int>(cols.size()));
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
        g.setText(0, c, QString::fromUtf8(cols[static_cast<size_t>(c)].caption));
        g.setColWidth(c, cols[static_cast<size_t>(c)].width);
    }
}

}  // namespace

// The build order matters: views_ must exist before buildLists and buildTabs place them, and setUp
// runs last because it uses tabs_, date_, boxes_ and the grids. With WA_DeleteOnClose, the close
// button destroys the window.
CustomerWindow::CustomerWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_CT"));
    setWindowTitle(QStringLiteral("거래처관리"));
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(kFocusStyle);
    installPickers();
    buildViews();
    QWidget* lists = buildLists();
    QTabWidget* tabs = buildTabs();
    QHBoxLayout* bottom = buildButtons();
    hv::placeRecordFrame(this, lists, tabs, hv::px(4600), hv::px(6500), hv::px(13000), bottom);
    addWindowKeys();
    resize(1280, 720);
    setUp();
}

// views_.at throws std::out_of_range for an index outside the views, rather than reading past the
// array.
hv::Grid& CustomerWindow::grid(int i) const
{
    return *views_.at(static_cast<size_t>(i))->grid();
}

// The pickers and editors are std::function members. Each caller (lookup, openSubEditor, the
// upload button) checks that one is set before calling it, so they can be replaced or left empty.
void CustomerWindow::installPickers()
{
    pickZip = [this](QString& zip, QString& address) { return PickZip(this, zip, address); };
    pickStaff = [this](QString& code, QString& name, QString& phone) { return PickStaff(this, code, name, phone); };
    pickRegion = [this](QString& code, QString& name) {
        lookup::CodePicker help(this);
        help.BASORD = QStringLiteral("BS_NAME1");
        help.BASAA = QStringLiteral("ZN");
        help.showModal();
        code = help.BASCODE;
        name = help.BASNAME;
        // Reports success only when the picker left a code, so lookup writes the box and label
        // only then.
        return !code.isEmpty();
    };
    // Runs the editor modally. openSubEditor reloads the contract list after it returns, so rows
    // the editor changes appear at once.
    editContract = [this](const QString& id, const QString& ctCode, const QString& title) {
        ContractPriceEditor editor(this);
        editor.iCTPID = id;
        editor.ctCode = ctCode;
        editor.setTitle(title);
        hv::MessageService::execDialog(&editor);
    };
    editAccount = [this](const QString& id, const QString& ctCode, const QString& title) {
        BankAccountEditor editor(this);
        editor.iCTBID = id;
        editor.ctCode = ctCode;
        editor.setTitle(title);
        hv::MessageService::execDialog(&editor);
    };
    // QFileDialog returns an empty string on cancel, and the upload button treats that as "do
    // nothing".
    chooseUploadFile = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("거래처 업로드 엑셀파일 선택"), QString(),
                                            QStringLiteral("엑셀파일 (*.xls *.xlsx)"));
    };
}

// The seven grids by FLEX index, with F12 to a workbook everywhere and Delete in the sub-lists.
void CustomerWindow::buildViews()
{
    // Grid 5 gets no fixed columns here, because fillUploadGrid builds its header from the upload
    // titles.
    for (size_t i = 0; i < views_.size(); ++i) {
        views_[i] = new hv::GridView(this);
        views_[i]->setObjectName(QStringLiteral("FLEX_%1").arg(i));
        if (i != 5)
            setUpGrid(*views_[i]->grid(), kColumns[i]);
        views_[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Right-button presses in the viewports reach eventFilter, which opens the group menu or
        // the column-search box.
        views_[i]->viewport()->installEventFilter(this);
        const int index = static_cast<int>(i);
        // consumeKey is called only for handled keys, so other keys keep their normal grid
        // behaviour.
        connect(views_[i], &hv::GridView::keyPressed, this, [this, index](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F12) {
                GRID_TO_EXCEL(grid(index));
                views_[static_cast<size_t>(index)]->consumeKey();
            } else if (key == Qt::Key_Delete && (index == 2 || index == 3 || index == 6)) {
                deleteCurrent();
                views_[static_cast<size_t>(index)]->consumeKey();
            }
        });
    }
    views_[0]->setToolTip(QStringLiteral("[우측마우스 클릭] 후 분류등록,변경,삭제 가능"));
    views_[1]->setToolTip(QStringLiteral("[우측마우스 클릭] 후 검색가능합니다."));
    views_[2]->setToolTip(QStringLiteral("거래처별 입출고단가정책결정용 테이블입니다."));
    views_[3]->setToolTip(QStringLiteral("거래처및 사내의 계좌를 관리합니다."));
    views_[6]->setToolTip(
        QStringLiteral("전화벨이 울리면 해당전화번호의 고객창을 활성화하여 고객지원업무를 편리하게 합니다."));

    // Both clicks and current-row changes reload the group, so moving through groups with the
    // keyboard also refreshes the customer list.
    connect(views_[0], &hv::GridView::cellClicked, this, [this](int row, int) { selectGroup(row); });
    connect(views_[0]->grid(), &hv::Grid::currentChanged, this, [this](int row, int) { selectGroup(row); });
    connect(views_[1], &hv::GridView::cellClicked, this, [this](int row, int) { selectCustomer(row); });
    for (int v : {2, 3, 6}) {
        // Maps each sub-list view to its tab index, so a double-click opens the matching editor.
        const int tab = v == 2 ? Contracts : v == 3 ? Accounts : Callers;
        connect(views_[static_cast<size_t>(v)], &hv::GridView::cellDoubleClicked, this,
                [this, tab](int, int) { openSubEditor(tab); });
    }
}

// The groups over the customers, and the column-search boxes the right button shows over the
// customers and the contracts.
QWidget* CustomerWindow::buildLists()
{
    auto* left = new QSplitter(Qt::Vertical, this);
    left->addWidget(views_[0]);
    left->addWidget(views_[1]);
    // The customers get three times the height of the groups when the splitter is resized.
    left->setStretchFactor(0, 1);
    left->setStretchFactor(1, 3);
    // columnSearch_[0] serves view 1 and columnSearch_[1] serves view 2. Each box is a child of
    // its grid view, so showColumnSearch places it in that view's coordinates.
    const char* names[] = {"SerchWhere", "Text5"};
    for (int view : {1, 2}) {
        auto* box = new QLineEdit(views_[static_cast<size_t>(view)]);
        columnSearch_[static_cast<size_t>(view - 1)] = box;
        box->setObjectName(QString::fromLatin1(names[view - 1]));
        box->hide();
        // The "col" property is set by showColumnSearch just before the box is shown. On Enter the
        // search runs, the box hides, and focus returns to the grid.
        connect(box, &QLineEdit::returnPressed, this, [this, box, view] {
            searchColumn(view, box->property("col").toInt(), box->text());
            box->hide();
            views_[static_cast<size_t>(view)]->setFocus();
        });
    }
    return left;
}

QTabWidget* CustomerWindow::buildTabs()
{
    // Details, Contracts, Accounts and Callers are compared with setCurrentIndex and currentIndex
    // elsewhere, so reordering these addTab calls changes which page those names select.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabOne1"));
    tabs_->addTab(buildDetailsTab(), QStringLiteral("상세정보"));
    tabs_->addTab(buildContractsTab(), QStringLiteral("계약"));
    auto* accounts = new QWidget;
    (new QVBoxLayout(accounts))->addWidget(views_[3]);
    tabs_->addTab(accounts, QStringLiteral("계좌"));
    tabs_->addTab(buildOverviewTab(), QStringLiteral("거래처현황"));
    tabs_->addTab(buildUploadTab(), QStringLiteral("엑셀업로드"));
    tabs_->addTab(buildMemoTab(), QStringLiteral("업체메모장"));
    auto* callers = new QWidget;
    (new QVBoxLayout(callers))->addWidget(views_[6]);
    tabs_->addTab(callers, QStringLiteral("발신자표기"));
    return tabs_;
}

// The record's boxes keep a usable width; a narrow window scrolls them instead.
QWidget* CustomerWindow::buildDetailsTab()
{
    auto* details = new QWidget;
    buildDetails(details);
    auto* scroll = new QScrollArea;
    scroll->setWidget(details);
    // The record widget follows the scroll area's width, and the scroll bar appears only when the
    // window is narrower than the boxes need.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

QWidget* CustomerWindow::buildContractsTab()
{
    auto* contracts = new QWidget;
    auto* cl = new QVBoxLayout(contracts);
    auto* comboRow = new QHBoxLayout;
    // Created empty here. setUp fills all the choice boxes through choices_.fill with their
    // signals blocked.
    choices_.priceType = ChoiceBox(contracts, QStringLiteral("Combo2_0"));
    choices_.grade = ChoiceBox(contracts, QStringLiteral("Combo2_1"));
    comboRow->addWidget(new QLabel(QStringLiteral("단가 형태"), contracts));
    comboRow->addWidget(choices_.priceType, 1);
    comboRow->addWidget(new QLabel(QStringLiteral("기본등급"), contracts));
    comboRow->addWidget(choices_.grade, 1);
    cl->addLayout(comboRow);
    cl->addWidget(views_[2], 1);
    return contracts;
}

QWidget* CustomerWindow::buildOverviewTab()
{
    auto* overview = new QWidget;
    auto* ol = new QVBoxLayout(overview);
    auto* searchRow = new QHBoxLayout;
    overview_.field = new QComboBox(overview);
    overview_.field->setObjectName(QStringLiteral("Combo3"));
    // Each item carries its database column as item data, which searchOverview reads back through
    // currentData.
    for (const OverviewField& f : OverviewFields())
        overview_.field->addItem(f.label, f.column);
    // No field is selected at first, so pressing Enter in the text box clears the grid until a
    // field is chosen.
    overview_.field->setCurrentIndex(-1);
    overview_.text = new QLineEdit(overview);
    overview_.text->setObjectName(QStringLiteral("Text1"));
    overview_.search = new QPushButton(QStringLiteral("검색"), overview);
    searchRow->addWidget(new QLabel(QStringLiteral("검색조건"), overview));
    searchRow->addWidget(overview_.field, 1);
    searchRow->addWidget(new QLabel(QStringLiteral("="), overview));
    searchRow->addWidget(overview_.text, 2);
    searchRow->addWidget(overview_.search);
    ol->addLayout(searchRow);
    ol->addWidget(views_[4], 1);
    connect(overview_.text, &QLineEdit::returnPressed, this, [this] { searchOverview(false); });
    connect(overview_.search, &QPushButton::clicked, this, [this] { searchOverview(true); });
    return overview;
}

QWidget* CustomerWindow::buildUploadTab()
{
    auto* upload = new QWidget;
    auto* ul = new QVBoxLayout(upload);
    auto* uploadRow = new QHBoxLayout;
    // The captions number the steps; the buttons are meant to be used in this order.
    const char* uploadCaptions[] = {"1. 구조내리기", "2. 자료가져오기", "3. 자료검증", "4. 업로드"};
    for (int i = 0; i < 4; ++i) {
        tabButtons_[static_cast<size_t>(i)] = new QPushButton(QString::fromUtf8(uploadCaptions[i]), upload);
        uploadRow->addWidget(tabButtons_[static_cast<size_t>(i)]);
    }
    uploadFile_ = new QLineEdit(upload);
    uploadFile_->setObjectName(QStringLiteral("Text2"));
    uploadFile_->setReadOnly(true);
    uploadRow->addWidget(uploadFile_, 1);
    ul->addLayout(uploadRow);
    ul->addWidget(views_[5], 1);
    // Step 1 writes the header and one sample row, then exports the grid as a workbook with the
    // upload sheet name as the template to fill in.
    connect(tabButtons_[0], &QPushButton::clicked, this, [this] {
        fillUploadGrid();
        const upload::Row sample = upload::SampleRow();
        grid(5).addRow(std::vector<QString>(sample.begin(), sample.end()));
        BusyCursor busy;
        GRID_TO_EXCEL(grid(5), QStringLiteral("0"), upload::kSheetName);
    });
    connect(tabButtons_[1], &QPushButton::clicked, this, [this] {
        // An empty path (a cancelled dialog or no chooser) leaves the current upload rows
        // untouched.
        const QString file = chooseUploadFile ? chooseUploadFile() : QString();
        if (!file.isEmpty())
            readUploadFile(file);
    });
    connect(tabButtons_[2], &QPushButton::clicked, this, &CustomerWindow::checkUpload);
    connect(tabButtons_[3], &QPushButton::clicked, this, &CustomerWindow::runUpload);
    return upload;
}

QWidget* CustomerWindow::buildMemoTab()
{
    auto* memo = new QWidget;
    auto* ml = new QVBoxLayout(memo);
    const char* tips[] = {"거래명세서에 해당내용을 출력하여 업체별 출고를 편리하게 합니다.",
                          "거래처의 특이사항을 메모형태로 입력가능합니다."};
    for (int i = 0; i < 2; ++i) {
        memos_[static_cast<size_t>(i)] = new QPlainTextEdit(memo);
        memos_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("txmemo%1").arg(i + 1));
        memos_[static_cast<size_t>(i)]->setToolTip(QString::fromUtf8(tips[i]));
    }
    memos_[0]->setMaximumHeight(90);
    // tabButtons_ holds the four upload buttons at 0–3 and the memo save button at 4.
    tabButtons_[4] = new QPushButton(QStringLiteral("메모장 저장"), memo);
    auto* memoLabel = new QLabel(
        QStringLiteral("거래처의 특이사항을 기록하여 관리하기 위한 메모장으로 [거래명세서 공급자용]에 출력가능합니다."), memo);
    memoLabel->setWordWrap(true);
    memoLabel->setToolTip(
        QStringLiteral("[보기]-[옵션]-[양식지]-1.명세서(폼지)하단에 메모란표기 2.명세서업체메모출력 2가지를 모두체크"));
    auto* memoRow = new QHBoxLayout;
    memoRow->addWidget(memoLabel, 1);
    memoRow->addWidget(tabButtons_[4]);
    ml->addLayout(memoRow);
    ml->addWidget(memos_[0]);
    ml->addWidget(memos_[1], 1);
    connect(tabButtons_[4], &QPushButton::clicked, this, &CustomerWindow::saveMemo);
    return memo;
}

// The status line and the buttons at the right edge.
QHBoxLayout* CustomerWindow::buildButtons()
{
    // buttons_ follows this caption order: 0 new, 1 save, 2 delete, 3 close, 4 print. The connects
    // below rely on those positions.
    hv::StatusBar bar = hv::makeStatusBar(this, {"신규", "저장", "삭제", "닫기", "인쇄"});
    msg_ = bar.status;
    timer_ = bar.timer;
    std::copy(bar.buttons.begin(), bar.buttons.end(), buttons_.begin());
    connect(buttons_[0], &QPushButton::clicked, this, &CustomerWindow::newRecord);
    connect(buttons_[1], &QPushButton::clicked, this, &CustomerWindow::saveRecord);
    connect(buttons_[2], &QPushButton::clicked, this, &CustomerWindow::deleteCurrent);
    connect(buttons_[3], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons_[4], &QPushButton::clicked, this, [this] { printMenu(false); });
    // A left click runs the first print item directly; a right click opens the full print menu at
    // the cursor.
    buttons_[4]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(buttons_[4], &QWidget::customContextMenuRequested, this, [this] { printMenu(true); });
    return bar.layout;
}

// Window keys act whatever control has the focus.
void CustomerWindow::addWindowKeys()
{
    // F5 starts a new record, F9 saves, and F8 jumps to the name box on the details page.
    hv::addWindowKey(this, Qt::Key_F5, &CustomerWindow::newRecord);
    hv::addWindowKey(this, Qt::Key_F9, &CustomerWindow::saveRecord);
    hv::addWindowKey(this, Qt::Key_F8, [this] {
        tabs_->setCurrentIndex(Details);
        boxes_[1]->setFocus();
    });
}

// The main box spans both rows of the left column, with contact above management on the right. Row
// 2 takes the spare height so the boxes stay at the top.
void CustomerWindow::buildDetails(QWidget* page)
{
    buildRecordBoxes(page);
    QGroupBox* mainBox = buildMainBox(page);
    QGroupBox* contactBox = buildContactBox(page);
    QGroupBox* manageBox = buildManageBox(page);
    auto* layout = new QGridLayout(page);
    layout->addWidget(mainBox, 0, 0, 2, 1);
    layout->addWidget(contactBox, 0, 1);
    layout->addWidget(manageBox, 1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
}

void CustomerWindow::buildRecordBoxes(QWidget* page)
{
    // From here on, the boxes are referenced by index: 6 and 17 are postcodes, 22 is the staff
    // code, and 23 is the region code.
    MakeRecordBoxes(boxes_.data(), kBoxCount, page, this, hv::px(1100));
    boxes_[2]->setToolTip(QStringLiteral("수출업체는 9999999999 (9를 10자리) 로 입력하세요."));
    // The region code is read-only, so it changes only through lookup 3, which also sets its name
    // label.
    boxes_[23]->setReadOnly(true);
    boxes_[20]->setToolTip(QStringLiteral("거래처별 여신한도 초과시 별도의 옵션을 설정하여 출고관리가 가능합니다."));
    boxes_[21]->setToolTip(QStringLiteral("출고처리시 상태관리메모를 활용할 수 있습니다."));
    boxes_[22]->setToolTip(QStringLiteral("담당자별 다양한 영업실적현화및 관리를 할 수 있습니다."));
    for (int i = 0; i < 2; ++i) {
        links_[static_cast<size_t>(i)] = new QLineEdit(page);
        links_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Text%1").arg(i + 3));
        links_[static_cast<size_t>(i)]->setMaxLength(BoxLength(CT_LINK));
        links_[static_cast<size_t>(i)]->setToolTip(QStringLiteral("타(他) 시스템과의 호환성을 위한 연결필드입니다."));
    }
    for (int i = 0; i < 4; ++i) {
        // Button 0 is the main postcode, 1 the DM postcode, 2 the sales staff, and 3 the region.
        // lookup dispatches on this index.
        lookups_[static_cast<size_t>(i)] = hv::pickButton(page);
        connect(lookups_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { lookup(i); });
    }
    choices_.status = ChoiceBox(page, QStringLiteral("Combo1"));
    choices_.status->setToolTip(QStringLiteral("종결유무에따라 업체를 특별관리할 수 있습니다."));
    choices_.group = ChoiceBox(page, QStringLiteral("Combo2_2"));
    // loadRecord underlines the date label when the record had a valid stored date. Otherwise the
    // box shows today.
    date_ = new QDateEdit(page);
    date_->setObjectName(QStringLiteral("RDATE"));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    labels_.staff = new QLabel(page);
    labels_.region = new QLabel(page);
    labels_.codeHint = new QLabel(page);
}

QGroupBox* CustomerWindow::buildMainBox(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("기본정보"), page);
    box->setToolTip(QStringLiteral("거래명세서및 세금계산서의 기본발행 자료입니다."));
    auto* g = new QGridLayout(box);
    hv::addFormRow(g, 0, QStringLiteral("코    드"), {{boxes_[0]}, {labels_.codeHint, 3}});
    hv::addFormRow(g, 1, QStringLiteral("거 래 처"), {{boxes_[1], 4}});
    auto* regHint = new QLabel(QStringLiteral("예) 1018151311 또는 101-81-51311"), page);
    hv::addFormRow(g, 2, QStringLiteral("사 업 자"), {{boxes_[2]}, {regHint, 3}});
    hv::addFormRow(g, 3, QStringLiteral("대표이사"), {{boxes_[3], 4}});
    hv::addFormRow(g, 4, QStringLiteral("업    태"), {{boxes_[4], 4}});
    hv::addFormRow(g, 5, QStringLiteral("종    목"), {{boxes_[5], 4}});
    // lookups_[0] sits beside box 6, matching the F1 mapping in boxKey.
    hv::addFormRow(g, 6, QStringLiteral("우    편"), {{boxes_[6]}, {lookups_[0]}});
    hv::addFormRow(g, 7, QStringLiteral("주    소"), {{boxes_[7], 2}, {boxes_[8], 2}});
    labels_.date = new QLabel(QStringLiteral("등록일자"));
    g->addWidget(labels_.date, 8, 0);
    g->addWidget(date_, 8, 1);
    hv::addFormRow(g, 9, QStringLiteral("업체 그룹"), {{choices_.group, 4}});
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 2);
    return box;
}

QGroupBox* CustomerWindow::buildContactBox(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("연락처"), page);
    auto* g = new QGridLayout(box);
    hv::addFormRow(g, 0, QStringLiteral("대표전화"), {{boxes_[9], 3}});
    hv::addFormRow(g, 1, QStringLiteral("팩     스"), {{boxes_[10], 3}});
    hv::addFormRow(g, 2, QStringLiteral("대표자폰"), {{boxes_[11], 3}});
    hv::addFormRow(g, 3, QStringLiteral("실담당자\n(이름/전화/메일)"), {{boxes_[12]}, {boxes_[13]}, {boxes_[14]}});
    hv::addFormRow(g, 4, QStringLiteral("홈페이지\n(홈페이지/ 메일)"), {{boxes_[15]}, {boxes_[16], 2}});
    hv::addFormRow(g, 5, QStringLiteral("DM 우편"), {{boxes_[17]}, {lookups_[1]}});
    hv::addFormRow(g, 6, QStringLiteral("DM 주소"), {{boxes_[18]}, {boxes_[19], 2}});
    return box;
}

QGroupBox* CustomerWindow::buildManageBox(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("관리"), page);
    auto* g = new QGridLayout(box);
    hv::addFormRow(g, 0, QStringLiteral("여신한도"), {{boxes_[20], 3}});
    hv::addFormRow(g, 1, QStringLiteral("상태관리 메모"), {{boxes_[21], 3}});
    hv::addFormRow(g, 2, QStringLiteral("영업담당자"), {{boxes_[22]}, {lookups_[2]}, {labels_.staff}});
    hv::addFormRow(g, 3, QStringLiteral("거래  상태"), {{choices_.status, 3}});
    hv::addFormRow(g, 4, QStringLiteral("외부연결"), {{links_[0]}, {links_[1], 2}});
    hv::addFormRow(g, 5, QStringLiteral("관리분류"), {{boxes_[23]}, {lookups_[3]}, {labels_.region}});
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return box;
}

void CustomerWindow::showEvent(QShowEvent* event)
{
    // FORM_INIT runs only on the first show; later re-shows of the same window skip it.
    QWidget::showEvent(event);
    if (!setUpDone_) {
        setUpDone_ = true;
        FORM_INIT(this, 2);
    }
}

void CustomerWindow::setUp()
{
    // setUp also runs again when the group popup menu reports RefStu == -1, so it must fully reset
    // the form and lists.
    tabs_->setCurrentIndex(Details);
    date_->setDate(hv::clock::today());
    boxes_[0]->setMaxLength(BoxLength(CT_CODE));
    labels_.codeHint->setText(CodeHint());
    clearFields();
    curCode_.clear();
    GET_GRID(GroupListSql(), grid(0), false, false);
    showCount(grid(0));
    {
        // Blocking the combos' signals keeps choices_.fill from firing their change handlers. The
        // blockers release at the end of this block.
        const QSignalBlocker b1(choices_.status), b2(choices_.priceType), b3(choices_.grade), b4(choices_.group);
        choices_.fill();
    }
    // In auto-code mode the code box stays disabled, because newRecord and saveRecord supply the
    // code.
    boxes_[0]->setEnabled(!IsAutoMode());
    // More than one row means at least one group below the header. The first group is then
    // selected, which loads its customers.
    if (grid(0).rows() > 1) {
        grid(0).setCurrent(1, 0);
        selectGroup(1);
    }
}

void CustomerWindow::clearFields()
{
    // Leaves the code box enabled. loadRecord disables it again for an existing record.
    labels_.staff->clear();
    boxes_[0]->setEnabled(true);
    for (QLineEdit* b : boxes_)
        b->clear();
    for (QLineEdit* link : links_)
        link->clear();
    boxes_[0]->setFocus();
}

void CustomerWindow::showMessage(const QString& text)
{
    msg_->setText(text);
    // Each message restarts the 5-second timer, so a new message gets its full display time.
    timer_->start(5000);
}

void CustomerWindow::showCount(const hv::Grid& g)
{
    // Counts data rows only. For 11 rows with 1 fixed row this reports 10, and qMax keeps an empty
    // grid at 0.
    showMessage(FoundText(qMax(g.rows() - g.fixedRows(), 0)));
}

void CustomerWindow::selectGroupInCombo(const QString& code)
{
    COMBO_FIND(choices_.group, code, QStringLiteral("L"));
}

void CustomerWindow::selectGroup(int row)
{
    // Row 0 is the header, so it and out-of-range rows are ignored.
    if (row < 1 || row >= grid(0).rows())
        return;
    curGroup_ = grid(0).text(row, 0);
    GET_GRID(CustomerListSql(curGroup_), grid(1), false, false);
    showCount(grid(1));
    // A new customer goes to the group chosen; a loaded one keeps its own until the user picks
    // another in its group box.
    if (curCode_.isEmpty())
        selectGroupInCombo(curGroup_);
}

void CustomerWindow::selectCustomer(int row)
{
    // A typed code with no curCode_ means an unsaved new entry. In auto mode the box holds the
    // placeholder, so the question also appears then.
    if (curCode_.isEmpty() && !boxes_[0]->text().isEmpty()) {
        if (hv::MessageService::show(QStringLiteral("현재등록중인 자료를 취소하시겠습니까?"), QStringLiteral("확인"),
                                     hv::MsgIcon::Question, hv::MsgButtons::YesNo, this) != hv::MsgAnswer::Yes) {
            boxes_[0]->setFocus();
            return;
        }
    }
    // The row is checked only after the question, so an answer of Yes on a bad row still returns
    // without loading.
    if (row < 1 || row >= grid(1).rows())
        return;
    curCode_ = grid(1).text(row, 0);
    loadRecord(curCode_);
    // Loads the contracts, selects the first contract if any, then loads the accounts, both memos
    // and the caller numbers, all keyed by curCode_.
    subList(Contracts);
    if (grid(2).rows() > 1)
        grid(2).setCurrent(1, 0);
    subList(Accounts);
    const Memo memo = LoadMemo(curCode_);
    memos_[0]->setPlainText(memo.memo1);
    memos_[1]->setPlainText(memo.memo2);
    subList(Callers);
}

void CustomerWindow::loadRecord(const QString& code)
{
    clearFields();
    labels_.region->clear();
    // If nothing is found, the form stays cleared and the region label empty.
    const std::optional<Record> rec = Load(code);
    if (!rec)
        return;
    const Record& r = *rec;
    // kBoxColumns maps box index to record column. collectRecord walks the same table, so load and
    // save stay in step.
    for (const auto& [box, col] : kBoxColumns)
        boxes_[static_cast<size_t>(box)]->setText(r[static_cast<size_t>(col)]);
    links_[0]->setText(r[CT_LINK]);
    links_[1]->setText(r[CT_HCT]);
    if (!r[CT_FMAN].trimmed().isEmpty())
        labels_.staff->setText(lookup::GET_ST_NAME(r[CT_FMAN]));
    if (!r[CT_ZONE].trimmed().isEmpty())
        labels_.region->setText(lookup::GET_BAS_NAME(r[CT_ZONE]));
    // An empty or malformed stored date shows today with a plain label. Only a valid stored date
    // is underlined.
    const QDate stored = QDate::fromString(r[CT_DATE], QStringLiteral("yyyy-MM-dd"));
    date_->setDate(stored.isValid() ? stored : hv::clock::today());
    QFont f = labels_.date->font();
    f.setUnderline(stored.isValid());
    labels_.date->setFont(f);
    choices_.show(r);
    // Disabled last, because clearFields had re-enabled it; an existing customer's code cannot be
    // edited.
    boxes_[0]->setEnabled(false);
}

Record CustomerWindow::collectRecord() const
{
    Record r;
    for (const auto& [box, col] : kBoxColumns)
        r[static_cast<size_t>(col)] = boxes_[static_cast<size_t>(box)]->text();
    // The group code comes from the text after the Tab in the combo item, not from the item data.
    r[GP_CODE] = codeAfterTab(choices_.group->currentText());
    choices_.write(r);
    r[CT_LINK] = links_[0]->text();
    r[CT_HCT] = links_[1]->text();
    r[CT_DATE] = date_->date().toString(QStringLiteral("yyyy-MM-dd"));
    return r;
}

void CustomerWindow::newRecord()
{
    // Clears the sub-lists and memos along with the boxes, so nothing from the previous customer
    // remains.
    clearFields();
    for (QPlainTextEdit* memo : memos_)
        memo->clear();
    curCode_.clear();
    for (int v : {2, 3, 6})
        grid(v).clearData();
    // The new record is placed in the group currently chosen in the list.
    selectGroupInCombo(curGroup_);
    tabs_->setCurrentIndex(Details);
    // In auto mode the code box shows the placeholder and stays disabled, so entry starts at the
    // name box.
    if (IsAutoMode()) {
        boxes_[0]->setText(AutoCodePlaceholder());
        boxes_[0]->setEnabled(false);
        boxes_[1]->setFocus();
    } else {
        boxes_[0]->setFocus();
    }
}

void CustomerWindow::saveRecord()
{
    // Only a new record with a manually typed code goes through CodeBoxAccepted. Existing records
    // and auto-coded ones skip it.
    if (curCode_.isEmpty() && !IsAutoMode() && !CodeBoxAccepted(boxes_[0], this))
        return;
    Record rec = collectRecord();
    // In auto mode the placeholder is sent as the code. Save returns the real code in r.code.
    if (curCode_.isEmpty() && IsAutoMode())
        rec[CT_CODE] = AutoCodePlaceholder();
    // A refusal carries a notice and a field to focus. focusBox switches to the details page so
    // that box is visible.
    if (const auto refusal = CheckRecord(rec, curCode_)) {
        hv::MessageService::show(refusal->notice, this);
        focusBox(RefusalBox(refusal->focus));
        return;
    }
    // The registration number box shows rec[CT_NO] as it stands after CheckRecord, before the save
    // runs.
    boxes_[2]->setText(rec[CT_NO]);
    const SaveResult r = Save(rec, curCode_);
    if (!r.ok) {
        showMessage(FailureText(r.error));
        return;
    }
    showMessage(kSavedText);
    // From here the form holds an existing record, so later saves update this code instead of
    // inserting.
    curCode_ = r.code;
    boxes_[0]->setText(r.code);
    boxes_[0]->setEnabled(false);
    // The list of the chosen group shows its count; the saved customer's row goes to the top.
    selectGroup(grid(0).row() >= 1 ? grid(0).row() : 1);
    // Every row matching the saved code becomes current and is scrolled to the top of the view.
    for (int row = 1; row < grid(1).rows(); ++row) {
        if (grid(1).text(row, 0) == r.code) {
            grid(1).setCurrent(row, 0);
            static_cast<QAbstractItemView*>(views_[1])->scrollTo(views_[1]->model()->index(row, 0), QAbstractItemView::PositionAtTop);
        }
    }
}

bool CustomerWindow::confirmDelete(const QString& key)
{
    return hv::MessageService::show(QStringLiteral("[%1] 을 삭제하시겠습니까?").arg(key), QStringLiteral("삭제확인"),
                                    hv::MsgIcon::Question, hv::MsgButtons::YesNo, this) == hv::MsgAnswer::Yes;
}

// On the contract, account and caller pages this deletes the current row of that page's list. On
// every other page it deletes the customer itself.
void CustomerWindow::deleteCurrent()
{
    const int tab = tabs_->currentIndex();
    if (tab == Contracts || tab == Accounts || tab == Callers) {
        const int view = tab == Contracts ? 2 : tab == Accounts ? 3 : 6;
        const hv::Grid& g = grid(view);
        // The key is column 0 of the current row. With no current data row the key is empty and
        // nothing happens.
        const QString key = g.row() >= 1 ? g.text(g.row(), 0).trimmed() : QString();
        if (key.isEmpty() || !confirmDelete(key))
            return;
        const WriteResult r = tab == Contracts ? DeleteContract(key)
                              : tab == Accounts ? DeleteAccount(key)
                                                : DeleteCaller(key);
        if (r.ok) {
            showMessage(kSavedText);
            subList(tab);
        } else {
            showMessage(FailureText(r.error));
            hv::MessageService::show(QStringLiteral("전표구성중인 거래처는 삭제가 불가능합니다."), QStringLiteral("삭제불가"),
                                     hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        }
        return;
    }
    // A new, unsaved record yields an empty code even if the box shows text, so it cannot be
    // deleted.
    const QString code = curCode_.isEmpty() ? QString() : boxes_[0]->text().trimmed();
    if (code.isEmpty()) {
        hv::MessageService::show(QStringLiteral("삭제할 거래처를 선택하세요"), QStringLiteral("선택오류"),
                                 hv::MsgIcon::Information, hv::MsgButtons::Ok, this);
        return;
    }
    const QString name = boxes_[1]->text().trimmed();
    if (name.isEmpty() || !confirmDelete(name))
        return;
    const DeleteResult r = Delete(code);
    // On success the form is reset for a new record and the group's list reloaded without the
    // deleted customer.
    if (r.outcome == DeleteOutcome::Deleted) {
        showMessage(kSavedText);
        newRecord();
        selectGroup(grid(0).row() >= 1 ? grid(0).row() : 1);
        showMessage(kSavedText);
        return;
    }
    // Refused or failed: the form stays as it was.
    showMessage(r.outcome == DeleteOutcome::NotFound ? QStringLiteral("거래처가 존재하지 않습니다.")
                                                     : FailureText(r.error.isEmpty() ? r.uses.join(QStringLiteral(", "))
                                                                                     : r.error));
    if (r.outcome != DeleteOutcome::NotFound)
        hv::MessageService::show(DeleteRefusedNotice(r), this);
}

void CustomerWindow::subList(int tab)
{
    // Contracts get one blank row appended and column 1 shaded on every row. For 3 contracts,
    // GET_GRID leaves 4 rows, setRows makes 5, and rows 1–4 are shaded.
    if (tab == Contracts) {
        GET_GRID(ContractListSql(curCode_), grid(2), false, false);
        hv::Grid& g = grid(2);
        g.setRows(g.rows() + 1);
        for (int r = 1; r < g.rows(); ++r)
            g.setCellBackColor(r, 1, kShade);
    } else if (tab == Accounts) {
        GET_GRID(AccountListSql(curCode_), grid(3), false, false);
        // The account and caller grids are set to a fixed 50 rows after loading.
        grid(3).setRows(50);
    } else if (tab == Callers) {
        GET_GRID(CallerListSql(curCode_), grid(6), false, false);
        grid(6).setRows(50);
    }
}

void CustomerWindow::openSubEditor(int tab)
{
    // Sub-records need a saved customer. A new entry, or a code box whose text begins with '*', is
    // refused with a notice naming the record kind.
    if (curCode_.isEmpty() || boxes_[0]->text().startsWith(QLatin1Char('*'))) {
        const QString what = tab == Contracts ? QStringLiteral("[계약]을") : tab == Accounts ? QStringLiteral("[계좌]을")
                                                                                            : QStringLiteral("[발신정보]를");
        hv::MessageService::show(QStringLiteral("신규등록중이거나 거래처를 선택하지 않으면 %1 등록할 수 없습니다.").arg(what),
                                 QStringLiteral("선택오류"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    const QString title = boxes_[0]->text() + QLatin1Char(' ') + boxes_[1]->text();
    const int view = tab == Contracts ? 2 : 3;
    const hv::Grid& g = grid(view);
    // The key is column 0 of the selected row, or empty when no data row is current. It is handed
    // to the editor as the record id.
    const QString key = g.row() >= 1 ? g.text(g.row(), 0).trimmed() : QString();
    if (tab == Contracts && editContract)
        editContract(key, curCode_, title);
    else if (tab == Accounts && editAccount)
        editAccount(key, curCode_, title);
    else
        return;  // caller numbers are written by the caller-id link, not edited here
    // Reached only after a contract or account editor ran, so the matching list reloads with any
    // changes.
    subList(tab);
}

void CustomerWindow::searchColumn(int view, int col, const QString& text)
{
    // The clicked column's header caption is passed to the SQL builder as the field to search.
    const QString caption = grid(view).text(0, col);
    if (view == 1) {
        GET_GRID(CustomerSearchSql(caption, text), grid(1), false, false);
        showCount(grid(1));
    } else if (view == 2) {
        GET_GRID(ContractListSql(curCode_, caption, text), grid(2), false, false);
        // The count is taken before the blank row is appended, so it reports only the rows found.
        const int found = grid(2).rows() - 1;
        grid(2).setRows(grid(2).rows() + 1);
        for (int r = 1; r < grid(2).rows(); ++r)
            grid(2).setCellBackColor(r, 1, kShade);
        showMessage(FoundText(found));
    }
}

void CustomerWindow::showColumnSearch(int view, int col)
{
    QLineEdit* box = columnSearch_[static_cast<size_t>(view - 1)];
    hv::GridView* v = views_[static_cast<size_t>(view)];
    // The current row is kept, but raised to at least row 1 so the box never sits on the header.
    grid(view).setCurrent(qMax(grid(view).row(), 1), col);
    box->setProperty("col", col);
    box->clear();
    // The cell rectangle is in viewport coordinates. It is mapped into the view, which is the
    // box's parent, and given at least 80 px width and 20 px height.
    const QRect cell = v->visualRect(v->model()->index(qMax(grid(view).row(), 1), col));
    box->setGeometry(v->viewport()->mapTo(v, cell.topLeft()).x(), v->viewport()->mapTo(v, cell.topLeft()).y(),
                     qMax(cell.width(), 80), 20);
    box->show();
    box->raise();
    box->setFocus();
}

void CustomerWindow::searchOverview(bool fromButton)
{
    BusyCursor busy;
    // With no field selected, the column is empty. Enter then clears the grid, while the button
    // still runs the query with an empty column.
    const QString column = overview_.field->currentIndex() >= 0 ? overview_.field->currentData().toString() : QString();
    if (column.isEmpty() && !fromButton) {
        grid(4).clearData();
        return;
    }
    GET_GRID(OverviewSql(column, overview_.text->text()), grid(4), false, false);
}

void CustomerWindow::saveMemo()
{
    // Both memos are saved under curCode_, which is empty while a new record is being entered.
    const WriteResult r = SaveMemo(curCode_, {memos_[0]->toPlainText(), memos_[1]->toPlainText()});
    showMessage(r.ok ? kSavedText : FailureText(r.error));
}

void CustomerWindow::fillUploadGrid()
{
    hv::Grid& g = grid(5);
    g.setCols(upload::kColumns);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < upload::kColumns; ++c) {
        g.setText(0, c, upload::Titles().at(c));
        // Every upload column gets the same width, whatever its title.
        g.setColWidth(c, 1300);
    }
}

void CustomerWindow::readUploadFile(const QString& path)
{
    uploadFile_->setText(path);
    fillUploadGrid();
    // The previous rows are dropped before reading, so a failed read leaves an empty grid and
    // nothing to check or upload.
    uploadRows_.clear();
    uploadSheetRows_.clear();
    upload::ReadResult read;
    {
        // The busy cursor is scoped to the read, so it is restored before any notice box appears.
        BusyCursor busy;
        read = upload::ReadWorkbook(path);
    }
    if (!read.ok) {
        hv::MessageService::show(read.notice, this);
        return;
    }
    uploadRows_ = std::move(read.rows);
    uploadSheetRows_ = std::move(read.sheetRows);
    hv::Grid& g = grid(5);
    // Redraw is off while the rows are added, and turned back on once all are in.
    g.setRedraw(false);
    for (const upload::Row& row : uploadRows_)
        g.addRow(std::vector<QString>(row.begin(), row.end()));
    g.setRedraw(true);
    showCount(g);
}

void CustomerWindow::checkUpload()
{
    // The cell texts are rewritten from uploadRows_ after Check, so the grid shows the rows as
    // they stand once Check returns. Mark rows are 0-based and shifted by one past the header.
    const std::vector<upload::Mark> marks = upload::Check(uploadRows_, uploadSheetRows_);
    hv::Grid& g = grid(5);
    g.setRedraw(false);
    for (int r = 0; r < static_cast<int>(uploadRows_.size()); ++r) {
        for (int c = 0; c < upload::kColumns; ++c)
            g.setText(r + 1, c, uploadRows_[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    }
    for (const upload::Mark& m : marks)
        g.setCellBackColor(m.row + 1, m.col, kMark);
    g.setRedraw(true);
    showMessage(marks.empty() ? QStringLiteral("검증 오류가 없습니다.")
                              : QStringLiteral("%1 개의 오류가 표시되었습니다.").arg(marks.size()));
}

void CustomerWindow::runUpload()
{
    // Without upload rights the rows stay unsaved and only the rights notice is shown.
    if (!upload::MayUpload()) {
        hv::MessageService::show(upload::RightsNotice(), this);
        return;
    }
    // The check runs first so invalid cells are marked in red before the save starts.
    checkUpload();
    QProgressDialog progress(QStringLiteral("거래처를 저장하고 있습니다."), QStringLiteral("취소"), 0,
                             qMax(static_cast<int>(uploadRows_.size()), 1), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // The callback returns false once Cancel is pressed, which tells Upload to stop.
    const upload::UploadResult r = upload::Upload(uploadRows_, uploadSheetRows_, [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    progress.reset();
    hv::MessageService::show(r.notice, this);
    // The customer list is reloaded only when the upload completed.
    if (r.outcome == upload::UploadResult::Outcome::Done)
        selectGroup(grid(0).row() >= 1 ? grid(0).row() : 1);
}

void CustomerWindow::focusBox(int i)
{
    tabs_->setCurrentIndex(Details);
    // The details page is made current first, so the focused box is visible.
    boxes_[static_cast<size_t>(i)]->setFocus();
}

void CustomerWindow::lookup(int which)
{
    QString a, b, c;
    switch (which) {
    case 0:
    case 1: {
        // Both address lookups share one routine and differ only in the postcode box index, 6 or
        // 17.
        LookUpAddress(boxes_.data(), which == 0 ? 6 : 17, pickZip);
        break;
    }
    case 2:
        if (pickStaff) {
            pickStaff(a, b, c);
            boxes_[22]->setText(a);
            labels_.staff->setText(b + QLatin1Char(' ') + c);
        }
        // After the staff lookup, focus moves to the status combo whether or not a staff member
        // was picked.
        choices_.status->setFocus();
        break;
    case 3:
        if (pickRegion && pickRegion(a, b)) {
            boxes_[23]->setText(a);
            labels_.region->setText(b);
        }
        break;
    default:
        break;
    }
}

bool CustomerWindow::boxKey(int box, int key)
{
    // F1 in a postcode box or the staff box opens its lookup and consumes the key. Other keys go
    // to RecordBoxKey, which is told whether the record is new.
    if (key == Qt::Key_F1 && (box == 6 || box == 17 || box == 22)) {
        lookup(box == 6 ? 0 : box == 17 ? 1 : 2);
        return true;
    }
    return RecordBoxKey(boxes_.data(), kBoxCount, box, key, curCode_.isEmpty(), this);
}

void CustomerWindow::groupMenu()
{
    // MNU_POP returns one shared popup object, so every field used by a menu is set before each
    // popup.
    lookup::PopupMenus& pop = lookup::MNU_POP();
    const QString code = grid(0).row() >= 1 ? grid(0).text(grid(0).row(), 0) : QString();
    // FRMID is set only when the current row's code starts with "A0"; any other row leaves it
    // empty.
    pop.FRMID = code.startsWith(QStringLiteral("A0")) ? code : QString();
    pop.FRMGU = QStringLiteral("A0");
    pop.mnuProcess0(4)->setEnabled(false);
    pop.RefStu = 0;
    pop.popup(pop.mnuProcess, QCursor::pos());
    // RefStu is reset before the popup and read right after it returns. A value of -1 reloads the
    // whole window through setUp.
    if (pop.RefStu == -1)
        setUp();
}

void CustomerWindow::printMenu(bool popup)
{
    lookup::PopupMenus& pop = lookup::MNU_POP();
    pop.cWhereStr = curGroup_;
    pop.strCTCode = boxes_[0]->text();
    const int row = grid(0).row();
    // The title joins the group name and code, e.g. name "Retail" with code "A01" gives "Retail
    // [A01]". With no current group the title is empty.
    pop.cWhereStrTitle = row >= 1 ? grid(0).text(row, 1) + QStringLiteral(" [") + grid(0).text(row, 0) + QLatin1Char(']')
                                  : QString();
    if (popup)
        pop.popup(pop.mnuCT, QCursor::pos());
    else
        pop.mnuCT_TypeA_Click(0);
}

bool CustomerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < kBoxCount; ++i) {
            // Returning true stops the key once boxKey has handled it. Otherwise the box gets its
            // normal key handling.
            if (watched == boxes_[static_cast<size_t>(i)] && boxKey(i, static_cast<QKeyEvent*>(event)->key()))
                return true;
        }
    }
    // Only the group, customer and contract viewports react to the right button. The press is
    // consumed there even when it lands outside any column.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        for (int v : {0, 1, 2}) {
            hv::GridView* view = views_[static_cast<size_t>(v)];
            if (watched != view->viewport())
                continue;
            if (v == 0) {
                groupMenu();
            } else {
                const int col = view->columnAt(static_cast<QMouseEvent*>(event)->position().toPoint().x());
                if (col >= 0)
                    showColumnSearch(v, col);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace masters
