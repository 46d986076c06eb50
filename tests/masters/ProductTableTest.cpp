// The product table's writers: automatic codes and barcodes, values as typed, numbers as shown,
// the new-product lock and the uses that keep a product from being deleted.
#include "masters/ProductRecord.h"
#include "masters/ProductTable.h"
#include "masters/ProductSettings.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

namespace {

// Fixture in automatic mode with five-character codes. Vouchers X and J are of different kinds,
// and the delete test uses them as places where a product is used.
class ProductTableTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        UseProductCodes(QStringLiteral("자동"), 5);
        // X holds lines of no normal voucher; J a sale's, whose newest lines are kept.
        run({"INSERT INTO PE (PE_ID) VALUES ('X')", "INSERT INTO mPE (PE_ID) VALUES ('X')",
             "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CTCODE) VALUES ('J', '13', 'J', 'C')"});
    }
    // The new-product lock is cleared after each test, so a test that sets it does not carry it
    // into the next.
    void TearDown() override { session->gPRNewLock.clear(); }

    // Builds a row with the placeholder code *****, group B001, an optional barcode and the price
    // shown as 1,500. The placeholder is what automatic mode replaces with a generated code.
    static QStringList row(const QString& name, const QString& barcode = QString())
    {
        QStringList v(masters::kPrColumnCount);
        v[masters::kPrCode] = QStringLiteral("*****");
        v[masters::kPrName] = name;
        v[masters::kKindCode] = QStringLiteral("B001");
        v[masters::kPrBcode] = barcode;
        v[masters::kPrOp2] = QStringLiteral("1,500");
        return v;
    }
    // The column name is formatted into the query, while the code is bound as a parameter.
    QString value(const QString& column, const QString& code)
    {
        return company.scalar(QStringLiteral("SELECT %1 FROM PR WHERE PR_CODE = ?").arg(column), {code});
    }
};

TEST_F(ProductTableTest, AutomaticCodesCountFromTheLowestCodeAndAreHandedBack)
{
    // With no products, the first code is the lowest of five characters, 10000, and it is handed
    // back in code.
    const masters::ProductWrite first = masters::InsertProduct(row("볼펜"));
    ASSERT_TRUE(first.ok) << first.description.toStdString();
    EXPECT_EQ(first.code, "10000");
    const masters::ProductWrite second = masters::InsertProduct(row("연필"));
    EXPECT_EQ(second.code, "10001");
    EXPECT_EQ(value("PR_NAME", "10001"), "연필");
    EXPECT_EQ(value("PR_OP2", "10001"), "1500");
}

TEST_F(ProductTableTest, AutomaticCodesTakeTheNumericMaximumAndStopAtTheLength)
{
    // With three-character codes, the stored 998, 99 and X12 are compared as numbers: 998 is the
    // highest, so the next code is 999. The text maximum, X12, would not give 999.
    session->gPRCodeLen = 3;
    run({"INSERT INTO PR (PR_CODE, PR_NAME) VALUES ('998', 'a')", "INSERT INTO PR (PR_CODE, PR_NAME) VALUES ('99', 'b')",
         "INSERT INTO PR (PR_CODE, PR_NAME) VALUES ('X12', 'c')"});
    EXPECT_EQ(masters::InsertProduct(row("n")).code, "999");
    // The next code would be 1000, which is four characters, so the insert is refused with a
    // description and nothing is stored.
    const masters::ProductWrite full = masters::InsertProduct(row("m"));
    EXPECT_FALSE(full.ok);
    EXPECT_FALSE(full.description.isEmpty());
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PR"), "4");
}

TEST_F(ProductTableTest, BlankBarcodeGetsTheCodeUnderAutomaticBarcodesInBothModes)
{
    session->gPRBarcodeAuto = 1;
    // A barcode of spaces counts as blank and takes the code 10000, while a typed barcode is kept.
    EXPECT_EQ(value("PR_BCODE", masters::InsertProduct(row("a", "  ")).code), "10000");
    EXPECT_EQ(value("PR_BCODE", masters::InsertProduct(row("b", "8801")).code), "8801");
    session->gPRCodeMode = QStringLiteral("수동");
    QStringList manual = row("c");
    // In manual mode the typed code 20000 is used, and it also becomes the barcode.
    manual[masters::kPrCode] = "20000";
    const masters::ProductWrite w = masters::InsertProduct(manual);
    ASSERT_TRUE(w.ok) << w.description.toStdString();
    EXPECT_EQ(w.code, "20000");
    EXPECT_EQ(value("PR_BCODE", "20000"), "20000");
    // With automatic barcodes off, a blank barcode stays empty.
    session->gPRBarcodeAuto = 0;
    manual[masters::kPrCode] = "20001";
    masters::InsertProduct(manual);
    EXPECT_EQ(value("PR_BCODE", "20001"), "");
}

TEST_F(ProductTableTest, TextsAreStoredAsTypedAndNumbersAsShown)
{
    QStringList v = row("O'Neil \"펜\"");
    v[masters::kPrStd] = "3' x 4'";
    // The minimum is stored rounded to four decimals, so 12.34567 becomes 12.3457. Both abc and an
    // empty box read as 0.
    v[masters::kPrMin] = "12.34567";
    v[masters::kPrOp0] = "abc";
    v[masters::kPrOp1] = "";
    const QString code = masters::InsertProduct(v).code;
    EXPECT_EQ(value("PR_NAME", code), "O'Neil \"펜\"");
    EXPECT_EQ(value("PR_STD", code), "3' x 4'");
    EXPECT_EQ(value("PR_MIN", code), "12.3457");
    EXPECT_EQ(value("PR_OP0", code), "0");
    EXPECT_EQ(value("PR_OP1", code), "0");
    EXPECT_EQ(value("PR_OP2", code), "1500");

    v[masters::kPrName] = "새 이름's";
    v[masters::kPrBcode] = "";
    // The update writes the new name under the same code.
    ASSERT_TRUE(masters::UpdateProduct(v, code).ok);
    EXPECT_EQ(value("PR_NAME", code), "새 이름's");
    EXPECT_EQ(value("PR_CODE", code), code);
}

TEST_F(ProductTableTest, ShortRowsLeaveTheWindowColumnsToTheDefaults)
{
    // A row cut to kPrShortColumns leaves the columns beyond it at their default of 0.
    const QString code = masters::InsertProduct(row("a").mid(0, masters::kPrShortColumns)).code;
    EXPECT_EQ(value("PR_UPRQTY", code), "0");
    EXPECT_EQ(value("PR_MARJIN", code), "0");
}

TEST_F(ProductTableTest, NoNewProductsWhileLocked)
{
    // With the lock set to NO, the insert is refused with a description and the table stays empty.
    session->gPRNewLock = QStringLiteral("NO");
    const masters::ProductWrite w = masters::InsertProduct(row("a"));
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.description.isEmpty());
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PR"), "0");
}

TEST_F(ProductTableTest, DeleteIsRefusedWhileTheProductIsUsed)
{
    // Each statement adds one use of 10000: a line of voucher X or J, an mPS line, an IV line, a
    // BIV or CTP row, a bill line of 10001, or PR_UPRCODE of 10001.
    const char* uses[] = {
        "INSERT INTO PS (PE_ID, PS_NO, PR_CODE) VALUES ('X', 1, '10000')",
        "INSERT INTO PS (PE_ID, PS_NO, PR_CODE) VALUES ('J', 1, '10000')",
        "INSERT INTO mPS (PE_ID, PS_NO, PR_CODE) VALUES ('X', 1, '10000')",
        "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE) VALUES ('X', 1, 'H', '10000')",
        "INSERT INTO BIV (BIV_ID, PR_CODE) VALUES ('X', '10000')",
        "INSERT INTO CTP (CTP_ID, CT_CODE, CTP_PRCODE) VALUES ('X', 'C', '10000')",
        "INSERT INTO PT (PR_CODE, PT_PRCODE) VALUES ('10001', '10000')",
        "UPDATE PR SET PR_UPRCODE = '10000' WHERE PR_CODE = '10001'",
    };
    for (const char* use : uses) {
        // Every case starts from the same state: products 10000 and 10001, with 10000's own bill
        // holding 10001. Only the added use differs between cases.
        run({"DELETE FROM PS", "DELETE FROM mPS", "DELETE FROM IV", "DELETE FROM BIV", "DELETE FROM CTP",
             "DELETE FROM PT", "DELETE FROM PR",
             "INSERT INTO PR (PR_CODE, PR_NAME) VALUES ('10000', 'a'), ('10001', 'b')",
             "INSERT INTO PT (PR_CODE, PT_PRCODE) VALUES ('10000', '10001')"});
        // A statement that fails is reported and its case skipped, so no delete is tried without
        // the use in place.
        if (!company.exec(use)) {
            ADD_FAILURE() << use << " " << company.lastError().toStdString();
            continue;
        }
        const masters::ProductWrite w = masters::DeleteProduct("10000");
        // The refusal names the use, and both the product and its own bill line survive.
        EXPECT_FALSE(w.ok) << use;
        EXPECT_TRUE(w.description.contains(QStringLiteral(" 에서 사용중입니다."))) << use;
        EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PR WHERE PR_CODE = '10000'"), "1") << use;
        EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PT WHERE PR_CODE = '10000'"), "1") << use;
    }
    // Once every use is removed except 10000's own bill line, the delete goes through.
    run({"DELETE FROM PS", "DELETE FROM mPS", "DELETE FROM IV", "DELETE FROM BIV", "DELETE FROM CTP", "DELETE FROM PT",
         "UPDATE PR SET PR_UPRCODE = NULL", "INSERT INTO PT (PR_CODE, PT_PRCODE) VALUES ('10000', '10001')"});
    EXPECT_TRUE(masters::DeleteProduct("10000").ok);
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PR"), "1");
    // Deleting the product also removed its own bill line.
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PT"), "0");
}

TEST_F(ProductTableTest, BoxNumbersReadAsTheNumberShown)
{
    // Text reads as the number it shows: commas and outer spaces are dropped, leading zeros go,
    // and four decimals are kept with rounding (0.00005 becomes 0.0001). Empty text and a lone
    // point read 0 and still count as numbers. 12a reads 12 but is not a number. A 22-digit value
    // is out of range, so it reads 0 and is not a number.
    const struct {
        const char* text;
        const char* read;
        bool number;
    } cases[] = {{"1,500", "1500", true}, {" 1,234.5 ", "1234.5", true}, {"", "0", true},   {".", "0", true},
                 {"abc", "0", false},     {"12a", "12", false},          {"-3", "-3", true}, {"0.00005", "0.0001", true},
                 {"007", "7", true},      {"1,000,000", "1000000", true}, {"123456789012345", "123456789012345", true},
                 {"0", "0", true},        {"-12,345", "-12345", true},
                 {"123,456,789,012,345,678.12345", "123456789012345678.1235", true},  // exact beyond a double
                 {"1,000,000,000,000,000,000,000", "0", false}};                        // beyond the range
    for (const auto& c : cases) {
        EXPECT_EQ(masters::ReadBoxNumber(c.text), c.read) << c.text;
        EXPECT_EQ(masters::IsBoxNumber(c.text), c.number) << c.text;
    }
}

}  // namespace
