#include "platform/ui/GridView.h"

#include "platform/FigureMix.h"
#include "platform/Grid.h"
#include "platform/GridModel.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace hv {
namespace {

// The least number of rows above and below the rows in view whose merged runs are shown.
constexpr int kSpanRowsUnseen = 100;

void setUpLook(QTableView* v)
{
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->verticalHeader()->setMinimumSectionSize(1);
    v->horizontalHeader()->setMinimumSectionSize(1);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setWordWrap(false);
    v->setGridStyle(Qt::SolidLine);
}

}  // namespace

GridView::GridView(QWidget* parent)
    : QTableView(parent)
    , ownGrid_(new Grid(this))
    , model_(new GridModel(ownGrid_, this))
    , frozen_(new QTableView(this))
{
    setUpLook(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setModel(model_);

    setUpLook(frozen_);
    frozen_->setModel(model_);
    frozen_->setSelectionModel(selectionModel());
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setAutoScroll(false);  // the caption rows never scroll with the cursor
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->viewport()->installEventFilter(this);
    viewport()->stackUnder(frozen_);

    connect(horizontalScrollBar(), &QScrollBar::valueChanged, frozen_->horizontalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GridView::followSpans);
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
            [this](int value) {
                if (value != 0)
                    frozen_->verticalScrollBar()->setValue(0);
            });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int size) { frozen_->setColumnWidth(col, size); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        frozen_->setRowHeight(row, size);
        updateFrozenGeometry();
    });
    connect(model_, &GridModel::refreshed, this, &GridView::applyGrid);
    connect(model_, &GridModel::cellEdited, this, &GridView::cellEdited);
    connect(model_, &QAbstractItemModel::dataChanged, this, &GridView::applySpansSoon);
    connect(model_, &QAbstractItemModel::dataChanged, this, &GridView::fitWholeCells);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { emit cellClicked(i.row(), i.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit cellDoubleClicked(i.row(), i.column()); });

    setGrid(ownGrid_);
}

Grid* GridView::grid() const
{
    return model_->grid();
}

void GridView::setGrid(Grid* grid)
{
    if (!grid)
        grid = ownGrid_;
    disconnect(currentConn_);
    currentConn_ = connect(grid, &Grid::currentChanged, this, &GridView::showGridCurrent);
    if (grid != model_->grid())
        model_->setGrid(grid);
    else
        applyGrid();
}

GridModel* GridView::gridModel() const
{
    return model_;
}

void GridView::setColEditable(int col, bool on)
{
    model_->setColEditable(col, on);
}

bool GridView::colEditable(int col) const
{
    return model_->colEditable(col);
}

void GridView::consumeKey()
{
    keyConsumed_ = true;
}

int GridView::twipsToPixels(int twips)
{
    return px(twips);
}

int GridView::widthForColumns() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (const Grid* g = grid())
        for (int c = 0; c < g->cols(); ++c)
            if (!g->colHidden(c))
                width += shownWidth(c);
    return width;
}

// A column the design narrows to a single pixel is kept out of sight as a hidden one is.
bool GridView::inSight(int col) const
{
    const Grid* g = grid();
    return g && !g->colHidden(col) && twipsToPixels(g->colWidth(col)) > 1;
}

// Figures stand in right-aligned or formatted columns; codes, names and dates keep to the left or
// the centre.
bool GridView::showsFigures(int col) const
{
    const Grid* g = grid();
    return inSight(col) && (g->colAlignment(col) == GridAlign::Right || !g->colFormat(col).isEmpty());
}

// Whether the column shows the cell's text whole whatever the design's width: a figure in a column
// of figures, an unbreakable token (a date, a voucher number, a code) in any other.
bool GridView::showsWhole(const QString& shown, int col) const
{
    return showsFigures(col) ? figureMixOf(shown).has_value() : isWholeToken(shown);
}

// The column width that shows a figure or a token whole: its text with every digit the font's
// widest (the cells of a column differ in their digits), the item margins on either side and the
// grid line.
int GridView::wholePixels(const QString& shown, int col) const
{
    QFont f = font();
    if (col < grid()->fixedCols())
        f.setBold(true);  // as the model draws the fixed columns
    const QFontMetricsF metrics(f);
    // Found once a font: a grid being typed into asks for every cell it sets.
    if (widestDigit_.isNull() || digitFont_ != f) {
        digitFont_ = f;
        widestDigit_ = QLatin1Char('0');
        for (char16_t digit = u'1'; digit <= u'9'; ++digit)
            if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widestDigit_))
                widestDigit_ = QChar(digit);
    }
    QString text = shown;
    for (QChar& ch : text)
        if (ch.isDigit())
            ch = widestDigit_;
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int gridLine = showGrid() ? 1 : 0;
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2 * margin + gridLine + 1;
}

int GridView::shownWidth(int col) const
{
    const int design = twipsToPixels(grid()->colWidth(col));
    const size_t c = static_cast<size_t>(col);
    return c < wholeWidths_.size() ? std::max(design, wholeWidths_[c]) : design;
}

// A cell set on its own (an entry grid's amounts as a line is typed, a code picked) widens its
// column when its figure or token needs more room; the column narrows again only when the grid is
// shown anew.
void GridView::fitWholeCells(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    const Grid* g = grid();
    if (!g || !topLeft.isValid() || !bottomRight.isValid())
        return;
    const int lastCol = std::min(bottomRight.column(), static_cast<int>(wholeWidths_.size()) - 1);
    for (int c = topLeft.column(); c <= lastCol; ++c) {
        if (!inSight(c))
            continue;
        int& need = wholeWidths_[static_cast<size_t>(c)];
        const int before = need;
        for (int r = std::max(topLeft.row(), g->fixedRows()); r <= bottomRight.row(); ++r) {
            const QString shown = g->displayText(r, c);
            if (showsWhole(shown, c) && !(g->rowMerge(r) && g->mergedAcross(r, c)))
                need = std::max(need, wholePixels(shown, c));
        }
        if (need > before) {
            setColumnWidth(c, shownWidth(c));
            frozen_->setColumnWidth(c, shownWidth(c));
        }
    }
}

// Everything the grid holds besides its texts, after each rebuild of the model.
void GridView::applyGrid()
{
    const Grid* g = grid();
    if (!g)
        return;

    QFont f = font();
    if (f.pointSize() != g->fontSize()) {
        f.setPointSize(g->fontSize());
        setFont(f);
        frozen_->setFont(f);
    }

    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        if (g->selectionBackColor().isValid())
            pal.setColor(group, QPalette::Highlight, g->selectionBackColor());
        if (g->selectionForeColor().isValid())
            pal.setColor(group, QPalette::HighlightedText, g->selectionForeColor());
    }
    setPalette(pal);
    frozen_->setPalette(pal);

    const int cols = model_->columnCount();
    wholeWidths_.assign(static_cast<size_t>(cols), 0);
    for (int c = 0; c < cols; ++c) {
        const bool hidden = g->colHidden(c);
        setColumnHidden(c, hidden);
        frozen_->setColumnHidden(c, hidden);
        if (hidden)
            continue;
        if (inSight(c)) {
            int& need = wholeWidths_[static_cast<size_t>(c)];
            for (const QString& shown : showsFigures(c) ? g->widestFigures(c) : g->widestTokens(c))
                need = std::max(need, wholePixels(shown, c));
        }
        const int px = shownWidth(c);
        setColumnWidth(c, px);
        frozen_->setColumnWidth(c, px);
    }

    const int defaultTwips = g->rowHeight(-1);
    verticalHeader()->setDefaultSectionSize(twipsToPixels(defaultTwips));
    frozen_->verticalHeader()->setDefaultSectionSize(twipsToPixels(defaultTwips));
    const int rows = model_->rowCount();
    for (int r = 0; r < rows; ++r) {
        const int twips = g->rowHeight(r);
        if (twips != defaultTwips) {
            setRowHeight(r, twipsToPixels(twips));
            frozen_->setRowHeight(r, twipsToPixels(twips));
        }
    }

    applySpans();
    frozen_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    updateFrozenGeometry();
    showGridCurrent(g->row(), g->col());
}

// The rows whose merged runs the view shows: the rows in view and a page above and below, so
// that scrolling by a page or less needs no new runs. A view not laid out yet takes the first rows.
std::pair<int, int> GridView::rowsForSpans() const
{
    const int rowPixels = std::max(1, verticalHeader()->defaultSectionSize());
    const int page = std::max(kSpanRowsUnseen, viewport()->height() / rowPixels + 1);
    const int top = std::max(0, rowAt(0));
    return {std::max(0, top - page), top + 2 * page};
}

void GridView::applySpans()
{
    spansDue_ = false;
    const Grid* g = grid();
    if (!g)
        return;
    // The caption rows stand in the frozen view whatever the scrolling.
    const auto [first, last] = rowsForSpans();
    std::vector<GridMergedRun> runs = g->mergedRuns(first, last);
    for (const GridMergedRun& run : g->mergedRuns(0, std::min(first, g->fixedRows()) - 1))
        if (run.row + run.rows <= first)
            runs.push_back(run);
    spanRows_ = {first, last};
    if (runs.empty() && !hasSpans_)
        return;
    clearSpans();
    frozen_->clearSpans();
    // The model may still have fewer rows than the grid (its redrawing is off).
    const int rows = model_->rowCount();
    const int cols = model_->columnCount();
    hasSpans_ = false;
    for (const GridMergedRun& run : runs) {
        const int n = std::min(run.row + run.rows, rows) - run.row;
        const int across = std::min(run.col + run.cols, cols) - run.col;
        if (n < 1 || across < 1 || n * across < 2)
            continue;
        setSpan(run.row, run.col, n, across);
        if (run.row < g->fixedRows())
            frozen_->setSpan(run.row, run.col, n, across);
        hasSpans_ = true;
    }
}

// Scrolled (or grown) past the rows whose runs are shown: the runs of the rows now in view.
void GridView::followSpans()
{
    const int top = std::max(0, rowAt(0));
    const int bottom = top + viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize());
    if (top < spanRows_.first || bottom > spanRows_.second)
        applySpans();
}

// Cells change one by one while a window fills its grid: the runs are worked out once
// the filling is over rather than after every cell.
void GridView::applySpansSoon()
{
    if (spansDue_)
        return;
    spansDue_ = true;
    QTimer::singleShot(0, this, [this] {
        if (spansDue_)
            applySpans();
    });
}

QModelIndex GridView::indexAt(const QPoint& pos) const
{
    // A merged cell stands for the cell of every row it covers; the row under the pointer is
    // the one meant, not the first of the run.
    const QModelIndex i = QTableView::indexAt(pos);
    if (!i.isValid())
        return i;
    const int r = rowAt(pos.y());
    const int c = columnAt(pos.x());
    return (r < 0 || c < 0) ? i : model_->index(r, c);
}

void GridView::showGridCurrent(int row, int col)
{
    if (syncing_ || row >= model_->rowCount() || col >= model_->columnCount())
        return;
    const QModelIndex i = model_->index(row, col);
    if (i == currentIndex())
        return;
    syncing_ = true;
    executeDelayedItemsLayout();  // scroll ranges fit the rows the grid has now
    // A caption cell cannot be selected; the cursor still stands on it.
    selectionModel()->setCurrentIndex(i, (model_->flags(i) & Qt::ItemIsSelectable)
                                             ? QItemSelectionModel::ClearAndSelect
                                             : QItemSelectionModel::Clear);
    syncing_ = false;
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (syncing_ || !current.isValid() || !grid())
        return;
    syncing_ = true;
    grid()->setCurrent(current.row(), current.column());
    syncing_ = false;
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    keyConsumed_ = false;
    emit keyPressed(event->key(), event->modifiers());
    if (keyConsumed_) {
        keyConsumed_ = false;
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    // Keyboard moves stay out of the fixed columns when there is a column to stay in.
    if (next.isValid() && grid() && next.column() < grid()->fixedCols() && currentIndex().isValid()
        && currentIndex().column() >= grid()->fixedCols())
        return model_->index(next.row(), currentIndex().column());
    return next;
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || !grid() || index.row() < grid()->fixedRows())
        return;
    // The frozen caption rows cover the top of the viewport: keep the cell below them.
    const int top = visualRect(index).top();
    const int covered = frozenHeight();
    if (top < covered)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (covered - top));
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == frozen_->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* me = static_cast<QMouseEvent*>(event);
            const QModelIndex i = frozen_->indexAt(me->position().toPoint());
            if (i.isValid()) {
                if (event->type() == QEvent::MouseButtonPress)
                    emit cellClicked(i.row(), i.column());
                else
                    emit cellDoubleClicked(i.row(), i.column());
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return true;
        case QEvent::Wheel:
            QCoreApplication::sendEvent(viewport(), event);
            return true;
        default: break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    updateFrozenGeometry();
    followSpans();
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    updateFrozenGeometry();
}

int GridView::frozenHeight() const
{
    const Grid* g = grid();
    if (!g)
        return 0;
    const int fixed = std::min(g->fixedRows(), model_->rowCount());
    int h = 0;
    for (int r = 0; r < fixed; ++r)
        h += rowHeight(r);
    return std::min(h, viewport()->height());
}

void GridView::updateFrozenGeometry()
{
    const int h = frozenHeight();
    frozen_->setVisible(h > 0);
    const QRect vp = viewport()->geometry();
    frozen_->setGeometry(vp.left(), vp.top(), vp.width(), h);
}

}  // namespace hv
