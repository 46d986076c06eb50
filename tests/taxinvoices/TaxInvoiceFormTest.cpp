// The boxes of the tax invoice form: the change cascade, the key rules, the display and the check.
#include "support/TestSession.h"
#include "taxinvoices/TaxInvoiceForm.h"

#include "TaxInvoiceFixture.h"

#include <gtest/gtest.h>

using namespace taxinvoices;

namespace {

class TaxInvoiceFormTest : public TaxInvoiceFixture {};

// The boxes of row 1 and the three totals, in one text to compare.
QString row1AndTotals(const TaxInvoiceForm& f)
{
    // Quantity, unit price, amount and VAT of the first row, then the supply, VAT and grand
    // totals; an empty box gives an empty field between the bars.
    QStringList t;
    for (int b : {RowBox(0, R_QTY), RowBox(0, R_DAN), RowBox(0, R_AMT), RowBox(0, R_TAX), int(B_AMT), int(B_TAX),
                  int(B_TOTAL)})
        t << f.text(b);
    return t.join(QLatin1Char('|'));
}

TEST_F(TaxInvoiceFormTest, ChangeRulesKeepRowsAndTotalsInStep)
{
    struct Case {
        const char* what;
        const char* taxClass;
        int roundMode;
        std::vector<std::pair<int, const char*>> typed;
        bool atEnterInPrice;
        const char* expected;  // quantity|price|amount|VAT|supply total|VAT total|grand total
    };
    const int q = RowBox(0, R_QTY), p = RowBox(0, R_DAN), a = RowBox(0, R_AMT);
    // Typed boxes are set in order, and each change recomputes the row and the totals: 3 at 1,100
    // gives 3,300, VAT 330 and 3,630. A typed amount replaces quantity times price, and its 10 %
    // VAT of 1,234.5 becomes 1,235 under mode 3 and 1,234 under mode 2. Typed text stays as typed,
    // while computed boxes get separators.
    const Case cases[] = {
        {"taxable row", "TMS", 3, {{q, "3"}, {p, "1,100"}}, false, "3|1,100|3,300|330|3,300|330|3,630"},
        {"zero-rated row", "TM0", 3, {{q, "3"}, {p, "1,100"}}, false, "3|1,100|3,300|0|3,300|0|3,300"},
        {"typed amount, half up", "TMS", 3, {{q, "2"}, {p, "10"}, {a, "12345"}}, false,
         "2|10|12345|1,235|12,345|1,235|13,580"},
        {"typed amount, cut", "TMS", 2, {{a, "12345"}}, false, "||12345|1,234|12,345|1,234|13,579"},
        {"negative quantity", "TMS", 3, {{q, "-2"}, {p, "1000"}}, false, "-2|1000|-2,000|-200|-2,000|-200|-2,200"},
        {"cleared amount", "TMS", 3, {{q, "3"}, {p, "100"}, {a, ""}}, false, "3|100||0|0|0|0"},
        {"@ price, empty quantity", "TMS", 3, {{p, "@1,100"}}, true, "1|1,000|1,000|100|1,000|100|1,100"},
        {"@ price, one", "TMS", 3, {{q, "1"}, {p, "@1000"}}, true, "1|909|909|91|909|91|1,000"},
        // The split of a VAT-included price follows no VAT rounding mode.
        {"@ price, one, VAT cut", "TMS", 2, {{q, "1"}, {p, "@1000"}}, true, "1|909|909|91|909|91|1,000"},
        {"@ price, one, VAT up", "TMS", 1, {{q, "1"}, {p, "@1000"}}, true, "1|909|909|91|909|91|1,000"},
        {"@ price, zero-rated", "TM0", 3, {{q, "2"}, {p, "@1,100"}}, true, "2|1,100|2,200|0|2,200|0|2,200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rounding mode is set in the session before the form is built, and each case starts
        // from a new sales form.
        session->gVATRoundMode = c.roundMode;
        TaxInvoiceForm f(true);
        f.taxClass = QString::fromLatin1(c.taxClass);
        for (const auto& [box, text] : c.typed)
            f.setText(box, QString::fromUtf8(text));
        // Enter on a price starting with @ treats it as VAT included. 1000 for one unit splits
        // into 909 supply and 91 VAT under every rounding mode, an empty quantity becomes 1, and a
        // zero-rated row keeps the whole price as supply.
        if (c.atEnterInPrice) {
            EXPECT_TRUE(f.enterInUnitPrice(p));
        }
        EXPECT_EQ(row1AndTotals(f), QString::fromUtf8(c.expected));
    }
}

TEST_F(TaxInvoiceFormTest, SlashSplitsTheGrandTotalIntoRowOne)
{
    TaxInvoiceForm f(true);
    // Row 2 holds 5,000 before the slash. Splitting 1,100,000 puts quantity 1, 1,000,000 and
    // 100,000 in row 1, and the totals then follow row 1 alone.
    f.setText(RowBox(1, R_AMT), QStringLiteral("5,000"));
    f.setText(B_TOTAL, QStringLiteral("1100000"));
    f.slashInTotal();
    EXPECT_EQ(row1AndTotals(f), "1|1,000,000|1,000,000|100,000|1,000,000|100,000|1,100,000");
    EXPECT_EQ(f.text(RowBox(1, R_AMT)), "5,000");  // row 2 stays, and the check refuses the disagreement
    Record r{};
    // Valid numbers and a valid date let the check reach the amounts, where the rows' 1,005,000
    // against the supply total of 1,000,000 is refused as 금액오류.
    f.setText(B_OWN, QStringLiteral("123-45-67890"));
    f.setText(B_OTHER, QStringLiteral("222-33-34445"));
    f.setText(B_DATE, QStringLiteral("2026-12-05"));
    EXPECT_EQ(f.check(r).notice.title, "금액오류");
}

TEST_F(TaxInvoiceFormTest, SlashSplitsTheTotalWhateverTheVatRounding)
{
    // 1,000 splits into 909 and 91 under each of the three VAT rounding modes.
    for (const int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        session->gVATRoundMode = mode;
        TaxInvoiceForm f(true);
        f.setText(B_TOTAL, QStringLiteral("1,000"));
        f.slashInTotal();
        EXPECT_EQ(row1AndTotals(f), "1|909|909|91|909|91|1,000");
    }
}

TEST_F(TaxInvoiceFormTest, ChangesAreReportedOncePerChangedBox)
{
    TaxInvoiceForm f(true);
    QList<int> reported;
    // The callback collects box numbers in the order the cascade reports them.
    f.onChanged = [&](int box, const QString&) { reported << box; };
    f.setText(RowBox(0, R_QTY), QStringLiteral("2"));
    f.setText(RowBox(0, R_QTY), QStringLiteral("2"));  // the same text runs nothing
    // Quantity, then its amount and VAT, the VAT total and the grand total, then the supply total.
    EXPECT_EQ(reported, QList<int>({RowBox(0, R_QTY), RowBox(0, R_AMT), RowBox(0, R_TAX), B_TAX, B_TOTAL, B_AMT}));
}

TEST_F(TaxInvoiceFormTest, DateDashesLeaveFormattingAndClaimToggle)
{
    TaxInvoiceForm f(false);
    // Typing the date digit by digit, with dateDash after each digit, lets it insert the dashes
    // and turns 20240115 into 2024-01-15.
    for (const QChar ch : QStringLiteral("20240115")) {
        f.setText(B_DATE, f.text(B_DATE) + ch);
        f.dateDash();
    }
    EXPECT_EQ(f.text(B_DATE), "2024-01-15");

    f.setText(RowBox(0, R_AMT), QStringLiteral("12345"));
    // Leaving a box formats a number with thousands separators and leaves text that is no number
    // as typed.
    f.leave(RowBox(0, R_AMT));
    EXPECT_EQ(f.text(RowBox(0, R_AMT)), "12,345");
    f.setText(RowBox(0, R_QTY), QStringLiteral("abc"));
    f.leave(RowBox(0, R_QTY));
    EXPECT_EQ(f.text(RowBox(0, R_QTY)), "abc");

    // toggleClaim swaps the claim and receipt words each time it is called.
    f.setText(B_CLAIM, kClaimWord);
    f.toggleClaim();
    EXPECT_EQ(f.text(B_CLAIM), kReceiptWord);
    f.toggleClaim();
    EXPECT_EQ(f.text(B_CLAIM), kClaimWord);
}

TEST_F(TaxInvoiceFormTest, EnterInRemarksFormatsAValidResidentNumberInTheSalesWindowOnly)
{
    TaxInvoiceForm sales(true), purchase(false);
    // The same valid 13-digit number gets its dash on Enter in the sales form only. A number whose
    // last digit fails the check is left as typed.
    for (TaxInvoiceForm* f : {&sales, &purchase})
        f->setText(B_REMARK, QStringLiteral("8001011234560"));
    sales.enterInRemarks();
    purchase.enterInRemarks();
    EXPECT_EQ(sales.text(B_REMARK), "800101-1234560");
    EXPECT_EQ(purchase.text(B_REMARK), "8001011234560");
    sales.setText(B_REMARK, QStringLiteral("800101-1234561"));
    sales.enterInRemarks();
    EXPECT_EQ(sales.text(B_REMARK), "800101-1234561");
}

// Free entry: four item rows, the totals agree and the record takes every box.
TEST_F(TaxInvoiceFormTest, FreeEntryWithFourRowsPassesTheCheck)
{
    // A free-entry sales invoice for C001 with TM_DMCK 1. display fills the party boxes, the other
    // party's fourth box with its address, and shows the claim word.
    Record r = PrepareNew({kSales, kGeneral, QStringLiteral("C001"), {}, {}, QStringLiteral("1")});
    TaxInvoiceForm f(true);
    f.display(r);
    EXPECT_EQ(f.text(B_OWN), "123-45-67890");
    EXPECT_EQ(f.text(B_OTHER + 3), "부산시 해운대 2");
    EXPECT_EQ(f.text(B_CLAIM), kClaimWord);
    for (int row = 0; row < 4; ++row) {
        f.setText(RowBox(row, R_NAME), QStringLiteral("품목%1").arg(row + 1));
        f.setText(RowBox(row, R_QTY), QString::number(row + 1));
        f.setText(RowBox(row, R_DAN), QStringLiteral("1,500"));
    }
    // Rows of 1 to 4 units at 1,500 sum to 1,500 + 3,000 + 4,500 + 6,000 = 15,000, with 1,500 VAT
    // and 16,500 in all.
    EXPECT_EQ(f.text(B_AMT), "15,000");
    EXPECT_EQ(f.text(B_TAX), "1,500");
    EXPECT_EQ(f.text(B_TOTAL), "16,500");
    // check writes the boxes into the record: amounts without separators, empty texts as one
    // blank, empty numbers as 0, the tax class as TM_CHK and the claim as TM_DMCK 1.
    const CheckResult c = f.check(r);
    ASSERT_TRUE(c.ok) << c.notice.text.toStdString();
    EXPECT_EQ(r[TM_TOT], "16500");
    EXPECT_EQ(r[TM_QTY1 + 3], "4");
    EXPECT_EQ(r[TM_CM1 + 3], "품목4");
    EXPECT_EQ(r[TM_STD1], " ");   // empty texts as one blank
    EXPECT_EQ(r[SINGO_N], "0");   // empty numbers as 0
    EXPECT_EQ(r[TM_CHK], "TMS");
    EXPECT_EQ(r[TM_DMCK], "1");

    // A grand total typed over the sum is refused.
    f.setText(B_TOTAL, QStringLiteral("16,501"));
    // The refusal text pads its first sentence with 22 spaces and starts the second sentence after
    // two carriage returns.
    const CheckResult wrong = f.check(r);
    EXPECT_FALSE(wrong.ok);
    EXPECT_EQ(wrong.notice.text, QStringLiteral("금액입력오류입니다.") + QString(22, ' ') +
                                     "\r\r합계금액과 리스트금액이 일치하는지 확인하세요.");
}

TEST_F(TaxInvoiceFormTest, RegistrationNumbersAndDateAreChecked)
{
    // C001 loses its number, so only the own company 1000 keeps 123-45-67890 for the cases below.
    ASSERT_TRUE(company.exec("UPDATE CT SET CT_NO = '' WHERE CT_CODE = 'C001'"));
    struct Case {
        const char* what;
        bool sales;
        const char* own;
        const char* other;
        const char* remark;
        const char* date;
        bool ok;
        int focus;
        const char* title;
        const char* party = "";  // whose number a refusal names
    };
    // The own number must be known, and its refusal has focus 0 and names the supplier (공급자) in
    // the sales window and the buyer (공급받는자) in the purchase window. A blank other number is taken
    // in sales when the remark holds a valid resident number; otherwise it is refused with focus
    // 6, in purchases even with a valid one. Dates must be whole, real yyyy-MM-dd dates, or the
    // check gives focus 12 and the title 확인.
    const Case cases[] = {
        {"both known", true, "123-45-67890", "1234567890", "", "2026-12-05", true, -1, ""},
        {"own unknown", true, "999-99-99999", "123-45-67890", "", "2026-12-05", false, 0, "입력오류", "공급자"},
        {"own blank in sales", true, "", "123-45-67890", "", "2026-12-05", false, 0, "입력오류", "공급자"},
        {"own unknown in purchase", false, "999-99-99999", "123-45-67890", "", "2026-12-05", false, 0, "입력오류",
         "공급받는자"},
        {"buyer by resident number", true, "123-45-67890", "", "8001011234560", "2026-12-05", true, -1, ""},
        {"wrong resident number", true, "123-45-67890", "", "8001011234561", "2026-12-05", false, 6, "입력오류",
         "공급받는자"},
        {"purchase without a known number", false, "123-45-67890", "", "8001011234560", "2026-12-05", false, 6,
         "입력오류", "공급자"},
        {"short date", true, "123-45-67890", "123-45-67890", "", "2024-1-5", false, 12, "확인"},
        {"no date", true, "123-45-67890", "123-45-67890", "", "2024-02-30", false, 12, "확인"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxInvoiceForm f(c.sales);
        Record r{};
        f.setText(B_OWN, QString::fromUtf8(c.own));
        f.setText(B_OTHER, QString::fromUtf8(c.other));
        f.setText(B_REMARK, QString::fromUtf8(c.remark));
        f.setText(B_DATE, QString::fromUtf8(c.date));
        const CheckResult res = f.check(r);
        EXPECT_EQ(res.ok, c.ok) << res.notice.text.toStdString();
        EXPECT_EQ(res.focusBox, c.focus);
        EXPECT_EQ(res.notice.title, QString::fromUtf8(c.title));
        if (*c.party) {
            // A refusal text is the party's name, the fixed sentence and 12 spaces.
            EXPECT_EQ(res.notice.text, QString::fromUtf8(c.party) + " 사업자번호 오류입니다." + QString(12, ' '));
        }
        if (QString::fromUtf8(c.what) == QLatin1String("buyer by resident number")) {
            // Accepting a resident number writes 000-00-00000 as the buyer's number and the dashed
            // resident number into TMA_M1, in the record and in the boxes.
            EXPECT_EQ(r[TMB_NO], "000-00-00000");
            EXPECT_EQ(r[TMA_M1], "800101-1234560");
            EXPECT_EQ(f.text(B_OTHER), "000-00-00000");
            EXPECT_EQ(f.text(B_REMARK), "800101-1234560");
        }
    }
}

// A hand-over without item rows makes one row of the combined item name with the totals;
// with item rows all four are taken and the hand-over is emptied.
TEST_F(TaxInvoiceFormTest, NewInvoiceTakesTheHandedOverRows)
{
    // Linked sales with no handed-over rows: the totals, trailing space and all, become one row
    // named by gTMItemName. The record carries the own company code 1000 and the customer C001.
    Record combined = PrepareNew({kSales, kLinked, QStringLiteral("C001"), QStringLiteral("4,500,000 "),
                                  QStringLiteral("450,000 "), QStringLiteral("0")});
    EXPECT_EQ(combined[TM_CM1], "상품대금");
    EXPECT_EQ(combined[TM_DMCK], "0");
    EXPECT_EQ(combined[TM_RCTCODE], "1000");
    EXPECT_EQ(combined[TM_CTCODE], "C001");
    TaxInvoiceForm f(true);
    f.display(combined);
    EXPECT_EQ(row1AndTotals(f), "||4,500,000|450,000|4,500,000|450,000|4,950,000");
    // TM_DMCK 0 shows the receipt word, where 1 shows the claim word.
    EXPECT_EQ(f.text(B_CLAIM), kReceiptWord);

    for (int r = 0; r < 4; ++r)
        session->gTMItemRows[size_t(r)] = {QStringLiteral("품목%1").arg(r + 1), "", "1", "1,000", "1,000", "100"};
    const Record rows = PrepareNew({kPurchase, kLinked, QStringLiteral("C001"), QStringLiteral("4,000 "),
                                    QStringLiteral("400 "), QStringLiteral("1")});
    EXPECT_EQ(rows[TM_CM1 + 3], "품목4");
    EXPECT_EQ(rows[TM_DAN1 + 3], "1,000");
    EXPECT_TRUE(session->gTMItemRows[0][0].isEmpty());
}

// A customer row whose second address part is NULL still gives its first part.
TEST_F(TaxInvoiceFormTest, AddressWithAMissingPartKeepsTheOther)
{
    ASSERT_TRUE(company.exec("UPDATE CT SET CT_ADDR2 = NULL WHERE CT_CODE = 'C001'"));
    Party p;
    // With CT_ADDR2 NULL, the address field (index 3) is the first part followed by its separating
    // space, not an empty text.
    ASSERT_TRUE(ReadParty(QStringLiteral("C001"), p));
    EXPECT_EQ(p[3], "부산시 ");
}

}  // namespace
