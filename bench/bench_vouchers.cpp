// The voucher list on generated books of 10,000 and 100,000 vouchers (four years each):
//   Vouchers_ListMonth100k / Vouchers_ListMonth10k   listing one month of normal sales in the
//       list window (query, grid fill, total row); the larger book has ten times the vouchers a
//       month, so the time should grow with the rows listed (items = rows listed), and the time
//       per row should be the same on both books
//   Vouchers_ListSameRows100k / Vouchers_ListSameRows10k   a period holding about as many rows on
//       both books (three days of the larger book, one month of the smaller): near-equal times
//       show that the rest of the book costs nothing
#include "BenchMain.h"
#include "DataGenerator.h"

#include "data/VornDBPro.h"
#include "platform/Grid.h"
#include "vouchers/ui/VoucherListWindow.h"

#include <QDateEdit>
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

void listPeriod(benchmark::State& state, const QString& file, const QDate& from, const QDate& to)
{
    gDBPro = std::make_unique<VornDBPro>();
    if (!gDBPro->DBOpen(file))
        qFatal("open failed");
    {
        FrmPeList list;
        list.rPEGU = QStringLiteral("13");
        list.rPEJR = QStringLiteral("J");
        list.RDATE(0)->setDate(from);
        list.RDATE(1)->setDate(to);
        int rows = 0;
        for (auto _ : state) {
            list.listVouchers();
            rows = list.grid().rows() - 2;  // without the caption and the total row
        }
        if (rows <= 0)
            state.SkipWithError("nothing listed");
        state.counters["rows"] = rows;
        state.SetItemsProcessed(state.iterations() * rows);
    }
    gDBPro.reset();
}

const QDate kMonthStart(2025, 6, 1);
const QDate kMonthEnd(2025, 6, 30);

void Vouchers_ListMonth100k(benchmark::State& s) { listPeriod(s, books().large, kMonthStart, kMonthEnd); }
void Vouchers_ListMonth10k(benchmark::State& s) { listPeriod(s, books().small, kMonthStart, kMonthEnd); }
void Vouchers_ListSameRows100k(benchmark::State& s) { listPeriod(s, books().large, kMonthStart, QDate(2025, 6, 3)); }
void Vouchers_ListSameRows10k(benchmark::State& s) { listPeriod(s, books().small, kMonthStart, kMonthEnd); }

}  // namespace

BENCHMARK(Vouchers_ListMonth100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Vouchers_ListMonth10k)->Unit(benchmark::kMillisecond);
BENCHMARK(Vouchers_ListSameRows100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Vouchers_ListSameRows10k)->Unit(benchmark::kMillisecond);

void PrepareBenchmarks()
{
    books();
}
