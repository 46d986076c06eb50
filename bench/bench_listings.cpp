// The voucher line listing by customer on the generated books of 10,000 and 100,000 vouchers (one
// company: the small book is 2025 alone, the large one 2016 to 2025, both with the same 2025
// documents), rules only (the lines read, the subtotal rows placed, the grand total):
//   Listings_Month100k / Listings_Month10k   one month of confirmed sales;
//   Listings_Year100k / Listings_Year10k     one year of them.
// items = rows produced; both books list the same rows, so the times should be about the same on
// both, the cost growing with the rows listed rather than with the book.
//
// The sales listing by product in its window on screen, 100,000-voucher book (query, subtotal rows,
// grid fill, column sizing, the rows in view drawn):
//   Listings_ProductWindowYear100k / Listings_ProductWindowTenYears100k   2025 alone, and 2016 to
//       2025 (about ten times the lines), each the first listing on the book just opened: the ten
//       years should take at most ten times the year
//   Listings_ProductWindowYearAgain100k / Listings_ProductWindowTenYearsAgain100k   the same listed
//       again and again on the one open book: shown beside, as the year's pages stay in the
//       connection's page cache between listings and ten years' cannot
//   Listings_ProductWindowMemory100k   the memory the window takes for the year's listing: the
//       highest resident memory while it lists and draws, over the memory of the window shown
//       empty, per listed line (counter kb_per_line). The connection's page cache (64 MB at most,
//       whatever the period) is warmed by a listing before, so the figure is what the list holds.
#include "BenchMain.h"
#include "DataGenerator.h"
#include "PeakMemory.h"

#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/Grid.h"
#include "vouchers/LineListings.h"
#include "vouchers/ui/LineListingWindow.h"

#include <QApplication>
#include <QDateEdit>
#include <benchmark/benchmark.h>
#include <malloc.h>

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
        benchmark::DoNotOptimize(rows);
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

// ---- The listing by product in its window.

// The window of sales by product on screen, its period set, nothing listed yet.
struct ProductWindow {
    vouchers::LineListingWindow window{vouchers::LineListingWindow::By::Product};

    ProductWindow(const QDate& from, const QDate& to)
    {
        window.rPEGU = QStringLiteral("13");
        window.rPEJR = QStringLiteral("J");
        window.RDATE(0)->setDate(from);
        window.RDATE(1)->setDate(to);
        window.show();
        QApplication::processEvents();
    }

    void list()
    {
        window.listLines();
        QApplication::processEvents();  // the view's layout and the drawing it asks for
    }

    // The voucher lines listed: the rows that carry a voucher number (not the day and grand totals).
    int lines() const
    {
        const hv::Grid& g = window.grid();
        int n = 0;
        for (int r = g.fixedRows(); r < g.rows(); ++r)
            n += g.text(r, vouchers::ProductListingCol::PE_ID).isEmpty() ? 0 : 1;
        return n;
    }
};

void openLarge()
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(books().large))
        qFatal("open failed");
}

void listProductsShown(benchmark::State& state, const QDate& from, const QDate& to)
{
    openLarge();
    {
        ProductWindow w(from, to);
        for (auto _ : state) {
            // Each listing is the first on the book just opened, as a user lists a period that the
            // day's work has not read: the connection's page cache empty, the system's file cache
            // warm, and the memory of the listing before given back. A listing repeated as it is
            // would find a year in the page cache and in memory already mapped and ten years not,
            // and compare the caches rather than the listings.
            state.PauseTiming();
            openLarge();
            malloc_trim(0);
            state.ResumeTiming();
            w.list();
        }
        const int lines = w.lines();
        if (lines == 0)
            state.SkipWithError("nothing listed");
        state.counters["lines"] = lines;
        state.counters["rows"] = w.window.grid().rows() - 1;
    }
    hv::session().gDBPro.reset();
}

void Listings_ProductWindowYear100k(benchmark::State& s) { listProductsShown(s, kYearStart, kYearEnd); }
void Listings_ProductWindowTenYears100k(benchmark::State& s) { listProductsShown(s, QDate(2016, 1, 1), kYearEnd); }

// The same listing repeated on the one open book, as a user lists the same period again: the
// connection's page cache holds what the listing before left of it.
void listProductsAgain(benchmark::State& state, const QDate& from, const QDate& to)
{
    openLarge();
    {
        ProductWindow w(from, to);
        w.list();
        for (auto _ : state)
            w.list();
        state.counters["lines"] = w.lines();
    }
    hv::session().gDBPro.reset();
}

void Listings_ProductWindowYearAgain100k(benchmark::State& s) { listProductsAgain(s, kYearStart, kYearEnd); }
void Listings_ProductWindowTenYearsAgain100k(benchmark::State& s) { listProductsAgain(s, QDate(2016, 1, 1), kYearEnd); }

void Listings_ProductWindowMemory100k(benchmark::State& state)
{
    openLarge();
    {
        ProductWindow w(kYearStart, kYearEnd);
        PeakMemory peak;
        int lines = 0;
        for (auto _ : state) {
            state.PauseTiming();
            w.list();  // the page cache warmed
            w.window.grid().clearData();
            QApplication::processEvents();
            state.ResumeTiming();
            peak = MeasurePeak([&] { w.list(); });
            lines = w.lines();
        }
        if (lines == 0 || peak.growthMb < 0) {
            state.SkipWithError("nothing listed or no memory figure");
        } else {
            state.counters["lines"] = lines;
            state.counters["peak_mb"] = peak.peakMb;
            state.counters["growth_mb"] = peak.growthMb;
            state.counters["kb_per_line"] = peak.growthMb * 1024.0 / lines;
        }
    }
    hv::session().gDBPro.reset();
}

}  // namespace

BENCHMARK(Listings_ProductWindowYear100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Listings_ProductWindowTenYears100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Listings_ProductWindowYearAgain100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Listings_ProductWindowTenYearsAgain100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Listings_ProductWindowMemory100k)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Listings_Month100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Listings_Month10k)->Unit(benchmark::kMillisecond);
BENCHMARK(Listings_Year100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Listings_Year10k)->Unit(benchmark::kMillisecond);

void PrepareBenchmarks()
{
    books();
}
