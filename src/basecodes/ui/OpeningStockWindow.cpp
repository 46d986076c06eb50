/*
 * Builds the opening stock window and runs both of its pages. The constructor loads the depot
 * list, fills both year boxes and the class box, and leaves every cell locked. A click on a depot
 * goes to chooseDepot and then loadRows, which records the year and depot in rowsYear_ and
 * rowsDepot_; saveRow later writes to that pair, whatever the boxes show by then. On the rows
 * page, rowEdited and rowsKey pass edits and keys to lookUpProduct, moveOn, saveRow and deleteRow,
 * and editorOpen_ decides whether a step must wait for the cell editor to close. The class page
 * copies the chosen depot and class into listDepot_ and listClass_ in showClass, and applyClass
 * writes the whole list to them.
 */
#include "basecodes/ui/OpeningStockWindow.h"

#include "basecodes/OpeningStockEntry.h"
#include "common/Formats.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/CodeCombos.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/BusyCursor.h"
#include "widgets/CellKeyDelegate.h"
#include "widgets/EntryWindow.h"
#include "widgets/FormInit.h"
#include "widgets/GridColumns.h"
#include "widgets/GridExport.h"
#include "widgets/GridFill.h"
#include "widgets/StatusTimer.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace basecodes {

using namespace basecodes;

namespace {

// Empty lines added under the loaded rows so new products can be typed in. A depot with 3 stored
// rows gives a grid of 1 + 3 + 100 = 104 rows.
constexpr int kBlankRows = 100;

// A sunken panel that shows a name or a figure.
QLabel* sunkenLabel(QWidget* page, int minimumWidth)
{
    auto* l = new QLabel(page);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(minimumWidth);
    return l;
}

// The head of a page over its grid: the depot's name in a sunken panel, `gap` pixels, then
// "기준년(年)" and its combo (the years held, or one typed).
QHBoxLayout* depotYearBar(QWidget* page, int nameWidth, int gap, QLabel** depotName, QComboBox** year)
{
    auto* bar = new QHBoxLayout;
    *depotName = sunkenLabel(page, nameWidth);
    *year = new QComboBox(page);
    (*year)->setEditable(true);
    (*year)->setMinimumWidth(100);
    bar->addWidget(*depotName);
    if (gap > 0)
        bar->addSpacing(gap);
    bar->addWidget(new QLabel(QStringLiteral("기준년(年)"), page));
    bar->addWidget(*year);
    return bar;
}

// Both grids use these eight columns in this order, and lineOf reads them through the same column
// constants. The KEY column has width 0, so it takes no room on screen.
void setStockColumns(hv::Grid& g)
{
    using A = hv::GridAlign;
    SetGridColumns(g, {{"폼목코드", 1275, A::Center}, {"품목명", 3015, A::Left}, {"규격", 1200, A::Left},
                       {"기초재고량", 1020, A::Right}, {"단위", 525, A::Center}, {"기초단가", 855, A::Right},
                       {"비고", 960, A::Left}, {"KEY", 0, A::Left}});
    g.setTag(QStringLiteral("E"));
}

// Copies row r into a StockLine in the order code, name, spec, quantity, unit, price, memo, key,
// the order saveStockLine and applyClass receive.
StockLine lineOf(const hv::Grid& g, int r)
{
    return {g.text(r, kCode), g.text(r, kName), g.text(r, kStd), g.text(r, kQty),
            g.text(r, kUnit), g.text(r, kPrice), g.text(r, kMemo), g.text(r, kKey)};
}

QString notLevelTip()
{
    return QStringLiteral("[레벨 0]만 기초작업이 가능합니다.") + QStringLiteral("  관리자에게 문의바랍니다.");
}

// For a year Y this adds six items, Y-1 up to Y+4. Index 1 is Y, and the edit text is then set to
// Y so the box shows it.
void fillYears(QComboBox* box, int year)
{
    box->clear();
    for (int y = year - 1; y <= year + 4; ++y)
        box->addItem(QString::number(y) + QStringLiteral(" 년"));
    box->setCurrentIndex(1);
    box->setEditText(QString::number(year) + QStringLiteral(" 년"));
}

}  // namespace

OpeningStockWindow::OpeningStockWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_BIV"));
    setWindowTitle(QStringLiteral("기초재고관리"));
    auto* root = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;

    depots_ = new hv::GridView(this);
    hv::Grid& d = *depots_->grid();
    SetGridColumns(d, {{"관리", 885, hv::GridAlign::Center}, {"사업장(하치장)", 3150, hv::GridAlign::Left}});
    // Sets the width from the two column widths in twips plus 500 twips of room, so both columns
    // show without scrolling.
    depots_->setFixedWidth(hv::GridView::twipsToPixels(885 + 3150 + 500));
    connect(depots_, &hv::GridView::cellClicked, this, [this](int row, int) { chooseDepot(row); });
    ExportOnF12(depots_);
    middle->addWidget(depots_);

    tabs_ = new QTabWidget(this);
    tabs_->addTab(makeRowsPage(), QStringLiteral("정보"));
    tabs_->addTab(makeClassPage(), QStringLiteral("일괄등록"));
    middle->addWidget(tabs_, 1);
    root->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    msg_ = new QLabel(this);
    bottom->addWidget(msg_, 1);
    close_ = new QPushButton(QStringLiteral("닫기"), this);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(close_);
    root->addLayout(bottom);

    timer_ = hv::clearingTimer(msg_, this);

    FORM_INIT(this, 2);
    // Row 0 is the header, so the count of depots found is rows() - 1. chooseDepot ignores a click
    // on row 0 for the same reason.
    GET_GRID(depotListQuery(), d, false, false);
    status(FoundText(d.rows() - 1));
    const int year = hv::clock::today().year();
    fillYears(combo1_, year);
    fillYears(combo2_, year);
    lookup::GET_PRGROUP_COMBO(combo3_);
    // Nothing is editable before rows of a depot are loaded, whoever opens the window.
    setRowsEditable(false);
    // Only the quantity and price columns of the class list follow the level. The rows grid gets
    // its editable state again in each loadRows.
    const bool level = levelAllowsChanges();
    list_->setColEditable(kQty, level);
    list_->setColEditable(kPrice, level);
    if (!level) {
        rows_->setToolTip(notLevelTip());
        list_->setToolTip(notLevelTip());
    }
    tabs_->setCurrentIndex(0);
}

QWidget* OpeningStockWindow::makeRowsPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    QHBoxLayout* bar = depotYearBar(page, 180, 12, &depotName_, &combo1_);
    // Choosing an item reloads the rows for that year. Text typed into the box has no effect until
    // loadRows runs again.
    connect(combo1_, &QComboBox::activated, this, [this](int) { loadRows(); });
    bar->addStretch();
    bar->addWidget(new QLabel(QStringLiteral("재고금액"), page));
    amount_ = sunkenLabel(page, 120);
    amount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->addWidget(amount_);
    v->addLayout(bar);
    rows_ = new hv::GridView(page);
    // The delegate reports when a cell editor opens and closes, and the result goes into
    // editorOpen_. afterEdit and rowsKey depend on this flag being current.
    rows_->setItemDelegate(new CellKeyDelegate(rows_, {}, [this](bool open) { editorOpen_ = open; }));
    setStockColumns(rowsGrid());
    connect(rows_, &hv::GridView::cellEdited, this, &OpeningStockWindow::rowEdited);
    connect(rows_, &hv::GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers) { rowsKey(key); });
    v->addWidget(rows_, 1);
    return page;
}

QWidget* OpeningStockWindow::makeClassPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    QHBoxLayout* bar = depotYearBar(page, 160, 0, &listDepotName_, &combo2_);
    bar->addWidget(new QLabel(QStringLiteral("품목분류"), page));
    combo3_ = new QComboBox(page);
    combo3_->setMinimumWidth(160);
    // A class change empties the list and forgets its depot. "적용" then has nothing from the old
    // class to write until "보기" is pressed again.
    connect(combo3_, &QComboBox::currentIndexChanged, this, [this](int) {
        listGrid().clearData();
        listDepot_.clear();
        listDepotName_->clear();
    });
    bar->addWidget(combo3_);
    show_ = new QPushButton(QStringLiteral("보기"), page);
    apply_ = new QPushButton(QStringLiteral("적용"), page);
    connect(show_, &QPushButton::clicked, this, &OpeningStockWindow::showClass);
    connect(apply_, &QPushButton::clicked, this, &OpeningStockWindow::applyClass);
    bar->addWidget(show_);
    bar->addWidget(apply_);
    bar->addStretch();
    v->addLayout(bar);
    list_ = new hv::GridView(page);
    setStockColumns(listGrid());
    list_->setToolTip(QStringLiteral("[기초재고량][기초단가]를 입력후 적용을 클릭하세요."));
    ExportOnF12(list_);
    v->addWidget(list_, 1);
    return page;
}

hv::Grid& OpeningStockWindow::rowsGrid() const
{
    return *rows_->grid();
}

hv::Grid& OpeningStockWindow::listGrid() const
{
    return *list_->grid();
}

void OpeningStockWindow::status(const QString& text)
{
    // Each message restarts timer_ at 5000 ms, so a newer message gets its full five seconds.
    msg_->setText(text);
    timer_->start(5000);
}

void OpeningStockWindow::setRowsEditable(bool on)
{
    // The spec and key columns are never made editable: the product look-up fills the spec, and
    // saveRow fills the key.
    for (int c : {kCode, kName, kQty, kUnit, kPrice, kMemo})
        rows_->setColEditable(c, on);
}

void OpeningStockWindow::chooseDepot(int row)
{
    const hv::Grid& d = *depots_->grid();
    // Rows outside 1..rows()-1 are ignored. This covers the header row and clicks past the end of
    // the grid.
    if (row < 1 || row >= d.rows())
        return;
    depot_ = d.text(row, 0);
    depotName_->setText(d.text(row, 1));
    loadRows();
}

void OpeningStockWindow::loadRows()
{
    msg_->clear();
    hv::Grid& g = rowsGrid();
    // The year text and depot are recorded here because saveRow writes to these, not to what the
    // boxes show later.
    rowsYear_ = combo1_->currentText();
    rowsDepot_ = depot_;
    GET_GRID(stockRowsQuery(rowsYear_, rowsDepot_), g, false, false);
    // Counted before the blank rows are added. Only the loaded rows go into the stock amount
    // below.
    const int loaded = g.rows() - 1;
    g.setRows(g.rows() + kBlankRows);
    // The spec and unit cells of every row, the blank ones too, are painted grey. These two
    // columns are filled from the product look-up.
    const QColor grey(224, 224, 224);
    for (int r = 1; r < g.rows(); ++r) {
        g.setCellBackColor(r, kStd, grey);
        g.setCellBackColor(r, kUnit, grey);
    }
    g.setColFormat(kQty, hv::session().gQtyFormat);
    g.setColFormat(kPrice, hv::session().gPriceFormat);

    // The rows become editable only when the level allows changes and yearLock returns nothing for
    // the loaded year. A lock notice is shown to the user and locks the grid.
    bool editable = levelAllowsChanges();
    if (const auto lock = yearLock(Book::Stock, rowsYear_)) {
        hv::MessageService::show(*lock, this);
        editable = false;
    }
    setRowsEditable(editable);

    std::vector<StockLine> lines;
    for (int r = 1; r <= loaded; ++r)
        lines.push_back(lineOf(g, r));
    // Shows stockAmount of the loaded lines with thousands separators ("#,###").
    amount_->setText(hv::formatNumber(stockAmount(lines), QStringLiteral("#,###")));
    status(FoundText(loaded));
}

namespace {

// Where the cursor goes from a finished cell: the unit is passed over after the quantity; 0
// where it stays (the memo saves the row instead).
int nextCol(int col)
{
    switch (col) {
    case kQty:
    case kUnit: return kPrice;
    case kPrice: return kMemo;
    default: return 0;
    }
}

}  // namespace

void OpeningStockWindow::rowEdited(int row, int col)
{
    hv::Grid& g = rowsGrid();
    // A row number below 1 is the header. While commitOpenCell pushes the text F4 typed,
    // committing_ keeps this method from moving the cursor or saving. rowsKey saves the row itself
    // right after.
    if (row < 1 || committing_)
        return;
    if (col == kName) {
        // A row that has its quantity keeps its product: only a new row looks the name up.
        if (isZeroAmount(g.text(row, kQty)) && !g.text(row, kName).isEmpty())
            lookUpProduct(row);
        return;
    }
    if (const int next = nextCol(col))
        moveOn(row, next);
    else if (col == kMemo)
        afterEdit([this, row] { saveRow(row); });
}

// An edit ended in the cell editor: the view is still closing it, and what moves the cursor
// waits until it is closed.
void OpeningStockWindow::afterEdit(const std::function<void()>& step)
{
    if (editorOpen_)
        QTimer::singleShot(0, this, step);
    else
        step();
}

void OpeningStockWindow::moveOn(int row, int col)
{
    afterEdit([this, row, col] { MoveCursorTo(rowsGrid(), row, col); });
}

void OpeningStockWindow::rowsKey(int key)
{
    const hv::Grid& g = rowsGrid();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_F4) {
        // The key is consumed, the text still in an open editor is put into the grid, and then the
        // current row is saved. Without the commit, the half-typed value would be lost from the
        // save.
        rows_->consumeKey();
        commitOpenCell();
        saveRow(g.row());
    } else if (key == Qt::Key_F12) {
        BusyCursor busy;
        GRID_TO_EXCEL(rowsGrid(), QString(), QString());
    } else if (editorOpen_) {
        // Enter in an open cell ends its edit, and the edit moves on (rowEdited).
        return;
    } else if (enter) {
        rows_->consumeKey();
        if (g.col() == kMemo)
            saveRow(g.row());
        else if (const int next = nextCol(g.col()))
            moveOn(g.row(), next);
    } else if (key == Qt::Key_Delete) {
        rows_->consumeKey();
        deleteRow(g.row());
    }
}

// F4 while a cell is being typed in: the typed text goes into the grid before the row is saved.
void OpeningStockWindow::commitOpenCell()
{
    // The open editor is the widget at the current index. With no editor open there is nothing to
    // commit.
    QWidget* editor = editorOpen_ ? rows_->indexWidget(rows_->currentIndex()) : nullptr;
    if (!editor)
        return;
    committing_ = true;
    // Commit comes before close so the typed text reaches the grid first. Both signals fire while
    // committing_ is set.
    emit rows_->itemDelegate()->commitData(editor);
    emit rows_->itemDelegate()->closeEditor(editor);
    committing_ = false;
}

void OpeningStockWindow::lookUpProduct(int row)
{
    hv::Grid& g = rowsGrid();
    const std::vector<ProductHit> hits = productsNamed(g.text(row, kName));
    // The product cells are emptied first. If nothing is found, the row is left with no product
    // and the cursor stays where it is.
    for (int c : {kCode, kName, kStd, kUnit})
        g.setText(row, c, QString());
    if (hits.empty()) {
        hv::MessageService::show(productMissingNotice(), this);
        return;
    }
    if (hits.size() == 1) {
        g.setText(row, kCode, hits[0].code);
        g.setText(row, kName, hits[0].name);
        g.setText(row, kStd, hits[0].std);
        g.setText(row, kUnit, hits[0].unit);
    } else {
        lookup::ProductPicker help(this);
        for (const ProductHit& h : hits)
            help.addCandidate(QStringList{QString(), h.code, h.name, h.std, h.unit}.join(QLatin1Char('\t')));
        help.showModal();
        // A product found by the look-up's own search carries its tax mark before the code.
        g.setText(row, kCode, lookup::StripTaxMark(help.PRCODE).trimmed());
        g.setText(row, kName, help.PRNAME);
        g.setText(row, kStd, help.PRSTD);
        g.setText(row, kUnit, help.PRUNT);
    }
    moveOn(row, kQty);
}

void OpeningStockWindow::saveRow(int row)
{
    hv::Grid& g = rowsGrid();
    if (row < 1 || row >= g.rows())
        return;
    // The row is written to the year and depot it was loaded for (rowsYear_, rowsDepot_).
    const WriteResult r = saveStockLine(rowsYear_, rowsDepot_, lineOf(g, row));
    switch (r.outcome) {
    case WriteResult::Outcome::Nothing:
        // Nothing to write gives no message.
        return;
    case WriteResult::Outcome::Refused:
        hv::MessageService::show(r.notice, this);
        return;
    case WriteResult::Outcome::Written:
        // The code cell goes back to the button colour, which clears the red left by an earlier
        // failure. The returned key goes into KEY, which deleteRow later passes to
        // deleteStockLine.
        g.setCellBackColor(row, kCode, QApplication::palette().color(QPalette::Button));
        g.setText(row, kKey, r.key);
        if (row + 1 < g.rows())
            g.setCurrent(row + 1, kName);
        status(savedText());
        return;
    case WriteResult::Outcome::Duplicate:
    case WriteResult::Outcome::Failed:
        // The cursor returns to the code cell, the cell turns red, and the reason follows ten dots
        // in the status line.
        g.setCurrent(row, kCode);
        g.setCellBackColor(row, kCode, QColor(255, 0, 0));
        status(failedText() + QString(10, QLatin1Char('.')) + r.description);
        return;
    }
}

void OpeningStockWindow::removeGridRow(int row)
{
    hv::Grid& g = rowsGrid();
    // Each later row moves up one, text and colours together, and the last row is dropped.
    // Deleting row 2 of a 5-row grid copies row 3 to 2 and row 4 to 3, leaving 4 rows.
    for (int r = row; r + 1 < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            g.setText(r, c, g.text(r + 1, c));
            g.setCellBackColor(r, c, g.cellBackColor(r + 1, c));
        }
    g.setRows(g.rows() - 1);
}

void OpeningStockWindow::deleteRow(int row)
{
    hv::Grid& g = rowsGrid();
    if (!levelAllowsChanges()) {
        hv::MessageService::show(levelNotice(), this);
        return;
    }
    // Rows with no product code, such as the blank ones, cannot be deleted.
    if (row < 1 || row >= g.rows() || g.text(row, kCode).trimmed().isEmpty())
        return;
    const QString key = g.text(row, kKey);
    if (!key.trimmed().isEmpty()) {
        // Only a row that has a stored key is checked for a year lock, and here yearLock is given
        // that key.
        if (const auto lock = yearLock(Book::Stock, key)) {
            hv::MessageService::show(*lock, this);
            return;
        }
    }
    // Only a "Yes" answer to the confirmation goes on to the delete. The 15 spaces pad the
    // message.
    if (hv::MessageService::show(g.text(row, kName) + QStringLiteral("를 삭제하시겠습니까?") + QString(15, QLatin1Char(' ')),
                                 QStringLiteral("삭제확인"), hv::MsgIcon::Question, hv::MsgButtons::YesNo,
                                 this) != hv::MsgAnswer::Yes)
        return;
    const WriteResult r = deleteStockLine(key);
    if (r.outcome == WriteResult::Outcome::Refused) {
        hv::MessageService::show(r.notice, this);
        return;
    }
    // The row leaves the grid only when the delete wrote something. Otherwise it stays and the
    // failure is shown.
    if (r.written()) {
        removeGridRow(row);
        status(savedText());
    } else {
        status(failedText());
    }
}

void OpeningStockWindow::showClass()
{
    // The class list needs a depot chosen in the depot list first.
    if (depot_.isEmpty()) {
        hv::MessageService::show(noDepotForListNotice(), this);
        return;
    }
    // "적용" is enabled again on each "보기" and is disabled only while the year shown is locked.
    // applyClass still checks the level on its own.
    apply_->setEnabled(true);
    if (const auto lock = yearLock(Book::Stock, classYear(combo2_->currentText()))) {
        hv::MessageService::show(*lock, this);
        apply_->setEnabled(false);
    }
    BusyCursor busy;
    // The class is taken as the first four characters of the class box text.
    listClass_ = combo3_->currentText().left(4);
    // The depot and its name are recorded here, so the list stays tied to this depot even if
    // another depot is clicked later.
    listDepot_ = depot_;
    listDepotName_->setText(depotName_->text());
    hv::Grid& g = listGrid();
    GET_GRID(classListQuery(combo2_->currentText(), listDepot_, listClass_), g, false, false);
    g.setColFormat(kQty, hv::session().gQtyFormat);
    g.setColFormat(kPrice, hv::session().gPriceFormat);
}

void OpeningStockWindow::applyClass()
{
    // The level is checked before anything is read from the list.
    if (!levelAllowsChanges()) {
        hv::MessageService::show(levelNotice(), this);
        return;
    }
    const hv::Grid& g = listGrid();
    std::vector<StockLine> lines;
    // Every row of the list is sent, including rows whose quantity and price were left untouched.
    for (int r = 1; r < g.rows(); ++r)
        lines.push_back(lineOf(g, r));
    // The list is written into the depot it shows, whichever depot was picked since.
    const WriteResult res = basecodes::applyClass(combo2_->currentText(), listDepot_, listClass_, lines);
    switch (res.outcome) {
    case WriteResult::Outcome::Nothing:
        return;
    case WriteResult::Outcome::Refused:
        hv::MessageService::show(res.notice, this);
        // Only a refusal for a bad year puts the focus back on the year box.
        if (res.notice.title == badYearNotice().title)
            combo2_->setFocus();
        return;
    case WriteResult::Outcome::Written:
        // The rows of the page "정보" show the new stock when they show the same year and depot.
        if (listDepot_ == rowsDepot_ && yearOf(rowsYear_) == classYear(combo2_->currentText()))
            loadRows();
        status(savedText());
        break;
    case WriteResult::Outcome::Duplicate:
    case WriteResult::Outcome::Failed:
        status(failedText() + QString(10, QLatin1Char('.')) + res.description);
        break;
    }
}

}  // namespace basecodes
