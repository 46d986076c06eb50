// The settlement statement by account as its window fills it, on the generated books of 10,000
// and 100,000 vouchers: every receipt of the last year (2025), and of one fixed month (2025-06).
// The books differ only in the years before 2025, so a fixed period costs about the same on
// both: the range is compared on the stored ISO dates, which the AC_PDATE index serves.
//   Settlement/by_account_<period>/warm_10k, warm_100k   pages in the connection's cache
// Recorded (Release, shared machine): year 15.2 ms on 10k, 16.5 ms on 100k (2,485 rows); month
// 1.19 ms on 10k, 1.11 ms on 100k, a ratio of about 1. Ordered by the account index instead,
// the month took 2.3 ms and 8.0 ms (the whole table walked in account order).
#include "BenchMain.h"
#include "DataGenerator.h"

#include "data/Session.h"
#include "data/VornDBPro.h"
#include "settlement/SettlementReports.h"

#include <benchmark/benchmark.h>

namespace {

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

void byAccount(benchmark::State& state, const QString& file, const char* from, const char* to)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(file)) {
        state.SkipWithError(qPrintable(hv::session().gDBPro->Description()));
        return;
    }
    settlement::ReportFilter f;
    f.kind = QStringLiteral("15");
    f.from = QString::fromLatin1(from);
    f.to = QString::fromLatin1(to);
    hv::ReportGrid rows = settlement::statementByAccount(f);  // warms the cache
    for (auto _ : state) {
        rows = settlement::statementByAccount(f);
        if (!rows.ok) {
            state.SkipWithError(qPrintable(rows.error));
            break;
        }
        benchmark::DoNotOptimize(rows.rows.data());
    }
    if (rows.dataRows == 0)
        state.SkipWithError("no receipt in the period");
    state.counters["rows"] = static_cast<double>(rows.rows.size());
    hv::session().gDBPro.reset();
}

}  // namespace

void PrepareBenchmarks()
{
    smallBook();
    largeBook();
    const struct {
        const char* key;
        const char* from;
        const char* to;
    } periods[] = {{"year", "2025-01-01", "2025-12-31"}, {"month", "2025-06-01", "2025-06-30"}};
    for (const auto& p : periods) {
        const QString base = QStringLiteral("Settlement/by_account_%1/").arg(QLatin1String(p.key));
        benchmark::RegisterBenchmark(qPrintable(base + "warm_10k"),
                                     [p](benchmark::State& s) { byAccount(s, smallBook(), p.from, p.to); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(qPrintable(base + "warm_100k"),
                                     [p](benchmark::State& s) { byAccount(s, largeBook(), p.from, p.to); })
            ->Unit(benchmark::kMillisecond);
    }
}
