// The opening stock lines: saved, replaced and deleted through the opening-stock writers, the
// class replaced at once with its memos into the depot given, and the stock on hand they feed.
#include "basecodes/OpeningStockEntry.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "lookup/StockQty.h"
#include "support/DecimalCompare.h"
#include "basecodes/OpeningCompanyTest.h"

using namespace basecodes;

namespace {

// Adds CT rows D2 and C9 with different GP_CODE values, D2 serving as the second depot below, and
// products P1 and P2 in class B001 and P3 in B002.
class OpeningStockEntryTest : public OpeningCompanyTest {
protected:
    void SetUpOpening() override
    {
        run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('D2', '제2창고', 'A001'), ('C9', '거래처', 'A002')",
             "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, KIND_CODE) VALUES "
             "('P1', '볼트', 'M8', 'EA', 'B001'), ('P2', '너트', 'M8', 'EA', 'B001'), ('P3', '기계', '', '대', 'B002')"});
    }

    // All BIV rows in key order as "id|qty|price|memo", joined by ';', with a NULL memo shown
    // empty, so one string compares the whole table.
    QString rows()
    {
        return company.scalar("SELECT GROUP_CONCAT(R, ';') FROM (SELECT BIV_ID || '|' || BIV_QTY || '|' || BIV_UP || '|' || "
                              "COALESCE(BIV_MEMO, '') AS R FROM BIV ORDER BY BIV_ID)");
    }

};

TEST_F(OpeningStockEntryTest, LinesAreSavedReplacedAndDeletedByTheirKeys)
{
    // Line fields are product code, name, spec, quantity, unit, price, memo and the key of the
    // line being edited. The key is year, company, depot and product: "2024" + "1000" + "1000" +
    // "P1". "1,200" is stored as 1200.0.
    WriteResult r = saveStockLine("2024 년", "1000", {"P1", "볼트", "M8", "1,200", "EA", "2.5", "첫", ""});
    ASSERT_TRUE(r.written()) << r.description.toStdString();
    EXPECT_EQ(r.key, "202410001000P1");
    EXPECT_EQ(rows(), "202410001000P1|1200.0|2.5|첫");
    // The same product again without its key: the duplicate.
    r = saveStockLine("2024 년", "1000", {"P1", "볼트", "M8", "1", "EA", "1", "", ""});
    EXPECT_EQ(r.outcome, WriteResult::Outcome::Duplicate);
    EXPECT_EQ(r.description, "(이미등록된 자료가 있습니다.)");
    // With its key the row moves to the new product code.
    r = saveStockLine("2024 년", "1000", {"P2", "너트", "M8", "7", "EA", "1", "", "202410001000P1"});
    ASSERT_TRUE(r.written());
    EXPECT_EQ(rows(), "202410001000P2|7.0|1.0|");
    // A blank product code writes nothing; an empty depot is refused with the depot-selection
    // notice.
    EXPECT_EQ(saveStockLine("2024", "1000", {" ", "", "", "", "", "", "", ""}).outcome, WriteResult::Outcome::Nothing);
    EXPECT_EQ(saveStockLine("2024", "", {"P1", "", "", "1", "", "", "", ""}).notice.title, "하치장선택오류");
    // A quantity that is no number is refused, naming the product and the field.
    r = saveStockLine("2024", "1000", {"P3", "기계", "", "7개", "대", "1", "", ""});
    EXPECT_EQ(r.outcome, WriteResult::Outcome::Refused);
    EXPECT_EQ(r.notice.text, QStringLiteral("[기계 수량] 숫자입력오류 확인바랍니다."));
    EXPECT_TRUE(deleteStockLine("202410001000P2").written());
    // Deleting with an empty key is expected to report written.
    EXPECT_TRUE(deleteStockLine("").written());
    EXPECT_EQ(rows(), "");
}

TEST_F(OpeningStockEntryTest, OpeningStockFeedsTheStockOnHand)
{
    // Depot 1000 holds 50 and D2 holds 8, so the stock with no depot given is 50 + 8 = 58.
    // Replacing class B001 in D2 with a line of 3 gives 50 + 3 = 53: the old 8 is replaced, not
    // added to.
    ASSERT_TRUE(saveStockLine("2024", "1000", {"P1", "볼트", "M8", "50", "EA", "10", "", ""}).written());
    ASSERT_TRUE(saveStockLine("2024", "D2", {"P1", "볼트", "M8", "8", "EA", "10", "", ""}).written());
    EXPECT_EQ(BIV_BASE_YEAR("2024-05-01"), "2024");
    EXPECT_EQ(lookup::GET_STOCK_QTY("1000", "P1", "IVA_PRCODE"), 50);
    EXPECT_EQ(lookup::GET_STOCK_QTY("D2", "P1", "IVA_PRCODE"), 8);
    EXPECT_EQ(lookup::GET_STOCK_QTY("", "P1", "IVA_PRCODE"), 58);
    ASSERT_TRUE(applyClass("2024 년", "D2", "B001", {{"P1", "볼트", "M8", "3", "EA", "10", "", ""}}).written());
    EXPECT_EQ(lookup::GET_STOCK_QTY("", "P1", "IVA_PRCODE"), 53);
}

TEST_F(OpeningStockEntryTest, AClassIsReplacedInTheDepotGivenWithItsMemos)
{
    // P3 is in class B002 and one P2 line sits in D2, so both must survive replacing class B001 in
    // depot 1000.
    ASSERT_TRUE(saveStockLine("2024", "1000", {"P3", "기계", "", "1", "대", "900", "다른분류", ""}).written());
    ASSERT_TRUE(saveStockLine("2024", "1000", {"P2", "너트", "M8", "5", "EA", "1", "남김", ""}).written());
    ASSERT_TRUE(saveStockLine("2024", "D2", {"P2", "너트", "M8", "6", "EA", "1", "", ""}).written());
    // The list of depot 1000 as the page shows it, with memos carried along.
    const hv::ReadRows list = hv::readRows(classListQuery("2024 년", "1000", "B001"));
    // The list of class B001 at depot 1000 has P2 with its memo in row 1 and P1, which has no line
    // there, in row 2 with an empty quantity.
    ASSERT_EQ(list.rows, 2);
    EXPECT_EQ(list.at(1, kName), "너트");
    EXPECT_EQ(list.at(1, kMemo), "남김");
    EXPECT_EQ(list.at(2, kQty), "");
    // P2 at quantity 0 is dropped, and P1 is written with 2000, price 1.5 and its memo; P3 of the
    // other class and the D2 line are untouched.
    const WriteResult r = applyClass("2024 년", "1000", "B001",
                                     {{"P2", "너트", "M8", "0", "EA", "1", "남김", ""},
                                      {"P1", "볼트", "M8", "2,000", "EA", "1.5", "새", ""}});
    ASSERT_TRUE(r.written()) << r.description.toStdString();
    EXPECT_EQ(rows(), "202410001000P1|2000.0|1.5|새;202410001000P3|1.0|900.0|다른분류;20241000D2P2|6.0|1.0|");
    // A two-digit year gets the base-year error title, and an empty line list writes nothing.
    EXPECT_EQ(applyClass("24", "1000", "B001", {{"P1", "", "", "1", "", "", "", ""}}).notice.title, "기준년오류");
    EXPECT_EQ(applyClass("2024", "1000", "B001", {}).outcome, WriteResult::Outcome::Nothing);
}

TEST_F(OpeningStockEntryTest, StockAmountIsQuantityTimesPriceExactly)
{
    // The sum is exact: 3 × 0.1 = 0.3, 1000 × 2.25 = 2250, -2 × 5 = -10, and an empty quantity
    // counts as 0, so 2250 + 0.3 - 10 = 2240.3 with no binary-float residue.
    EXPECT_EQ(stockAmount({{"", "", "", "3", "", "0.1", "", ""}, {"", "", "", "1,000", "", "2.25", "", ""},
                           {"", "", "", "-2", "", "5", "", ""}, {"", "", "", "", "", "9", "", ""}}),
              "2240.3");
}

}  // namespace
