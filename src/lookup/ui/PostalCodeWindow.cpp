/*
 * Builds and runs the postal-code maintenance window: province tabs over an editable grid, an edit
 * panel with one box per field, and a bar of four buttons. The edited record and its rules live in
 * table_. readBoxes copies the boxes into it before a delete or save, and writeBoxes copies it
 * back after each change. Changing the tab refills the grid for that province, and editing a cell
 * refills it for that row's district. A double-click loads the row into the boxes. Activation
 * means the first show, or the sub-window becoming active again after another one was.
 */
#include "lookup/ui/PostalCodeWindow.h"

#include "lookup/ui/PostalCodePicker.h"

#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/GridView.h"
#include "widgets/FormInit.h"
#include "widgets/GridExport.h"
#include "widgets/GridFill.h"

#include <QCompleter>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace lookup {

namespace {

using hv::px;

// Sizes in twips, converted to pixels with px.
constexpr int kMargin = 60;
constexpr int kTabWidth = 10000;
constexpr int kBottomHeight = 600;
constexpr int kButtonWidth = 1100;
constexpr int kButtonHeight = 450;
constexpr int kButtonGap = 60;

struct ColumnLook {
    int width;
    hv::GridAlign align;
};

// Indexed by field number in buildColumns. The array is sized by FieldCount, so a field without an
// entry here gets width 0.
const ColumnLook kColumns[PostalCodeTable::FieldCount] = {
    {840, hv::GridAlign::Center},  {900, hv::GridAlign::General}, {855, hv::GridAlign::Center},
    {1545, hv::GridAlign::Left},   {1695, hv::GridAlign::Left},   {1950, hv::GridAlign::Left},
    {1635, hv::GridAlign::Left},
};

}  // namespace

PostalCodeWindow::PostalCodeWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_ZIP"));
    setWindowTitle(QStringLiteral("우편번호 관리"));
    // A new picker is made for each call. An empty ZIPCODE counts as no pick, and then the boxes
    // are left as they are. The caller may replace this member after construction.
    openZipLookup = [this](QString& zipCode, QString& address) {
        PostalCodePicker help(this);
        help.showModal();
        if (help.ZIPCODE.isEmpty())
            return false;
        zipCode = help.ZIPCODE;
        address = help.ZIPADDR;
        return true;
    };
    // Closing, including through "닫기", destroys the window.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(19000), px(9000));

    // The order matters. buildColumns needs flex_ from buildTabs, and layOut needs the widgets of
    // all the build steps.
    buildTabs();
    buildColumns();
    buildEditPanel();
    buildBottomBar();
    connectSignals();

    FORM_INIT(this, 2);
    tabPanel_->setAutoFillBackground(true);
    tabPanel_->setPalette(palette());
    status_->clear();
    showMode();
    layOut();
    // Tabs were added before connectSignals, so the first tab's currentChanged was missed; the
    // first fill is done here explicitly.
    fillProvince();
}

// The tab control of the provinces with the grid under it.
void PostalCodeWindow::buildTabs()
{
    tabPanel_ = new QWidget(this);
    tabPanel_->setObjectName(QStringLiteral("TabOne1"));
    auto* tabLayout = new QVBoxLayout(tabPanel_);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    tabs_ = new QTabBar(tabPanel_);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    // All 16 provinces fit side by side.
    tabs_->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 4px 6px; margin-right: 1px; border: 1px solid palette(mid); border-bottom: none;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: palette(button); }"
        "QTabBar::tab:selected { background: palette(base); font-weight: bold; }"));
    for (const QString& p : PostalCodeTable::tabCaptions())
        tabs_->addTab(p);
    tabLayout->addWidget(tabs_);
    flex_ = new hv::GridView(tabPanel_);
    flex_->setObjectName(QStringLiteral("FLEX"));
    // Typing or F2 starts an edit. Double-click is not an edit trigger, so it is left for picking
    // the row.
    flex_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    tabLayout->addWidget(flex_);
}

void PostalCodeWindow::buildColumns()
{
    hv::Grid& g = grid();
    // There is one caption row and no fixed columns; the data rows come from GET_GRID.
    g.setCols(PostalCodeTable::FieldCount);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < PostalCodeTable::FieldCount; ++c) {
        g.setText(0, c, PostalCodeTable::gridCaptions().at(c));
        g.setColWidth(c, kColumns[c].width);
        g.setColAlignment(c, kColumns[c].align);
        // Every column is editable, and a finished edit leads to fillTown through cellEdited.
        flex_->setColEditable(c, true);
    }
}

// The edit panel: one box a field, the key box shown but not typed in.
void PostalCodeWindow::buildEditPanel()
{
    editFrame_ = new QFrame(this);
    editFrame_->setObjectName(QStringLiteral("Frame1"));
    editFrame_->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(editFrame_);
    form->setContentsMargins(px(200), px(240), px(200), px(200));
    form->setVerticalSpacing(px(120));
    for (int i = 0; i < PostalCodeTable::FieldCount; ++i) {
        auto* box = new QLineEdit(editFrame_);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Fields numbered up to SIDO in PostalCodeTable's order are centred.
        if (i <= PostalCodeTable::SIDO)
            box->setAlignment(Qt::AlignCenter);
        // The box index equals the field number, which readBoxes, writeBoxes and focusBox rely on.
        boxes_[static_cast<size_t>(i)] = box;
        form->addRow(new QLabel(PostalCodeTable::boxCaptions().at(i), editFrame_), box);
    }
    // The province is one of the tabs: typing offers them.
    auto* provinceChoices = new QCompleter(PostalCodeTable::provinces(), boxes_[PostalCodeTable::SIDO]);
    // The popup lists every province, not only those matching the typed text.
    provinceChoices->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    boxes_[PostalCodeTable::SIDO]->setCompleter(provinceChoices);
    boxes_[PostalCodeTable::SIDO]->setToolTip(PostalCodeTable::provinces().join(QStringLiteral(", ")));
    QLineEdit* keyBox = boxes_[PostalCodeTable::SEQ];
    // The key box can only be filled from table_ through writeBoxes.
    keyBox->setReadOnly(true);
    keyBox->setFocusPolicy(Qt::NoFocus);
    keyBox->setStyleSheet(QStringLiteral("QLineEdit { color: yellow; background-color: palette(highlight); "
                                         "font-weight: bold; }"));
    find_ = new QPushButton(QStringLiteral("찾기"), editFrame_);
    find_->setObjectName(QStringLiteral("Command2"));
    // The button stays hidden and is not added to the form layout; Command2() exposes it.
    find_->hide();
    connect(find_, &QPushButton::clicked, this, &PostalCodeWindow::onFind);
}

// The bottom bar: the status label and the buttons.
void PostalCodeWindow::buildBottomBar()
{
    bottomBar_ = new QFrame(this);
    bottomBar_->setObjectName(QStringLiteral("Picture1"));
    status_ = new QLabel(bottomBar_);
    status_->setObjectName(QStringLiteral("lblStatus"));
    buttonPanel_ = new QFrame(bottomBar_);
    buttonPanel_->setObjectName(QStringLiteral("Picture2"));
    const QString captions[4] = {QStringLiteral("신규"), QStringLiteral("삭제"), QStringLiteral("저장"),
                                 QStringLiteral("닫기")};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(captions[i], buttonPanel_);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Buttons sit 1160 twips apart. Their left edges are at 60, 1220, 2380 and 3540 twips.
        b->setGeometry(px(kButtonGap + i * (kButtonWidth + kButtonGap)), px(75), px(kButtonWidth), px(kButtonHeight));
        connect(b, &QPushButton::clicked, this, [this, i] { onButton(i); });
        buttons_[static_cast<size_t>(i)] = b;
    }
    // The panel is 60 + 4 * 1160 = 4700 twips wide, so the last button ends 60 twips before its
    // right edge.
    buttonPanel_->resize(px(kButtonGap + 4 * (kButtonWidth + kButtonGap)), px(kBottomHeight));
}

void PostalCodeWindow::connectSignals()
{
    // Any change of tab refills the list, including one made in code.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int) { fillProvince(); });
    connect(flex_, &hv::GridView::cellEdited, this, [this](int row, int) {
        // Refilled after the edit has finished: the editor still belongs to the old rows.
        QTimer::singleShot(0, this, [this, row] { fillTown(row); });
    });
    // pickRow ignores the caption row.
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int row, int) { pickRow(row); });
    ExportOnF12(flex_);
}

hv::Grid& PostalCodeWindow::grid() const
{
    return *flex_->grid();
}

void PostalCodeWindow::fillProvince()
{
    // The query is chosen by the caption of the current tab.
    GET_GRID(PostalCodeTable::selectProvince(tabs_->tabText(tabs_->currentIndex())), grid(), true, false);
}

void PostalCodeWindow::fillTown(int row)
{
    // The district is read from the edited row before the refill replaces the rows.
    const QString dong = grid().text(row, PostalCodeTable::DONG);
    GET_GRID(PostalCodeTable::selectProvinceDong(tabs_->tabText(tabs_->currentIndex()), dong), grid(), true, false);
}

void PostalCodeWindow::pickRow(int row)
{
    const hv::Grid& g = grid();
    // The caption row (0), negative rows and rows past the end are ignored.
    if (row < g.fixedRows() || row >= g.rows())
        return;
    PostalCodeTable::Boxes cells;
    for (int c = 0; c < PostalCodeTable::FieldCount; ++c)
        cells[static_cast<size_t>(c)] = g.text(row, c);
    // table_.pick decides whether the row is taken; the boxes are rewritten only when it accepts.
    if (table_.pick(cells))
        writeBoxes();
}

void PostalCodeWindow::onButton(int index)
{
    switch (index) {
    case 0:
        table_.startNew();
        writeBoxes();
        focusBox(PostalCodeTable::ZIPCODE);
        // While newMode is set, showMode hides "신규" and "삭제".
        showMode();
        break;
    case 1:
    case 2: {
        // The typed text is copied first so that remove and save see it. The boxes are rewritten
        // afterwards from table_, which may have changed them.
        readBoxes();
        const PostalCodeTable::Result r = index == 1 ? table_.remove() : table_.save();
        hv::MessageService::show(r.notice, this);
        writeBoxes();
        showMode();
        // The list shows what was written at once: a deleted row is not left there to be
        // picked or exported, a saved one is not missing.
        if (r.outcome == PostalCodeTable::Outcome::Done)
            fillProvince();
        // focusBox ignores a number outside the fields, so such a result leaves the focus where it
        // is.
        focusBox(r.focusBox);
        break;
    }
    case 3:
        close();
        break;
    default:
        break;
    }
}

void PostalCodeWindow::onFind()
{
    if (!openZipLookup)
        return;
    QString zip, address;
    if (!openZipLookup(zip, address))
        return;
    boxes_[PostalCodeTable::ZIPCODE]->setText(zip);
    // The picked address goes into the GUGUN box; the other boxes keep their text.
    boxes_[PostalCodeTable::GUGUN]->setText(address);
}

void PostalCodeWindow::readBoxes()
{
    for (int i = 0; i < PostalCodeTable::FieldCount; ++i)
        table_.boxes[static_cast<size_t>(i)] = boxes_[static_cast<size_t>(i)]->text();
}

void PostalCodeWindow::writeBoxes()
{
    for (int i = 0; i < PostalCodeTable::FieldCount; ++i)
        boxes_[static_cast<size_t>(i)]->setText(table_.boxes[static_cast<size_t>(i)]);
}

void PostalCodeWindow::showMode()
{
    // Buttons 0 and 1 are "신규" and "삭제"; "저장" and "닫기" always stay visible.
    buttons_[0]->setVisible(!table_.newMode);
    buttons_[1]->setVisible(!table_.newMode);
}

void PostalCodeWindow::focusBox(int i)
{
    if (i >= 0 && i < PostalCodeTable::FieldCount)
        boxes_[static_cast<size_t>(i)]->setFocus();
}

void PostalCodeWindow::activate()
{
    table_.activate();
    writeBoxes();
    focusBox(PostalCodeTable::ZIPCODE);
}

void PostalCodeWindow::layOut()
{
    const int inner = width();
    const int bottom = px(kBottomHeight);
    // The frame height is the window height less the bottom bar and 550 twips, clamped at 0. At
    // the starting size of 19000 by 9000 twips, this gives about 7850 twips of height and about
    // 8800 twips of edit-frame width.
    const int frameHeight = std::max(0, height() - bottom - px(550));
    const int tabWidth = px(kTabWidth);
    const int frameWidth = std::max(0, inner - tabWidth - px(200));
    tabPanel_->setGeometry(px(kMargin), px(kMargin), tabWidth, frameHeight);
    // The edit frame sits 80 twips to the right of the tab panel.
    editFrame_->setGeometry(px(kMargin) + tabWidth + px(80), px(kMargin), frameWidth, frameHeight);
    bottomBar_->setGeometry(0, height() - bottom, inner, bottom);
    // The status label fills the bar to the left of the buttons.
    status_->setGeometry(px(kMargin), 0, std::max(0, inner - buttonPanel_->width() - px(kMargin)), bottom);
    // The button panel keeps the width set in buildBottomBar and is aligned to the right edge.
    buttonPanel_->move(inner - buttonPanel_->width(), 0);
}

void PostalCodeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void PostalCodeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The sub-window is known only once the window sits in one, so the hookup is tried at each
    // show; subWindow_ keeps it from connecting twice.
    watchActivation();
    // The first show counts as an activation. Showing again while still active does not repeat it.
    if (!active_) {
        active_ = true;
        activate();
    }
}

// Activation is the window becoming the active child window of the main window; a
// message box closing over it, or the program coming back to the front, is none.
void PostalCodeWindow::watchActivation()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Outside a sub-window there is no activation tracking, so only the first show activates.
    if (!sub || sub == subWindow_)
        return;
    subWindow_ = sub;
    QMdiArea* area = sub->mdiArea();
    if (!area)
        return;
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (!w)
            return;
        if (w != subWindow_) {
            // Another sub-window became active, so the next activation of this one runs
            // activate().
            active_ = false;
            return;
        }
        if (!active_) {
            active_ = true;
            activate();
        }
    });
}

}  // namespace lookup
