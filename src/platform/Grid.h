#pragma once
// The grid that every list, entry grid and report grid of the programs uses:
// a text matrix with fixed (caption) rows and columns, per-column width, display
// format and alignment, a current cell, a tag, per-cell colours. The model works
// without a window; GridView shows it in a QTableView.
//
// The cells are kept typed (platform/CellTable.h): a number, a date or a text kept once however
// many rows repeat it, so a list of a year holds its rows without a string per cell. A cell gives
// back exactly the text it was set to; the display format is applied when a cell is drawn.
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <memory>
#include <vector>

namespace hv {

class CellTable;

enum class GridAlign { Left, Center, Right, General };

// How the columns and rows marked for merging merge: freely, restricted to the rows where the
// nearest marked column to the left merges too (so a product's lines merge under its code,
// and two products that happen to share a name stay apart), or in the caption rows only (a
// list whose captions span cells while equal figures or units of its data stay apart).
enum class GridMergeMode { Free, RestrictRows, FixedOnly };

// A run of neighbouring cells drawn as one cell: `rows` rows from `row` down (a run down a
// column, cols 1) or `cols` columns from `col` to the right (a run across a row, rows 1).
struct GridMergedRun {
    int row = 0;
    int col = 0;
    int rows = 0;
    int cols = 1;
    bool operator==(const GridMergedRun&) const = default;
};

class Grid : public QObject {
    Q_OBJECT
public:
    explicit Grid(QObject* parent = nullptr);

    // Size. Setting Rows / Cols keeps the cells that still fit; new cells are "".
    int rows() const;
    void setRows(int n);
    int cols() const;
    void setCols(int n);
    int fixedRows() const;
    void setFixedRows(int n);
    int fixedCols() const;
    void setFixedCols(int n);

    // Cell text (TextMatrix). Reading outside the matrix gives "".
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // The typed value a cell holds beside its text: an entry window sets both when a number cell
    // is left (or a rule writes a figure), so that the rules read the value and never parse the
    // shown text again. Setting the text alone drops the value; an invalid QVariant: none.
    QVariant value(int row, int col) const;
    void setValue(int row, int col, const QVariant& value, const QString& text);
    // Appends a row whose cells are the tab-separated fields (a field beyond the last column is dropped).
    void addItem(const QString& tabSeparated);
    void addRow(const std::vector<QString>& cells);
    // Appends the rows of a table, taking them over (the table is left empty): a listing's typed
    // rows become the grid's without a text made per cell. Cells beyond the last column are dropped.
    void appendRows(CellTable&& rows);
    void clearData();  // cuts the grid back to its fixed rows, their texts kept

    // Columns.
    int colWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    bool colHidden(int col) const;  // width 0
    QString colFormat(int col) const;  // a display format such as "###,##0"; "" none
    void setColFormat(int col, const QString& fmt);
    GridAlign colAlignment(int col) const;
    void setColAlignment(int col, GridAlign a);
    // Sizes the column to its widest text plus the given spare twips: the widest of the caption
    // rows, the first and last hundred rows and a hundred rows spread between (a long list is not
    // measured row by row).
    void autoSizeCol(int col, int spareTwips = 10);

    // Merging of equal neighbouring cells down a column. Runs of equal, non-empty text in
    // consecutive rows of a marked column show as one cell; caption rows and data rows
    // merge apart. A blank never merges: rows that merely lack a value are not one group.
    bool colMerge(int col) const;
    void setColMerge(int col, bool on);
    // Merging across a row: runs of equal, non-empty text in neighbouring cells of a marked row
    // show as one cell; fixed and other columns merge apart. A cell that a run down its column
    // covers takes no part in a run across (the corner of two caption rows and a merged caption
    // column spans down, and the row's run across starts after it).
    bool rowMerge(int row) const;
    void setRowMerge(int row, bool on);
    // Whether the cell is part of a run across its row (such a run shows its text centred).
    bool mergedAcross(int row, int col) const;
    GridMergeMode mergeMode() const;
    void setMergeMode(GridMergeMode mode);
    // The runs of two or more cells: the runs down, column by column, each column top to
    // bottom, then the runs across, row by row; read from the cells as they are now.
    std::vector<GridMergedRun> mergedRuns() const;
    // The same for the runs that cover any of the rows firstRow..lastRow, each whole: a view
    // asks for the rows it shows, however long the list.
    std::vector<GridMergedRun> mergedRuns(int firstRow, int lastRow) const;

    // Display text of a cell: the cell text formatted with the column's format when it is a number.
    QString displayText(int row, int col) const;
    // The display texts of the column's data cells that may show its widest figure (see
    // platform/FigureMix.h), one for each mix of characters within one character of the longest
    // figure's: in a font a figure of more characters may still be the narrower one by a comma
    // or a point, never by two characters. Each cell is told by its text and the column's format,
    // so a long list formats no more than those few cells, and the answer is kept until a cell,
    // the format, the caption rows or the merging change. A cell of a run merged across its row
    // is left out: its text has the run's width.
    std::vector<QString> widestFigures(int col) const;
    // The same for the column's unbreakable tokens (isWholeToken): one display text for each shape
    // (the text with every digit taken as one digit) within two characters of the longest token's,
    // the longest sixteen shapes when a column of codes holds more. A letter or two of a wider kind
    // may make a shorter token the wider one; three seldom do. Dates, texts and plain numbers are
    // read as they stand, without formatting; a number the column's format shows is a figure and
    // left to widestFigures. The answer is kept as widestFigures keeps its own.
    std::vector<QString> widestTokens(int col) const;

    // Current cell.
    int row() const;
    int col() const;
    void setCurrent(int row, int col);

    // Row and cell decoration.
    int rowHeight(int row) const;  // twips
    void setRowHeight(int row, int twips);
    QColor cellBackColor(int row, int col) const;  // invalid = default
    void setCellBackColor(int row, int col, const QColor& c);
    void setRowBackColor(int row, const QColor& c);
    QVariant rowData(int row) const;
    void setRowData(int row, const QVariant& v);

    QString tag() const;
    void setTag(const QString& t);

    // Grid-wide style as the grid-style settings give it.
    int fontSize() const;
    void setFontSize(int pt);
    QColor selectionBackColor() const;
    void setSelectionBackColor(const QColor& c);
    QColor selectionForeColor() const;
    void setSelectionForeColor(const QColor& c);
    int minRowHeight() const;
    void setMinRowHeight(int twips);

    // Redraw switch: while off the view is not refreshed (changes are kept).
    bool redraw() const;
    void setRedraw(bool on);

signals:
    void changed();          // structure or many cells changed
    void cellChanged(int row, int col);
    void currentChanged(int row, int col);

private:
    struct Impl;
    std::shared_ptr<Impl> d;
};

// Formats a number text with a display format of the programs ("###,##0", "#,###",
// "###,###.#0", "######.####"): digit grouping where the format has a comma, the
// decimals the format asks for ("0" places always shown, "#" places only when not 0),
// "#,###" shows 0 as "". A format may begin with "\", which the formats of the old platform
// write for the won sign (its Korean fonts drew that code as ₩): the figure then follows
// kWonSign, after the minus of a negative figure ("\#,##0" gives "₩250,000", "-₩5,074").
// A text that is not a number is returned unchanged. Every print path formats its figures here.
QString formatNumber(const QString& numberText, const QString& format);
QString formatNumber(double value, const QString& format);

// Whether a shown text is one a cell shows whole or not at all: a date, a voucher or document
// number, a code, a specification such as "126mm". Latin letters and digits, at least one digit
// among them, joined by nothing else than "-", "/", ".", ":" or "_"; no white space within it,
// though white space may pad it before and after (the padding is shown, and measured, with it).
// Names, labels and free text are not.
bool isWholeToken(QStringView shown);

// The won sign as the program prints and shows it.
inline constexpr QChar kWonSign{u'\u20a9'};

}  // namespace hv
