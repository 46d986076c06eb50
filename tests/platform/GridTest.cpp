#include "platform/Grid.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Records the emissions of the grid's signals.
struct GridSignals {
    explicit GridSignals(hv::Grid& g)
    {
        QObject::connect(&g, &hv::Grid::changed, [this] { ++changed; });
        QObject::connect(&g, &hv::Grid::cellChanged, [this](int r, int c) { cells.emplace_back(r, c); });
        QObject::connect(&g, &hv::Grid::currentChanged, [this](int r, int c) { current.emplace_back(r, c); });
    }
    int changed = 0;
    std::vector<std::pair<int, int>> cells;
    std::vector<std::pair<int, int>> current;
};

// A grid with one caption row and three columns: code, name, amount.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setCols(3);
        grid.setText(0, 0, QStringLiteral("코드"));
        grid.setText(0, 1, QStringLiteral("거래처명"));
        grid.setText(0, 2, QStringLiteral("금액"));
    }

    QStringList rowTexts(int row) const
    {
        QStringList out;
        for (int c = 0; c < grid.cols(); ++c)
            out << grid.text(row, c);
        return out;
    }

    hv::Grid grid;
};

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
    grid.setCols(2);
    grid.setRows(2);
    EXPECT_EQ(rowTexts(1), (QStringList{"A01", "한빛상사"}));
    grid.setCols(4);
    grid.setRows(3);
    EXPECT_EQ(rowTexts(1), (QStringList{"A01", "한빛상사", "", ""}));
    EXPECT_EQ(rowTexts(2), (QStringList{"", "", "", ""}));
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("거래처명"));
}

TEST_F(GridTest, CellsOutsideTheMatrixReadEmptyAndIgnoreWrites)
{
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
    grid.setValue(1, 2, QVariant(7), QStringLiteral("7"));
    grid.setRows(1);
    grid.setRows(3);
    EXPECT_FALSE(grid.value(1, 2).isValid());
    EXPECT_EQ(grid.text(1, 2), QString());
}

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
    EXPECT_EQ(grid.rows(), 6);
}

TEST_F(GridTest, ClearDataKeepsTheFixedRowsAndTheirTexts)
{
    grid.setFixedRows(2);
    grid.setText(1, 2, QStringLiteral("(원)"));
    grid.addItem(QStringLiteral("A01\t한빛상사\t1500"));
    grid.addItem(QStringLiteral("A02\t대성유통\t2500"));
    grid.setCurrent(3, 1);
    GridSignals sig(grid);

    grid.clearData();

    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(rowTexts(0), (QStringList{"코드", "거래처명", "금액"}));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("(원)"));
    EXPECT_EQ(grid.row(), 1);  // the current cell moved back inside
    EXPECT_EQ(sig.current.size(), 1u);
}

TEST_F(GridTest, FixedRowsAndRowsStayConsistent)
{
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
    grid.setColFormat(2, QStringLiteral("#,###"));
    grid.setText(0, 2, QStringLiteral("1234"));  // a caption that happens to be a number
    grid.addItem(QStringLiteral("A01\t한빛상사\t1234567"));
    grid.addItem(QStringLiteral("A02\t대성유통\t0"));
    grid.addItem(QStringLiteral("[합계]\t\t미정"));
    EXPECT_EQ(grid.displayText(0, 2), QStringLiteral("1234"));
    EXPECT_EQ(grid.displayText(1, 2), QStringLiteral("1,234,567"));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("1234567"));  // the text itself stays plain
    EXPECT_EQ(grid.displayText(2, 2), QString());
    EXPECT_EQ(grid.displayText(3, 2), QStringLiteral("미정"));
    EXPECT_EQ(grid.displayText(1, 1), QStringLiteral("한빛상사"));
}

TEST_F(GridTest, WidthZeroHidesAColumnAndAutoSizeLeavesItHidden)
{
    grid.setColWidth(0, 0);
    EXPECT_TRUE(grid.colHidden(0));
    grid.autoSizeCol(0);
    EXPECT_TRUE(grid.colHidden(0));

    grid.addItem(QStringLiteral("A01\t가\t1"));
    grid.autoSizeCol(1);
    const int narrow = grid.colWidth(1);
    grid.addItem(QStringLiteral("A02\t주식회사 한빛상사 서울지점\t1"));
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

    grid.setCurrent(2, 2);
    grid.setCurrent(9, 0);   // outside: ignored
    grid.setCurrent(2, -1);  // outside: ignored
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 2);
    grid.setCols(2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(sig.current, (std::vector<std::pair<int, int>>{{2, 2}, {2, 1}}));
}

TEST_F(GridTest, BackColoursFollowRowsAndColumns)
{
    grid.addItem(QStringLiteral("A01\t한빛상사\t1500"));
    grid.addItem(QStringLiteral("[합계]\t\t1500"));
    const QColor total(255, 255, 192);
    grid.setRowBackColor(2, total);
    grid.setCellBackColor(1, 1, Qt::yellow);
    EXPECT_EQ(grid.cellBackColor(2, 0), total);
    EXPECT_EQ(grid.cellBackColor(2, 2), total);
    EXPECT_EQ(grid.cellBackColor(1, 1), QColor(Qt::yellow));
    EXPECT_FALSE(grid.cellBackColor(1, 0).isValid());

    grid.setCols(5);
    EXPECT_FALSE(grid.cellBackColor(2, 4).isValid());
    grid.clearData();
    grid.addItem(QStringLiteral("A02\t대성유통\t1"));
    EXPECT_FALSE(grid.cellBackColor(1, 1).isValid());  // a new row starts plain
}

TEST_F(GridTest, RowHeightsHaveAFloor)
{
    grid.addItem(QStringLiteral("A01"));
    grid.setMinRowHeight(400);
    EXPECT_EQ(grid.rowHeight(1), 400);
    grid.setRowHeight(1, 600);
    EXPECT_EQ(grid.rowHeight(1), 600);
    grid.setRowHeight(1, 100);
    EXPECT_EQ(grid.rowHeight(1), 400);
}

}  // namespace

namespace hv {
void PrintTo(const GridMergedRun& run, std::ostream* os)
{
    *os << "{row " << run.row << ", col " << run.col << ", " << run.rows << " rows}";
}
}  // namespace hv

namespace {

std::vector<hv::GridMergedRun> runsOf(const std::vector<std::vector<QString>>& dataRows, std::vector<int> marked,
                                      hv::GridMergeMode mode)
{
    hv::Grid g;
    g.setCols(3);
    g.setText(0, 0, QStringLiteral("A"));  // a caption equal to the first data cell stays apart
    for (const auto& row : dataRows)
        g.addRow(row);
    for (int c : marked)
        g.setColMerge(c, true);
    g.setMergeMode(mode);
    return g.mergedRuns();
}

}  // namespace

TEST(GridMergeTest, RunsOfEqualNeighbouringCells)
{
    using Runs = std::vector<hv::GridMergedRun>;
    using M = hv::GridMergeMode;
    struct Case {
        const char* what;
        std::vector<std::vector<QString>> rows;
        std::vector<int> marked;
        M mode;
        Runs expected;
    };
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
    EXPECT_EQ(g.mergedRuns(), (Runs{{0, 0, 2}, {2, 0, 3}}));

    g.setText(3, 0, QStringLiteral("Z"));  // splits the run of A into two single cells
    EXPECT_EQ(g.mergedRuns(), (Runs{{0, 0, 2}}));
    g.setText(5, 0, QStringLiteral("Z"));
    g.addRow({QStringLiteral("Z"), QString()});
    EXPECT_EQ(g.mergedRuns(), (Runs{{0, 0, 2}, {5, 0, 2}}));
    g.clearData();
    EXPECT_EQ(g.mergedRuns(), (Runs{{0, 0, 2}}));
    g.setColMerge(0, false);
    EXPECT_TRUE(g.mergedRuns().empty());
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
    EXPECT_EQ(seen.changed, 2);
    EXPECT_TRUE(g.colMerge(1));
    EXPECT_FALSE(g.colMerge(0));
    EXPECT_FALSE(g.colMerge(5));
}
