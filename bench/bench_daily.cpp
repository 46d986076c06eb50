// The daily report sheet of one fixed day (2025-06-16) computed as its window's "보기" does, on
// the generated books of 10,000 and 100,000 vouchers. The day's and the month's totals and the
// day's movements read the day's and the month's rows through the date indexes; the previous
// day's balances read the opening balances of the base year and, for the customers' lines, the
// kept months. The books hold the same rows in 2025; the larger one starts in 2016, so the
// balances of the cash, deposit and bill accounts add up every settlement row since then.
//   Daily/report/warm_10k, warm_100k   pages in the connection's cache
// Recorded (Release, shared machine, load average 13): 28.0 ms on 10k, 177 ms on 100k, a growth
// of about 6: the previous day's balances of cash, deposits, bills and card sales add up nine
// more years of settlement rows, and the customers' lines nine more years of kept months. Only
// balances kept by account and month (as CBK keeps the customers') would bring it near 1.
#include "BenchMain.h"
#include "DataGenerator.h"

#include "daily/DailyReport.h"
#include "data/Session.h"
#include "data/VornDBPro.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

const QDate kDay(2025, 6, 16);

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

void dailyReport(benchmark::State& state, const QString& file)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(file)) {
        state.SkipWithError(qPrintable(hv::session().gDBPro->Description()));
        return;
    }
    daily::DailyReportSheet sheet;
    QString error;
    if (!daily::computeDailyReport(kDay, &sheet, &error)) {  // warms the cache
        state.SkipWithError(qPrintable(error));
        hv::session().gDBPro.reset();
        return;
    }
    // A day of no trade would time an empty sheet.
    const bool traded = std::any_of(sheet.day.begin(), sheet.day.end(),
                                    [](const QString& t) { return QString(t).remove(QLatin1Char(',')).toDouble() != 0; });
    if (!traded) {
        state.SkipWithError("no trade on the day");
        hv::session().gDBPro.reset();
        return;
    }
    for (auto _ : state) {
        daily::computeDailyReport(kDay, &sheet, &error);
        benchmark::DoNotOptimize(sheet.lines.data());
    }
    hv::session().gDBPro.reset();
}

}  // namespace

void PrepareBenchmarks()
{
    smallBook();
    largeBook();
    benchmark::RegisterBenchmark("Daily/report/warm_10k", [](benchmark::State& s) { dailyReport(s, smallBook()); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Daily/report/warm_100k", [](benchmark::State& s) { dailyReport(s, largeBook()); })
        ->Unit(benchmark::kMillisecond);
}
