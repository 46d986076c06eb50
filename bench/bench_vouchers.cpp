// The voucher list and the line entry on the generated books of 10,000 and 100,000 vouchers (one
// company: the small book is 2025 alone, the large one 2016 to 2025, both with the same 2025
// documents):
//   Vouchers_ListMonth100k / Vouchers_ListMonth10k   listing one month (June 2025) of normal
//       sales in the list window (query, grid fill, total row): the same rows on both books, so
//       near-equal times show that the earlier years cost nothing (items = rows listed)
//   Vouchers_EnterLine100k / Vouchers_EnterLine10k   entering one line in the trade voucher window
//       as "품목명" + Enter does: the product look-up, the unit price, the stock figure, the line's
//       amounts and the voucher's totals; the two books should cost the same (ratio at most 1.5)
//       and well under the 16 ms of a screen frame
//   Vouchers_OpenMonth100k / Vouchers_OpenYear100k   the list window on screen listing June 2025 and
//       all of 2025 of the larger book and drawn as the user then sees it (query, grid fill, column
//       sizing, total row, the rows in view painted); a year holds about twelve times a month's
//       rows and should take at most three times as long
#include "BenchMain.h"
#include "DataGenerator.h"

#include "data/VornDBPro.h"
#include "platform/Grid.h"
#include "data/Session.h"
#include "lookup/ui/TextSearch.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "vouchers/ui/VoucherListWindow.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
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

// The sales list of a period, as the menu opens it and the date boxes set it.
void setUpSalesList(vouchers::VoucherListWindow& list, const QDate& from, const QDate& to)
{
    list.rPEGU = QStringLiteral("13");
    list.rPEJR = QStringLiteral("J");
    list.RDATE(0)->setDate(from);
    list.RDATE(1)->setDate(to);
}

void listPeriod(benchmark::State& state, const QString& file, const QDate& from, const QDate& to)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(file))
        qFatal("open failed");
    {
        vouchers::VoucherListWindow list;
        setUpSalesList(list, from, to);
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
    hv::session().gDBPro.reset();
}

const QDate kMonthStart(2025, 6, 1);
const QDate kMonthEnd(2025, 6, 30);

void Vouchers_ListMonth100k(benchmark::State& s) { listPeriod(s, books().large, kMonthStart, kMonthEnd); }
void Vouchers_ListMonth10k(benchmark::State& s) { listPeriod(s, books().small, kMonthStart, kMonthEnd); }

// Product names that one product each carries (the four-digit numbers are unique in the names).
QStringList uniqueProductNames()
{
    QStringList names;
    for (int i = 1000; i < 10000; i += 89) {
        DataArray a;
        int rows = 0, cols = 0;
        hv::session().gDBPro->GET_DATA(Sql(QStringLiteral("SELECT PR_NAME FROM PR WHERE PR_CODE = ?"), {QString::number(10000000 + i)}),
                         a, rows, cols);
        if (rows == 1)
            names << a(1, 0);
    }
    return names;
}

void enterLine(benchmark::State& state, const QString& file)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(file))
        qFatal("open failed");
    const int savedStockShow = hv::session().gStockShowQty;
    hv::session().gStockShowQty = 1;  // the stock figure is read for every line
    {
        const QStringList names = uniqueProductNames();
        vouchers::TradeVoucherWindow window;
        window.rPEGU = QStringLiteral("13");
        window.rPEJR = QStringLiteral("J");
        window.PE_INIT_VOUCHER();
        window.txBox(1)->setText(QStringLiteral("거래처"));
        lookup::SetBoxTag(window.txBox(1), GeneratedCustomer(10));
        int i = 0;
        for (auto _ : state) {
            const int row = 1 + i % 10;
            if (!window.PR_LINE_FIND(row, names.at(i % names.size()))) {
                state.SkipWithError("product not found");
                break;
            }
            ++i;
        }
    }
    hv::session().gStockShowQty = savedStockShow;
    hv::session().gDBPro.reset();
}

void Vouchers_EnterLine100k(benchmark::State& s) { enterLine(s, books().large); }
void Vouchers_EnterLine10k(benchmark::State& s) { enterLine(s, books().small); }

}  // namespace

// ---- The list window opening a month and a year, as drawn on screen.
namespace {

void openListShown(benchmark::State& state, const QDate& from, const QDate& to)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(books().large))
        qFatal("open failed");
    {
        vouchers::VoucherListWindow list;
        setUpSalesList(list, from, to);
        list.show();
        QApplication::processEvents();
        int rows = 0;
        for (auto _ : state) {
            list.listVouchers();
            QApplication::processEvents();  // the view's layout and the drawing it asks for
            rows = list.grid().rows() - 2;
        }
        if (rows <= 0)
            state.SkipWithError("nothing listed");
        state.counters["rows"] = rows;
    }
    hv::session().gDBPro.reset();
}

void Vouchers_OpenMonth100k(benchmark::State& s) { openListShown(s, QDate(2025, 6, 1), QDate(2025, 6, 30)); }
void Vouchers_OpenYear100k(benchmark::State& s) { openListShown(s, QDate(2025, 1, 1), QDate(2025, 12, 31)); }

}  // namespace

BENCHMARK(Vouchers_OpenMonth100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Vouchers_OpenYear100k)->Unit(benchmark::kMillisecond);

BENCHMARK(Vouchers_ListMonth100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Vouchers_ListMonth10k)->Unit(benchmark::kMillisecond);
BENCHMARK(Vouchers_EnterLine100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Vouchers_EnterLine10k)->Unit(benchmark::kMillisecond);

void PrepareBenchmarks()
{
    books();
}
