// Stock getters: one depot or the total of every depot, a depot's first row, the box link pooled in single items (negative
// stock included), box sizes that make no box, the two-link conflict, failed reads.
#include "data/VornDBPro.h"
#include "lookup/StockQty.h"
#include "platform/ui/MessageService.h"
#include "support/DecimalCompare.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

class StockQtyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        hv::MessageService::clearShown();
        // BX: a box of ten SI. BN: a box size below 1, no box. SD is linked from two boxes.
        ASSERT_TRUE(db.exec("INSERT INTO PR (PR_CODE, PR_NAME, PR_UPRCODE, PR_UPRQTY) VALUES "
                            "('P', '낱개상품', NULL, NULL), ('SI', '단품', '', 0), ('BX', '박스', 'SI', 10), "
                            "('SN', '단품N', NULL, NULL), ('BN', '박스N', 'SN', -10), "
                            "('SD', '단품D', NULL, NULL), ('BA', '박스A', 'SD', 6), ('BB', '박스B', 'SD', 12)"))
            << db.lastError().toStdString();
        ASSERT_TRUE(db.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('2000', '제2창고', 'A001')"));
    }

    // One stock movement of a product in a depot (a negative quantity goes out).
    void stock(const QString& product, const QString& depot, double qty)
    {
        ++moves_;
        ASSERT_TRUE(db.exec("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_INQTY, IV_OTQTY, IV_DATE) "
                            "VALUES (?, 1, ?, ?, ?, ?, '2024-06-01')",
                            {QStringLiteral("M%1").arg(moves_), depot, product, qty > 0 ? qty : 0.0,
                             qty < 0 ? -qty : 0.0}))
            << db.lastError().toStdString();
    }

    TestCompany db;
    int moves_ = 0;
};

TEST_F(StockQtyTest, PlainStockOfOneDepotOrEveryDepot)
{
    stock("P", "1000", 7);
    stock("P", "2000", 3);
    stock("P", "2000", 1);
    const struct {
        const char* depot;
        const char* value;
        const char* column;
        double expected;
    } cases[] = {
        {"1000", "P", "IVA_PRCODE", 7},
        {"2000", "P", " IVA_PRCODE ", 4},
        {"", "P", "IVA_PRCODE", 11},     // every depot: the total, not the first row
        {"   ", "P", "iva_prcode", 11},  // a blank depot is no depot
        {"1000", "Q", "IVA_PRCODE", 0},
        {"", "2000", "IVA_HCTCODE", 4},
        {"2000", "2000", "IVA_HCTCODE", 4},
        {"1000", "2000", "IVA_HCTCODE", 0},
    };
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(lookup::GET_STOCK_QTY(c.depot, c.value, c.column, &ok), c.expected) << c.depot << "/" << c.value;
        EXPECT_TRUE(ok);
    }
    bool ok = true;
    EXPECT_EQ(lookup::GET_STOCK_QTY("1000", "P", "IVA_PRCODE = IVA_PRCODE OR 1", &ok), 0);
    EXPECT_FALSE(ok);
}

// 17 on hand over two depots is 17, in the plain and the box getter alike.
TEST_F(StockQtyTest, StockWithoutADepotIsTheTotalOfEveryDepot)
{
    stock("P", "1000", 10);
    stock("P", "2000", 7);
    stock("SI", "1000", 2.4);
    stock("SI", "2000", 0.3);
    stock("BX", "1000", 1);
    EXPECT_EQ(lookup::GET_STOCK_QTY("", "P", "IVA_PRCODE"), 17);
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("", "P", "IVA_PRCODE"), 17);
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("", "SN", "IVA_PRCODE"), 0);
    EXPECT_EQ(lookup::GET_STOCK_QTY("", "SI", "IVA_PRCODE"), 2);  // each depot's row rounded first: 2 + 0
}

// A depot's first row is the first product, in code order, whose stock is not 0.
TEST_F(StockQtyTest, TheFirstRowOfADepotPassesOverProductsWithoutStock)
{
    stock("BA", "2000", 4);
    stock("BA", "2000", -4);
    stock("BB", "2000", 0.2);  // rounds to 0 at the whole-number format
    ASSERT_TRUE(db.exec("INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, BIV_QTY) VALUES "
                        "('O1', '2023', '2000', 'BN', 9), ('O2', '2024', '2000', 'BX', 6)"));
    stock("P", "2000", 3);
    bool ok = false;
    EXPECT_EQ(lookup::GET_STOCK_QTY("", "2000", "IVA_HCTCODE", &ok), 6);  // BN's opening is of an older year
    EXPECT_TRUE(ok);
    EXPECT_EQ(lookup::GET_STOCK_QTY("", "3000", "IVA_HCTCODE", &ok), 0);
    EXPECT_TRUE(ok);
}

TEST_F(StockQtyTest, BoxStockPoolsTheBoxWithItsSingleItem)
{
    const struct {
        double boxes, singles;    // stock of the box and of the single item in depot 1000
        double asBox, asSingle;   // what each shows
    } cases[] = {
        {2, 15, 3, 5}, {2, 0, 2, 0}, {0, 0, 0, 0}, {0, -15, -1, -5}, {-2, 5, -1, -5}, {1, -3, 0, 7}, {0, 9, 0, 9},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(db.exec("DELETE FROM IV"));
        if (c.boxes != 0)
            stock("BX", "1000", c.boxes);
        if (c.singles != 0)
            stock("SI", "1000", c.singles);
        bool ok = false;
        EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "BX", "IVA_PRCODE", &ok), c.asBox) << c.boxes << "+" << c.singles;
        EXPECT_TRUE(ok);
        EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "SI", " IVA_PRCODE ", &ok), c.asSingle) << c.boxes << "+" << c.singles;
        EXPECT_TRUE(ok);
    }
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(StockQtyTest, BoxStockByDepot)
{
    stock("BX", "1000", 1);
    stock("SI", "2000", 5);
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "BX", "IVA_PRCODE"), 1);
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "SI", "IVA_PRCODE"), 0);
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("2000", "SI", "IVA_PRCODE"), 5);
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("", "BX", "IVA_PRCODE"), 1);  // every depot pooled: 15 single items
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("", "SI", "IVA_PRCODE"), 5);
}

TEST_F(StockQtyTest, ProductsWithoutABoxShowTheirOwnStock)
{
    stock("P", "1000", 4);
    stock("BN", "1000", 3);
    stock("SN", "1000", 25);
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "P", "IVA_PRCODE"), 4);
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "BN", "IVA_PRCODE"), 3);   // box size -10: no box
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "SN", "IVA_PRCODE"), 25);
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "Q", "IVA_PRCODE"), 0);
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(StockQtyTest, ASingleItemInTwoBoxesIsRefused)
{
    stock("SD", "1000", 20);
    bool ok = false;
    hv::Notice m;
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "SD", "IVA_PRCODE", &ok, &m), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(m.text, QStringLiteral("해당단품이 2개의 박스상품에 연계되어있습니다."));
    EXPECT_EQ(m.title, QStringLiteral("연계오류"));
    EXPECT_EQ(m.icon, hv::MsgIcon::Critical);
    // Each box alone has one link.
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "BA", "IVA_PRCODE"), 3);
}

// The getters work out the rows of the stock view for the products asked for; they must agree
// with the view: rounded movements, the latest year's opening stock only, zero totals left out.
TEST_F(StockQtyTest, AgreesWithTheStockView)
{
    stock("P", "1000", 2.4);
    stock("P", "1000", 0.4);
    stock("P", "2000", -3);
    stock("SI", "2000", 7.6);
    stock("SI", "1000", 5);
    stock("SI", "1000", -5);  // totals 0 in depot 1000: no row
    stock("BX", "2000", 1);
    ASSERT_TRUE(db.exec("INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, BIV_QTY) VALUES "
                        "('O1', '2023', '1000', 'P', 100), ('O2', '2024', '1000', 'P', 10), "
                        "('O3', '2024', '2000', 'BX', 2), ('O4', '2024', '1000', 'SN', 4), "
                        "('O5', '2024', '2000', 'P', 3)"));
    auto viewQty = [this](const QString& where, const QVariantList& params) {
        return db.scalar("SELECT IVA_QTY FROM IVA WHERE " + where + " ORDER BY IVA_HCTCODE, IVA_PRCODE LIMIT 1",
                         params)
            .toDouble();
    };
    for (const QString product : {"P", "SI", "BX", "SN", "Q"}) {
        for (const QString depot : {"1000", "2000"}) {
            EXPECT_EQ(lookup::GET_STOCK_QTY(depot, product, "IVA_PRCODE"),
                      viewQty("IVA_PRCODE = ? AND IVA_HCTCODE = ?", {product, depot}))
                << product.toStdString() << "@" << depot.toStdString();
            EXPECT_EQ(lookup::GET_STOCK_QTY("", depot, "IVA_HCTCODE"), viewQty("IVA_HCTCODE = ?", {depot}));
        }
        EXPECT_EQ(lookup::GET_STOCK_QTY("", product, "IVA_PRCODE"),
                  db.scalar("SELECT COALESCE(SUM(IVA_QTY), 0) FROM IVA WHERE IVA_PRCODE = ?", {product}).toDouble())
            << product.toStdString();
    }
    EXPECT_EQ(lookup::GET_STOCK_QTY("1000", "P", "IVA_PRCODE"), 13);  // 2.4 + 0.4 rounded, and 10 opening
    EXPECT_EQ(lookup::GET_STOCK_QTY("", "SI", "IVA_PRCODE"), 8);      // depot 1000 totals 0 and has no row
}

TEST_F(StockQtyTest, AFailedReadIsNotNoStock)
{
    stock("P", "1000", 4);
    stock("BX", "1000", 1);
    ASSERT_TRUE(db.exec("DROP VIEW IVK")) << db.lastError().toStdString();
    bool ok = true;
    EXPECT_EQ(lookup::GET_STOCK_QTY("1000", "P", "IVA_PRCODE", &ok), 0);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "BX", "IVA_PRCODE", &ok), 0);
    EXPECT_FALSE(ok);
    session->gDBPro->DBClose();
    ok = true;
    EXPECT_EQ(lookup::GET_BOX_STOCK_QTY("1000", "P", "IVA_PRCODE", &ok), 0);
    EXPECT_FALSE(ok);
}

}  // namespace
