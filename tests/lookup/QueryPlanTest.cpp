// The price and stock getters find their rows through indexes: no query plan of theirs walks a
// whole voucher, line, movement, contract or product table. A company database carries no
// statistics (the program never gathers them), so these are the plans every book gets; the
// per-line getters' plans are checked statement by statement, each with the index that keeps
// its cost to the rows of its customer, product or day.
#include "analysis/OpenOrderQuantities.h"
#include "analysis/SalesProfit.h"
#include "common/Balances.h"
#include "common/NextNumbers.h"
#include "common/DbRead.h"
#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "lookup/Prices.h"
#include "lookup/CodeNames.h"
#include "lookup/StockQty.h"
#include "support/QueryPlan.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace {

// A plan line that reads a large table from end to end (in index order or not).
bool isFullScan(const QString& line)
{
    static const QStringList kLarge{"PE", "PS", "IV", "BIV", "CTP", "PR", "UP", "CT", "AC", "CBK", "BF", "IMK", "IMP"};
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
        {"last price", [] { lookup::GET_LAST_PRICE("C0", "P1", "13", QString()); }},
        {"last price after the change", [] { lookup::GET_LAST_PRICE("C0", "P1", "13", lookup::kLastPriceAfterChange); }},
        {"last price of any customer", [] { lookup::GET_LAST_PRICE_ANY("P1", "23"); }},
        {"contract price", [] { lookup::GET_CONTRACT_PRICE("C0", "P1", "2024-01-01"); }},
        {"grade price", [] { lookup::GET_GRADE_PRICE("C0", "P1", "3"); }},
        {"purchase price", [] { lookup::GET_IN_PRICE("C0", "P1", "2024-01-01"); }},
        {"price type", [] { lookup::GET_CT_DANCK("C0"); }},
        {"credit limit", [] { lookup::FIND_CT_CL("C0"); }},
        {"stock of a depot", [] { lookup::GET_STOCK_QTY("1000", "P1", "IVA_PRCODE"); }},
        {"stock of every depot", [] { lookup::GET_STOCK_QTY("", "P1", "IVA_PRCODE"); }},
        {"stock of a depot, every product", [] { lookup::GET_STOCK_QTY("", "1000", "IVA_HCTCODE"); }},
        {"box stock", [] { lookup::GET_BOX_STOCK_QTY("1000", "P1", "IVA_PRCODE"); }},
    };
    for (const auto& g : getters) {
        hv::ReadLog log;
        g.call();
        const QStringList plan = QueryPlanOf(log.last());
        ASSERT_FALSE(plan.isEmpty()) << g.label << ": " << session->gDBPro->Description().toStdString();
        for (const QString& line : plan)
            EXPECT_FALSE(isFullScan(line)) << g.label << ": " << line.toStdString() << "\n"
                                           << plan.join('\n').toStdString();
    }
}

// Every statement a call runs, with its values written in (SQLite's expanded text).
QStringList statementsOf(const std::function<void()>& call)
{
    const QVariant v = session->gDBPro->database().driver()->handle();
    sqlite3* h = *static_cast<sqlite3* const*>(v.data());
    QStringList out;
    const auto onStatement = [](unsigned, void* context, void* p, void* x) -> int {
        if (static_cast<const char*>(x)[0] == '-')
            return 0;  // a trigger's statement
        char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p));
        static_cast<QStringList*>(context)->append(QString::fromUtf8(text));
        sqlite3_free(text);
        return 0;
    };
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, onStatement, &out);
    call();
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    return out;
}

void latestReceiptProfit()
{
    analysis::ProfitFilter f;
    f.basis = QStringLiteral("2");
    f.from = QStringLiteral("2024-06-01");
    f.to = QStringLiteral("2024-06-30");
    analysis::readSalesProfit(f);
}

TEST(QueryPlan, EachPerLineReadUsesTheIndexThatBoundsIt)
{
    TestCompany db;
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.exec("INSERT INTO PR (PR_CODE, PR_NAME) VALUES ('P1', '볼펜')"));
    ASSERT_TRUE(db.exec("INSERT INTO BF (BF_YYYY, BF_KEY, BF_CUSTCODE, BF_FN1, BF_GUBUN, BF_AMT) "
                        "VALUES ('2024', 'K', 'C0', '111050', 'D', 5)"));
    const struct {
        const char* label;
        std::function<void()> call;
        const char* mustRead;  // a plan line of one of its statements
    } calls[] = {
        // The kept newest line of the key, and that line itself.
        {"last price", [] { lookup::GET_LAST_PRICE("C0", "P1", "13", QString()); },
         "SEARCH LPK USING PRIMARY KEY (LPK_PRCODE=? AND LPK_ANY=? AND LPK_GU=? AND LPK_CTCODE=?)"},
        {"last price, the line", [] { lookup::GET_LAST_PRICE("C0", "P1", "13", QString()); },
         "SEARCH PS USING INDEX sqlite_autoindex_PS_1 (PE_ID=? AND PS_NO=?) LEFT-JOIN"},
        {"last price of any customer", [] { lookup::GET_LAST_PRICE_ANY("P1", "23"); },
         "SEARCH LPK USING PRIMARY KEY (LPK_PRCODE=? AND LPK_ANY=? AND LPK_GU=? AND LPK_CTCODE=?)"},
        // The kept stock of the product: its depots, and each depot's latest month and its last
        // month before the opening-stock year with one step down the product's months.
        {"stock of a product", [] { lookup::GET_STOCK_QTY("", "P1", "IVA_PRCODE"); },
         "SEARCH IMP USING PRIMARY KEY (IMP_PRCODE=?)"},
        {"stock of a product, its depots' months", [] { lookup::GET_STOCK_QTY("", "P1", "IVA_PRCODE"); },
         "SEARCH IMK USING PRIMARY KEY (IMK_PRCODE=? AND IMK_YYYYMM<?)"},
        {"stock of a product in a depot", [] { lookup::GET_STOCK_QTY("1000", "P1", "IVA_PRCODE"); },
         "SEARCH IMP USING PRIMARY KEY (IMP_PRCODE=? AND IMP_HCTCODE=?)"},
        {"opening stock of a product", [] { lookup::GET_STOCK_QTY("1000", "P1", "IVA_PRCODE"); },
         "SEARCH BIV USING COVERING INDEX IX_BIV_PRCODE (PR_CODE=? AND BIV_HACT=?)"},
        {"the next product of a depot", [] { lookup::GET_STOCK_QTY("", "1000", "IVA_HCTCODE"); },
         "SEARCH IMP USING COVERING INDEX IX_IMP_DEPOT (IMP_HCTCODE=? AND IMP_PRCODE>?)"},
        {"the next opening product of a depot", [] { lookup::GET_STOCK_QTY("", "1000", "IVA_HCTCODE"); },
         "SEARCH BIV USING COVERING INDEX IX_BIV_YEAR (BIV_TYEAR=? AND BIV_HACT=? AND PR_CODE>?)"},
        // The kept months from the base year on as two running totals, then only the days of
        // the date's month through the customer's date-ordered indexes; both sides for the
        // ledger's opening balance.
        {"balance, kept months", [] { CT_BALANCE_AT("2024-06-30", "C0", "13"); },
         "SEARCH CBK USING PRIMARY KEY (CBK_CTCODE=? AND CBK_SIDE=? AND CBK_YYYYMM<?)"},
        {"balance, vouchers", [] { CT_BALANCE_AT("2024-06-30", "C0", "13"); },
         "SEARCH PE USING INDEX IX_PE_CUSTOMER (PE_CTCODE=? AND PE_GU=? AND PE_PDATE>? AND PE_PDATE<?)"},
        {"balance, settlements", [] { CT_BALANCE_AT("2024-06-30", "C0", "13"); },
         "SEARCH AC USING INDEX IX_AC_CTCODE (AC_CTCODE=? AND AC_PDATE>? AND AC_PDATE<?)"},
        {"balance, opening", [] { CT_BALANCE_AT("2024-06-30", "C0", "13"); },
         "SEARCH BF USING INDEX IX_BF_YEAR_PERSON (BF_YYYY=? AND BF_CUSTCODE=?)"},
        {"both sides, kept months", [] { CT_BALANCE_AT("2024-06-30", "C0", QString()); },
         "SEARCH CBK USING PRIMARY KEY (CBK_CTCODE=? AND CBK_SIDE=? AND CBK_YYYYMM<?)"},
        {"both sides, opening", [] { CT_BALANCE_AT("2024-06-30", "C0", QString()); },
         "SEARCH BF USING INDEX IX_BF_YEAR_PERSON (BF_YYYY=? AND BF_CUSTCODE=?)"},
        {"both sides, vouchers", [] { CT_BALANCE_AT("2024-06-30", "C0", QString()); },
         "SEARCH PE USING INDEX IX_PE_CUSTOMER (PE_CTCODE=? AND PE_GU=? AND PE_PDATE>? AND PE_PDATE<?)"},
        {"next voucher number", [] { NEXT_PE_NO("2024-06-30", "13"); },
         "SEARCH PE USING INDEX IX_PE_SDATE (PE_SDATE>? AND PE_SDATE<?)"},
        // The latest receipt price: the period's receipts of the sold products, and before the
        // period only each product's newest receipt, through the receipts' own index.
        {"latest receipt price, the period", latestReceiptProfit,
         "SEARCH IV USING INDEX IX_IV_RECEIPT (IV_PRCODE=? AND IV_DATE>? AND IV_DATE<?)"},
        {"latest receipt price, before the period", latestReceiptProfit,
         "SEARCH IV USING INDEX IX_IV_RECEIPT (IV_PRCODE=? AND IV_DATE<?)"},
        {"open orders due in a period", [] {
             analysis::OpenOrderFilter f;
             f.kind = QStringLiteral("12");
             f.periodOnly = true;
             f.from = QStringLiteral("2024-06-01");
             f.to = QStringLiteral("2024-06-30");
             analysis::readOpenOrders(f);
         },
         "SEARCH mPM USING INDEX IX_MPM_DUE (mPM_CSDAY>? AND mPM_CSDAY<?)"},
    };
    for (const auto& c : calls) {
        QStringList lines;
        for (const QString& statement : statementsOf(c.call))
            lines += QueryPlanOf(Sql(statement));
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.mustRead)))
            << c.label << ": no line " << c.mustRead << " in\n" << lines.join('\n').toStdString();
        for (const QString& line : lines)
            EXPECT_FALSE(isFullScan(line)) << c.label << ": " << line.toStdString();
    }
    // Nothing the getters ran gathered statistics.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'sqlite_stat%'").toInt(), 0);
}

}  // namespace
