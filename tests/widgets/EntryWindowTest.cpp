/*
 * Tests the free helpers declared with the entry window: which keys a number cell refuses, which
 * keys count as arrows, how the grid cursor is moved, and how CursorTrail reports the cell just
 * left.
 */
#include "widgets/EntryWindow.h"

#include "support/QStringPrint.h"
#include "platform/Grid.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryWindowTest, NumberCellsDropPrintableKeysOtherThanDigitsAndPoint)
{
    struct Case {
        const char* text;
        bool minusAllowed;
        bool refused;
    };
    // Only printable non-digits other than the point are refused. Empty text and "\r" pass, and
    // "-" passes only when minus is allowed. "+" and "," are refused even then.
    const Case cases[] = {
        {"7", false, false}, {"0", false, false}, {".", false, false}, {"", false, false},
        {"\r", false, false}, {"a", false, true}, {" ", false, true},  {"-", false, true},
        {"-", true, false},  {"+", true, true},   {",", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RefusesNumberKey(QString::fromUtf8(c.text), c.minusAllowed), c.refused)
            << c.text << " minus " << c.minusAllowed;
}

TEST(EntryWindowTest, OnlyArrowKeysLeaveTheEditorForTheNeighbour)
{
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        EXPECT_TRUE(IsArrowKey(key)) << key;
    for (int key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_F1, Qt::Key_A})
        EXPECT_FALSE(IsArrowKey(key)) << key;
}

TEST(EntryWindowTest, CursorMovesOnlyToLines)
{
    hv::Grid grid;
    grid.setCols(4);
    grid.setRows(3);
    grid.setFixedRows(1);
    grid.setCurrent(1, 1);
    MoveCursorTo(grid, 2, 3);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 3);
    // Row 3 lies past the last row and row 0 is the fixed caption row. Both moves are ignored, so
    // the cursor stays on (2,3).
    MoveCursorTo(grid, 3, 1);  // beyond the last line
    MoveCursorTo(grid, 0, 1);  // the caption row
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 3);
}

TEST(EntryWindowTest, CursorTrailGivesTheCellLeft)
{
    hv::Grid grid;
    grid.setCols(4);
    grid.setRows(3);
    grid.setCurrent(1, 2);
    CursorTrail trail;
    trail.reset(grid);
    // reset takes the grid's current cell as the start. Each later step reports whether the cursor
    // moved and, if it did, the cell it left.
    const CursorTrail::Step same = trail.step(1, 2);
    EXPECT_FALSE(same.moved);
    const CursorTrail::Step down = trail.step(2, 2);
    EXPECT_TRUE(down.moved);
    EXPECT_EQ(down.oldRow, 1);
    EXPECT_EQ(down.oldCol, 2);
    const CursorTrail::Step right = trail.step(2, 3);
    EXPECT_TRUE(right.moved);
    EXPECT_EQ(right.oldRow, 2);
    EXPECT_EQ(right.oldCol, 2);
}

}  // namespace
