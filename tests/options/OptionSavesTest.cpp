// The options window's saves: rows written, the VAT rule kept in step, rows the database lacks
// reported, the refusal of the two statement options together, the per-user values, and the
// reload that brings the saved values into the program.
#include "options/GridStyle.h"
#include "options/OptionSaves.h"

#include "common/Loaders.h"
#include "data/SchemaViews.h"
#include "platform/Settings.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using namespace options;

// Fixture over a company database whose settings are reloaded into the session before each test.
// Assertions that read session values after ReloadSettings therefore start from the company's own
// BAS rows.
class OptionSavesTest : public CompanyTest {
protected:
    // Reloading first means the session already matches the fresh rows. Any later change in a
    // session value can then only come from a save followed by a reload.
    void SetUpCompany() override { ReloadSettings(); }
    // Reads one column of the BAS row with the given code. The column name is spliced into the
    // query text, so only the literal column names used in these tests go there; the code is bound
    // as a parameter.
    QString bas(const char* code, const char* col)
    {
        return company.scalar(QStringLiteral("SELECT %1 FROM BAS WHERE BAS_CODE = ?").arg(QLatin1String(col)),
                              {QString::fromLatin1(code)});
    }
    // A complete general page that every field of the save can read. Tests copy it and change one
    // field at a time.
    static GeneralPage general()
    {
        GeneralPage p;
        p.fiscalTerm = QStringLiteral("3");
        p.fiscalFrom = QStringLiteral("2026-01-01");
        p.fiscalTo = QStringLiteral("2026-12-31");
        // The leading digit is what gets stored: "1  외상" puts "1" into Z102 BS_M4, as checked
        // below.
        p.salesPayType = QStringLiteral("1  외상");
        p.purchasePayType = QStringLiteral("0  현금");
        p.vatRate = QStringLiteral("10");
        p.vatSwitch = QStringLiteral("1 반올림");
        p.firstCarryYear = QStringLiteral("2025");
        // The single quote checks that the item name is bound, not pasted into SQL; it must come
        // back unchanged from both the table and the session.
        p.tmItemName = QStringLiteral("상품 '대금'");
        p.smsId = QStringLiteral("sms01");
        return p;
    }
};

TEST_F(OptionSavesTest, GeneralPageSavedAndReloadedIntoTheProgram)
{
    const SaveOutcome out = SaveGeneral(general());
    ASSERT_TRUE(out.ok) << out.notice.text.toStdString();
    // The notice text carries 23 trailing spaces, and the test compares the text exactly.
    EXPECT_EQ(out.notice.text, "일반정보가 정확히 입력되었습니다." + QString(23, ' '));
    EXPECT_EQ(out.notice.title, "확인");
    EXPECT_EQ(bas("Z102", "BS_M4"), "1");
    EXPECT_EQ(bas("Z102", "BS_M3"), "0");
    EXPECT_EQ(bas("TMS", "BS_M4"), "상품 '대금'");  // a quote is a value like any other
    // Nothing reaches the program before the reload.
    session->gPayTypeSales = QStringLiteral("0");
    EXPECT_EQ(session->gPayTypeSales, "0");
    ReloadSettings();
    EXPECT_EQ(session->gPayTypeSales, "1");
    EXPECT_EQ(session->gPayTypePurchase, "0");
    EXPECT_EQ(session->gFiscalTerm, "3");
    EXPECT_EQ(session->gFirstCarryYear, "2025");
    EXPECT_EQ(session->gSmsId, "sms01");
    EXPECT_EQ(session->gTMItemName, "상품 '대금'");
    // A pay type with no leading digit is stored as "0", not as its text.
    GeneralPage letters = general();
    letters.salesPayType = QStringLiteral("외상");
    ASSERT_TRUE(SaveGeneral(letters).ok);
    EXPECT_EQ(bas("Z102", "BS_M4"), "0");
}

TEST_F(OptionSavesTest, VatSwitchAndVatDecimalsStayInStep)
{
    // One row per trace: the Z404 mode stored before, the switch chosen on the general page, and
    // the mode the save must leave behind.
    struct Case {
        const char* stored;   // Z404 mode before
        const char* vatSwitch;
        const char* mode;     // Z404 mode after
    };
    // Traced: a switch starting "0" always gives mode 2; a switch starting "1" turns mode 2 into 3
    // but leaves mode 1 as it was. So "3"+"0…"→"2", "2"+"1…"→"3", "1"+"1…"→"1", "1"+"0…"→"2".
    const Case cases[] = {{"3", "0 절  사", "2"}, {"2", "1 반올림", "3"}, {"1", "1 반올림", "1"}, {"1", "0 절  사", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.vatSwitch);
        // BS_M3 is set to '2' each time so that the save's reset of it to "0" is visible on every
        // pass.
        ASSERT_TRUE(company.exec("UPDATE BAS SET BS_M3 = '2', BS_M4 = ? WHERE BAS_CODE = 'Z404'", {QString::fromLatin1(c.stored)}));
        GeneralPage p = general();
        p.vatSwitch = QString::fromUtf8(c.vatSwitch);
        const SaveOutcome out = SaveGeneral(p);
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(bas("Z404", "BS_M4"), c.mode);
        EXPECT_EQ(bas("Z404", "BS_M3"), "0");
        EXPECT_EQ(out.vatMode, c.mode);
        ReloadSettings();
        // After the reload the VAT rounding mode is the number saved in BS_M4, and the decimals
        // follow BS_M3, which the save set to "0".
        EXPECT_EQ(session->gVATRoundMode, QString::fromLatin1(c.mode).toInt());
        EXPECT_EQ(session->gVATDecimals, 0);
    }
    // And the other way: the decimals page sets the switch from the mode it saves.
    const struct {
        const char* mode;
        const char* vatSwitch;
    } back[] = {{"2 절사", "0"}, {"3 반올림", "1"}, {"1 올림", "1"}, {"x", "0"}};
    for (const auto& b : back) {
        DecimalsPage d;
        // "2.5" is not a whole number, yet it is stored verbatim in Z401 BS_M3. With the digits
        // field empty, Z401 BS_M2 reads "0".
        d.qtyDecimals = QStringLiteral("2.5");
        d.qtyDigits = QString();
        d.qtyMode = QStringLiteral("1 올림");
        d.priceMode = d.amtMode = QStringLiteral("3 반올림");
        d.vatMode = QString::fromUtf8(b.mode);
        const SaveOutcome out = SaveDecimals(d);
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(bas("Z103", "BS_M4"), b.vatSwitch) << b.mode;
        EXPECT_EQ(out.vatMode, b.vatSwitch);
    }
    EXPECT_EQ(bas("Z401", "BS_M3"), "2.5");
    EXPECT_EQ(bas("Z401", "BS_M2"), "0");
    // The last pass stored "x" whole in Z404 BS_M4, because that mode has no leading digit to
    // keep.
    EXPECT_EQ(bas("Z404", "BS_M4"), "x");
    EXPECT_EQ(VatSwitchFor(3), "1");
    EXPECT_EQ(VatSwitchFor(2), "0");
}

TEST_F(OptionSavesTest, NewQuantityDecimalsRemakeTheStoredStockViewInItsForm)
{
    // The stored view lists zero totals and was made when quantities had no decimals.
    ASSERT_TRUE(company.exec(SchemaViews::dropStatement(QStringLiteral("IVA"))));
    // Rebuilds IVA with a whole-number quantity format, so the stored view rounds away fractions
    // until the decimals are saved again.
    ASSERT_TRUE(company.exec(SchemaViews::ivaStatement(true, QStringLiteral("###,##0"))));
    // P nets 50.25 in minus 3 out, which is 47.25. Z nets 1 minus 1, which is 0 and is still
    // listed.
    run({"INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_INQTY, IV_OTQTY) VALUES "
         "('M1', 1, 'W1', 'P', 50.25, 0), ('M2', 1, 'W1', 'P', 0, 3), ('M3', 1, 'W1', 'Z', 1, 1)"});
    // Joins code and quantity of every IVA row, ordered by code, into one line that can be
    // compared exactly.
    const auto stock = [&] {
        return company.scalar("SELECT GROUP_CONCAT(IVA_PRCODE || ':' || IVA_QTY, ' ') FROM "
                              "(SELECT * FROM IVA ORDER BY IVA_PRCODE)");
    };
    // Under the old format P shows 47.0; the .25 is lost.
    EXPECT_EQ(stock(), "P:47.0 Z:0.0");
    DecimalsPage d;
    d.qtyDecimals = QStringLiteral("2");
    d.qtyMode = d.priceMode = d.amtMode = d.vatMode = QStringLiteral("3 반올림");
    // Saving two quantity decimals remakes IVA, so P now shows 47.25 while Z stays listed at 0.0.
    ASSERT_TRUE(SaveDecimals(d).ok);
    EXPECT_EQ(stock(), "P:47.25 Z:0.0");
}

TEST_F(OptionSavesTest, RowsTheDatabaseLacksAreReported)
{
    // Removing two rows makes the form and footer saves meet rows they cannot update.
    run({"DELETE FROM BAS WHERE BAS_CODE IN ('ZA01', 'P203')"});
    FormPage f;
    f.sumLines = true;
    // The first offset "-150" is stored as given; the empty second offset is stored as "0".
    f.offsets = {"-150", "", "30", "40", "0", "0"};
    const SaveOutcome out = SaveForms(f, false);
    ASSERT_TRUE(out.ok);
    // Only ZA01 is named: the save still succeeds, writes the rows that exist and warns with an
    // exclamation notice.
    EXPECT_EQ(out.missingRows, QStringList({"ZA01"}));
    EXPECT_EQ(out.notice.icon, hv::MsgIcon::Exclamation);
    EXPECT_TRUE(out.notice.text.contains("ZA01"));
    EXPECT_EQ(bas("Z201", "BS_M2"), "-150");
    EXPECT_EQ(bas("Z201", "BS_M3"), "0");
    // The same offsets are also kept in the per-user settings under "양식".
    EXPECT_EQ(hv::Settings::get("양식", "거래명세서X"), "-150");
    EXPECT_EQ(hv::Settings::get("양식", "거래명세서Y"), "0");
    EXPECT_EQ(bas("BO01", "BS_M1"), "거 래 명 세 표");  // the statement title stays

    // Only index 5 is filled; per the checks below it lands in P202, while the missing P203 is
    // reported.
    std::array<QString, kFooterLines> lines;
    lines[5] = QStringLiteral("납기 엄수");
    const SaveOutcome footers = SaveFooters(lines);
    ASSERT_TRUE(footers.ok);
    EXPECT_EQ(footers.missingRows, QStringList({"P203"}));
    EXPECT_EQ(bas("P202", "BS_M1"), "납기 엄수");
    EXPECT_EQ(FooterTexts()[5], "납기 엄수");
    // FooterCode maps a footer index to its BAS code; index 15 is expected to give P404.
    EXPECT_EQ(FooterCode(15), "P404");
}

TEST_F(OptionSavesTest, SummingLinesAndSpecificationAsMemoRefuseBothPages)
{
    // Kept so the test can show that the refused saves below wrote nothing to ZF11.
    const QString before = bas("ZF11", "BS_M1");
    FormPage f;
    f.sumLines = true;
    EntryGridPage g;
    g.billSpecAsMemo = true;
    // With summing on one page and the specification memo on the other, both saves are refused
    // with an "오류" title.
    const SaveOutcome a = SaveForms(f, true);
    const SaveOutcome b = SaveEntryGrid(g, true);
    for (const SaveOutcome& o : {a, b}) {
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.notice.title, "오류");
    }
    EXPECT_EQ(bas("ZF11", "BS_M1"), before);
    // ZA01 keeps "0" because the refused form save never reached it.
    EXPECT_EQ(bas("ZA01", "BS_M1"), "0");
    g.columns.fill(true);
    g.columns[9] = false;  // 하치장
    g.creditLimitMode = QStringLiteral("아무거나");
    // Passing false lets the entry-grid save through even though billSpecAsMemo is still set.
    ASSERT_TRUE(SaveEntryGrid(g, false).ok);
    // Unchecking column 9 is expected to leave "N" in ZF11.
    EXPECT_EQ(bas("ZF11", "BS_M1"), "N");
    // Free text in the credit-limit mode is stored verbatim and reloaded unchanged.
    EXPECT_EQ(bas("Z123", "BS_M1"), "아무거나");
    EXPECT_EQ(bas("ZA09", "BS_M3"), "1");
    ReloadSettings();
    EXPECT_EQ(session->gCreditLimitMode, "아무거나");
    EXPECT_EQ(session->gBillSpecAsMemo, 1);
}

TEST_F(OptionSavesTest, LotsSavedTwiceAndThePreview)
{
    // With M501 gone, the first SaveLots must insert the row.
    run({"DELETE FROM BAS WHERE BAS_CODE = 'M501'"});
    LotPage p;
    p.initials = QStringLiteral("AB");
    p.use = QStringLiteral("미사용");
    p.datePattern = QStringLiteral(" YYMM ");
    ASSERT_TRUE(SaveLots(p).ok);
    p.use = QStringLiteral("사  용");
    ASSERT_TRUE(SaveLots(p).ok);  // before any reload: the row is updated, not inserted again
    // The spaces inside "사  용" are dropped and the surrounding spaces of the date pattern are
    // trimmed; BS_M4 gets "0000".
    EXPECT_EQ(bas("M501", "BS_M2"), "사용");
    EXPECT_EQ(bas("M501", "BS_M3"), "YYMM");
    EXPECT_EQ(bas("M501", "BS_M4"), "0000");
    ReloadSettings();
    EXPECT_EQ(session->gLotPrefix, "AB");
    // A stored "사용" reloads as "Y".
    EXPECT_EQ(session->gLotUse, "Y");

    // A fixed day makes every preview exact.
    const QDate day(2003, 11, 30);
    const struct {
        const char* initials;
        const char* use;
        const char* pattern;
        const char* preview;
    } cases[] = {
        {"QM", "사  용", "YYMMDD", "QM1000-031130-0001"},
        {"", "미사용", "YYMMDD", "031130-0001"},
        {"", "미사용", "", "0001"},
        {"X", "미사용", "YYYYMMDDHH", "X-2003113000-0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LotPreview(QString::fromUtf8(c.initials), QString::fromUtf8(c.use), QString::fromUtf8(c.pattern), day),
                  QString::fromUtf8(c.preview));
}

TEST_F(OptionSavesTest, SystemPageAndItsPerUserValues)
{
    SystemPage s;
    s.noUpdate = true;
    s.barcodeAuto = true;
    s.rightHelp = true;
    s.focusNext = true;
    // noUpdate is written to the per-user key UPDATE/CHK as "Y", and focusNext to "명세서"/"포커스" as
    // "1".
    ASSERT_TRUE(SaveSystem(s).ok);
    EXPECT_EQ(hv::Settings::get("UPDATE", "CHK"), "Y");
    EXPECT_EQ(hv::Settings::get("명세서", "포커스"), "1");
    ReloadSettings();
    EXPECT_EQ(session->gPRBarcodeAuto, 1);
    EXPECT_EQ(session->gHelpRightAlign, "1");
    EXPECT_EQ(session->gGridFocusNext, 1);
    s.noUpdate = false;
    ASSERT_TRUE(SaveSystem(s).ok);
    // Clearing noUpdate writes an empty value rather than "N".
    EXPECT_EQ(hv::Settings::get("UPDATE", "CHK"), "");
}

TEST_F(OptionSavesTest, SmsPagesOpenWithTheirParameterEncoded)
{
    EXPECT_TRUE(SmsSignUpUrl().isEmpty());  // no address kept: nothing to open
    hv::Settings::put("SMS", "URL", "https://sms.test/base/");
    // The page path is appended to the stored base; the base here ends in a slash, so the result
    // has a single one.
    EXPECT_EQ(SmsSignUpUrl().toString(), "https://sms.test/base/inc_db/outside_useradd.php");
    const QUrl pay = SmsPaymentUrl("a&b=c #홍");
    EXPECT_EQ(pay.path(), "/base/inc_db/outside_payment.php");
    // An id holding &, =, a space, # and Hangul must come back whole as the one uid value, so
    // every one of those characters has to be percent-encoded.
    EXPECT_EQ(QUrlQuery(pay).queryItemValue("uid", QUrl::FullyDecoded), "a&b=c #홍");
    EXPECT_EQ(QUrlQuery(pay).queryItems().size(), 1);
    EXPECT_FALSE(pay.toEncoded().contains(' '));
}

TEST_F(OptionSavesTest, StyleRowsShowTheLoadedValues)
{
    const std::vector<StyleRow> rows = LoadedStyleRows();
    // Nine style rows: row 0 shows the form background, row 1 is empty, row 2 shows the grid font
    // size as a number, and row 8 has code ZZ52.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].value, session->gFormBackColor);
    EXPECT_EQ(rows[1].value, "");
    EXPECT_EQ(rows[2].value, QString::number(session->gGridFontSize));
    EXPECT_EQ(rows[8].code, "ZZ52");
}

}  // namespace
