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
