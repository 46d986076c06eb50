// The purchase tax invoice on the pre-printed form: digit boxes, blank count, the two copies.
#include "taxinvoices/PurchaseInvoicePrint.h"

#include "platform/RecordingPrinter.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace taxinvoices;

namespace {

TEST(PurchaseInvoicePrintTest, DigitBoxesAndBlankCount)
{
    // Box 1 holds the ones digit and each next box the next higher digit. A minus sign takes the
    // box above the highest digit, and boxes past it stay empty: 1234000 in 11 boxes gives
    // 0,0,0,4,3,2,1 and four empty boxes.
    struct Case {
        const char* amount;
        int boxes;
        const char* digits;  // boxes 1.. joined by "|"
        const char* blank;
    };
    // Each expected blank count is 0 followed by 11 less the text's length, minus sign included,
    // even where DigitBoxes is given 10 boxes: 123400 gives 05, and 5 gives 010.
    const Case cases[] = {
        {"1234000", 11, "0|0|0|4|3|2|1||||", "04"},
        {"12345678901", 11, "1|0|9|8|7|6|5|4|3|2|1", "00"},
        {"5", 11, "5||||||||||", "010"},
        {"-123456", 11, "6|5|4|3|2|1|-||||", "04"},
        {"123400", 10, "0|0|4|3|2|1||||", "05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(DigitBoxes(QString::fromLatin1(c.amount), c.boxes).join(QLatin1Char('|')),
                  QString::fromLatin1(c.digits));
        EXPECT_EQ(BlankCount(QString::fromLatin1(c.amount)), QString::fromLatin1(c.blank));
    }
}

Record sampleRow()
{
    // The party blocks are six consecutive fields from TMA_NO and TMB_NO, and the item rows are
    // indexed by adding the row to TM_CM1 and the other first-row fields.
    Record r{};
    r[TM_ID] = QStringLiteral("20260305230001ADM1");
    r[TM_DMCK] = QStringLiteral("0");
    r[TM_PDATE] = QStringLiteral("2026-03-05");
    r[TM_AMT] = QStringLiteral("1234000");
    r[TM_TAX] = QStringLiteral("123400");
    r[TM_TOT] = QStringLiteral("1357400");
    const QStringList own{"123-45-67890", "우리회사", "김대표", "서울시 중구 1", "도소매", "문구"};
    const QStringList other{"222-33-34445", "가나상사", "박사장", "부산시 해운대 2", "제조", "사무용품"};
    for (int i = 0; i < 6; ++i) {
        r[size_t(TMA_NO + i)] = own[i];
        r[size_t(TMB_NO + i)] = other[i];
    }
    r[TMA_M1] = QStringLiteral("3월분");
    r[TM_CM1] = QStringLiteral("볼펜");
    r[TM_STD1] = QStringLiteral("0.5mm");
    r[TM_QTY1] = QStringLiteral("2");
    r[TM_DAN1] = QStringLiteral("15000");
    r[TM_AMT1] = QStringLiteral("30000");
    r[TM_TAX1] = QStringLiteral("3000");
    r[TM_CM1 + 1] = QStringLiteral("복사지");
    r[TM_STD1 + 1] = QStringLiteral(" ");
    r[TM_QTY1 + 1] = QStringLiteral("1");
    r[TM_DAN1 + 1] = QStringLiteral("0");
    r[TM_AMT1 + 1] = QStringLiteral("1204000");
    r[TM_TAX1 + 1] = QStringLiteral("120400");
    // Rows 3 and 4 carry a blank for their texts and 0 for their numbers.
    for (int row = 2; row < 4; ++row) {
        r[size_t(TM_CM1 + row)] = r[size_t(TM_STD1 + row)] = QStringLiteral(" ");
        for (int col : {TM_QTY1, TM_DAN1, TM_AMT1, TM_TAX1})
            r[size_t(col + row)] = QStringLiteral("0");
    }
    return r;
}

TEST(PurchaseInvoicePrintTest, BothCopiesMatchTheReference)
{
    const preview::BandedReport report = PurchaseInvoiceReport(sampleRow());
    // The counterparty prints as the supplier, the own company as the buyer, on both copies.
    EXPECT_EQ(report.captionOf("Section2", "lblTMA_Name_0"), "가나상사");
    EXPECT_EQ(report.captionOf("Section5", "lblTMB_Name_1"), "우리회사");
    // TM_DMCK 0 prints as 영수, while the last test shows 1 printing as 청구.
    EXPECT_EQ(report.captionOf("Section5", "lblTM_DMCK_1"), "영수");
    // The month box takes the two month digits of 2026-03-05, and unit prices are shown with
    // thousands separators.
    EXPECT_EQ(report.captionOf("Section2", "lblTM_PDateM_0"), "03");
    EXPECT_EQ(report.captionOf("Section2", "lblTM_DAN1_0"), "15,000");
    EXPECT_EQ(report.captionOf("Section2", "lblTM_DAN2_0"), "");  // a zero unit price is blank

    // The recording printer keeps the text of both printed copies for the comparison with the
    // reference file.
    hv::RecordingPrinter printer;
    ASSERT_TRUE(report.print(printer));
    expectMatchesReference(QStringLiteral("purchase_invoice.txt"), printer.text());
}

// A shorter number after a longer one leaves no digit of the earlier print behind.
TEST(PurchaseInvoicePrintTest, EveryBoxIsWrittenOnEveryPrint)
{
    Record r = sampleRow();
    r[TM_AMT] = QStringLiteral("12345678");
    preview::BandedReport first = PurchaseInvoiceReport(r);
    // The 8-digit amount fills box 8 with its leading 1. The 5-digit amount built next must leave
    // boxes 6 to 11 empty rather than keep digits from the first report.
    EXPECT_EQ(first.captionOf("Section2", "lblTM_AMT_8_0"), "1");
    r[TM_AMT] = QStringLiteral("12345");
    r[TM_DMCK] = QStringLiteral("1");
    const preview::BandedReport second = PurchaseInvoiceReport(r);
    for (int n = 6; n <= 11; ++n)
        EXPECT_EQ(second.captionOf("Section2", QStringLiteral("lblTM_AMT_%1_0").arg(n)), "");
    EXPECT_EQ(second.captionOf("Section2", "lblTM_DMCK_0"), "청구");
}

}  // namespace
