// The sales tax invoice on pre-printed stationery: both copies of every sheet against a reference
// printout, the box-per-digit rule, the VAT kinds, the two-line names and the settings that leave
// blocks out.
#include "printing/TaxInvoiceSheet.h"

#include "platform/RecordingPrinter.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace printing;

namespace {

// A complete invoice whose two real items add up to the supply: 1,000,000 + 500,000 = 1,500,000,
// with VAT 100,000 + 50,000 = 150,000. Each test uses it as the first sheet or as the base it
// changes.
TaxInvoiceSheet tmInvoice()
{
    TaxInvoiceSheet s;
    s.id = QStringLiteral("202612121300010001");
    s.date = QStringLiteral("2026-12-12");
    s.supply = QStringLiteral("1500000");
    s.vat = QStringLiteral("150000");
    s.supplier = {QStringLiteral("123-45-67890"), QStringLiteral("할바네상사"), QStringLiteral("김대표"),
                  QStringLiteral("서울시 중구 을지로 1"), QStringLiteral("도소매"), QStringLiteral("문구")};
    // The buyer's name and address are much longer than the supplier's.
    s.buyer = {QStringLiteral("220-81-12345"), QStringLiteral("가나다라마바사아자차상회"), QStringLiteral("이사장"),
               QStringLiteral("경기도 성남시 분당구 판교역로 235 에이치스퀘어 엔동 7층"), QStringLiteral("제조"),
               QStringLiteral("전자부품")};
    s.remarks = QStringLiteral("12월분");
    s.items[0] = {QStringLiteral("볼펜"), QStringLiteral("0.5mm"), 1000, 1000, 1000000, hv::Decimal(100000)};
    s.items[1] = {QStringLiteral("공책"), QStringLiteral("  "), 500, 1000, 500000, hv::Decimal(50000)};
    // Items 2 and 3 hold only spaces and zeros.
    s.items[2] = {QStringLiteral(" "), QStringLiteral(" "), 0, 0, 0, hv::Decimal(0)};
    s.items[3] = s.items[2];
    s.count = QStringLiteral("3");
    return s;
}

// The text of cell c, "" for none.
QString tmCellText(const StmtCells& cells, int c)
{
    return cells.at(static_cast<size_t>(c)).text;
}

}  // namespace

TEST(TaxInvoiceSheetTest, TwoInvoicesPrintTwoSheetsAsTheReferenceShows)
{
    // The second sheet is a claim of 90 with an empty VAT text and every item's VAT reset. Its
    // count is cleared, so it differs from the first sheet in the claim mark, the amounts and the
    // VAT blocks.
    TaxInvoiceSheet second = tmInvoice();
    second.claim = true;
    second.supply = QStringLiteral("90");
    second.vat = QString();  // exempt
    second.count.clear();
    for (TaxInvoiceItem& item : second.items)
        item.vat.reset();
    second.items[0].amount = 90;
    second.items[1].amount = 0;
    // The offsets move every cell, so the reference printout records them as well.
    TaxInvoiceSettings settings;
    settings.offsetX = 100;
    settings.offsetY = -50;
    hv::RecordingPrinter p;
    const PrintOutcome out = Print_TM_Form(p, {tmInvoice(), second}, settings);
    EXPECT_TRUE(out.ok) << out.error.toStdString();
    // Two sheets give exactly one page break between them, and the document is closed with ENDDOC.
    EXPECT_EQ(p.lines().count(QStringLiteral("NEWPAGE")), 1);
    EXPECT_EQ(p.lines().last(), QStringLiteral("ENDDOC"));
    expectMatchesReference(QStringLiteral("tax_invoice_two_sheets.txt"), p.text());
}

// The expected box strings come from the cases below. 1500000 fills 7 of the 11 supply boxes from
// the right, leaving 4 blank, so the blank count reads "04". An empty VAT leaves all ten VAT boxes
// empty.
TEST(TaxInvoiceSheetTest, AmountsFillTheirBoxesFromTheRight)
{
    // supply, its boxes 1..11 left to right, the blank count; VAT, its boxes 1..10.
    const struct {
        const char* supply;
        const char* supplyBoxes;
        const char* blanks;
        const char* vat;
        const char* vatBoxes;
    } cases[] = {
        {"1500000", "    1500000", "04", "150000", "    150000"},
        {"12345678901", "12345678901", "00", "1234567890", "1234567890"},
        {"7", "          7", "010", "0", "         0"},
        {"-2500", "      -2500", "06", "-250", "      -250"},
        {"1500.5", "     1500.5", "05", "", "          "},
    };
    for (const auto& c : cases) {
        TaxInvoiceSheet s = tmInvoice();
        s.supply = QString::fromLatin1(c.supply);
        s.vat = QString::fromLatin1(c.vat);
        const StmtCells cells = TaxInvoiceCells(s, TaxInvoiceSettings());
        QString supply, lowerSupply, vat;
        // Cells 16..26 are the upper supply boxes and 59..69 the lower copy's. An empty cell is
        // added as a space so it can be compared with the spaces in the expected strings.
        for (int k = 1; k <= 11; ++k) {
            const QString t = tmCellText(cells, 15 + k);
            supply += t.isEmpty() ? QStringLiteral(" ") : t;
            lowerSupply += tmCellText(cells, 58 + k).isEmpty() ? QStringLiteral(" ") : tmCellText(cells, 58 + k);
        }
        for (int k = 1; k <= 10; ++k)
            vat += tmCellText(cells, 26 + k).isEmpty() ? QStringLiteral(" ") : tmCellText(cells, 26 + k);
        SCOPED_TRACE(c.supply);
        EXPECT_EQ(supply, QString::fromLatin1(c.supplyBoxes));
        EXPECT_EQ(lowerSupply, supply);
        EXPECT_EQ(vat, QString::fromLatin1(c.vatBoxes));
        // The same blank count appears in cell 86 and in cell 58.
        EXPECT_EQ(tmCellText(cells, 86), QString::fromLatin1(c.blanks));
        EXPECT_EQ(tmCellText(cells, 58), QString::fromLatin1(c.blanks));
    }
}

TEST(TaxInvoiceSheetTest, SettingsLeaveOutTheSupplierAndTheDate)
{
    TaxInvoiceSettings settings;
    settings.supplierPrinted = true;
    settings.noDate = true;
    const StmtCells cells = TaxInvoiceCells(tmInvoice(), settings);
    // With supplierPrinted set, the supplier's six cells in each copy stay empty. With noDate set,
    // the date cells stay empty too, while the buyer's cells still print.
    for (int c : {1, 2, 3, 4, 5, 6, 13, 14, 15, 43, 44, 45, 46, 47, 48, 55, 56, 57})
        EXPECT_TRUE(tmCellText(cells, c).isEmpty()) << c;
    EXPECT_EQ(tmCellText(cells, 7), QStringLiteral("220-81-12345"));
    EXPECT_EQ(tmCellText(cells, 49), QStringLiteral("220-81-12345"));
    EXPECT_EQ(cells.at(49).y, 2150 + 7250);
    // With claim left unset, both copies mark the sheet as 영수.
    EXPECT_EQ(tmCellText(cells, 42), QStringLiteral("영수"));
    EXPECT_EQ(tmCellText(cells, 85), QStringLiteral("영수"));
    EXPECT_EQ(cells.at(85).y, 7350 + 7150);
    // The total is supply plus VAT, 1,500,000 + 150,000 = 1,650,000, written with separators and
    // padded to 15 characters.
    EXPECT_EQ(tmCellText(cells, 37), QStringLiteral("      1,650,000"));
    EXPECT_EQ(tmCellText(cells, 80), tmCellText(cells, 37));
    hv::RecordingPrinter p;
    ASSERT_TRUE(Print_TM_Form(p, {tmInvoice()}, settings).ok);
    // No item line shows a date.
    EXPECT_FALSE(p.text().contains(QStringLiteral("'12-12'")));
}

TEST(TaxInvoiceSheetTest, APrinterFailureIsReportedAndEndsTheBatch)
{
    class FailingPrinter : public hv::RecordingPrinter {
    protected:
        // Refusing every new page makes the batch fail as it moves past the first sheet.
        bool beginNextPage() override { return false; }
    };
    FailingPrinter p;
    const PrintOutcome out = Print_TM_Form(p, {tmInvoice(), tmInvoice(), tmInvoice()}, TaxInvoiceSettings());
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.error.isEmpty());
    // A failed batch is aborted with KILLDOC instead of being ended with ENDDOC.
    EXPECT_EQ(p.lines().last(), QStringLiteral("KILLDOC"));
    hv::RecordingPrinter none;
    // An empty batch succeeds without touching the printer.
    EXPECT_TRUE(Print_TM_Form(none, {}, TaxInvoiceSettings()).ok);
    EXPECT_TRUE(none.lines().isEmpty());
}
