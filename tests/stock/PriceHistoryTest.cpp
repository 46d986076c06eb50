// The unit-price history: the list prices and the latest purchase price of a product, its sales
// prices newest first (to one customer or to all) and their print.
#include "stock/PriceHistory.h"

#include "support/StoredVouchers.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

class PriceHistoryTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the company and its data exist before the updates below.
        StoredVoucherTest::SetUp();
        // ReadProductPrices maps these to consumer 1500, sales 1200 and purchase 800.
        ASSERT_TRUE(company.exec("UPDATE PR SET PR_STD = 'A4', PR_OP1 = 1500, PR_OP2 = 1200, PR_OP0 = 800 "
                                 "WHERE PR_CODE = 'P001'"));
        // A second customer lets the history be narrowed to one customer or shown for all.
        ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK) VALUES ('C002', '가람유통', 'A002', '1')"));
        // Purchases: the newest normal one is still being edited and counts; the return does not.
        store("20261101230001ADM", "23", "J", "1", "2026-11-01", "C001", "700");
        // Of the three kind-23 vouchers the 11-25 return is newest but skipped, so the last
        // purchase is 750 from 11-20 rather than 700 from 11-01.
        store("20261120230001ADM", "23", "J", "0", "2026-11-20", "C001", "750");
        store("20261125230001ADM", "23", "R", "1", "2026-11-25", "C001", "999");
        // Sales, returns included.
        store("20261201130001ADM", "13", "J", "1", "2026-12-01", "C001", "1000");
        // Sales of kind 13 on 12-01, 12-03 and 12-05 span both customers for the history tests.
        store("20261203130001ADM", "13", "J", "1", "2026-12-03", "C002", "1100");
        store("20261205130001ADM", "13", "R", "1", "2026-12-05", "C001", "12500");
    }

    // Stores one voucher with a single P001 line of quantity 1, so unit price and amount are both
    // up; a failed ASSERT here returns only from this helper, and the calling test continues.
    void store(const char* id, const char* gu, const char* jr, const char* ck, const char* date, const char* customer,
               const char* up)
    {
        StoredVoucher v;
        v.id = QString::fromLatin1(id);
        v.gu = QString::fromLatin1(gu);
        v.jr = QString::fromLatin1(jr);
        v.ck = QString::fromLatin1(ck);
        v.date = QString::fromLatin1(date);
        v.customer = QString::fromLatin1(customer);
        // Any code other than C001 gets the second customer's name, so the helper serves only C001
        // and C002.
        v.customerName = v.customer == QLatin1String("C001") ? QStringLiteral("가나상사") : QStringLiteral("가람유통");
        v.lines = {StoredLine(QStringLiteral("P001"), QStringLiteral("품목P001"), QStringLiteral("A4"),
                              QStringLiteral("1"), QString::fromLatin1(up), QString::fromLatin1(up),
                              QStringLiteral("0"))};
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }
};

TEST_F(PriceHistoryTest, LabelsHoldTheListPricesAndTheLatestPurchasePrice)
{
    const stock::ProductPriceLabels p = stock::ReadProductPrices(QStringLiteral("P001"));
    ASSERT_TRUE(p.ok) << p.error.toStdString();
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.name, QStringLiteral("품목P001"));
    EXPECT_EQ(p.spec, QStringLiteral("A4"));
    EXPECT_EQ(p.consumer.toText(), QStringLiteral("1500"));
    EXPECT_EQ(p.sales.toText(), QStringLiteral("1200"));
    EXPECT_EQ(p.purchase.toText(), QStringLiteral("800"));
    // The return's 999 does not count although it is the newest purchase.
    EXPECT_EQ(p.lastPurchase.toText(), QStringLiteral("750"));

    const stock::ProductPriceLabels never = stock::ReadProductPrices(QStringLiteral("P002"));
    EXPECT_TRUE(never.ok);
    // P002 was never purchased, so its last purchase is 0 while the read still succeeds.
    EXPECT_EQ(never.lastPurchase.toText(), QStringLiteral("0"));
    const stock::ProductPriceLabels unknown = stock::ReadProductPrices(QStringLiteral("NOPE"));
    EXPECT_TRUE(unknown.ok);
    // An unknown product code is not an error: ok stays true and found is false.
    EXPECT_FALSE(unknown.found);
}

TEST_F(PriceHistoryTest, HistoryListsSalesNewestFirstForOneCustomerOrAll)
{
    const struct {
        const char* customer;
        QStringList rows;
    } cases[] = {
        {"", {"2026-12-05|가나상사", "2026-12-03|가람유통", "2026-12-01|가나상사"}},
        {"C001", {"2026-12-05|가나상사", "2026-12-01|가나상사"}},
        {"C00", {}},  // a code is compared whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customer);
        // Rows come newest first, and the 12-05 return is listed with the sales.
        const stock::PriceHistoryListing h = stock::ReadPriceHistory(QStringLiteral("P001"), QString::fromLatin1(c.customer));
        ASSERT_TRUE(h.ok) << h.error.toStdString();
        QStringList rows;
        for (const stock::PriceHistoryRow& r : h.rows)
            rows << r.date + QLatin1Char('|') + r.customer;
        EXPECT_EQ(rows, c.rows);
    }
    // C002 has only the 12-03 sale, which also carries the product's name, spec and unit price.
    const stock::PriceHistoryListing h = stock::ReadPriceHistory(QStringLiteral("P001"), QStringLiteral("C002"));
    ASSERT_EQ(h.rows.size(), 1u);
    EXPECT_EQ(h.rows[0].product, QStringLiteral("품목P001"));
    EXPECT_EQ(h.rows[0].spec, QStringLiteral("A4"));
    EXPECT_EQ(h.rows[0].price.toText(), QStringLiteral("1100"));
}

TEST_F(PriceHistoryTest, PrintCarriesTheRowsAndTheDialogsLabels)
{
    // The labels stand for what the dialog already shows and are copied onto the print as given.
    stock::PriceHistoryPrintLabels labels;
    labels.productBox = QStringLiteral("P001 품목P001");
    labels.spec = QStringLiteral("A4");
    labels.lastPurchase = QStringLiteral("750");
    session->gComName = QStringLiteral("한빛상사");
    preview::ReportPrint p = stock::PriceHistoryPrint(QStringLiteral("P001"), QStringLiteral("C002"),
                                                      QStringLiteral("품목별 단가 이력조회"), labels);
    ASSERT_TRUE(p.ready()) << p.error.toStdString() << p.missingLayout.toStdString();
    ASSERT_EQ(p.report.records().size(), 1u);
    EXPECT_EQ(p.report.records()[0].value("COL0").toString(), QStringLiteral("2026-12-03"));
    EXPECT_EQ(p.report.records()[0].value("COL4").toString(), QStringLiteral("1100"));
    // The customer caption reads 전체 here although C002 was passed, so it does not follow the
    // customer argument.
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section4"), QStringLiteral("lblCT")), QStringLiteral("전체"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section4"), QStringLiteral("lblPR")), labels.productBox);
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section4"), QStringLiteral("lblAMT4")), QStringLiteral("750"));
    // The company caption in Section3 comes from the session's gComName set above.
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section3"), QStringLiteral("lblRctname")), QStringLiteral("한빛상사"));

    // P002 has no sales, so the print is empty even with an empty customer and title, and its
    // notice keeps its own fixed title.
    const preview::ReportPrint none = stock::PriceHistoryPrint(QStringLiteral("P002"), QString(), QString(), labels);
    EXPECT_TRUE(none.empty);
    EXPECT_EQ(none.notice().text, preview::kNothingToPrint);
    EXPECT_EQ(none.notice().title, QStringLiteral("인쇄정보"));
}

}  // namespace
