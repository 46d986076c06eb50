/*
 * A modal dialog base for look-ups, made of a search box, an optional find button and a grid.
 * Subclasses call setColumns (row 0 fixed for captions), setOutputs and finishLoad in their
 * constructor, then fill the grid from LookupRows in runSearch and activated. Picking a data row
 * with Enter or a double click copies each bound column into its output string and accepts; Esc
 * rejects. Keys from the grid arrive through onGridKey, which handles Esc, Enter and F12 and
 * leaves the others to the subclass's gridKey.
 */
#include "lookup/ui/PickListWindow.h"

#include "data/Session.h"
#include "lookup/LookupQueries.h"
#include "lookup/ui/LookupRead.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"
#include "widgets/GridExport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace lookup {

namespace {

using hv::kTwipsPerPixel;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

PickListWindow::PickListWindow(const QString& objectName, const QString& caption, const QString& labelCaption,
                       QSize designTwips, bool findButton, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , design_(designTwips)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);

    label1_ = new QLabel(labelCaption, this);
    label1_->setObjectName(QStringLiteral("Label1"));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    // The filter turns Enter in the box into search and, when downToGrid_ allows, Down into a move
    // to the grid.
    text1_->installEventFilter(this);
    flex_ = new hv::GridView(this);
    flex_->setObjectName(QStringLiteral("FLEX"));

    topBar_ = new QHBoxLayout;
    topBar_->addWidget(label1_);
    topBar_->addWidget(text1_, 1);
    if (findButton) {
        command1_ = addButton(QStringLiteral("찾기"), QStringLiteral("Command1"));
        connect(command1_, &QPushButton::clicked, this, &PickListWindow::search);
    }
    body_ = new QVBoxLayout(this);
    body_->addLayout(topBar_);
    body_->addWidget(flex_, 1);

    connect(flex_, &hv::GridView::keyPressed, this, &PickListWindow::onGridKey);
    // The clicked column is ignored; pickRow keeps the grid's current column.
    connect(flex_, &hv::GridView::cellDoubleClicked, this, [this](int row, int) { pickRow(row); });
}

hv::Grid& PickListWindow::grid() const
{
    return *flex_->grid();
}

void PickListWindow::addCandidate(const QString& tabJoinedCells)
{
    grid().addItem(tabJoinedCells);
}

int PickListWindow::dataRows() const
{
    // Row 0 holds the captions, so a grid holding only captions has 0 data rows.
    return grid().rows() - grid().fixedRows();
}

int PickListWindow::showModal()
{
    // The box or cell that opened the look-up has the focus back once it closes; a cell's editor
    // may be gone by then, and its grid takes the focus instead.
    const QPointer<QWidget> opener = QApplication::focusWidget();
    QPointer<QAbstractItemView> view;
    // Walks up from the focused widget to the nearest item view, so a grid can take the focus back
    // if its cell editor is gone.
    for (QWidget* w = opener; w && !view; w = w->parentWidget())
        view = qobject_cast<QAbstractItemView*>(w);
    const int result = hv::MessageService::execDialog(this);
    if (opener && opener->isVisible())
        opener->setFocus(Qt::PopupFocusReason);
    else if (view)
        view->setFocus(Qt::PopupFocusReason);
    return result;
}

void PickListWindow::search()
{
    runSearch();
}

bool PickListWindow::pickRow(int row)
{
    // The caption row, or a row past the end, picks nothing and leaves the dialog open.
    if (!isDataRow(row))
        return false;
    setCurrent(row, grid().col());
    for (const Output& out : outputs_)
        *out.value = cell(row, out.col);
    done(QDialog::Accepted);
    return true;
}

bool PickListWindow::gridKey(int)
{
    return false;
}

void PickListWindow::setColumns(const std::vector<Column>& columns)
{
    hv::Grid& g = grid();
    g.setCols(static_cast<int>(columns.size()));
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const Column& col = columns[static_cast<size_t>(c)];
        g.setText(0, c, col.caption);
        // A hidden column gets width 0 but stays in the grid, so cell can still read it.
        g.setColWidth(c, col.hidden ? 0 : col.widthTwips);
        g.setColAlignment(c, col.align);
    }
}

void PickListWindow::setCodeColumns(const QString& code, const QString& name, const QString& third)
{
    setColumns({{code, 1470, hv::GridAlign::Center},
                {name, 1395, hv::GridAlign::Left},
                {third, 2475, hv::GridAlign::General},
                {QString(), 15, hv::GridAlign::General}});
}

QPushButton* PickListWindow::addButton(const QString& caption, const QString& objectName)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // Not auto-default, so Enter in the dialog does not press it.
    button->setAutoDefault(false);
    topBar_->addWidget(button);
    return button;
}

QTabBar* PickListWindow::addNameTabs()
{
    auto* tabs = new QTabBar(this);
    tabs->setObjectName(QStringLiteral("TabOne1"));
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    for (const QString& caption : LookupQueries::nameTabCaptions())
        tabs->addTab(caption);
    body_->addWidget(tabs);
    connect(tabs, &QTabBar::tabBarClicked, this, [this, tabs](int index) {
        if (index < 0)
            return;
        // tabByClick_ stops the setCurrentIndex below from running nameTabChosen again through
        // currentChanged. A click on the tab that is already current still reloads, because
        // tabBarClicked fires anyway.
        tabByClick_ = true;
        tabs->setCurrentIndex(index);
        tabByClick_ = false;
        nameTabChosen(index);
    });
    connect(tabs, &QTabBar::currentChanged, this, [this](int index) {
        // Changes of tab not made by a click, such as from the keyboard, arrive only here.
        if (!tabByClick_ && index >= 0)
            nameTabChosen(index);
    });
    return tabs;
}

void PickListWindow::finishLoad()
{
    // Wide enough for every column of the grid next to its scroll bar.
    int columns = 0;
    for (int c = 0; c < grid().cols(); ++c)
        columns += hv::px(grid().colWidth(c));
    const QMargins margins = body_->contentsMargins();
    const int needed = columns + 2 * flex_->frameWidth() + flex_->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                       + margins.left() + margins.right() + 4;
    // Sizes are in twips. The width is the larger of the design width and the column total plus
    // frame, scroll bar, margins and 4 pixels; the height is always the design height.
    resize(std::max(design_.width() / kTwipsPerPixel, needed), design_.height() / kTwipsPerPixel);
    FORM_INIT(this, hv::session().gHelpRightAlign == QLatin1String("1") ? 10 : 3);
    // Fixed after FORM_INIT, so the size it leaves is final.
    setFixedSize(size());
}

bool PickListWindow::fill(const LookupRows& rows)
{
    BusyCursor busy;
    hv::Grid& g = grid();
    // Old rows are cleared before the read is checked, so a failed read leaves only the caption
    // row.
    g.clearData();
    if (!LookupQueries::readOk(rows))
        return false;
    // Redraw is off while rows are added, so the grid paints once at the end.
    g.setRedraw(false);
    for (const auto& row : rows.rows)
        g.addRow(row);
    g.setRedraw(true);
    return true;
}

QString PickListWindow::cell(int row, int col) const
{
    return grid().text(row, col);
}

bool PickListWindow::isDataRow(int row) const
{
    // Data rows run from fixedRows up to rows - 1.
    return row >= grid().fixedRows() && row < grid().rows();
}

void PickListWindow::setCurrent(int row, int col)
{
    grid().setCurrent(row, col);
}

void PickListWindow::focusGrid()
{
    flex_->setFocus();
}

void PickListWindow::focusFirstRowIfAny(int col)
{
    // With an empty list, the focus and the current cell stay where they were.
    if (dataRows() < 1)
        return;
    setCurrent(1, col);
    focusGrid();
}

void PickListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only show events the program caused, such as show or exec, run activated; window-system
    // shows such as a restore do not.
    if (!event->spontaneous())
        activated();
}

void PickListWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the look-up without a pick; Enter never presses a button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        reject();
        return;
    }
    // Enter is accepted here so the dialog's default-button handling never sees it.
    if (isEnter(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool PickListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (isEnter(key)) {
            search();
            return true;
        }
        if (key == Qt::Key_Down && downToGrid_) {
            focusGrid();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PickListWindow::onGridKey(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        flex_->consumeKey();
        reject();
        return;
    }
    if (isEnter(key)) {
        flex_->consumeKey();
        pickRow(grid().row());
        return;
    }
    if (key == Qt::Key_F12) {
        flex_->consumeKey();
        exportGrid();
        return;
    }
    // Any other key is consumed only when the subclass's gridKey claims it.
    if (gridKey(key))
        flex_->consumeKey();
}

void PickListWindow::exportGrid()
{
    BusyCursor busy;
    // F12 in the grid exports all of it, with empty strings for both other arguments.
    GRID_TO_EXCEL(grid(), QString(), QString());
}

}  // namespace lookup
