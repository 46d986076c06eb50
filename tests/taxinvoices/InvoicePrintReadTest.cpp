// The invoices a print list names: bound ids, repeated and empty ids, the VAT by VAT kind and a
// failed read told apart from a list that matches nothing.
#include "taxinvoices/InvoicePrintRead.h"

#include "taxinvoices/TaxInvoiceFixture.h"

#include <gtest/gtest.h>

namespace {

class InvoicePrintReadTest : public TaxInvoiceFixture {
protected:
    // Inserts one sales invoice (kind TMT, gu 13) dated 2026-12-05 with supply 1,500,000, VAT
    // 150,000 and two lines, the second named by one blank; the bound values fill the three
    // placeholders in the order id, TM_DMCK, TM_CHK, and a null QVariant stores TM_CHK as NULL.
    void invoice(const QString& id, const QVariant& chk, const QString& dmck = QStringLiteral("0"))
    {
        ASSERT_TRUE(company.exec(
            QStringLiteral("INSERT INTO TM (TM_ID, TM_KIND, TM_GU, TM_DMCK, TM_PDATE, TM_AMT, TM_TAX, TM_CHK, TMA_NO, "
                           "TMB_NO, TMB_NAME, TM_CM1, TM_STD1, TM_QTY1, TM_DAN1, TM_AMT1, TM_TAX1, TM_CM2, TM_AMT2, "
                           "TM_CTCOUNT) VALUES (?, 'TMT', '13', ?, '2026-12-05', 1500000, 150000, ?, '123-45-67890', "
                           "'222-33-34445', '가나상사', '볼펜', '0.5', 1000, 1500, 1500000, 150000, ' ', 0, 2)"),
            {id, dmck, chk}))
            << company.lastError().toStdString();
    }
};

TEST_F(InvoicePrintReadTest, ListedInvoicesComeOnceEachByIdWithTheVatOfTheirKind)
{
    invoice("202612051300020001", "TMS", "1");
    invoice("202612051300010001", QVariant());
    invoice("202612051300030001", "TM0");
    invoice("202612051300040001", "TMX");
    // The list names invoice 2 twice and holds an empty id and an id with quote text appended.
    // Only the four stored ids come back, once each and in ascending id order, whatever the order
    // of the list.
    const taxinvoices::InvoicePrintRead read = taxinvoices::ReadInvoicesForPrint(
        {"202612051300040001", "202612051300020001", "", "202612051300010001", "202612051300020001",
         "202612051300030001", "202612051300010001' OR '1'='1"});
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.sheets.size(), 4u);
    // id, claim, VAT text, first line's VAT
    const struct {
        const char* id;
        bool claim;
        const char* vat;
        // TMS and a NULL check both give the VAT as stored. TM0 gives 0 on the sheet and on the
        // line, and TMX leaves the sheet's VAT empty and the line's VAT unset. Claim is true only
        // where TM_DMCK is 1.
        std::optional<int> lineVat;
    } expected[] = {{"202612051300010001", false, "150000", 150000},
                    {"202612051300020001", true, "150000", 150000},
                    {"202612051300030001", false, "0", 0},
                    {"202612051300040001", false, "", std::nullopt}};
    for (size_t i = 0; i < 4; ++i) {
        const printing::TaxInvoiceSheet& s = read.sheets[i];
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(s.id, expected[i].id);
        EXPECT_EQ(s.claim, expected[i].claim);
        EXPECT_EQ(s.vat, expected[i].vat);
        EXPECT_EQ(s.items[0].vat.has_value(), expected[i].lineVat.has_value());
        if (expected[i].lineVat) {
            EXPECT_EQ(*s.items[0].vat, hv::Decimal(*expected[i].lineVat));
        }
        EXPECT_EQ(s.supply, "1500000");
        EXPECT_EQ(s.date, "2026-12-05");
        EXPECT_EQ(s.buyer[1], "가나상사");
        EXPECT_EQ(s.items[0].amount, hv::Decimal(1500000));
        EXPECT_EQ(s.items[1].name, " ");
        EXPECT_EQ(s.count, "2");
    }
}

TEST_F(InvoicePrintReadTest, NoMatchReadsNothingAndAFailedReadIsAFailure)
{
    invoice("202612051300010001", "TMS");
    // An empty list, a list of one null string and an unknown id each read successfully with no
    // sheets.
    for (const QStringList& ids : {QStringList(), QStringList{QString()}, QStringList{"202612059999990001"}}) {
        const taxinvoices::InvoicePrintRead none = taxinvoices::ReadInvoicesForPrint(ids);
        EXPECT_TRUE(none.ok);
        EXPECT_TRUE(none.sheets.empty());
    }
    // With the table gone the read fails, so ok, not an empty sheet list, is what tells a failure
    // from no match.
    ASSERT_TRUE(company.exec("DROP TABLE TM"));
    const taxinvoices::InvoicePrintRead failed = taxinvoices::ReadInvoicesForPrint({"202612051300010001"});
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.sheets.empty());
}

}  // namespace
