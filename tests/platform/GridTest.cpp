/*
 * Exercises hv::Grid, a text matrix whose leading fixed rows hold captions. The checks cover
 * resizing, out-of-range reads and writes, typed values kept beside texts, tab-split items,
 * clearing data, column formats applied only on display, bulk appending from a CellTable, widths
 * and autosizing, signals held back while redraw is off, the current cell, back colours and row
 * heights. Merging is checked for runs of equal non-blank cells down marked columns under the
 * Free, RestrictRows and FixedOnly modes, and across marked rows. The texts the grid hands out for
 * measuring whole tokens are also checked. GridSignals records which calls notify a view.
 */
#include "platform/Grid.h"

#include "platform/CellTable.h"

#include <QDate>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Records the emissions of the grid's signals.
struct GridSignals {
    // The lambdas capture this, so the recorder must stay alive for as long as the grid emits to
    // it. Each test declares it after its grid.
    explicit GridSignals(hv::Grid& g)
    {
        QObject::connect(&g, &hv::Grid::changed, [this] { ++changed; });
        QObject::connect(&g, &hv::Grid::cellChanged, [this](int r, int c) { cells.emplace_back(r, c); });
        QObject::connect(&g, &hv::Grid::currentChanged, [this](int r, int c) { current.emplace_back(r, c); });
    }
    // changed counts emissions, while cells and current keep each (row, column) in the order it
    // was emitted.
    int changed = 0;
    std::vector<std::pair<int, int>> cells;
    std::vector<std::pair<int, int>> current;
};

// A grid with one caption row and three columns: code, name, amount.
class GridTest : public ::testing::Test {
protected:
    // Every test starts from one fixed caption row, with the three captions in row 0.
    void SetUp() override
    {
        grid.setCols(3);
        grid.setText(0, 0, QStringLiteral("코드"));
        grid.setText(0, 1, QStringLiteral("거래처명"));
        grid.setText(0, 2, QStringLiteral("금액"));
    }

    // The row is read through text(), so the raw texts are returned, not the formatted ones.
    QStringList rowTexts(int row) const
    {
        QStringList out;
        for (int c = 0; c < grid.cols(); ++c)
            out << grid.text(row, c);
        return out;
    }

    hv::Grid grid;
};

// A fresh grid has one row, and that row is fixed. It has no fixed columns, and redraw is on.
TEST_F(GridTest, StartsWithOneCaptionRow)
{
    hv::Grid fresh;
    EXPECT_EQ(fresh.rows(), 1);
    EXPECT_EQ(fresh.fixedRows(), 1);
    EXPECT_EQ(fresh.fixedCols(), 0);
    EXPECT_TRUE(fresh.redraw());
}

TEST_F(GridTest, ResizingKeepsTheCellsThatStillFit)
{
    grid.addItem(QStringLiteral("A01\t한빛상사\t1500"));
    grid.addItem(QStringLiteral("A02\t대성유통\t2500"));
    // Shrinking to two columns and two rows drops the amount column and the second data row.
    grid.setCols(2);
    grid.setRows(2);
    EXPECT_EQ(rowTexts(1), (QStringList{"A01", "한빛상사"}));
    // Growing again brings back blank cells, not the dropped texts. A cell cut by a resize is gone
    // for good.
    grid.setCols(4);
    grid.setRows(3);
    EXPECT_EQ(rowTexts(1), (QStringList{"A01", "한빛상사", "", ""}));
    EXPECT_EQ(rowTexts(2), (QStringList{"", "", "", ""}));
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("거래처명"));
}

TEST_F(GridTest, CellsOutsideTheMatrixReadEmptyAndIgnoreWrites)
{
    // None of these writes grows the grid. They go past the last row, past the last column, or to
    // a negative row.
    grid.setText(5, 0, QStringLiteral("x"));
    grid.setText(0, 3, QStringLiteral("x"));
    grid.setText(-1, 0, QStringLiteral("x"));
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.text(5, 0), QString());
    EXPECT_EQ(grid.text(0, -1), QString());
}

TEST_F(GridTest, ACellKeepsItsValueBesideItsTextUntilTheTextChangesAlone)
{
    grid.setRows(3);
    GridSignals heard(grid);
    // setValue stores the typed value and its shown text together, and it emits a single
    // cellChanged.
    grid.setValue(1, 2, QVariant(1500), QStringLiteral("1,500"));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("1,500"));
    EXPECT_EQ(grid.value(1, 2), QVariant(1500));
    EXPECT_EQ(heard.cells, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_FALSE(grid.value(1, 1).isValid());
    EXPECT_FALSE(grid.value(2, 2).isValid());
    grid.setValue(5, 2, QVariant(1), QStringLiteral("1"));  // outside: ignored
    EXPECT_FALSE(grid.value(5, 2).isValid());

    // A text written alone (an edit, a loader) is no longer the value's text: the value goes,
    // even when the text happens to be the same.
    grid.setText(1, 2, QStringLiteral("1,500"));
    EXPECT_FALSE(grid.value(1, 2).isValid());
    // Cutting the grid to its caption row and growing it again drops the value together with the
    // text.
    grid.setValue(1, 2, QVariant(7), QStringLiteral("7"));
    grid.setRows(1);
    grid.setRows(3);
    EXPECT_FALSE(grid.value(1, 2).isValid());
    EXPECT_EQ(grid.text(1, 2), QString());
}

// Missing fields are left blank, and fields past the last column are dropped.
TEST_F(GridTest, AddItemSplitsTabsAndDropsFieldsBeyondTheLastColumn)
{
    const struct {
        QString line;
        QStringList cells;
    } cases[] = {
        {QStringLiteral("A01\t한빛상사\t1500"), {"A01", "한빛상사", "1500"}},
        {QStringLiteral("A02\t대성유통\t2500\t여분\t또"), {"A02", "대성유통", "2500"}},
        {QStringLiteral("A03"), {"A03", "", ""}},
        {QStringLiteral("\t\t7"), {"", "", "7"}},
    };
    for (const auto& c : cases) {
        grid.addItem(c.line);
        EXPECT_EQ(rowTexts(grid.rows() - 1), c.cells) << c.line.toStdString();
    }
    grid.addRow({QStringLiteral("B01"), QStringLiteral("새거래처"), QStringLiteral("1"), QStringLiteral("x")});
    EXPECT_EQ(rowTexts(grid.rows() - 1), (QStringList{"B01", "새거래처", "1"}));
    // The grid holds the caption row, four items and one addRow, which make six rows.
    EXPECT_EQ(grid.rows(), 6);
}

TEST_F(GridTest, ClearDataKeepsTheFixedRowsAndTheirTexts)
{
    // Row 1 becomes a second caption row, so the items land in rows 2 and 3, and the current cell
    // starts on row 3.
    grid.setFixedRows(2);
    grid.setText(1, 2, QStringLiteral("(원)"));
    grid.addItem(QStringLiteral("A01\t한빛상사\t1500"));
    grid.addItem(QStringLiteral("A02\t대성유통\t2500"));
    grid.setCurrent(3, 1);
    GridSignals sig(grid);

    // Only the data rows go. The current row falls back to the last fixed row, and one
    // currentChanged is emitted.
    grid.clearData();

    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(rowTexts(0), (QStringList{"코드", "거래처명", "금액"}));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("(원)"));
    EXPECT_EQ(grid.row(), 1);  // the current cell moved back inside
    EXPECT_EQ(sig.current.size(), 1u);
}

TEST_F(GridTest, FixedRowsAndRowsStayConsistent)
{
    // Each setting keeps the counts consistent. Raising fixedRows grows rows, lowering rows lowers
    // fixedRows, raising fixedCols grows cols, and lowering cols lowers fixedCols.
    grid.setFixedRows(3);
    EXPECT_EQ(grid.rows(), 3);
    grid.setRows(1);
    EXPECT_EQ(grid.fixedRows(), 1);
    grid.setFixedCols(5);
    EXPECT_EQ(grid.cols(), 5);
    grid.setCols(2);
    EXPECT_EQ(grid.fixedCols(), 2);
}

TEST_F(GridTest, DisplayTextUsesTheColumnFormatOnDataCellsOnly)
{
    // "#,###" shows zero as nothing, so the "0" in row 2 displays empty.
    grid.setColFormat(2, QStringLiteral("#,###"));
    grid.setText(0, 2, QStringLiteral("1234"));  // a caption that happens to be a number
    grid.addItem(QStringLiteral("A01\t한빛상사\t1234567"));
    grid.addItem(QStringLiteral("A02\t대성유통\t0"));
    grid.addItem(QStringLiteral("[합계]\t\t미정"));
    EXPECT_EQ(grid.displayText(0, 2), QStringLiteral("1234"));
    EXPECT_EQ(grid.displayText(1, 2), QStringLiteral("1,234,567"));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("1234567"));  // the text itself stays plain
    // The text that is not a number, in row 3, passes through the format unchanged.
    EXPECT_EQ(grid.displayText(2, 2), QString());
    EXPECT_EQ(grid.displayText(3, 2), QStringLiteral("미정"));
    EXPECT_EQ(grid.displayText(1, 1), QStringLiteral("한빛상사"));
}

// The cells are kept typed; what a caller reads is what it wrote, and a cell is formatted only
// when it is shown.
TEST_F(GridTest, EveryKindOfCellReadsAsItsTextAndShowsInTheColumnFormat)
{
    // Under "###,##0.00", "0.050" shows as "0.05", "007" as "7.00", and grouped "1,250" is read as
    // a number. The date and the word stay as they are.
    grid.setColFormat(2, QStringLiteral("###,##0.00"));
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"1234567", "1,234,567.00"}, {"-12.5", "-12.50"},   {"0.050", "0.05"},   {"", ""},
        {"2025-06-01", "2025-06-01"}, {"1,250", "1,250.00"}, {"007", "7.00"},    {"미정", "미정"},
        {"123456789012345678", "123,456,789,012,345,678.00"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(text.toStdString());
        grid.setText(0, 2, text);  // a caption is never formatted
        grid.addRow({QStringLiteral("A01"), QString(), text});
        const int r = grid.rows() - 1;
        EXPECT_EQ(grid.text(r, 2), text);
        EXPECT_EQ(grid.displayText(r, 2), QString::fromUtf8(c.shown));
        EXPECT_EQ(grid.text(0, 2), text);
        EXPECT_EQ(grid.displayText(0, 2), text);
        // A value set in another cell of the row reads back as its double, with its text beside
        // it.
        grid.setValue(r, 1, 3.0, QStringLiteral("3"));
        EXPECT_EQ(grid.value(r, 1).toDouble(), 3.0);
        EXPECT_EQ(grid.text(r, 1), "3");
    }
}

// A listing hands its typed rows to the grid, which shows them as rows added one by one would.
TEST_F(GridTest, AppendedRowsShowAsTheSameRowsAddedOneByOne)
{
    // The rows include a negative decimal, a blank amount and a zero, so formatting is compared on
    // each kind.
    const std::vector<std::vector<QString>> rows{
        {"A01", "한빛상사", "1500"}, {"A01", "한빛상사", "-2500.50"}, {"A02", "대성유통", ""}, {"", "[합계]", "0"}};
    hv::Grid added;
    added.setCols(3);
    // The table has a fourth column that the three-column grid has no room for.
    hv::CellTable table(4);  // a field beyond the last column is dropped
    for (const auto& row : rows) {
        added.addRow(row);
        const int r = table.appendRow();
        for (int c = 0; c < 3; ++c)
            table.setText(r, c, row[static_cast<size_t>(c)]);
        table.setText(r, 3, QStringLiteral("버림"));
    }
    grid.setColFormat(2, QStringLiteral("#,##0"));
    added.setColFormat(2, QStringLiteral("#,##0"));
    GridSignals sig(grid);
    // appendRows takes the table by move, leaves it empty, and emits changed once for the whole
    // block rather than once per row.
    grid.appendRows(std::move(table));
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(sig.changed, 1);
    ASSERT_EQ(grid.rows(), added.rows());
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(grid.text(r, c), added.text(r, c)) << r << "," << c;
            EXPECT_EQ(grid.displayText(r, c), added.displayText(r, c)) << r << "," << c;
        }
    EXPECT_EQ(rowTexts(0), (QStringList{"코드", "거래처명", "금액"}));
    // "-2500.50" under "#,##0" rounds away from zero to "-2,501".
    EXPECT_EQ(grid.displayText(2, 2), "-2,501");

    // Cut back and listed again: the captions stay, the rows are the new ones.
    grid.setRowBackColor(4, Qt::yellow);
    // After clearing and appending, row 1 is a new row and carries no back colour.
    grid.clearData();
    EXPECT_EQ(rowTexts(0), (QStringList{"코드", "거래처명", "금액"}));
    hv::CellTable again(3);
    again.setRows(1);
    again.setText(0, 1, QStringLiteral("새거래처"));
    grid.appendRows(std::move(again));
    EXPECT_EQ(rowTexts(1), (QStringList{"", "새거래처", ""}));
    EXPECT_FALSE(grid.cellBackColor(1, 0).isValid());
    // Growing after an append keeps the appended row and adds a blank one.
    grid.setRows(3);
    EXPECT_EQ(rowTexts(1), (QStringList{"", "새거래처", ""}));
    EXPECT_EQ(rowTexts(2), (QStringList{"", "", ""}));
}

TEST_F(GridTest, WidthZeroHidesAColumnAndAutoSizeLeavesItHidden)
{
    // A width of zero marks the column hidden, and autosizing does not bring it back.
    grid.setColWidth(0, 0);
    EXPECT_TRUE(grid.colHidden(0));
    grid.autoSizeCol(0);
    EXPECT_TRUE(grid.colHidden(0));

    grid.addItem(QStringLiteral("A01\t가\t1"));
    grid.autoSizeCol(1);
    const int narrow = grid.colWidth(1);
    grid.addItem(QStringLiteral("A02\t주식회사 한빛상사 서울지점\t1"));
    // With the longer name and the argument 300, the column must come out wider than the first
    // width plus 300.
    grid.autoSizeCol(1, 300);
    EXPECT_GT(grid.colWidth(1), narrow + 300);
    EXPECT_FALSE(grid.colHidden(1));
}

// A long list is sized from a sample of its rows, yet the column fits the widest text of the
// rows the list shows when it opens and of its last row (where a total stands).
TEST_F(GridTest, AutoSizeOfALongListFitsItsWidestShownText)
{
    const QString wide = QStringLiteral("주식회사 한빛상사 서울지점 영업부");
    const QString total = QStringLiteral("합계 주식회사 한빛상사 서울지점 영업부 123,456,789,000");
    // The reference width is that of the text alone in a one-column grid.
    const auto widthWith = [](const QString& text) {
        hv::Grid alone;
        alone.setCols(1);
        alone.addItem(text);
        alone.autoSizeCol(0);
        return alone.colWidth(0);
    };
    for (const int wideRow : {1, 40, 99}) {
        hv::Grid list;
        list.setCols(1);
        // Data row r + 1 holds item r, because row 0 is the caption. Each pass puts the wide text
        // at row 1, 40 or 99, and the total becomes row 20001.
        for (int r = 0; r < 20000; ++r)
            list.addItem(r + 1 == wideRow ? wide : QStringLiteral("한빛%1").arg(r));
        list.autoSizeCol(0);
        EXPECT_EQ(list.colWidth(0), widthWith(wide)) << wideRow;
        list.addItem(total);
        list.autoSizeCol(0);
        EXPECT_EQ(list.colWidth(0), widthWith(total)) << wideRow;
    }
}

TEST_F(GridTest, RedrawOffHoldsBackTheSignalsUntilSwitchedOn)
{
    GridSignals sig(grid);

    // While redraw is off the changes are applied but no signal is emitted. Switching it on emits
    // a single changed for them all.
    grid.setRedraw(false);
    grid.addItem(QStringLiteral("A01\t한빛상사\t1500"));
    grid.setText(1, 2, QStringLiteral("1600"));
    grid.setColWidth(1, 2000);
    EXPECT_EQ(sig.changed, 0);
    EXPECT_TRUE(sig.cells.empty());
    EXPECT_EQ(grid.rows(), 2);  // the changes themselves are kept
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("1600"));

    grid.setRedraw(true);
    EXPECT_EQ(sig.changed, 1);

    // An off and on switch with nothing changed in between emits nothing.
    grid.setRedraw(false);
    grid.setRedraw(true);  // nothing changed in between
    EXPECT_EQ(sig.changed, 1);

    grid.setText(1, 2, QStringLiteral("1700"));
    EXPECT_EQ(sig.cells, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(GridTest, CurrentCellStaysInsideTheMatrix)
{
    grid.addItem(QStringLiteral("A01\t한빛상사\t1500"));
    grid.addItem(QStringLiteral("A02\t대성유통\t2500"));
    GridSignals sig(grid);

    // Only this move is emitted. The two moves outside the matrix are ignored silently.
    grid.setCurrent(2, 2);
    grid.setCurrent(9, 0);   // outside: ignored
    grid.setCurrent(2, -1);  // outside: ignored
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 2);
    // Cutting to two columns pulls the current column from 2 to 1, which emits the second
    // currentChanged, (2, 1).
    grid.setCols(2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(sig.current, (std::vector<std::pair<int, int>>{{2, 2}, {2, 1}}));
}

TEST_F(GridTest, BackColoursFollowRowsAndColumns)
{
    grid.addItem(QStringLiteral("A01\t한빛상사\t1500"));
    grid.addItem(QStringLiteral("[합계]\t\t1500"));
    // A row colour reads on every cell of its row, while a cell colour reads only on that cell.
    const QColor total(255, 255, 192);
    grid.setRowBackColor(2, total);
    grid.setCellBackColor(1, 1, Qt::yellow);
    EXPECT_EQ(grid.cellBackColor(2, 0), total);
    EXPECT_EQ(grid.cellBackColor(2, 2), total);
    EXPECT_EQ(grid.cellBackColor(1, 1), QColor(Qt::yellow));
    EXPECT_FALSE(grid.cellBackColor(1, 0).isValid());

    // After growing to five columns, the new cell in the coloured row 2 reads no colour.
    grid.setCols(5);
    EXPECT_FALSE(grid.cellBackColor(2, 4).isValid());
    grid.clearData();
    grid.addItem(QStringLiteral("A02\t대성유통\t1"));
    EXPECT_FALSE(grid.cellBackColor(1, 1).isValid());  // a new row starts plain
}

TEST_F(GridTest, RowHeightsHaveAFloor)
{
    grid.addItem(QStringLiteral("A01"));
    // The floor lifts the row's height to 400.
    grid.setMinRowHeight(400);
    EXPECT_EQ(grid.rowHeight(1), 400);
    grid.setRowHeight(1, 600);
    EXPECT_EQ(grid.rowHeight(1), 600);
    // A height below the floor is read back as the floor, 400.
    grid.setRowHeight(1, 100);
    EXPECT_EQ(grid.rowHeight(1), 400);
}

}  // namespace

namespace hv {
// This lets gtest print a run as row, column and row count when a comparison of runs fails.
void PrintTo(const GridMergedRun& run, std::ostream* os)
{
    *os << "{row " << run.row << ", col " << run.col << ", " << run.rows << " rows}";
}
}  // namespace hv

namespace {

// The columns are marked before the mode is set, and the runs are then read for the whole grid.
std::vector<hv::GridMergedRun> runsWith(hv::Grid& g, const std::vector<int>& marked, hv::GridMergeMode mode)
{
    for (int c : marked)
        g.setColMerge(c, true);
    g.setMergeMode(mode);
    return g.mergedRuns();
}

// The data rows start at row 1. The caption "A" in column 0 does not join a data run that starts
// with "A".
std::vector<hv::GridMergedRun> runsOf(const std::vector<std::vector<QString>>& dataRows, std::vector<int> marked,
                                      hv::GridMergeMode mode)
{
    hv::Grid g;
    g.setCols(3);
    g.setText(0, 0, QStringLiteral("A"));  // a caption equal to the first data cell stays apart
    for (const auto& row : dataRows)
        g.addRow(row);
    return runsWith(g, marked, mode);
}

using Runs = std::vector<hv::GridMergedRun>;
using M = hv::GridMergeMode;
// Each run gives a row, a column and a count of rows down. In the across cases a fourth number
// counts the columns: "a", "b", "b" in row 0 gives {0, 1, 1, 2}, from column 1 over two columns.
struct Case {
    const char* what;
    std::vector<std::vector<QString>> rows;
    std::vector<int> marked;
    M mode;
    Runs expected;
};

}  // namespace

TEST(GridMergeTest, RunsOfEqualNeighbouringCells)
{
    // Two traces show the modes. "run at the start" has A, A, B, C in rows 1 to 4, giving {1, 0,
    // 2}. In "free" column 1 holds x, x, x, y, so it runs three rows from row 1. Under
    // RestrictRows the same column splits at row 3, where column 0 turns from A to B, giving {1,
    // 1, 2}.
    const Case cases[] = {
        {"run at the start", {{"A"}, {"A"}, {"B"}, {"C"}}, {0}, M::Free, {{1, 0, 2}}},
        {"run in the middle", {{"A"}, {"B"}, {"B"}, {"C"}}, {0}, M::Free, {{2, 0, 2}}},
        {"run at the end", {{"A"}, {"B"}, {"C"}, {"C"}, {"C"}}, {0}, M::Free, {{3, 0, 3}}},
        {"two runs, nothing else", {{"A"}, {"A"}, {"B"}, {"B"}}, {0}, M::Free, {{1, 0, 2}, {3, 0, 2}}},
        {"blanks never merge", {{""}, {""}, {"B"}, {""}, {""}}, {0}, M::Free, {}},
        {"a blank splits a run", {{"B"}, {""}, {"B"}}, {0}, M::Free, {}},
        {"a single row", {{"A"}}, {0}, M::Free, {}},
        {"no rows", {}, {0}, M::Free, {}},
        {"unmarked columns never merge", {{"A", "x"}, {"A", "x"}}, {1}, M::Free, {{1, 1, 2}}},
        {"equal text, not the same column",
         {{"A", "B"}, {"B", "A"}}, {0, 1}, M::Free, {}},
        {"free: each column on its own",
         {{"A", "x"}, {"A", "x"}, {"B", "x"}, {"B", "y"}}, {0, 1}, M::Free,
         {{1, 0, 2}, {3, 0, 2}, {1, 1, 3}}},
        {"restrict rows: a column splits where the one to its left does",
         {{"A", "x"}, {"A", "x"}, {"B", "x"}, {"B", "y"}}, {0, 1}, M::RestrictRows,
         {{1, 0, 2}, {3, 0, 2}, {1, 1, 2}}},
        {"restrict rows: an unmarked column in between is passed over",
         {{"A", "1", "x"}, {"A", "2", "x"}, {"B", "3", "x"}}, {0, 2}, M::RestrictRows,
         {{1, 0, 2}, {1, 2, 2}}},
        {"restrict rows: the first marked column merges freely",
         {{"0", "x"}, {"1", "x"}}, {1}, M::RestrictRows, {{1, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runsOf(c.rows, c.marked, c.mode), c.expected);
    }
}

TEST(GridMergeTest, RunsFollowTheCellsAsTheyChange)
{
    hv::Grid g;
    g.setCols(2);
    g.setFixedRows(2);
    g.setText(0, 0, QStringLiteral("코드"));
    g.setText(1, 0, QStringLiteral("코드"));  // caption rows merge among themselves
    g.setColMerge(0, true);
    for (const char* code : {"A", "A", "A", "B"})
        g.addRow({QString::fromLatin1(code), QString()});
    using Runs = std::vector<hv::GridMergedRun>;
    // Both caption rows hold "코드" and merge as {0, 0, 2}. The data A, A, A, B in rows 2 to 5 give
    // {2, 0, 3}.
    EXPECT_EQ(g.mergedRuns(), (Runs{{0, 0, 2}, {2, 0, 3}}));

    // Rows 2 to 5 now read A, Z, A, B, and no two equal neighbours remain below the captions.
    g.setText(3, 0, QStringLiteral("Z"));  // splits the run of A into two single cells
    EXPECT_EQ(g.mergedRuns(), (Runs{{0, 0, 2}}));
    // Row 5 and the new row 6 both read Z, giving {5, 0, 2}.
    g.setText(5, 0, QStringLiteral("Z"));
    g.addRow({QStringLiteral("Z"), QString()});
    EXPECT_EQ(g.mergedRuns(), (Runs{{0, 0, 2}, {5, 0, 2}}));
    // Only the caption run survives clearData, and unmarking the column then removes it too.
    g.clearData();
    EXPECT_EQ(g.mergedRuns(), (Runs{{0, 0, 2}}));
    g.setColMerge(0, false);
    EXPECT_TRUE(g.mergedRuns().empty());
}

// A view asks for the runs of the rows it shows: each run that covers one of them comes whole.
TEST(GridMergeTest, RunsOfSomeRowsComeWhole)
{
    // Column 0 changes every ten rows, while column 1 alternates between two days, so neighbours
    // in column 1 always differ.
    hv::Grid g;
    g.setCols(2);
    for (int r = 0; r < 1000; ++r)
        g.addRow({QStringLiteral("품목%1").arg(r / 10), QStringLiteral("2025-06-%1").arg(r % 2 + 1)});
    g.setColMerge(0, true);
    g.setColMerge(1, true);
    g.setMergeMode(hv::GridMergeMode::RestrictRows);
    const std::vector<hv::GridMergedRun> all = g.mergedRuns();
    // The ranges include a caption-only row, ranges running past the last row, and a negative
    // start.
    for (const auto& [first, last] : {std::pair{0, 0}, {1, 1}, {495, 505}, {999, 1200}, {-5, 3}}) {
        SCOPED_TRACE(std::to_string(first) + ".." + std::to_string(last));
        std::vector<hv::GridMergedRun> expected;
        // A run is expected when any of its rows falls between first and last.
        for (const hv::GridMergedRun& run : all)
            if (run.row <= last && run.row + run.rows - 1 >= first)
                expected.push_back(run);
        EXPECT_EQ(g.mergedRuns(first, last), expected);
    }
    // Data row r + 1 holds item r, so items 490 to 499 fill rows 491 to 500. The range that starts
    // at 495 gets that run whole, from row 491.
    EXPECT_EQ(g.mergedRuns(495, 505).front(), (hv::GridMergedRun{491, 0, 10}));
}

namespace {

// Every row marked to merge across, the first two of them caption rows; cols: the columns marked.
std::vector<hv::GridMergedRun> acrossRunsOf(const std::vector<std::vector<QString>>& rows, std::vector<int> cols,
                                            hv::GridMergeMode mode)
{
    // The first row's length sets the column count, and every case row must have that length.
    hv::Grid g;
    g.setCols(static_cast<int>(rows.front().size()));
    g.setFixedRows(2);
    g.setRows(2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < g.cols(); ++c)
            g.setText(r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    for (size_t r = 2; r < rows.size(); ++r)
        g.addRow(rows[r]);
    // Every row is marked to merge across, caption rows and data rows alike.
    for (int r = 0; r < g.rows(); ++r)
        g.setRowMerge(r, true);
    return runsWith(g, cols, mode);
}

}  // namespace

// The first two rows of each case are the caption rows.
TEST(GridMergeTest, RunsAcrossMarkedRows)
{
    // "fixed only" merges "a", "a" down column 0 of the captions and "b", "b" across row 0. The
    // data row pairs x, x and y, y stay apart. In the last case the two "코드" cells down column 0
    // take no part in row 0's run across, which leaves only "금액", "금액" as {0, 2, 1, 2}.
    const Case cases[] = {
        {"equal neighbours run across", {{"a", "b", "b"}, {"c", "d", "e"}}, {}, M::Free, {{0, 1, 1, 2}}},
        {"a different text breaks the run", {{"a", "a", "b", "a"}, {"1", "2", "3", "4"}}, {}, M::Free,
         {{0, 0, 1, 2}}},
        {"blanks never merge", {{"", "", "b"}, {"c", "", ""}}, {}, M::Free, {}},
        {"data rows marked merge too",
         {{"a", "b", "c"}, {"d", "e", "f"}, {"x", "x", "x"}}, {}, M::Free, {{2, 0, 1, 3}}},
        {"fixed only: data rows and columns stay apart",
         {{"a", "b", "b"}, {"a", "d", "e"}, {"x", "x", "y"}, {"x", "z", "y"}}, {0, 2}, M::FixedOnly,
         {{0, 0, 2}, {0, 1, 1, 2}}},
        {"a cell in a run down takes no part across",
         {{"코드", "코드", "금액", "금액"}, {"코드", "x", "y", "z"}}, {0}, M::Free, {{0, 0, 2}, {0, 2, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(acrossRunsOf(c.rows, c.marked, c.mode), c.expected);
    }
}

TEST(GridMergeTest, SwitchingMergingTellsTheView)
{
    hv::Grid g;
    g.setCols(2);
    GridSignals seen(g);
    g.setColMerge(1, true);
    g.setColMerge(1, true);  // no change, no word
    g.setMergeMode(hv::GridMergeMode::RestrictRows);
    g.setColMerge(5, true);  // outside the grid: ignored
    // Only the first marking and the mode switch count. The repeat and the out-of-range column
    // emit nothing.
    EXPECT_EQ(seen.changed, 2);
    EXPECT_TRUE(g.colMerge(1));
    EXPECT_FALSE(g.colMerge(0));
    EXPECT_FALSE(g.colMerge(5));
}

// A date, a voucher number or a code is shown whole; a name, a label or a sentence may be cut.
TEST(GridWholeTokens, DatesNumbersAndCodesAreTokensNamesAndLabelsAreNot)
{
    // A listing may pad a cell with a space before its text (a specification under its product).
    for (const char* token : {"2025-10-15", "2025/10/15", "20251015130002ADM", "20251015130002ADMJ", "C001",
                              "P-12_3", "09:30", "-12.5", "888888888888888888", "126mm", " 126mm", "C001  "})
        EXPECT_TRUE(hv::isWholeToken(QString::fromUtf8(token))) << token;
    // Texts that are not tokens include blanks, letters alone, bracketed labels, text with an
    // inner space, a comma-grouped number, a date with a time, and a won-signed amount. A padding
    // space at either edge still leaves a token.
    for (const char* text : {"", " ", "ADM", "[월계]", "가나상사", "A1 B2", "1,250", "2025-10-15 09:30:00",
                             "[전표계:20251015130002ADM]", "₩5,000"})
        EXPECT_FALSE(hv::isWholeToken(QString::fromUtf8(text))) << text;
}

// Among many rows the longest token is never missed, and only a few texts are given to measure:
// one for each shape near the longest, however many rows and codes share it.
TEST(GridWholeTokens, WidestTokensNeverMissTheLongestAndStayFew)
{
    // Codes of letters that differ row by row: shapes enough to pass the bound.
    const auto lettered = [](int i) {
        // The letters of i are written lowest first after "K". With the offset 26 × 26, item 0
        // becomes 676: 676 % 26 = 0 gives A, 26 % 26 = 0 gives A, and 1 gives B, so the code is
        // "KAAB-01".
        QString code = QStringLiteral("K");
        for (; i > 0; i /= 26)
            code += QChar(u'A' + i % 26);
        return code + QStringLiteral("-01");
    };
    const struct {
        const char* name;
        std::function<QString(int)> cell;  // the text of the i-th row of 3000
        const char* longest;               // set in row 1500
        size_t most;
    } cases[] = {
        {"dates under month labels", [](int i) { return i % 31 == 30 ? QStringLiteral("[월계]")
                                                                     : QDate(2025, 1, 1).addDays(i).toString(Qt::ISODate); },
         "2025-10-15", 1},
        {"voucher numbers and the day rows' key", [](int i) { return QStringLiteral("2025101513%1ADM").arg(i, 4, 10, QLatin1Char('0')); },
         "888888888888888888", 2},
        {"names and voucher numbers", [](int i) { return i % 2 ? QStringLiteral("가나상사 본점 %1").arg(i) : QString::number(i); },
         "20251015130002ADM", 1},
        {"codes of many letters", [&lettered](int i) { return lettered(i + 26 * 26); }, "KZZZZ-01", 16},
    };
    // Each case fills 3000 data rows under the caption, and the longest text stands in row 1500 of
    // the items.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hv::Grid g;
        g.setCols(1);
        g.setRedraw(false);
        for (int i = 0; i < 3000; ++i)
            g.addRow({i == 1500 ? QString::fromUtf8(c.longest) : c.cell(i)});
        const std::vector<QString> widest = g.widestTokens(0);
        // The letter codes allow 16 texts, because each letter pattern is a shape of its own. The
        // other cases allow one or two.
        EXPECT_LE(widest.size(), c.most);
        // Each digit becomes 0, so a returned text only needs the longest's shape: "2025-10-15"
        // and any other date both read "0000-00-00".
        const auto shape = [](QString t) { return t.replace(QRegularExpression(QStringLiteral("[0-9]")), QStringLiteral("0")); };
        EXPECT_TRUE(std::any_of(widest.begin(), widest.end(),
                                [&](const QString& w) { return shape(w) == shape(QString::fromUtf8(c.longest)); }));
    }
}

TEST(GridWholeTokens, FollowTheCellsTheFormatAndTheMerging)
{
    hv::Grid g;
    g.setCols(2);
    g.addRow({QStringLiteral("C001"), QStringLiteral("C001")});
    g.addRow({QStringLiteral("1234567"), QStringLiteral("1234567")});
    EXPECT_EQ(g.widestTokens(0), (std::vector<QString>{QStringLiteral("1234567")}));

    // A number the format shows is a figure; a code is read as it stands.
    g.setColFormat(0, QStringLiteral("#,##0"));
    // Under "#,##0" the number counts as a figure, not a token, so only the code "C001" is left in
    // column 0.
    EXPECT_EQ(g.widestTokens(0), (std::vector<QString>{QStringLiteral("C001")}));
    g.setText(1, 0, QStringLiteral("2025-10-15"));
    EXPECT_EQ(g.widestTokens(0), (std::vector<QString>{QStringLiteral("2025-10-15")}));

    // Two equal tokens merged across their row share its width and count for neither column.
    g.setRowMerge(2, true);
    // Row 2 reads "1234567" in both columns and merges across, so column 1 keeps only "C001".
    EXPECT_EQ(g.widestTokens(1), (std::vector<QString>{QStringLiteral("C001")}));

    // The caption rows hold no token.
    g.setFixedRows(3);
    // Three fixed rows cover every row, so no data cell is left to give a token.
    EXPECT_TRUE(g.widestTokens(1).empty());
}
