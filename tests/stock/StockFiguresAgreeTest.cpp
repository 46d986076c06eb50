// Every stock figure of the program answers alike for every product and depot: the stock on
// hand, the stock by warehouse, the stock at a date after the last movement, the product
// ledger's closing stock and the voucher windows' GET_STOCK_QTY, also when a movement is dated
// before the latest opening-stock year (it is in that year's opening stock already).
#include "lookup/StockQty.h"
#include "stock/ProductLedger.h"
#include "stock/StockAtDate.h"
#include "stock/StockByDepot.h"
#include "stock/StockOnHand.h"
#include "stock/StockListBook.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

class StockFiguresAgreeTest : public StockListBookTest {};

using Key = std::pair<QString, QString>;  // product, depot

TEST_F(StockFiguresAgreeTest, EveryStockFigureAnswersAlike)
{
    addPurchaseOf2025();

    const stock::StockList onHand = stock::ReadStockRows({}, -1);
    ASSERT_TRUE(onHand.ok) << onHand.error.toStdString();
    std::map<Key, hv::Decimal> figures;
    for (const stock::StockRow& row : onHand.rows)
        figures[{row.code, row.depotCode}] = row.qty;
    // The 2025 purchase of P1 into W1 is not counted: the 2026 opening stock holds it.
    ASSERT_EQ(figures.at({QStringLiteral("P1"), QStringLiteral("W1")}), 17);

    std::vector<stock::DepotStockRow> byDepot;
    QString error;
    ASSERT_TRUE(stock::DepotStockRows({}, &byDepot, &error)) << error.toStdString();
    std::map<Key, hv::Decimal> depotFigures;
    for (const stock::DepotStockRow& row : byDepot)
        depotFigures[{row.code, row.depotCode}] = row.qty;
    EXPECT_EQ(depotFigures, figures);

    for (const auto& [key, qty] : figures) {
        const auto& [product, depot] = key;
        const std::string where = (product + QLatin1Char('@') + depot).toStdString();
        EXPECT_EQ(lookup::GET_STOCK_QTY(depot, product, QStringLiteral("IVA_PRCODE")), qty) << where;

        stock::DateStock atDate;
        stock::DateStockFilter dateFilter;
        dateFilter.date = QStringLiteral("2026-12-31");
        dateFilter.depot = depot;
        ASSERT_TRUE(stock::DateStockRows(dateFilter, &atDate, &error)) << error.toStdString();
        hv::Decimal dated;
        for (const stock::DateStockRow& row : atDate.rows)
            if (row.code == product)
                dated = row.qty;
        EXPECT_EQ(dated, qty) << where;

        const stock::LedgerListing ledger =
            stock::ListProductLedger({QDate(2026, 1, 1), QDate(2026, 12, 31), product, depot});
        ASSERT_TRUE(ledger.ok) << ledger.error.toStdString();
        ASSERT_FALSE(ledger.rows.empty());
        EXPECT_EQ(hv::Decimal::fromText(ledger.rows.back().cells[stock::LedgerCol::STOCK]), qty) << where;
    }
}

}  // namespace
