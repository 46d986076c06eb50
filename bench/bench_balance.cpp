// CT_BALANCE_AT on generated books:
//   CtBalance_Indexed100k  the 100,000-voucher book as created
//   CtBalance_NoIndex100k  a copy of it with every secondary index dropped (the baseline)
//   CtBalance_Indexed10k   the 10,000-voucher book with a tenth of the customers: the cost per
//                          call should not grow with the vouchers of other customers
#include "BenchMain.h"
#include "DataGenerator.h"

#include "data/Globals.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "common/Balances.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Books {
    QTemporaryDir dir;
    QString small, large, largeNoIndex;

    Books()
    {
        // Both books give a customer about fifty vouchers; the large one has ten times as many
        // customers, so what grows is only the vouchers of the other customers.
        small = GeneratedBookFile(200, 10000);
        large = GeneratedBookFile(2000, 100000);
        QDir().mkpath(dir.filePath("plain"));
        largeNoIndex = MainDbFile(dir.filePath("plain"));
        QFile::copy(large, largeNoIndex);
        VornDBPro db;
        db.DBOpen(largeNoIndex);
        DataArray a;
        int rows = 0, cols = 0;
        db.GET_DATA(Sql("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"), a, rows, cols);
        StatementList drops;
        for (int r = 1; r <= rows; ++r)
            drops.add(Sql(QStringLiteral("DROP INDEX \"%1\"").arg(a(r, 0))));
        db.PUT_DATA(drops);
    }
};

Books& books()
{
    static Books b;
    return b;
}

void run(benchmark::State& state, const QString& file)
{
    gDBPro = std::make_unique<VornDBPro>();
    gDBPro->DBOpen(file);
    gFirstCarryYear = QStringLiteral("2022");
    // The same customers on both books: the generator's codes start at 200005.
    int i = 0;
    for (auto _ : state) {
        const QString code = QString::number(200005 + (i++ % 190));
        bool ok = true;
        benchmark::DoNotOptimize(CT_BALANCE_AT(QStringLiteral("2025-06-30"), code, QStringLiteral("13"), &ok));
        if (!ok)
            state.SkipWithError("read failed");
    }
    gDBPro.reset();
}

void CtBalance_Indexed100k(benchmark::State& s) { run(s, books().large); }
void CtBalance_NoIndex100k(benchmark::State& s) { run(s, books().largeNoIndex); }
void CtBalance_Indexed10k(benchmark::State& s) { run(s, books().small); }

}  // namespace

BENCHMARK(CtBalance_Indexed100k)->Unit(benchmark::kMicrosecond);
BENCHMARK(CtBalance_NoIndex100k)->Unit(benchmark::kMicrosecond);
BENCHMARK(CtBalance_Indexed10k)->Unit(benchmark::kMicrosecond);

void PrepareBenchmarks()
{
    books();
}
