// The record checks shared by the product window and the quick dialog, bills of materials that
// never contain their own product, and the price grid's writes with their use by GET_PRICE.
#include "common/DbRead.h"
#include "data/Clock.h"
#include "lookup/Prices.h"
#include "masters/BillOfMaterials.h"
#include "masters/ProductLists.h"
#include "masters/ProductPrices.h"
#include "masters/ProductRecord.h"
#include "masters/ProductTable.h"
#include "masters/ProductSettings.h"
#include "support/DecimalCompare.h"
#include "support/CompanyTest.h"

namespace {

// Fixture with hand-typed four-character product codes and products 1000 to 1003. Only 1001 has a
// price, 300 in PR_OP0.
class ProductRulesTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        UseProductCodes(QStringLiteral("수동"), 4);
        run({"INSERT INTO PR (PR_CODE, PR_NAME, PR_OP0, PR_OP1, PR_OP2) VALUES ('1000', '완제품', 0, 0, 0), "
             "('1001', '부품A', 300, 0, 0), ('1002', '부품B', 0, 0, 0), ('1003', '나사', 0, 0, 0)"});
    }
    // Builds a bill line whose name is n followed by the component code, with unit EA and a
    // quantity of 2 unless one is given.
    static masters::BomLine line(const char* product, const char* component, const char* qty = "2")
    {
        return masters::BomLine{product, "", component, QStringLiteral("n") + component, "", "EA", qty};
    }
};

TEST_F(ProductRulesTest, CodeCheckRefusesBlankWrongLengthAndUsedCodes)
{
    // Blank input gets the code notice, and three or five characters against the set length 4 get
    // the length notice. 1001 is in use and also clears the typed code. The unused 1999 and the
    // placeholder **** pass.
    const struct {
        const char* code;
        const char* title;
        bool clear;
    } cases[] = {{"  ", "코드오류", false}, {"123", "길이오류", false}, {"12345", "길이오류", false},
                 {"1001", "중복오류", true}, {"1999", "", false},     {"****", "", false}};
    for (const auto& c : cases) {
        const masters::ProductCheck check = masters::CHECK_PR_CODE(c.code);
        // Whether a code is refused follows from the notice title alone: an empty title means the
        // code passed.
        EXPECT_EQ(check.refused, QString(c.title) != "") << c.code;
        EXPECT_EQ(check.notice.title, c.title) << c.code;
        EXPECT_EQ(check.clearCode, c.clear) << c.code;
    }
    // The in-use notice names the code and the product that holds it, and the trailing spaces are
    // part of the expected text.
    EXPECT_EQ(masters::CHECK_PR_CODE("1001").notice.text, "[1001] 코드는 이미 [부품A] 에서 사용중입니다.      ");
}

TEST_F(ProductRulesTest, RecordCheckWantsNameGroupAndACodeFromTheLowest)
{
    // Builds a row of full width with only the code, name and group filled in.
    auto values = [](const char* code, const char* name, const char* group) {
        QStringList v(masters::kPrColumnCount);
        v[masters::kPrCode] = code;
        v[masters::kPrName] = name;
        v[masters::kKindCode] = group;
        return v;
    };
    EXPECT_EQ(masters::CHECK_RECORD(values("1000", "", "B001")).notice.text, "품목명은 필수입력코드입니다.         ");
    EXPECT_EQ(masters::CHECK_RECORD(values("1000", "a", "")).notice.text, "품목그룹은 필수입력코드입니다.       ");
    // 0999 is below the lowest product code, 1000, so it is refused and focus goes to the code
    // box.
    const masters::ProductCheck low = masters::CHECK_RECORD(values("0999", "a", "B001"));
    EXPECT_EQ(low.notice.text, "품목코드는 [1000] 보다 큰 코드로 생성되어야 합니다.  ");
    EXPECT_EQ(low.focus, masters::ProductFocus::Code);
    // A name made only of spaces is not refused, and neither is the placeholder code ****.
    EXPECT_FALSE(masters::CHECK_RECORD(values("1000", "  ", "B001")).refused);
    EXPECT_FALSE(masters::CHECK_RECORD(values("****", "a", "B001")).refused);
}

TEST_F(ProductRulesTest, BillOfMaterialsNeverContainsItsOwnProduct)
{
    // This sets up two levels: 1000 holds 1001, and 1001 holds 1002.
    EXPECT_TRUE(masters::InsertBomLine(line("1000", "1001")).ok);
    EXPECT_TRUE(masters::InsertBomLine(line("1001", "1002")).ok);
    // Directly, and through the components' own bills (1000 holds 1001, which holds 1002).
    const struct {
        const char* product;
        const char* component;
    } circles[] = {{"1000", "1000"}, {"1001", "1000"}, {"1002", "1000"}, {"1002", "1001"}};
    for (const auto& c : circles) {
        const masters::BomWrite w = masters::InsertBomLine(line(c.product, c.component));
        EXPECT_FALSE(w.ok) << c.product << "<-" << c.component;
        EXPECT_TRUE(w.description.contains(masters::BomCircleText())) << c.product << "<-" << c.component;
    }
    // The direct check takes the product first, then the component. 1000 under 1002 is a circle;
    // 1003 under 1000 is not.
    EXPECT_TRUE(masters::BomWouldContainItself("1002", "1000"));
    EXPECT_FALSE(masters::BomWouldContainItself("1000", "1003"));
    // Only the two first lines were stored; none of the circles got in.
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PT"), "2");
    // A second line for the same component is refused by the key.
    EXPECT_FALSE(masters::InsertBomLine(line("1000", "1001")).ok);
}

TEST_F(ProductRulesTest, CopyTakesTheSourceLinesUnlessOneWouldHoldTheTarget)
{
    // n''1002 is SQL's escape for a single quote, and the copy is expected to store n'1002.
    run({"INSERT INTO PT (PR_CODE, PT_PRPTNO, PT_PRCODE, PT_PRNAME, PT_PRSTD, PT_PRUNT, PT_QTY) VALUES "
         "('1001', 'P1', '1002', 'n''1002', 's', 'EA', 1.5), ('1001', 'P3', '1003', 'n1003', '', 'EA', 2)"});
    // Target 1000 takes both lines of source 1001, and count reports how many were copied.
    const masters::BomWrite copy = masters::CopyBomLines("1000", "1001");
    ASSERT_TRUE(copy.ok) << copy.description.toStdString();
    EXPECT_EQ(copy.count, 2);
    EXPECT_EQ(company.scalar("SELECT PT_PRNAME || '/' || PT_QTY FROM PT WHERE PR_CODE = '1000' AND PT_PRCODE = '1002'"),
              "n'1002/1.5");

    // A source without lines is not ok yet gives no description, so there is no message to show.
    const masters::BomWrite empty = masters::CopyBomLines("1002", "1003");
    EXPECT_FALSE(empty.ok);
    EXPECT_TRUE(empty.description.isEmpty());

    // 1002 copying the lines of 1001 would hold 1002 itself: nothing is copied.
    const masters::BomWrite circle = masters::CopyBomLines("1002", "1001");
    EXPECT_FALSE(circle.ok);
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PT WHERE PR_CODE = '1002'"), "0");

    // A line is keyed by the product code and the component code joined together, so 1000 and 1002
    // make 10001002. The quantity 3,000 is stored as 3000.
    EXPECT_TRUE(masters::UpdateBomQty("10001002", "3,000").ok);
    EXPECT_EQ(company.scalar("SELECT PT_QTY FROM PT WHERE PR_CODE = '1000' AND PT_PRCODE = '1002'"), "3000");
    EXPECT_TRUE(masters::DeleteBomLine("10001002").ok);
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PT WHERE PR_CODE = '1000'"), "1");
    // Deleting all of 1001's lines leaves only 1000's line for 1003.
    EXPECT_TRUE(masters::DeleteAllBomLines("1001").ok);
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PT"), "1");
}

TEST_F(ProductRulesTest, PriceGridStoresTheNumberShownOrRefusesTheCell)
{
    session->clockFixedAt = QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30));
    // Grid column 13 writes PR_OP2 and stamps both the date and the date with time from the fixed
    // clock. The shown 1,500 is stored as 1500.
    ASSERT_TRUE(masters::SavePrice("1001", 13, "1,500").ok);
    EXPECT_EQ(company.scalar("SELECT PR_OP2 || '/' || PR_DATE || '/' || PR_DATEOP1 FROM PR WHERE PR_CODE = '1001'"),
              "1500.0/2026-03-04/2026-03-04 10:20:30");
    // Columns 12 and 11 write PR_OP1 and PR_OP0, and an empty cell is stored as 0. PR_DATEOP1 is
    // still empty after these two writes.
    ASSERT_TRUE(masters::SavePrice("1002", 12, "2,000").ok);
    ASSERT_TRUE(masters::SavePrice("1002", 11, "").ok);
    EXPECT_EQ(company.scalar("SELECT PR_OP0 || '/' || PR_OP1 || '/' || IFNULL(PR_DATEOP1, '-') FROM PR "
                             "WHERE PR_CODE = '1002'"),
              "0.0/2000.0/-");
    // Text that is not a number is refused, and the price stored before is left in place.
    const masters::PriceWrite bad = masters::SavePrice("1001", 13, "12a");
    EXPECT_TRUE(bad.refused);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(company.scalar("SELECT PR_OP2 FROM PR WHERE PR_CODE = '1001'"), "1500");

    // The list prices are the grades that the unit-price rules offer.
    run({"INSERT INTO CT (CT_CODE, CT_NAME, CT_DANCK, CT_DANLE) VALUES ('C0001', '고객', '1', '1')"});
    // With this customer's two price settings at 1, the expected 1500 is the value that grid
    // column 13 wrote.
    EXPECT_EQ(lookup::GET_PRICE("C0001", "1001", "2026-03-04", "1", "13", "J"), 1500.0);

    // Only the code before the space is stored as the group.
    ASSERT_TRUE(masters::SaveGroup("1001", "B002 제품").ok);
    EXPECT_EQ(company.scalar("SELECT KIND_CODE FROM PR WHERE PR_CODE = '1001'"), "B002");
    // A column the grid does not write produces no SQL.
    EXPECT_TRUE(masters::PriceGridSql("PR_DROP", "x").isEmpty());
}

TEST_F(ProductRulesTest, SearchTextsAreMatchedLiterally)
{
    // Names and part numbers that hold % or _ sit next to ones that these characters would match
    // as wildcards: A_B beside AB볼트, and X_1 beside XY1.
    run({"INSERT INTO PR (PR_CODE, PR_NAME, PR_PTNO, KIND_CODE) VALUES ('2001', '50%할인', '10%', 'B001'), "
         "('2002', 'A_B', 'X_1', 'B001'), ('2003', 'AB볼트', 'XY1', 'B001')",
         "INSERT INTO BAS (BAS_CODE, BS_NAME1) VALUES ('B050', '10%할인품')"});
    const struct {
        const char* what;
        Sql sql;
        const char* found;  // the first column of the rows, in order
    } cases[] = {
        {"price grid %", masters::PriceGridSql("PR_NAME", "%"), "2001"},
        {"price grid _", masters::PriceGridSql("PR_NAME", "A_"), "2002"},
        {"group products %", masters::ProductListSearchSql(1, "%", "B001"), "2001"},
        {"group products _", masters::ProductListSearchSql(1, "_", "B001"), "2002"},
        {"groups %", masters::ProductGroupSearchSql("%"), "B050"},
        {"component part number %", masters::BomComponentSearchSql("%", true), "2001"},
        {"component part number _", masters::BomComponentSearchSql("X_", true), "2002"},
        {"component name _", masters::BomComponentSearchSql("A_", false), "2002"},
    };
    // Each query has to run and return exactly the row that holds the typed character, so % and _
    // match only themselves.
    for (const auto& c : cases) {
        const hv::ReadRows r = hv::readRows(c.sql);
        ASSERT_TRUE(r.ok) << c.what << " " << r.error.toStdString();
        QStringList found;
        // Result rows are counted from 1.
        for (int i = 1; i <= r.rows; ++i)
            found << r.at(i, 0);
        EXPECT_EQ(found.join(','), c.found) << c.what;
    }
}

}  // namespace
