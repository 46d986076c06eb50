// The sales and purchase analysis reports as their windows read them, for one year (2025) on
// the generated books of 100,000 and 10,000 vouchers, and raw SQLite replaying the statements a
// report runs on the 100,000-voucher book:
//   Analysis/<report>/ours_100k   the report's read and rows, 100,000-voucher book
//   Analysis/<report>/raw_100k    the same statements on a plain sqlite3 connection
//   Analysis/<report>/ours_10k    the report on the 10,000-voucher book
// The books differ only in the years before 2025, so the period costs about the same on both:
// every report reads its period through the date indexes. The open order quantities take the
// orders due in the year (the window's period option), through the due dates' index.
#include "BenchMain.h"
#include "DataGenerator.h"
#include "RawReplay.h"

#include "analysis/CustomerMonthTotals.h"
#include "analysis/CustomerYearTotals.h"
#include "analysis/MonthTotals.h"
#include "analysis/OpenOrderQuantities.h"
#include "analysis/OrderRegister.h"
#include "analysis/ProductMonthTotals.h"
#include "analysis/ProductYearTotals.h"
#include "analysis/SalesProfit.h"
#include "analysis/SalesSummary.h"
#include "data/Session.h"
#include "data/VornDBPro.h"

#include <benchmark/benchmark.h>

#include <functional>

using namespace analysis;

namespace {

const QString kFrom = QStringLiteral("2025-01-01");
const QString kTo = QStringLiteral("2025-12-31");

QString& smallBook()
{
    static QString f = GeneratedBookFile(10000);
    return f;
}
QString& largeBook()
{
    static QString f = GeneratedBookFile(100000);
    return f;
}

// A report's read: true when it read, its row count in *rows.
using Report = std::function<bool(qint64* rows)>;

ProfitFilter profit(ProfitBy by, const char* basis)
{
    ProfitFilter f;
    f.by = by;
    f.basis = QString::fromLatin1(basis);
    f.from = kFrom;
    f.to = kTo;
    return f;
}

Report profitReport(ProfitBy by, const char* basis)
{
    const ProfitFilter f = profit(by, basis);
    return [f](qint64* rows) {
        const ProfitList l = readSalesProfit(f);
        *rows = static_cast<qint64>(l.rows.size());
        return l.ok;
    };
}

Report gridReport(std::function<ReportGrid()> read)
{
    return [read](qint64* rows) {
        const ReportGrid g = read();
        *rows = static_cast<qint64>(g.rows.size());
        return g.ok;
    };
}

const std::vector<std::pair<const char*, Report>>& reports()
{
    static const std::vector<std::pair<const char*, Report>> all = [] {
        std::vector<std::pair<const char*, Report>> r;
        r.emplace_back("register_sales_orders", [](qint64* rows) {
            OrderRegisterFilter f;
            f.kind = QStringLiteral("12");
            f.from = kFrom;
            f.to = kTo;
            const OrderRegister o = readOrderRegister(f);
            *rows = static_cast<qint64>(o.rows.size());
            return o.ok;
        });
        for (const bool byOrder : {false, true})
            r.emplace_back(byOrder ? "open_orders_by_order" : "open_orders_by_product", [byOrder](qint64* rows) {
                OpenOrderFilter f;
                f.kind = QStringLiteral("12");
                f.periodOnly = true;
                f.from = kFrom;
                f.to = kTo;
                f.byOrder = byOrder;
                const OpenOrderRows o = readOpenOrders(f);
                *rows = static_cast<qint64>(o.rows.size());
                return o.ok;
            });
        r.emplace_back("profit_by_product_cost_price", profitReport(ProfitBy::Product, "1"));
        r.emplace_back("profit_by_product_latest_receipt", profitReport(ProfitBy::Product, "2"));
        r.emplace_back("profit_by_product_fifo", profitReport(ProfitBy::Product, "3"));
        r.emplace_back("profit_by_customer_cost_price", profitReport(ProfitBy::Customer, "1"));
        r.emplace_back("profit_by_customer_latest_receipt", profitReport(ProfitBy::Customer, "2"));
        // The totals, summary and yearly reports.
        for (const bool byProduct : {false, true})
            r.emplace_back(byProduct ? "month_totals_by_product" : "month_totals_by_customer", [byProduct](qint64* rows) {
                MonthTotalsFilter f;
                f.kind = QStringLiteral("13");
                f.month = QStringLiteral("2025-12");
                const MonthTotals m = readMonthTotals(byProduct ? productMonthTotals() : customerMonthTotals(), f);
                *rows = static_cast<qint64>(m.rows.size());
                return m.ok;
            });
        for (const auto& [name, tab] : {std::pair{"summary_by_class", SummaryTab::ByClass},
                                        std::pair{"summary_by_customer_product", SummaryTab::ByCustomerProduct},
                                        std::pair{"summary_by_day", SummaryTab::ByDay}})
            r.emplace_back(name, gridReport([tab] {
                SummaryFilter f;
                f.kind = QStringLiteral("13");
                f.from = kFrom;
                f.to = kTo;
                return summaryGrid(tab, f);
            }));
        r.emplace_back("year_totals_by_customer", gridReport([] {
            CustomerYearFilter f;
            f.year = QStringLiteral("2025");
            return customerYearTotals(f);
        }));
        r.emplace_back("year_totals_by_product", gridReport([] {
            ProductYearFilter f;
            f.year = QStringLiteral("2025");
            return productYearTotals(f);
        }));
        return r;
    }();
    return all;
}

bool open(benchmark::State& state, const QString& file)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (hv::session().gDBPro->DBOpen(file))
        return true;
    state.SkipWithError(qPrintable(hv::session().gDBPro->Description()));
    return false;
}

void ours(benchmark::State& state, const Report& report, const QString& file)
{
    if (!open(state, file))
        return;
    qint64 rows = 0;
    report(&rows);  // warms the cache
    for (auto _ : state) {
        if (!report(&rows)) {
            state.SkipWithError("the report's read failed");
            break;
        }
    }
    // A report of nothing would time an empty answer.
    if (rows == 0)
        state.SkipWithError("nothing reported");
    state.counters["rows"] = static_cast<double>(rows);
    hv::session().gDBPro.reset();
}

void raw(benchmark::State& state, const Report& report, const QString& file)
{
    if (!open(state, file))
        return;
    qint64 rows = 0;
    const CapturedCall call = CaptureStatements([&] { report(&rows); });
    const QByteArray pragmas = EnginePragmas();
    hv::session().gDBPro.reset();
    RawReplay replay(file, pragmas);
    QString error;
    replay.run(call, &error);  // warms the cache
    for (auto _ : state) {
        if (!replay.run(call, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
    state.counters["statements"] = static_cast<double>(call.size());
}

}  // namespace

void PrepareBenchmarks()
{
    smallBook();
    largeBook();
    for (const auto& [name, report] : reports()) {
        const QString base = QStringLiteral("Analysis/%1/").arg(QLatin1String(name));
        const Report r = report;
        benchmark::RegisterBenchmark(qPrintable(base + "ours_100k"), [r](benchmark::State& s) { ours(s, r, largeBook()); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(qPrintable(base + "raw_100k"), [r](benchmark::State& s) { raw(s, r, largeBook()); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(qPrintable(base + "ours_10k"), [r](benchmark::State& s) { ours(s, r, smallBook()); })
            ->Unit(benchmark::kMillisecond);
    }
}
