// The price and stock getters find their rows through indexes: no query plan of theirs walks a
// whole voucher, line, movement, contract or product table.
#include "common/DbRead.h"
#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "lookup/Prices.h"
#include "lookup/CodeNames.h"
#include "lookup/StockQty.h"
#include "support/TestCompany.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The plan lines of a statement a getter ran.
QStringList planOf(const Sql& sql)
{
    DataArray arr;
    int rows = 0, cols = 0;
    gDBPro->GET_DATA(Sql(QStringLiteral("EXPLAIN QUERY PLAN ") + sql.text, sql.params), arr, rows, cols);
    QStringList lines;
    for (int r = 1; r <= rows; ++r)
        lines << arr.at(r, cols - 1);
    return lines;
}

// A plan line that reads a large table from end to end (in index order or not).
bool isFullScan(const QString& line)
{
    static const QStringList kLarge{"PE", "PS", "IV", "BIV", "CTP", "PR", "UP", "CT"};
    if (!line.startsWith(QLatin1String("SCAN ")))
        return false;
    return kLarge.contains(line.mid(5).section(QLatin1Char(' '), 0, 0));
}

TEST(QueryPlan, PriceAndStockGettersUseIndexes)
{
    TestCompany db;
    ASSERT_TRUE(db.ok());
    // Rows that make each getter's own query the last one it runs.
    ASSERT_TRUE(db.exec("INSERT INTO PR (PR_CODE, PR_NAME, PR_DATEOP1) VALUES ('P1', '볼펜', '2024-01-01 00:00:00')"));
    ASSERT_TRUE(db.exec("INSERT INTO CTP (CTP_ID, CT_CODE, CTP_PRCODE, CTP_GU, CTP_UP, CTP_BEGIN, CTP_END) "
                        "VALUES ('K1', 'C0', 'P1', '1', 100, '2024-01-01', '2024-12-31')"));
    const struct {
        const char* label;
        std::function<void()> call;
    } getters[] = {
        {"last price", [] { GET_LAST_PRICE("C0", "P1", "13", QString()); }},
        {"last price after the change", [] { GET_LAST_PRICE("C0", "P1", "13", kLastPriceAfterChange); }},
        {"last price of any customer", [] { GET_LAST_PRICE_ANY("P1", "23"); }},
        {"contract price", [] { GET_CONTRACT_PRICE("C0", "P1", "2024-01-01"); }},
        {"grade price", [] { GET_GRADE_PRICE("C0", "P1", "3"); }},
        {"purchase price", [] { GET_IN_PRICE("C0", "P1", "2024-01-01"); }},
        {"price type", [] { GET_CT_DANCK("C0"); }},
        {"credit limit", [] { FIND_CT_CL("C0"); }},
        {"stock of a depot", [] { GET_STOCK_QTY("1000", "P1", "IVA_PRCODE"); }},
        {"stock of every depot", [] { GET_STOCK_QTY("", "P1", "IVA_PRCODE"); }},
        {"stock of a depot, every product", [] { GET_STOCK_QTY("", "1000", "IVA_HCTCODE"); }},
        {"box stock", [] { GET_BOX_STOCK_QTY("1000", "P1", "IVA_PRCODE"); }},
    };
    for (const auto& g : getters) {
        hv::ReadLog log;
        g.call();
        const QStringList plan = planOf(log.last());
        ASSERT_FALSE(plan.isEmpty()) << g.label << ": " << gDBPro->Description().toStdString();
        for (const QString& line : plan)
            EXPECT_FALSE(isFullScan(line)) << g.label << ": " << line.toStdString() << "\n"
                                           << plan.join('\n').toStdString();
    }
}

}  // namespace
