// The settings loaders against a new company database.
#include "platform/ui/MessageService.h"
#include "platform/Settings.h"
#include "common/Formats.h"
#include "data/Clock.h"
#include "common/Loaders.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Each test opens its own new company database; the session values the loaders write are shared by
// every test, so tests that change decimals reset them at the end.
class LoadersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.ok()) << db.error().toStdString(); }

    void setBas(const char* code, const char* column, const QString& value)
    {
        // The column name is put into the SQL text, since a column cannot be a bound parameter;
        // the value and code are bound.
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE BAS SET %1 = ? WHERE BAS_CODE = ?").arg(QLatin1String(column)),
                            {value, QString::fromLatin1(code)}))
            << db.lastError().toStdString();
    }
    // Takes a LIKE pattern, so "Z1%" removes a whole group of rows at once.
    void deleteBas(const QString& codeLike)
    {
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM BAS WHERE BAS_CODE LIKE ?"), {codeLike}));
    }

    TestCompany db;
};

}  // namespace

TEST_F(LoadersTest, NewCompanySettings)
{
    // Set off their seeded values first, so the expectations prove the loader wrote them.
    session->gStmtExtraCopies = 0;
    session->gStmtTitle.clear();
    LOAD_BAS_SETTINGS();
    EXPECT_EQ(session->gCTCodeMode, "자동");
    EXPECT_EQ(session->gCTCodeLen, 4);
    EXPECT_EQ(session->gPRCodeLen, 8);
    EXPECT_EQ(session->gPRBarcodeAuto, 0);
    EXPECT_EQ(session->gQtyDecimals, 0);
    EXPECT_EQ(session->gQtyRoundMode, 3);
    EXPECT_EQ(session->gQtyDigits, 12);
    EXPECT_EQ(session->gTMItemName, "상품대금");
    EXPECT_EQ(session->gGridFontSize, 9);
    EXPECT_EQ(session->gTotalRowColor, "12648447");
    EXPECT_EQ(session->gGridHeadHeight, 300);
    EXPECT_EQ(session->gGridWallPaper, "N");
    EXPECT_EQ(session->gStmtExtraCopies, 1);  // two copies set
    EXPECT_EQ(session->gGridRows, 100);
    EXPECT_EQ(session->gStmtSumLines, "0");
    EXPECT_EQ(session->gHelpRightAlign, "0");
    EXPECT_EQ(session->gLotRowCode, "M501");
    EXPECT_EQ(session->gLotPrefix, "QM");
    EXPECT_EQ(session->gLotUse, "Y");
    EXPECT_EQ(session->gLotDate, "YYMMDD");
    EXPECT_EQ(session->gLotAsSerial, "0");
    EXPECT_EQ(session->gStmtTitle, "거 래 명 세 표");
    EXPECT_EQ(session->gPrintFontName[0], "굴림체");
    EXPECT_EQ(session->gPrintFontSize[0], 18);
    EXPECT_EQ(session->gPrintFontSize[1], 14);
    EXPECT_EQ(session->gPrintFontSize[7], 10);
    EXPECT_EQ(session->gStockUnitRule, "재고:기본단위적용");
    EXPECT_EQ(session->gReceiptNeedsVoucher, 0);
}

TEST_F(LoadersTest, ValuesOfChangedRows)
{
    // Each change below is seen again in the session values checked after the load.
    setBas("Z401", "BS_M3", "2");
    setBas("Z401", "BS_M4", "1");
    setBas("Z402", "BS_M3", "1");
    setBas("ZA05", "BS_M1", "250");
    setBas("ZA04", "BS_M2", "1");
    setBas("ZA60", "BS_M1", "1");
    setBas("ZA01", "BS_M1", "1");
    setBas("ZY02", "BS_M4", "NO");
    setBas("PR01", "BS_M1", "추가");
    setBas("M501", "BS_M1", " LT ");
    setBas("M501", "BS_M2", "미사용");
    setBas("M501", "BS_M3", " ");
    setBas("PP02", "BS_M1", "");
    setBas("PP02", "BS_M2", "0");
    setBas("PP05", "BS_M1", "바탕체");
    setBas("PP05", "BS_M2", "12");
    setBas("Z201", "BS_M1", " 07 ");
    LOAD_BAS_SETTINGS();
    SET_DATA_FORMATS();
    EXPECT_EQ(session->gQtyDecimals, 2);
    EXPECT_EQ(session->gQtyRoundMode, 1);
    EXPECT_EQ(session->gQtyFormat, "###,###.#0");
    EXPECT_EQ(session->gPriceFormat, "###,###.0");
    EXPECT_EQ(session->gAmtFormat, "###,##0");
    // Two decimals with mode 1: the first dropped digit is 1, not 0, so 1234.561 goes up to
    // 1,234.57.
    EXPECT_EQ(FORMAT_BY_KIND("1234.561", session->gKindQty), "1,234.57");
    EXPECT_EQ(session->gGridRows, 250);
    EXPECT_EQ(session->gStockShowQty, 1);
    EXPECT_EQ(session->gReceiptNeedsVoucher, 1);
    EXPECT_EQ(session->gStmtSumLines, "1");
    EXPECT_EQ(session->gPRNewLock, "NO");
    EXPECT_EQ(session->gPRExtraInfo, "추가");
    // " LT " is trimmed, "미사용" turns lot use off, and a blank M3 gives the date form "N".
    EXPECT_EQ(session->gLotPrefix, "LT");
    EXPECT_EQ(session->gLotUse, "N");
    EXPECT_EQ(session->gLotDate, "N");
    // PP02 with an empty name and a zero size leaves font 1 at 굴림체 and 14, while PP05 sets font 4.
    EXPECT_EQ(session->gPrintFontName[1], "굴림체");
    EXPECT_EQ(session->gPrintFontSize[1], 14);
    EXPECT_EQ(session->gPrintFontName[4], "바탕체");
    EXPECT_EQ(session->gPrintFontSize[4], 12);
    EXPECT_EQ(session->gStmtFormNo, "07");

    // A line capacity below 100 is raised to 100.
    setBas("ZA05", "BS_M1", "30");
    LOAD_BAS_SETTINGS();
    EXPECT_EQ(session->gGridRows, 100);

    // Later tests expect whole-number formats, so the decimals and formats are rebuilt.
    session->gQtyDecimals = 0;
    session->gPriceDecimals = 0;
    SET_DATA_FORMATS();
}

TEST_F(LoadersTest, ExtraStatementCopies)
{
    struct Case {
        const char* m1;  // nullptr: no ZA02 row
        int copies;
    };
    // A value of 3 gives 2 extra copies and 1 gives 0; "0", blank and a missing row all give 1;
    // "2.5" and "3.5" both give 2.
    const Case cases[] = {{"3", 2}, {"1", 0}, {"0", 1}, {"", 1}, {"2.5", 2}, {"3.5", 2}, {nullptr, 1}};
    for (const Case& c : cases) {
        if (c.m1)
            setBas("ZA02", "BS_M1", QString::fromUtf8(c.m1));
        else
            deleteBas("ZA02");
        // Starting at 99 shows the loader writes a value in every case, the missing row included.
        session->gStmtExtraCopies = 99;
        LOAD_BAS_SETTINGS();
        EXPECT_EQ(session->gStmtExtraCopies, c.copies) << (c.m1 ? c.m1 : "(no row)");
    }
}

TEST_F(LoadersTest, LotDefaultsWithoutM501)
{
    setBas("M501", "BS_M1", "ZZ");
    LOAD_BAS_SETTINGS();
    // Proves the prefix is read from M501, so the "QM" after deleting the row is the fallback and
    // not the seed.
    ASSERT_EQ(session->gLotPrefix, "ZZ");
    deleteBas("M501");
    LOAD_BAS_SETTINGS();
    EXPECT_EQ(session->gLotRowCode, "");
    EXPECT_EQ(session->gLotPrefix, "QM");
    EXPECT_EQ(session->gLotUse, "Y");
    EXPECT_EQ(session->gLotDate, "YYMMDD");
}

TEST_F(LoadersTest, TitleDefaultWhenBlank)
{
    // A title of spaces only falls back to the default title, while M2 is read as the account memo
    // on its own.
    setBas("BO01", "BS_M1", "   ");
    setBas("BO01", "BS_M2", "국민 123-45");
    LOAD_BAS_SETTINGS();
    EXPECT_EQ(session->gStmtTitle, "거 래 명 세 표");
    EXPECT_EQ(session->gStmtAcctMemo, "국민 123-45");
    setBas("BO01", "BS_M1", "납 품 서");
    LOAD_BAS_SETTINGS();
    EXPECT_EQ(session->gStmtTitle, "납 품 서");
}

TEST_F(LoadersTest, PrintOffsetsAndFocusFromTheSettingsStore)
{
    // Offsets come from the settings store: "150.6" rounds to 151, "-75" is kept, and blank gives
    // 0.
    hv::Settings::put("양식", "거래명세서X", "150.6");
    hv::Settings::put("양식", "거래명세서Y", "-75");
    hv::Settings::put("양식", "세금계산서X", "");
    hv::Settings::put("양식", "회계전표Y", "abc");
    hv::Settings::put("명세서", "포커스", "1");
    deleteBas("Z203");
    session->gAcctOffsetX = 33;
    session->gAcctOffsetY = 44;
    session->gTaxOffsetX = 55;
    LOAD_BAS_SETTINGS();
    EXPECT_EQ(session->gStmtOffsetX, 151);
    EXPECT_EQ(session->gStmtOffsetY, -75);
    // The blank tax X setting resets the earlier 55 to 0.
    EXPECT_EQ(session->gTaxOffsetX, 0);
    EXPECT_EQ(session->gTaxOffsetY, 0);
    EXPECT_EQ(session->gAcctOffsetX, 33);  // no Z203 row: kept
    EXPECT_EQ(session->gAcctOffsetY, 44);
    EXPECT_EQ(session->gGridFocusNext, 1);

    // The row's own columns are not read for the offsets.
    setBas("Z201", "BS_M2", "999");
    hv::Settings::put("양식", "거래명세서X", "");
    LOAD_BAS_SETTINGS();
    EXPECT_EQ(session->gStmtOffsetX, 0);
}

TEST_F(LoadersTest, NoSettingsRowsChangeNothing)
{
    // Removes every settings group the loader reads, so the values set next must come through
    // unchanged.
    ASSERT_TRUE(db.exec("DELETE FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) IN "
                        "('ZY','Z4','TM','ZZ','Z2','M5','ZA','PP','U5','BO','GD','PR')"));
    session->gStmtExtraCopies = 0;
    session->gQtyDecimals = 2;
    session->gStmtTitle.clear();
    session->gLotPrefix = "XX";
    session->gGridFocusNext = 7;
    LOAD_BAS_SETTINGS();
    EXPECT_EQ(session->gStmtExtraCopies, 0);
    EXPECT_EQ(session->gQtyDecimals, 2);
    EXPECT_EQ(session->gStmtTitle, "");
    EXPECT_EQ(session->gLotPrefix, "XX");
    EXPECT_EQ(session->gGridFocusNext, 7);
    // Put back for later tests that assume whole-number quantities.
    session->gQtyDecimals = 0;
}

TEST_F(LoadersTest, OptionValues)
{
    setBas("Z102", "BS_M3", "0");
    setBas("Z122", "BS_M1", "LOTNO");
    LOAD_OPTION_VALUES();
    // The fiscal year follows the clock's current year, e.g. 2026 gives 2026-01-01 to 2026-12-31.
    const QString year = QString::number(hv::clock::today().year());
    EXPECT_EQ(session->gFiscalTerm, "1");
    EXPECT_EQ(session->gFiscalFrom, year + "-01-01");
    EXPECT_EQ(session->gFiscalTo, year + "-12-31");
    EXPECT_EQ(session->gPayTypeSales, "1");
    EXPECT_EQ(session->gPayTypePurchase, "0");
    EXPECT_EQ(session->gVATRate, "10");
    EXPECT_EQ(session->gVATCalcMode, "1");  // the seed rounds, in step with Z404
    EXPECT_EQ(session->gFirstCarryYear, year);
    EXPECT_EQ(session->gLineMemoUse, "수주잔량");
    EXPECT_EQ(session->gLotMode, "LOTNO");
    EXPECT_EQ(session->gCreditLimitMode, "표기-처리");

    // With every Z1 row gone the VAT rate set by hand is kept.
    deleteBas("Z1%");
    session->gVATRate = "7";
    LOAD_OPTION_VALUES();
    EXPECT_EQ(session->gVATRate, "7");
}

TEST_F(LoadersTest, GridColumnsSizedFromTheRows)
{
    LOAD_GRID_COLUMNS();
    // The width list is one longer than the column count; index 0 stays unused at 0, and hidden
    // columns have width 0.
    EXPECT_EQ(session->gGridColCount, 14);
    ASSERT_EQ(session->gGridColWidth.size(), 15u);
    EXPECT_EQ(session->gGridColWidth[0], 0);
    EXPECT_EQ(session->gGridColWidth[1], 405);
    EXPECT_EQ(session->gGridColWidth[3], 2520);
    EXPECT_EQ(session->gGridColWidth[13], 0);  // hidden
    EXPECT_EQ(session->gGridColWidth[14], 0);
    EXPECT_EQ(session->gGridMinusKey, 0);

    // More rows than the old fixed fourteen, a shown lot column and the minus key.
    setBas("ZF14", "BS_M1", "Y");
    // A "-" in M3 sets the minus key to 45, the character code of '-'.
    setBas("ZF05", "BS_M3", "-");
    ASSERT_TRUE(db.exec("INSERT INTO BAS (BAS_CODE, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, BS_M4) "
                        "VALUES ('ZF15', '추가', '추가', 'Y', '800', '', ''), ('ZF20', '추가2', '추가2', 'Y', '700', '', '')"))
        << db.lastError().toStdString();
    LOAD_GRID_COLUMNS();
    // Sixteen rows, but widths are indexed by the code's number, so ZF20 makes the list 21 long,
    // and the unused codes 16 to 19 get 0.
    EXPECT_EQ(session->gGridColCount, 16);
    ASSERT_EQ(session->gGridColWidth.size(), 21u);
    EXPECT_EQ(session->gGridColWidth[14], 1200);
    EXPECT_EQ(session->gGridColWidth[15], 800);
    EXPECT_EQ(session->gGridColWidth[16], 0);
    EXPECT_EQ(session->gGridColWidth[20], 700);
    EXPECT_EQ(session->gGridMinusKey, 45);

    // Fewer rows: the list shrinks with them.
    deleteBas("ZF%");
    ASSERT_TRUE(db.exec("INSERT INTO BAS (BAS_CODE, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, BS_M4) "
                        "VALUES ('ZF01', 'Seq', 'Seq', 'Y', '405', '', '')"));
    LOAD_GRID_COLUMNS();
    // One row leaves a count of 1 and two slots, the first unused.
    EXPECT_EQ(session->gGridColCount, 1);
    ASSERT_EQ(session->gGridColWidth.size(), 2u);
    EXPECT_EQ(session->gGridColWidth[1], 405);
    EXPECT_EQ(session->gGridMinusKey, 0);
}

TEST_F(LoadersTest, OwnCompany)
{
    // Gives the row marked CT_FIX = '1' the numbers the loader should copy into the session.
    ASSERT_TRUE(db.exec("UPDATE CT SET CT_NO = '2208162517', CT_PHONE = '02-123-4567', CT_FAX = '02-123-4568' "
                        "WHERE CT_FIX = '1'"));
    // An empty optional means the own company was found and loaded.
    EXPECT_FALSE(LOAD_OWN_COMPANY());
    EXPECT_EQ(session->gComCode, "1000");
    EXPECT_EQ(session->gComName, "우리회사");
    EXPECT_EQ(session->gComRegNo, "2208162517");
    EXPECT_EQ(session->gComPhone, "02-123-4567");
    EXPECT_EQ(session->gComFax, "02-123-4568");

    // With no row marked '1', a notice comes back and the values loaded before are kept.
    ASSERT_TRUE(db.exec("UPDATE CT SET CT_FIX = '0'"));
    const std::optional<hv::Notice> missing = LOAD_OWN_COMPANY();
    ASSERT_TRUE(missing);
    const hv::Notice& msg = *missing;
    EXPECT_EQ(msg.text, "기본사용자를 등록하세요.              ");
    EXPECT_EQ(msg.title, "기본사용자오류");
    EXPECT_EQ(msg.icon, hv::MsgIcon::Question);
    EXPECT_EQ(session->gComCode, "1000");  // kept
    EXPECT_EQ(session->gComName, "우리회사");
}
