/*
 * Builds and runs a staff window with several linked views: a department grid whose selection
 * fills a staff grid, a details tab of seventeen line edits with rights check boxes, an overview
 * tab and a birthday tab. Data reaches the boxes through openRow, which loads one record by its
 * code. It leaves through save, which gathers the boxes into an Entry for Save. These paths share
 * curCode_, post_, department_ and departmentName_: a filled code box with an empty curCode_ marks
 * an unsaved new entry, and post_ carries the department code that is saved with it. One event
 * filter routes keys, focus and right-clicks from the boxes, the search box and two grid
 * viewports.
 */
#include "options/ui/StaffWindow.h"

#include "data/Clock.h"
#include "common/Formats.h"
#include "common/RegNo.h"
#include "data/Session.h"
#include "lookup/CodeNames.h"
#include "lookup/ui/CodePicker.h"
#include "lookup/ui/PopupMenus.h"
#include "lookup/ui/PostalCodePicker.h"
#include "options/StaffLists.h"
#include "options/StaffRecord.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"
#include "widgets/GridExport.h"
#include "widgets/GridColumns.h"
#include "widgets/GridFill.h"
#include "widgets/RecordFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace options {

using namespace options;

namespace {

// The constructor applies this to the whole window, so every line edit in it, the floating search
// box included, takes this colour while it has the focus.
const QString kFocusStyle = QStringLiteral("QLineEdit:focus { background: #FFC080; }");

// One column set per grid, in the order of views_: departments, their staff, the overview and the
// birthdays. The overview's last width of 0 keeps its code column out of sight while its text
// still opens the member. The eight birthday captions follow the order of the fields that
// listBirthdays adds to each row.
const std::array<std::vector<GridColumn>, 4> kColumns = {{
    {{"관리", 900}, {"관련부서", 2400}},
    {{"코드", 1400}, {"사원", 1400}, {"전화", 1800}},
    {{"사원명", 1200}, {"직책", 900}, {"주민번호", 1600}, {"전화", 1400}, {"핸드폰", 1400}, {"입사일", 1100},
     {"생년월일", 1100}, {"레벨", 500}, {"주소", 3000}, {"코드", 0}},
    {{"사원명", 1200}, {"생년월일", 1100}, {"직책", 900}, {"전화", 1400}, {"핸드폰", 1400}, {"입사일", 1100},
     {"레벨", 500}, {"주소", 3000}},
}};

// The hidden last column of the overview: the code that opens the member.
constexpr int kOverviewCodeCol = 9;

// Six menu and eight tool captions, matching the sizes of menuChecks_ and toolChecks_; their order
// is the order of the bools handed to RightsString and read back from RightsBoxes.
const char* const kMenuCaptions[] = {"기초관리", "매입관리", "매출관리", "정보관리", "생산관리", "회계관리"};
const char* const kToolCaptions[] = {"거래처", "품목", "매출", "매입", "계산서", "수금", "지불", "재고"};

}  // namespace

// Each part is built before anything reads it. The grids come first because buildLists and the tab
// pages place views_. The tabs exist before reset switches them, and reset runs last to load the
// departments and select the first one.
StaffWindow::StaffWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_CTM"));
    setWindowTitle(QStringLiteral("사원 관리"));
    // With this flag Qt deletes the window once it is closed, so the 닫기 button, wired to close,
    // also frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(kFocusStyle);

    setUpLookups();
    buildGrids();
    QWidget* left = buildLists();
    QWidget* tabs = buildTabs();
    QHBoxLayout* bottom = buildButtons();
    hv::placeRecordFrame(this, left, tabs, hv::px(5000), hv::px(5300), hv::px(11000), bottom);

    // F5 and F9 reach the same slots as the 신규 and 저장 buttons from anywhere in the window.
    hv::addWindowKey(this, Qt::Key_F5, &StaffWindow::newEntry);
    hv::addWindowKey(this, Qt::Key_F9, &StaffWindow::save);

    resize(1200, 700);
    reset();
}

void StaffWindow::setUpLookups()
{
    // Each picker opens a modal dialog and reads its fields only after showModal returns, copying
    // them out through the references.
    pickZip = [this](QString& zip, QString& address) {
        lookup::PostalCodePicker help(this);
        help.showModal();
        zip = help.ZIPCODE;
        address = help.ZIPADDR;
        return !zip.isEmpty();  // closed without a pick: the boxes keep what they hold
    };
    // The code picked here becomes post_ in lookupDepartment; box 6 only shows it.
    pickDepartment = [this](QString& code, QString& name) {
        lookup::CodePicker help(this);
        help.BASAA = QStringLiteral("C5");
        help.BASORD = QStringLiteral("BAS_CODE");
        help.showModal();
        code = help.BASCODE;
        name = help.BASNAME;
        return !code.isEmpty();
    };
}

void StaffWindow::buildGrids()
{
    // Each grid is named FLEX_0 to FLEX_3, made read-only and watched through its viewport by the
    // event filter for right-clicks. Each also gets F12 to export its contents through
    // GRID_TO_EXCEL under a busy cursor.
    for (size_t i = 0; i < views_.size(); ++i) {
        views_[i] = new hv::GridView(this);
        views_[i]->setObjectName(QStringLiteral("FLEX_%1").arg(i));
        SetGridColumns(*views_[i]->grid(), kColumns[i]);
        views_[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        views_[i]->viewport()->installEventFilter(this);
        const int index = static_cast<int>(i);
        connect(views_[i], &hv::GridView::keyPressed, this, [this, index](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F12) {
                BusyCursor busy;
                GRID_TO_EXCEL(grid(index));
                views_[static_cast<size_t>(index)]->consumeKey();
            }
        });
    }
    views_[0]->setToolTip(QStringLiteral("[우측마우스 클릭] 후 부서등록,변경,삭제 가능"));
    views_[1]->setToolTip(QStringLiteral("[우측마우스 클릭] 후 검색가능합니다."));
    // The department grid answers both a click and a change of its current cell, so moving through
    // it by keyboard, or setting its current row in code, also relists the staff. The staff grid
    // answers a click only.
    connect(views_[0], &hv::GridView::cellClicked, this, [this](int row, int) { selectDepartment(row); });
    connect(views_[0]->grid(), &hv::Grid::currentChanged, this, [this](int row, int) { selectDepartment(row); });
    connect(views_[1], &hv::GridView::cellClicked, this, [this](int row, int) { selectStaff(row); });
    // The overview opens a member on a double-click, or on Return/Enter at its current row.
    connect(views_[2], &hv::GridView::cellDoubleClicked, this, [this](int row, int) { openOverviewRow(row); });
    connect(views_[2], &hv::GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openOverviewRow(grid(2).row());
            views_[2]->consumeKey();
        }
    });
}

QWidget* StaffWindow::buildLists()
{
    auto* left = new QSplitter(Qt::Vertical, this);
    left->addWidget(views_[0]);
    left->addWidget(views_[1]);
    left->setStretchFactor(0, 1);
    left->setStretchFactor(1, 3);
    // Parented to the staff grid so that showColumnSearch can place it over a cell in that grid's
    // coordinates; it stays hidden until a right-click there.
    search_ = new QLineEdit(views_[1]);
    search_->setObjectName(QStringLiteral("SerchWhere"));
    search_->hide();
    search_->installEventFilter(this);
    // Enter searches the column whose header caption showColumnSearch stored in the "caption"
    // property, then hides the box and hands the focus back to the grid.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        searchColumn(search_->property("caption").toString(), search_->text());
        search_->hide();
        views_[1]->setFocus();
    });
    return left;
}

QWidget* StaffWindow::buildTabs()
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabOne1"));
    tabs_->addTab(buildDetails(), QStringLiteral("상세정보"));
    tabs_->addTab(buildOverview(), QStringLiteral("사원현황"));
    tabs_->addTab(buildBirthdays(), QStringLiteral("생일자"));
    // Each switch to 사원현황 lists every member unfiltered, replacing an earlier search; each switch
    // to 생일자 refills it for the chosen month.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == Overview)
            listOverview(false);
        else if (tab == Birthdays)
            listBirthdays();
    });
    return tabs_;
}

QHBoxLayout* StaffWindow::buildButtons()
{
    // buttons_ takes the buttons in caption order, so index 0 is new, 1 save, 2 delete and 3
    // close; msg_ and timer_ are kept for showMessage.
    hv::StatusBar bar = hv::makeStatusBar(this, {"신규", "저장", "삭제", "닫기"});
    msg_ = bar.status;
    timer_ = bar.timer;
    std::copy(bar.buttons.begin(), bar.buttons.end(), buttons_.begin());
    connect(buttons_[0], &QPushButton::clicked, this, &StaffWindow::newEntry);
    connect(buttons_[1], &QPushButton::clicked, this, &StaffWindow::save);
    connect(buttons_[2], &QPushButton::clicked, this, &StaffWindow::deleteCurrent);
    connect(buttons_[3], &QPushButton::clicked, this, &QWidget::close);
    return bar.layout;
}

QWidget* StaffWindow::buildDetails()
{
    // The boxes are created before detailsLayout, which only places the existing boxes_.
    auto* page = new QWidget;
    buildDetailBoxes(page);
    auto* v = new QVBoxLayout(page);
    v->addLayout(detailsLayout());
    v->addWidget(buildRights(page));
    v->addStretch(1);
    return page;
}

void StaffWindow::buildDetailBoxes(QWidget* page)
{
    // Box indices by field, as openRow fills them: 0 code, 1 name, 2 hanja name, 3 registration
    // number, 4 entry date, 5 leaving date, 6 department, 7 duty, 8 postal code, 9 and 10 address,
    // 11 phone, 12 mobile, 13 birth date, 14 ID, 15 password, 16 level.
    for (int i = 0; i < kBoxCount; ++i) {
        boxes_[static_cast<size_t>(i)] = new QLineEdit(page);
        boxes_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("txBox_%1").arg(i));
        boxes_[static_cast<size_t>(i)]->installEventFilter(this);
    }
    // The code box takes digits or asterisks, up to eight, which fits the eight asterisks that
    // newEntry writes; the level box takes at most one digit.
    boxes_[0]->setMaxLength(8);
    boxes_[0]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*]*")), this));
    boxes_[3]->setMaxLength(14);
    boxes_[5]->setMaxLength(14);
    boxes_[8]->setMaxLength(7);
    boxes_[11]->setMaxLength(20);
    boxes_[12]->setMaxLength(20);
    boxes_[13]->setMaxLength(10);
    boxes_[14]->setMaxLength(kIdLength);
    boxes_[15]->setMaxLength(kPasswordLength);
    boxes_[15]->setEchoMode(QLineEdit::Password);
    boxes_[15]->setPlaceholderText(QStringLiteral("변경시 새 암호"));
    boxes_[13]->setMinimumWidth(hv::px(1500));
    boxes_[16]->setMaxLength(1);
    boxes_[16]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), this));
    // The address is typed; the postal code comes from the look-up, which fills in the address too.
    for (int i : {6, 8})
        boxes_[static_cast<size_t>(i)]->setReadOnly(true);
    // Button 0 picks the department and button 1 the postal code. NoFocus keeps them out of the
    // focus chain that boxKey walks with focusNextChild.
    for (int i = 0; i < 2; ++i) {
        lookups_[static_cast<size_t>(i)] = new QPushButton(QStringLiteral("..."), page);
        lookups_[static_cast<size_t>(i)]->setFixedWidth(30);
        lookups_[static_cast<size_t>(i)]->setFocusPolicy(Qt::NoFocus);
    }
    connect(lookups_[0], &QPushButton::clicked, this, &StaffWindow::lookupDepartment);
    connect(lookups_[1], &QPushButton::clicked, this, &StaffWindow::lookupZip);
    solar_ = new QRadioButton(QStringLiteral("양력"), page);
    solar_->setObjectName(QStringLiteral("Option1_0"));
    lunar_ = new QRadioButton(QStringLiteral("음력"), page);
    lunar_->setObjectName(QStringLiteral("Option1_1"));
    solar_->setChecked(true);
}

QGridLayout* StaffWindow::detailsLayout()
{
    auto* g = new QGridLayout;
    // Puts a caption label at column c and its widget at c+1, spanning span columns; rows with an
    // extra widget beside the box build a small horizontal layout instead.
    const auto row = [g](int r, int c, const QString& caption, QWidget* w, int span = 1) {
        g->addWidget(new QLabel(caption), r, c);
        g->addWidget(w, r, c + 1, 1, span);
    };
    row(0, 0, QStringLiteral("사원코드"), boxes_[0]);
    row(1, 0, QStringLiteral("성명(한글)"), boxes_[1]);
    row(1, 2, QStringLiteral("성명(한자)"), boxes_[2]);
    row(2, 0, QStringLiteral("주민번호"), boxes_[3]);
    auto* birth = new QHBoxLayout;
    birth->addWidget(boxes_[13], 1);
    birth->addWidget(solar_);
    birth->addWidget(lunar_);
    g->addWidget(new QLabel(QStringLiteral("생년월일")), 2, 2);
    g->addLayout(birth, 2, 3);
    row(3, 0, QStringLiteral("입 사 일"), boxes_[4]);
    row(3, 2, QStringLiteral("퇴 사 일"), boxes_[5]);
    auto* post = new QHBoxLayout;
    post->addWidget(boxes_[6], 1);
    post->addWidget(lookups_[0]);
    g->addWidget(new QLabel(QStringLiteral("부    서")), 4, 0);
    g->addLayout(post, 4, 1);
    row(4, 2, QStringLiteral("직    위"), boxes_[7]);
    auto* zip = new QHBoxLayout;
    zip->addWidget(boxes_[8], 1);
    zip->addWidget(lookups_[1]);
    g->addWidget(new QLabel(QStringLiteral("우편번호")), 5, 0);
    g->addLayout(zip, 5, 1);
    row(6, 0, QStringLiteral("주    소"), boxes_[9], 3);
    g->addWidget(boxes_[10], 7, 1, 1, 3);
    row(8, 0, QStringLiteral("자택전화"), boxes_[11]);
    row(8, 2, QStringLiteral("핸 드 폰"), boxes_[12]);
    row(9, 0, QStringLiteral("사용아이디"), boxes_[14]);
    row(9, 2, QStringLiteral("사용  암호"), boxes_[15]);
    row(10, 0, QStringLiteral("사용  레벨"), boxes_[16]);
    auto* levelHint = new QLabel(QStringLiteral("0 ~ 9 (0: 관리자)"));
    g->addWidget(levelHint, 10, 2, 1, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return g;
}

QGroupBox* StaffWindow::buildRights(QWidget* page)
{
    rightsFrame_ = new QGroupBox(QStringLiteral("사용자 메뉴구성"), page);
    rightsFrame_->setObjectName(QStringLiteral("SSFrame1"));
    auto* rg = new QGridLayout(rightsFrame_);
    rg->addWidget(new QLabel(QStringLiteral("메뉴")), 0, 0);
    // The six menu boxes fill row 0, and the eight tool boxes wrap after six. Tool i sits at row 1
    // + i / 6, column 1 + i % 6; for example, i = 7 lands at row 2, column 2.
    for (int i = 0; i < 6; ++i) {
        menuChecks_[static_cast<size_t>(i)] = new QCheckBox(QString::fromUtf8(kMenuCaptions[i]), rightsFrame_);
        menuChecks_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        rg->addWidget(menuChecks_[static_cast<size_t>(i)], 0, i + 1);
    }
    rg->addWidget(new QLabel(QStringLiteral("도구")), 1, 0);
    for (int i = 0; i < 8; ++i) {
        toolChecks_[static_cast<size_t>(i)] = new QCheckBox(QString::fromUtf8(kToolCaptions[i]), rightsFrame_);
        toolChecks_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Check2_%1").arg(i));
        rg->addWidget(toolChecks_[static_cast<size_t>(i)], 1 + i / 6, 1 + i % 6);
    }
    return rightsFrame_;
}

QWidget* StaffWindow::buildOverview()
{
    auto* page = new QWidget;
    overviewField_ = new QComboBox(page);
    overviewField_->setObjectName(QStringLiteral("Combo3"));
    // Each item carries its column as data for listOverview; index -1 leaves no field chosen.
    for (const OverviewField& f : OverviewFields())
        overviewField_->addItem(f.caption, f.column);
    overviewField_->setCurrentIndex(-1);
    overviewText_ = new QLineEdit(page);
    overviewText_->setObjectName(QStringLiteral("Text1"));
    connect(overviewText_, &QLineEdit::returnPressed, this, [this] { listOverview(true); });
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("검색조건"), page));
    row->addWidget(overviewField_, 1);
    row->addWidget(new QLabel(QStringLiteral("="), page));
    row->addWidget(overviewText_, 2);
    auto* v = new QVBoxLayout(page);
    v->addLayout(row);
    v->addWidget(views_[2], 1);
    return page;
}

QWidget* StaffWindow::buildBirthdays()
{
    auto* page = new QWidget;
    month_ = new QComboBox(page);
    month_->setObjectName(QStringLiteral("Combo1"));
    month_->addItems(MonthItems());
    // A month change relists only while 생일자 is shown; otherwise the list is built when the tab is
    // opened.
    connect(month_, &QComboBox::currentIndexChanged, this, [this] {
        if (tabs_->currentIndex() == Birthdays)
            listBirthdays();
    });
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("해당월"), page));
    row->addWidget(month_);
    row->addStretch(1);
    auto* v = new QVBoxLayout(page);
    v->addLayout(row);
    v->addWidget(views_[3], 1);
    return page;
}

hv::Grid& StaffWindow::grid(int i) const
{
    // at() throws std::out_of_range for an index outside 0 to 3 instead of reading past the array.
    return *views_.at(static_cast<size_t>(i))->grid();
}

void StaffWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // FORM_INIT runs on the first show only, while the focus returns to the department grid on
    // every show.
    if (!formInitDone_) {
        formInitDone_ = true;
        FORM_INIT(this, 2);
    }
    views_[0]->setFocus();
}

void StaffWindow::showMessage(const QString& text)
{
    msg_->setText(text);
    timer_->start(5000);
}

void StaffWindow::showCount(const hv::Grid& g)
{
    // Counts data rows only, as rows minus fixed rows floored at 0, so a grid holding just its
    // header reports 0.
    showMessage(FoundText(qMax(g.rows() - g.fixedRows(), 0)));
}

void StaffWindow::clearBoxes()
{
    // Only the line edits are cleared; the rights check boxes, the lunar/solar choice and the
    // password placeholder keep their state. Box 0 is enabled again because openRow and save
    // disable it for a stored member.
    for (QLineEdit* b : boxes_)
        b->clear();
    boxes_[0]->setEnabled(true);
}

void StaffWindow::reset()
{
    tabs_->setCurrentIndex(Details);
    clearBoxes();
    curCode_.clear();
    post_.clear();
    // The level is read from the session on each reset; only an administrator may edit the ID,
    // password and level boxes or see the rights frame.
    const bool admin = IsAdministrator(hv::session().gWorkLevel);
    for (int i : {14, 15, 16})
        boxes_[static_cast<size_t>(i)]->setEnabled(admin);
    rightsFrame_->setVisible(admin);
    // The staff grid and department fields are cleared before the first department is picked, so
    // with no department rows the window shows no staff.
    GET_GRID(DepartmentListSql(), grid(0), false, false);
    showCount(grid(0));
    department_.clear();
    departmentName_.clear();
    grid(1).clearData();
    if (grid(0).rows() > 1) {
        grid(0).setCurrent(1, 0);
        selectDepartment(1);
    }
}

void StaffWindow::selectDepartment(int row)
{
    // Row 0 is the header, so only rows 1 to rows() - 1 select a department.
    if (row < 1 || row >= grid(0).rows())
        return;
    department_ = grid(0).text(row, 0);
    departmentName_ = grid(0).text(row, 1);
    listDepartmentStaff();
}

void StaffWindow::listDepartmentStaff()
{
    GET_GRID(DepartmentStaffSql(department_), grid(1), false, false);
    showCount(grid(1));
}

bool StaffWindow::mayLeaveNewEntry()
{
    // A filled code box with no curCode_ marks a new entry, because newEntry writes asterisks and
    // clears curCode_ while openRow and save set it. Any other state may be left without asking.
    if (boxes_[0]->text().isEmpty() || !curCode_.isEmpty())
        return true;
    // Yes lets the caller go on and drop the typed entry; No keeps it.
    if (hv::MessageService::show(QStringLiteral("현재등록중인 자료를 취소하시겠습니까?                     "),
                                 QStringLiteral("확인"), hv::MsgIcon::Question, hv::MsgButtons::YesNo,
                                 this) == hv::MsgAnswer::Yes)
        return true;
    boxes_[1]->setFocus();
    return false;
}

void StaffWindow::selectStaff(int row)
{
    // The check for an unsaved entry comes last, so clicks on the header or outside the rows never
    // ask.
    if (row < 1 || row >= grid(1).rows() || !mayLeaveNewEntry())
        return;
    curCode_ = grid(1).text(row, 0);
    openRow(curCode_);
}

void StaffWindow::openOverviewRow(int row)
{
    // The code comes from the hidden column; an empty code or a row outside the data leaves
    // everything unchanged.
    const QString code = grid(2).text(row, kOverviewCodeCol);
    if (row < 1 || row >= grid(2).rows() || code.isEmpty())
        return;
    // When the user keeps the entry being typed, the details tab is shown again so that the entry
    // stays in view.
    if (!mayLeaveNewEntry()) {
        tabs_->setCurrentIndex(Details);
        return;
    }
    // The member's department becomes the selected one, so that the staff list beside the
    // details shows the member among the colleagues; a member of no department (a first
    // administrator of an older company) is opened all the same.
    const std::optional<Loaded> loaded = Load(code);
    // Setting the current department row fires currentChanged, which runs selectDepartment and
    // relists the staff. When no row matches, the previous department stays selected.
    if (loaded) {
        const hv::Grid& departments = grid(0);
        for (int r = 1; r < departments.rows(); ++r) {
            if (departments.text(r, 0) == loaded->record[ST_POST]) {
                grid(0).setCurrent(r, 0);
                break;
            }
        }
    }
    // curCode_ is set before openRow so that a later save updates this member instead of adding
    // one.
    curCode_ = code;
    openRow(code);
    tabs_->setCurrentIndex(Details);
}

void StaffWindow::openRow(const QString& code)
{
    // The boxes are cleared first, so a failed load leaves an empty form with box 0 enabled and
    // post_ empty.
    clearBoxes();
    const std::optional<Loaded> loaded = Load(code);
    if (!loaded) {
        post_.clear();
        return;
    }
    const Record& r = loaded->record;
    const std::pair<int, Col> fill[] = {{0, ST_CODE},   {1, ST_NAME},   {14, ST_ID},    {2, ST_HANJA}, {3, ST_NO},
                                        {4, ST_INDATE}, {5, ST_OTDATE}, {6, ST_POST},   {7, ST_DUTY},  {8, ST_ZIP},
                                        {9, ST_ADDR1},  {10, ST_ADDR2}, {11, ST_PHONE}, {12, ST_CP},   {13, ST_BIRTH},
                                        {16, ST_LVL}};
    for (const auto& [box, col] : fill)
        boxes_[static_cast<size_t>(box)]->setText(r[col]);
    // The password box stays empty: it takes a new password only.
    boxes_[15]->setPlaceholderText(loaded->hasPassword ? QStringLiteral("등록됨 - 변경시 새 암호")
                                                       : QStringLiteral("암호 없음 - 새 암호"));
    // post_ keeps the bare code that save writes back, while box 6 shows the code followed by the
    // name FIND_BAS_NAME finds for it.
    post_ = r[ST_POST];
    if (!post_.isEmpty())
        boxes_[6]->setText(post_ + QLatin1Char(' ') + lookup::FIND_BAS_NAME(post_));
    (hv::wholeValue(r[ST_SECT]) == 2 ? lunar_ : solar_)->setChecked(true);
    // RightsBoxes is asked for six and eight entries, one per check box in caption order.
    const QList<bool> menu = RightsBoxes(r[ST_MENU], 6);
    const QList<bool> tool = RightsBoxes(r[ST_TOOL], 8);
    for (int i = 0; i < 6; ++i)
        menuChecks_[static_cast<size_t>(i)]->setChecked(menu.at(i));
    for (int i = 0; i < 8; ++i)
        toolChecks_[static_cast<size_t>(i)]->setChecked(tool.at(i));
    boxes_[0]->setEnabled(false);
}

void StaffWindow::newEntry()
{
    clearBoxes();
    tabs_->setCurrentIndex(Details);
    // The asterisks mark a new entry. save accepts the filled box, and Save gets an empty curCode_
    // and returns the new code in its result.
    boxes_[0]->setText(QStringLiteral("********"));
    boxes_[15]->setPlaceholderText(QStringLiteral("새 암호 입력"));
    boxes_[1]->setFocus();
    // The new member starts in the department selected on the left; the "..." button can change it
    // before the save.
    post_ = department_;
    boxes_[6]->setText(department_.isEmpty() ? QString() : department_ + QLatin1Char(' ') + departmentName_);
    curCode_.clear();
}

void StaffWindow::save()
{
    // An empty code box means neither an opened row nor a new entry, as after reset or a delete,
    // so nothing is saved.
    if (boxes_[0]->text().isEmpty()) {
        hv::MessageService::show(QStringLiteral("새로고침 후 사원정보를 다시 입력하세요.          "),
                                 QStringLiteral("입력오류"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    Entry e;
    // The same box-to-column map as openRow, without box 0 and box 6. The code goes to Save as
    // curCode_, and the department goes in as post_ because box 6 shows code and name.
    const std::pair<int, Col> take[] = {{1, ST_NAME},   {14, ST_ID},    {2, ST_HANJA},  {3, ST_NO},    {4, ST_INDATE},
                                        {5, ST_OTDATE}, {7, ST_DUTY},   {8, ST_ZIP},    {9, ST_ADDR1}, {10, ST_ADDR2},
                                        {11, ST_PHONE}, {12, ST_CP},    {13, ST_BIRTH}, {16, ST_LVL}};
    for (const auto& [box, col] : take)
        e.record[col] = boxes_[static_cast<size_t>(box)]->text();
    e.record[ST_POST] = post_;
    QList<bool> menu, tool;
    for (QCheckBox* c : menuChecks_)
        menu << c->isChecked();
    for (QCheckBox* c : toolChecks_)
        tool << c->isChecked();
    e.record[ST_MENU] = RightsString(menu);
    e.record[ST_TOOL] = RightsString(tool);
    // The password text is passed as typed, empty or not.
    e.newPassword = boxes_[15]->text();
    e.lunar = lunar_->isChecked();

    // Save gets the current code (empty for a new entry), the session's work level and today's
    // date. It answers with a refusal, a failure, or the stored code.
    const SaveResult r = Save(e, curCode_, hv::session().gWorkLevel, hv::clock::today());
    if (r.refusal) {
        hv::MessageService::show(r.refusal->notice, this);
        // A refusal names the field at fault, and this table moves the focus to that field's box;
        // for example, Focus::RegNo goes to box 3.
        const std::pair<Focus, int> focus[] = {{Focus::Name, 1},   {Focus::RegNo, 3},  {Focus::InDate, 4},
                                               {Focus::OutDate, 5}, {Focus::Birth, 13}, {Focus::Id, 14},
                                               {Focus::Password, 15}, {Focus::Level, 16}};
        for (const auto& [f, box] : focus) {
            if (f == r.refusal->focus)
                boxes_[static_cast<size_t>(box)]->setFocus();
        }
        return;
    }
    // A failure shows its description on the status line and leaves the form as typed, so the user
    // can save again.
    if (!r.ok) {
        showMessage(QStringLiteral("저장이 실패하였습니다.\r MSG: ") + r.description);
        return;
    }
    // The returned code becomes curCode_, so further saves update this member and mayLeaveNewEntry
    // no longer asks.
    curCode_ = r.code;
    boxes_[0]->setText(r.code);
    boxes_[0]->setEnabled(false);
    boxes_[15]->clear();
    boxes_[15]->setPlaceholderText(QStringLiteral("등록됨 - 변경시 새 암호"));
    // The list is filled again first, so that the line says the save went through.
    listDepartmentStaff();
    showMessage(QStringLiteral("저장이 완료되었습니다."));
}

void StaffWindow::deleteCurrent()
{
    // The code comes from the box, not from curCode_, so the asterisks of an unsaved entry reach
    // Delete as well.
    const QString code = boxes_[0]->text().trimmed();
    // Without administrator level or without a code, no question is asked: Delete is called at
    // once and only its notice is shown.
    if (!IsAdministrator(hv::session().gWorkLevel) || code.isEmpty()) {
        hv::MessageService::show(Delete(code, hv::session().gWorkLevel).notice, this);
        return;
    }
    if (hv::MessageService::show(QStringLiteral("[") + boxes_[1]->text() + QStringLiteral("] 을 삭제하시겠습니까?    "),
                                 QStringLiteral("삭제확인"), hv::MsgIcon::Question, hv::MsgButtons::YesNo,
                                 this) != hv::MsgAnswer::Yes)
        return;
    // The state of the result picks the outcome: Refused shows a notice, Failed a status message,
    // and any other state clears the form and relists the selected department's staff.
    const DeleteResult r = Delete(code, hv::session().gWorkLevel);
    if (r.state == DeleteState::Refused) {
        hv::MessageService::show(r.notice, this);
        return;
    }
    if (r.state == DeleteState::Failed) {
        showMessage(QStringLiteral("저장이 실패하였습니다.\r MSG: ") + r.description);
        return;
    }
    clearBoxes();
    curCode_.clear();
    post_.clear();
    listDepartmentStaff();
    showMessage(QStringLiteral("저장이 완료되었습니다."));
}

void StaffWindow::searchColumn(const QString& caption, const QString& text)
{
    // The staff grid is replaced by what StaffSearchSql returns for the header caption and the
    // typed text.
    GET_GRID(StaffSearchSql(caption, text), grid(1), false, false);
    showCount(grid(1));
}

void StaffWindow::showColumnSearch(int col)
{
    hv::GridView* v = views_[1];
    // The current cell moves to the clicked column, on the current row or on row 1 when the header
    // or nothing is current, and the box is placed over that cell.
    grid(1).setCurrent(qMax(grid(1).row(), 1), col);
    search_->setProperty("caption", grid(1).text(0, col));
    search_->clear();
    // visualRect is in viewport coordinates; mapTo turns them into the view's own, which are the
    // coordinates of the search box's parent.
    const QRect cell = v->visualRect(v->model()->index(qMax(grid(1).row(), 1), col));
    const QPoint at = v->viewport()->mapTo(v, cell.topLeft());
    // The width is at least 80 pixels, so a narrow column still leaves room to type.
    search_->setGeometry(at.x(), at.y(), qMax(cell.width(), 80), hv::px(300));
    search_->show();
    search_->raise();
    search_->setFocus();
}

void StaffWindow::listOverview(bool filtered)
{
    BusyCursor busy;
    // Unfiltered passes an empty column. Filtered passes the chosen field's column, or "-" when no
    // field is chosen. The text of overviewText_ goes along in both cases.
    const QString column =
        filtered ? (overviewField_->currentIndex() >= 0 ? overviewField_->currentData().toString() : QStringLiteral("-"))
                 : QString();
    GET_GRID(OverviewSql(column, overviewText_->text()), grid(2), false, false);
    // Only the columns before the code column are sized, so the code column keeps its zero width.
    for (int c = 0; c < kOverviewCodeCol; ++c)
        grid(2).autoSizeCol(c);
}

void StaffWindow::listBirthdays()
{
    hv::Grid& g = grid(3);
    g.clearData();
    // Index -1 gives month 0; otherwise MonthOfItem reads the month from the item's trimmed text.
    // The year is always today's.
    const int month = month_->currentIndex() < 0 ? 0 : MonthOfItem(month_->currentText().trimmed());
    for (const BirthdayRow& r : BirthdayList(hv::clock::today().year(), month))
        g.addRow({r.name, r.birthday, r.duty, r.phone, r.mobile, r.inDate, r.level, r.address});
    for (int c = 0; c < g.cols(); ++c)
        g.autoSizeCol(c);
}

void StaffWindow::departmentMenu()
{
    // MNU_POP returns one shared menu object, so FRMID, FRMGU and RefStu are set anew before each
    // popup.
    lookup::PopupMenus& pop = lookup::MNU_POP();
    const QString code = grid(0).row() >= 1 ? grid(0).text(grid(0).row(), 0) : QString();
    // FRMID gets the selected code only when it starts with "C5"; otherwise it is empty.
    pop.FRMID = code.startsWith(QStringLiteral("C5")) ? code : QString();
    pop.FRMGU = QStringLiteral("C5");
    pop.mnuProcess0(4)->setEnabled(false);
    // RefStu is cleared first, so a -1 after the popup comes from this popup. That reloads the
    // departments through reset, which also clears the form.
    pop.RefStu = 0;
    pop.popup(pop.mnuProcess, QCursor::pos());
    if (pop.RefStu == -1)
        reset();
}

void StaffWindow::lookupZip()
{
    QString zip, address;
    // A missing picker or a cancelled pick sends the focus to the address box. A pick fills the
    // postal code and first address line, then moves on to the second line.
    if (!pickZip || !pickZip(zip, address)) {
        boxes_[9]->setFocus();
        return;
    }
    boxes_[8]->setText(zip);
    boxes_[9]->setText(address);
    boxes_[10]->setFocus();
}

void StaffWindow::lookupDepartment()
{
    QString code, name;
    // Nothing changes without a pick; a pick sets post_, shows code and name, then moves to the
    // duty box.
    if (!pickDepartment || !pickDepartment(code, name))
        return;
    post_ = code;
    boxes_[6]->setText(code + QLatin1Char(' ') + name);
    boxes_[7]->setFocus();
}

bool StaffWindow::boxKey(int box, int key)
{
    // Returns true when the key was handled here, so the event filter swallows it; false lets the
    // box handle it.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Up from the code or name box wraps to the level box while it is enabled, that is, for an
    // administrator. Otherwise, and from any other box, the focus moves back.
    if (key == Qt::Key_Up) {
        if ((box == 0 || box == 1) && boxes_[16]->isEnabled())
            boxes_[16]->setFocus();
        else
            focusPreviousChild();
        return true;
    }
    // An invalid registration number stops Enter and Down on box 3 with a notice, so the focus
    // stays there; an empty box passes.
    if (box == 3 && (enter || key == Qt::Key_Down)) {
        QString digits = boxes_[3]->text();
        if (!digits.trimmed().isEmpty() && !CHECK_REG_NO(digits, kRegKindResident)) {
            hv::MessageService::show(RegNoNotice(), this);
            return true;
        }
    }
    // Enter on a date box first reformats the text through DateForm, then rejects a non-empty text
    // that IsDate refuses, quoting an example built from today. Down leaves these boxes unchecked.
    if (enter && (box == 4 || box == 5 || box == 13)) {
        QLineEdit* b = boxes_[static_cast<size_t>(box)];
        b->setText(DateForm(b->text()));
        if (!b->text().trimmed().isEmpty() && !IsDate(b->text())) {
            hv::MessageService::show(QStringLiteral("일자형식오류입니다.         ") + DateExample(hv::clock::today()),
                                     QStringLiteral("일자형식오류"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
            b->setFocus();
            return true;
        }
    }
    // F1 in the postal-code box opens the same look-up as its "..." button.
    if (box == 8 && key == Qt::Key_F1) {
        lookupZip();
        return true;
    }
    // Down from the level box wraps to the name box, the reverse of the Up wrap.
    if (box == 16 && key == Qt::Key_Down) {
        boxes_[1]->setFocus();
        return true;
    }
    // Any other Enter or Down moves to the next widget in the focus chain.
    if (enter || key == Qt::Key_Down) {
        focusNextChild();
        return true;
    }
    return false;
}

bool StaffWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Key presses go to boxKey only for the seventeen boxes; other watched objects fall
        // through.
        for (int i = 0; i < kBoxCount; ++i) {
            if (watched == boxes_[static_cast<size_t>(i)] && boxKey(i, static_cast<QKeyEvent*>(event)->key()))
                return true;
        }
    }
    // Any watched line edit, the boxes and the search box alike, selects its whole text on focus.
    // The zero-delay timer runs selectAll after the focus event has been handled, so typing
    // replaces the old value.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    // Leaving the search box hides it without searching; only Enter searches.
    if (watched == search_ && event->type() == QEvent::FocusOut) {
        search_->hide();
    }
    // A right-click is consumed on both grid viewports. On the departments it opens the menu; on
    // the staff grid it opens the search box over the clicked column, or does nothing when no
    // column is under the pointer.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (watched == views_[0]->viewport()) {
            departmentMenu();
            return true;
        }
        if (watched == views_[1]->viewport()) {
            const int col = views_[1]->columnAt(static_cast<QMouseEvent*>(event)->position().toPoint().x());
            if (col >= 0)
                showColumnSearch(col);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace options
