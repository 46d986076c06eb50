// The voucher line listing by customer on the generated books of 10,000 and 100,000 vouchers (one
// company: the small book is 2025 alone, the large one 2016 to 2025, both with the same 2025
// documents), rules only (the lines read, the subtotal rows placed, the grand total):
//   Listings_Month100k / Listings_Month10k   one month of confirmed sales;
//   Listings_Year100k / Listings_Year10k     one year of them.
// items = rows produced; both books list the same rows, so the times should be about the same on
// both, the cost growing with the rows listed rather than with the book.
#include "BenchMain.h"
#include "DataGenerator.h"

#include "data/Session.h"
#include "data/VornDBPro.h"
#include "vouchers/LineListings.h"

#include <benchmark/benchmark.h>

namespace {

struct Books {
    QString small, large;

    Books() : small(GeneratedBookFile(10000)), large(GeneratedBookFile(100000)) {}
};

Books& books()
{
    static Books b;
    return b;
}

void listLines(benchmark::State& state, const QString& file, const QDate& from, const QDate& to)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(file))
        qFatal("open failed");
    vouchers::LineListingFilter f;
    f.from = from;
    f.to = to;
    f.peGu = QStringLiteral("13");
    size_t rows = 0;
    for (auto _ : state) {
        const vouchers::ListingResult r = vouchers::CustomerLineListing(f);
        rows = r.rows.size();
        benchmark::DoNotOptimize(r.rows.data());
    }
    if (rows == 0)
        state.SkipWithError("nothing listed");
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows));
    hv::session().gDBPro.reset();
}

const QDate kMonthStart(2025, 6, 1);
const QDate kMonthEnd(2025, 6, 30);
const QDate kYearStart(2025, 1, 1);
const QDate kYearEnd(2025, 12, 31);

void Listings_Month100k(benchmark::State& s) { listLines(s, books().large, kMonthStart, kMonthEnd); }
void Listings_Month10k(benchmark::State& s) { listLines(s, books().small, kMonthStart, kMonthEnd); }
void Listings_Year100k(benchmark::State& s) { listLines(s, books().large, kYearStart, kYearEnd); }
void Listings_Year10k(benchmark::State& s) { listLines(s, books().small, kYearStart, kYearEnd); }

}  // namespace

BENCHMARK(Listings_Month100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Listings_Month10k)->Unit(benchmark::kMillisecond);
BENCHMARK(Listings_Year100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Listings_Year10k)->Unit(benchmark::kMillisecond);

void PrepareBenchmarks()
{
    books();
}
