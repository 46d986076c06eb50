/*
 * Tests the two ways of filling a grid from an SQL query, GET_GRID and GET_GRID_SIMPLE. They cover
 * which format a column gets from its caption, how alignment and numeric fields interact, where
 * rows and fields land, what a failed query leaves and how sizing and redraw end up. The fixture
 * opens a test company and swaps the session's quantity, price and amount formats for known
 * strings (repeated as Q, P and A below), putting the originals back in TearDown so other tests
 * are not affected. Captions sit in row 0 and query rows start at row 1.
 */
#include "support/TestSession.h"
#include "widgets/GridFill.h"

#include "data/VornDBPro.h"
#include "platform/Grid.h"
#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

class GridFillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        // Saved in the order quantity, price, amount, which TearDown restores by index.
        saved = {session->gQtyFormat, session->gPriceFormat, session->gAmtFormat};
        // Three distinct formats, so a column's format shows which caption rule chose it.
        session->gQtyFormat = QStringLiteral("###,##0.00");
        session->gPriceFormat = QStringLiteral("###,##0.0");
        session->gAmtFormat = QStringLiteral("###,##0");
    }
    void TearDown() override
    {
        session->gQtyFormat = saved[0];
        session->gPriceFormat = saved[1];
        session->gAmtFormat = saved[2];
    }

    // A grid whose caption row holds the captions, every column with the given alignment.
    static void setCaptions(hv::Grid& grid, const QStringList& captions, hv::GridAlign align)
    {
        // The column count follows the captions; the fill drops any query field beyond it.
        grid.setCols(static_cast<int>(captions.size()));
        for (int c = 0; c < captions.size(); ++c) {
            grid.setText(0, c, captions[c]);
            grid.setColAlignment(c, align);
        }
    }

    TestCompany company;
    std::array<QString, 3> saved;
};

// The codes Q, P and A stand for the session formats, and "#" stands for the fallback "#,###" in
// the `expected` lambda below.
struct CaptionCase {
    const char* caption;
    const char* full;    // format GET_GRID gives
    const char* simple;  // format GET_GRID_SIMPLE gives
};

const QString Q = QStringLiteral("###,##0.00");
const QString P = QStringLiteral("###,##0.0");
const QString A = QStringLiteral("###,##0");

TEST_F(GridFillTest, FormatsRightAlignedColumnsByCaption)
{
    // Expected format per caption for each fill: the simple fill formats only 수량, 단가 and 금액, while
    // the full fill also knows the stock and usage quantity captions, 원가 and 도매1 to 도매9. 도매10,
    // plain 도매, 공급가액, a caption with a trailing space and an empty caption get "#,###" under both.
    const CaptionCase cases[] = {
        {"수량", "Q", "Q"},        {"재고량", "Q", "#"},     {"적정재고", "Q", "#"},   {"부족재고", "Q", "#"},
        {"수주량", "Q", "#"},      {"현재고량", "Q", "#"},   {"부족재고량", "Q", "#"}, {"투입량", "Q", "#"},
        {"소요량", "Q", "#"},      {"단가", "P", "P"},       {"원가", "P", "#"},       {"도매1", "P", "#"},
        {"도매9", "P", "#"},       {"도매10", "#", "#"},     {"도매", "#", "#"},       {"금액", "A", "A"},
        {"공급가액", "#", "#"},    {"수량 ", "#", "#"},      {"", "#", "#"},
    };
    const auto expected = [](const char* code) {
        switch (code[0]) {
        case 'Q': return Q;
        case 'P': return P;
        case 'A': return A;
        default: return QStringLiteral("#,###");
        }
    };
    QStringList captions;
    QStringList fields;
    for (const auto& c : cases) {
        captions << QString::fromUtf8(c.caption);
        fields << QStringLiteral("1234");
    }
    // One select giving 1234 once per caption, so there is a single data row.
    const Sql sql(QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")));

    for (bool simple : {false, true}) {
        hv::Grid grid;
        setCaptions(grid, captions, hv::GridAlign::Right);
        if (simple)
            GET_GRID_SIMPLE(sql, grid, false, true);
        else
            GET_GRID(sql, grid, false, true, false);
        ASSERT_EQ(grid.rows(), 2);
        for (int c = 0; c < captions.size(); ++c) {
            const auto& cs = cases[c];
            EXPECT_EQ(grid.colFormat(c), expected(simple ? cs.simple : cs.full))
                << (simple ? "simple " : "full ") << cs.caption;
            EXPECT_EQ(grid.text(1, c), QStringLiteral("1234")) << "cell texts stay unformatted";
        }
    }
}

TEST_F(GridFillTest, NumberColumnIsRightAlignedOrUnsetWithNumbers)
{
    struct Case {
        hv::GridAlign align;
        const char* field;
        bool formatted;
        hv::GridAlign alignAfter;
    };
    // A right-aligned column gets the quantity format even for a text field; a General column gets
    // it, and becomes right-aligned, only for a number; Left and Center columns keep their
    // alignment and get no format even for numbers.
    const Case cases[] = {
        {hv::GridAlign::Right, "'text'", true, hv::GridAlign::Right},
        {hv::GridAlign::General, "12.5", true, hv::GridAlign::Right},
        {hv::GridAlign::General, "'text'", false, hv::GridAlign::General},
        {hv::GridAlign::Left, "12.5", false, hv::GridAlign::Left},
        {hv::GridAlign::Center, "7", false, hv::GridAlign::Center},
    };
    for (const auto& cs : cases) {
        hv::Grid grid;
        setCaptions(grid, {QStringLiteral("수량")}, cs.align);
        GET_GRID(Sql(QStringLiteral("SELECT ") + QString::fromUtf8(cs.field)), grid, false, true, false);
        EXPECT_EQ(grid.colFormat(0), cs.formatted ? Q : QString()) << cs.field;
        EXPECT_EQ(grid.colAlignment(0), cs.alignAfter) << cs.field;
    }
}

TEST_F(GridFillTest, FillsRowsFieldsInOrderNullAsEmpty)
{
    // Field E lies beyond the four columns, and the NULLs in C and D check that a missing value
    // becomes empty text.
    ASSERT_TRUE(company.exec(QStringLiteral("CREATE TABLE T_FILL (A TEXT, B REAL, C TEXT, D INTEGER, E TEXT)")));
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO T_FILL VALUES ('가', 12.5, NULL, 1234567, 'x')")));
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO T_FILL VALUES ('나', 3, 'c', NULL, 'y')")));
    hv::Grid grid;
    setCaptions(grid, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
                hv::GridAlign::Left);
    // An old row that the fill must replace.
    grid.addRow({QStringLiteral("old")});
    // The parameter "다" matches no A, so both rows come back, ordered by A.
    GET_GRID(Sql(QStringLiteral("SELECT A, B, C, D, E FROM T_FILL WHERE A <> ? ORDER BY A"), {QStringLiteral("다")}),
             grid, false, false, false);
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.cols(), 4) << "a field beyond the last column is dropped";
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("A")) << "captions stay";
    const QStringList row1 = {grid.text(1, 0), grid.text(1, 1), grid.text(1, 2), grid.text(1, 3)};
    const QStringList row2 = {grid.text(2, 0), grid.text(2, 1), grid.text(2, 2), grid.text(2, 3)};
    // 12.5 and 1234567 come back as plain text, without grouping from any format.
    EXPECT_EQ(row1, (QStringList{"가", "12.5", "", "1234567"}));
    EXPECT_EQ(row2, (QStringList{"나", "3", "c", ""}));
    EXPECT_TRUE(grid.redraw());
}

TEST_F(GridFillTest, FailedQueryLeavesFixedRowsAndShowsNothing)
{
    hv::Grid grid;
    setCaptions(grid, {QStringLiteral("품목"), QStringLiteral("수량")}, hv::GridAlign::Right);
    grid.addRow({QStringLiteral("a"), QStringLiteral("1")});
    grid.addRow({QStringLiteral("b"), QStringLiteral("2")});
    hv::MessageService::clearShown();
    for (bool simple : {false, true}) {
        // Both fills run against a table that does not exist, and neither may show a message.
        const Sql bad(QStringLiteral("SELECT X FROM NO_SUCH_TABLE"));
        if (simple)
            GET_GRID_SIMPLE(bad, grid, true, true);
        else
            GET_GRID(bad, grid, true, true, false);
        EXPECT_EQ(session->gDBPro->Status(), 0);
        // The two old rows are gone and only the caption row is left; the quantity column gets no
        // format either.
        EXPECT_EQ(grid.rows(), 1);
        EXPECT_EQ(grid.text(0, 1), QStringLiteral("수량"));
        EXPECT_EQ(grid.colFormat(1), QString());
    }
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(GridFillTest, AutoSizeAndRedrawAtTheEnd)
{
    hv::Grid grid;
    setCaptions(grid, {QStringLiteral("A"), QStringLiteral("B")}, hv::GridAlign::Left);
    // Wide starting widths show that the fill both shrinks the short column and widens the long
    // one.
    grid.setColWidth(0, 3000);
    grid.setColWidth(1, 3000);
    const Sql sql(QStringLiteral("SELECT 'x', '아주 긴 품목 이름이 들어가는 칸입니다 아주 길게'"));
    GET_GRID(sql, grid, true, false, true);
    EXPECT_LT(grid.colWidth(0), 3000);
    EXPECT_GT(grid.colWidth(1), grid.colWidth(0));
    EXPECT_TRUE(grid.redraw());

    GET_GRID_SIMPLE(sql, grid, false, false, true);
    EXPECT_FALSE(grid.redraw()) << "the last flag of the simple fill leaves redrawing off";
    GET_GRID_SIMPLE(sql, grid, false, false, false);
    EXPECT_TRUE(grid.redraw());
    // Each fill replaces the rows, so after three fills there is still only the caption row and
    // one data row.
    EXPECT_EQ(grid.rows(), 2);
}

}  // namespace
