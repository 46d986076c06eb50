// Look-ups on generated books of 10,000 products:
//   Lookup_GetPrice100k / Lookup_GetPrice10k    GET_PRICE (last price, else contract price) of
//       one customer and product on the 100,000- and the 10,000-voucher book; a customer has
//       about fifty vouchers in both, so the cost should not grow with the book
//   Lookup_ProductSearch100k / Lookup_ProductSearch10k   the product text-box search of a typed
//       code: it reads the products only, so the vouchers do not count
#include "BenchMain.h"
#include "DataGenerator.h"

#include "data/Globals.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "lookup/LookupQueries.h"
#include "lookup/Prices.h"

#include <benchmark/benchmark.h>

namespace {

struct Books {
    QString small, large;

    Books() : small(GeneratedBookFile(200, 10000)), large(GeneratedBookFile(2000, 100000)) {}
};

Books& books()
{
    static Books b;
    return b;
}

void open(const QString& file)
{
    gDBPro = std::make_unique<VornDBPro>();
    if (!gDBPro->DBOpen(file))
        qFatal("open failed");
}

void price(benchmark::State& state, const QString& file)
{
    open(file);
    int i = 0;
    for (auto _ : state) {
        const QString customer = QString::number(200005 + (i % 190));
        const QString product = QString::number(10000000 + (i * 37) % 10000);
        ++i;
        bool ok = true;
        benchmark::DoNotOptimize(GET_PRICE(customer, product, QStringLiteral("2025-06-30"), QStringLiteral("2"),
                                           QStringLiteral("13"), QStringLiteral("J"), &ok));
        if (!ok) {
            state.SkipWithError("read failed");
            break;
        }
    }
    gDBPro.reset();
}

void productSearch(benchmark::State& state, const QString& file)
{
    open(file);
    int i = 0;
    for (auto _ : state) {
        const LookupRows rows = LookupQueries::productsByText(QString::number(10000000 + (i++ * 37) % 10000));
        if (!rows.ok) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(rows.count());
    }
    gDBPro.reset();
}

void Lookup_GetPrice100k(benchmark::State& s) { price(s, books().large); }
void Lookup_GetPrice10k(benchmark::State& s) { price(s, books().small); }
void Lookup_ProductSearch100k(benchmark::State& s) { productSearch(s, books().large); }
void Lookup_ProductSearch10k(benchmark::State& s) { productSearch(s, books().small); }

}  // namespace

BENCHMARK(Lookup_GetPrice100k)->Unit(benchmark::kMicrosecond);
BENCHMARK(Lookup_GetPrice10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(Lookup_ProductSearch100k)->Unit(benchmark::kMicrosecond);
BENCHMARK(Lookup_ProductSearch10k)->Unit(benchmark::kMicrosecond);

void PrepareBenchmarks()
{
    books();
}
