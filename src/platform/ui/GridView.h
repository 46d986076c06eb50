#pragma once
// Shows an hv::Grid: caption rows frozen at the top in grey and bold, column widths
// in twips (15 to a pixel), hidden columns of width 0, display formats, alignments,
// cell colours, the grid's font size and selection colours, and the current cell kept
// the same in the grid and in the view. The grid's merged runs show as one cell each,
// recomputed whenever its cells change; a click in a merged cell still means the row
// under the pointer. Only the runs of the rows in view (and a page around them) are worked
// out, again as the view scrolls, so a list of a year costs no more to show than its first
// page. While the grid's redrawing is off the view stays as it was.
//
// A column of figures (a right-aligned column, or one with a display format) is shown at least
// as wide as its widest figure in the view's font, total rows included, so that no amount is cut;
// any other column at least as wide as its widest unbreakable token (hv::isWholeToken: a date, a
// voucher or document number, a code), while its names and free text are cut at the design's width.
// The grid's width is the least a column shows, and the grid keeps it (a printout or an export
// takes nothing of the widening). Hidden columns, and those the design narrows to a pixel, stay
// out of sight.
#include <QFont>
#include <QTableView>
#include <utility>
#include <vector>

namespace hv {

class Grid;
class GridModel;

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    // The view starts with a grid of its own; another grid can be shown instead
    // (not owned). nullptr goes back to the view's own grid.
    Grid* grid() const;
    void setGrid(Grid* grid);
    GridModel* gridModel() const;

    void setColEditable(int col, bool on);
    bool colEditable(int col) const;

    // A slot of keyPressed calls this to keep the view from handling the key itself.
    void consumeKey();

    // A grid measure in pixels: hv::px of platform/Twips.h.
    static int twipsToPixels(int twips);
    // The width that shows every shown column of the grid whole: the columns as the view shows
    // them, the frame and the room of a vertical scroll bar. A window sized to it never hides a
    // column behind scrolling.
    int widthForColumns() const;

    QModelIndex indexAt(const QPoint& pos) const override;

signals:
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void cellClicked(int row, int col);        // caption cells included
    void cellDoubleClicked(int row, int col);  // caption cells included
    void cellEdited(int row, int col);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyGrid();
    void showGridCurrent(int row, int col);
    int frozenHeight() const;
    void updateFrozenGeometry();
    void applySpans();
    void applySpansSoon();
    std::pair<int, int> rowsForSpans() const;
    void followSpans();
    bool inSight(int col) const;
    bool showsFigures(int col) const;
    bool showsWhole(const QString& shown, int col) const;
    int wholePixels(const QString& shown, int col) const;
    int shownWidth(int col) const;
    void fitWholeCells(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    Grid* ownGrid_;
    GridModel* model_;
    QTableView* frozen_;  // the caption rows, laid over the top of the viewport
    QMetaObject::Connection currentConn_;
    bool syncing_ = false;
    bool keyConsumed_ = false;
    bool hasSpans_ = false;
    bool spansDue_ = false;
    std::pair<int, int> spanRows_{0, -1};  // the rows whose runs are shown
    std::vector<int> wholeWidths_;          // pixels the widest figure or token of each column needs; 0: none
    mutable QFont digitFont_;               // the font the widest digit was found in
    mutable QChar widestDigit_;             // that font's widest digit ('\0': not found yet)
};

}  // namespace hv
