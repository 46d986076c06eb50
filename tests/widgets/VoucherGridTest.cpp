/*
 * Tests SET_VOUCHER_GRID, which turns a grid into an entry sheet whose line count and column
 * widths come from the session. SetUp puts five lines, 14 columns and a width table into the
 * session, and fills the grid with captions, a width of 777 and an old row. The fixture members
 * capture the session values when the fixture is built, and TearDown puts them back.
 */
#include "support/TestSession.h"
#include "widgets/VoucherGrid.h"

#include "support/QStringPrint.h"
#include "platform/Grid.h"

#include <gtest/gtest.h>

namespace {

class VoucherGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session->gGridRows = 5;
        session->gGridColCount = 14;
        // Column c takes element c+1, so element 0 is never used; column 5 takes the 0 at element
        // 6 and ends up hidden.
        session->gGridColWidth = {0, 405, 975, 2520, 1875, 705, 0, 960, 1245, 1095, 0, 0, 900, 0, 900};
        grid.setCols(14);
        grid.setRows(3);
        for (int c = 0; c < 14; ++c) {
            grid.setText(0, c, QStringLiteral("H%1").arg(c));
            grid.setColWidth(c, 777);
            grid.setText(2, c, QStringLiteral("old"));
        }
    }
    void TearDown() override
    {
        session->gGridRows = savedRows;
        session->gGridColCount = savedCount;
        session->gGridColWidth = savedWidths;
    }

    int savedRows = session->gGridRows;
    int savedCount = session->gGridColCount;
    std::vector<int> savedWidths = session->gGridColWidth;
    hv::Grid grid;
};

TEST_F(VoucherGridTest, SetsLinesWidthsNumbersAndShading)
{
    SET_VOUCHER_GRID(grid);
    // Caption row plus five lines, replacing the old row 2.
    ASSERT_EQ(grid.rows(), 6);
    const QColor grey(224, 224, 224);
    for (int c = 0; c < 14; ++c) {
        EXPECT_EQ(grid.text(0, c), QStringLiteral("H%1").arg(c)) << "captions stay";
        EXPECT_EQ(grid.colWidth(c), session->gGridColWidth[static_cast<size_t>(c + 1)]) << c;
        // Columns 1, 3, 5, 7, 8 and 9 are grey on every line and never on the caption row.
        const bool shaded = c == 1 || c == 3 || c == 5 || c == 7 || c == 8 || c == 9;
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(grid.cellBackColor(r, c) == grey, shaded) << r << "," << c;
            if (c > 0) {
                EXPECT_EQ(grid.text(r, c), QString()) << "lines are emptied";
            }
        }
        EXPECT_FALSE(grid.cellBackColor(0, c).isValid());
    }
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(grid.text(r, 0), QString::number(r));
    EXPECT_TRUE(grid.colHidden(5));
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_TRUE(grid.redraw());
}

TEST_F(VoucherGridTest, ColumnsBeyondTheSettingsKeepTheirWidth)
{
    // A column gets its width only when c is below the count and the table has element c+1;
    // otherwise it keeps 777. The three-element table sets columns 0 and 1, a count of 2 with the
    // full table does the same, and an empty table sets none.
    for (const auto& [count, widths] : {std::pair{14, std::vector<int>{0, 405, 975}}, std::pair{2, session->gGridColWidth},
                                        std::pair{14, std::vector<int>{}}}) {
        session->gGridColCount = count;
        session->gGridColWidth = widths;
        for (int c = 0; c < 14; ++c)
            grid.setColWidth(c, 777);
        SET_VOUCHER_GRID(grid);
        for (int c = 0; c < 14; ++c) {
            const bool set = c < count && c + 1 < static_cast<int>(widths.size());
            EXPECT_EQ(grid.colWidth(c), set ? widths[static_cast<size_t>(c + 1)] : 777) << count << " " << c;
        }
    }
}

}  // namespace
