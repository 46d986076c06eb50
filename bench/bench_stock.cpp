// The first-in-first-out valuation and the stock on hand, on the generated books.
//   Stock_FifoRun100k     the valuation of every product over a copy of the 100,000-voucher book
//                         (about 1,000,000 issues and 500,000 receipts, all from the opening year
//                         2016), as the user repeats it: the book was valued once before, and
//                         before each run the costs of the last month's issues are cleared, as
//                         new vouchers leave them, so that each run writes those again (one
//                         transaction per product with such an issue) and compares the rest.
//   Stock_FifoRead100k    raw SQLite reading the movements the run reads, in the run's order,
//                         every cell kept as the run's recordset keeps it (a number as a number,
//                         a text as a QString): the ratio of the two has its goal.
//   Stock_FifoFirstRun100k the first run on the copy, every issue's cost written (recorded).
//   Stock_OnHand10k, Stock_OnHand100k   stock on hand of every product and depot with its value
//                         at the list purchase price (IVA joined with PR, IVA_QTY x PR_OP0), read
//                         through GET_DATA (recorded).
// The generated products carry a handling mark of "1" where the program's products carry "Y"; the
// copy is marked "Y" before anything is timed, so that the run values every product. The books
// themselves are only read.
#include "BenchMain.h"
#include "DataGenerator.h"
#include "RawReplay.h"

#include "common/DbRead.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "stock/FifoValuation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace {

// The issues whose costs each repeated run finds cleared.
const char* const kLastMonth = "2025-12-01";

struct Copy {
    QTemporaryDir dir;
    QString file;
    QByteArray pragmas;
    bool valued = false;

    Copy()
    {
        const QString folder = dir.filePath(QStringLiteral("company"));
        QDir().mkpath(folder);
        file = MainDbFile(folder);
        if (!QFile::copy(GeneratedBookFile(100000), file))
            qFatal("copy failed");
        open();
        if (!exec("UPDATE PR SET PR_CK = 'Y'"))
            qFatal("marking the products failed: %s", qPrintable(hv::session().gDBPro->Description()));
        pragmas = EnginePragmas();
        hv::session().gDBPro.reset();
    }

    void open()
    {
        hv::session().gDBPro = std::make_unique<VornDBPro>();
        if (!hv::session().gDBPro->DBOpen(file))
            qFatal("open failed: %s", qPrintable(hv::session().gDBPro->Description()));
    }

    static bool exec(const Sql& sql)
    {
        StatementList l;
        l.add(sql);
        hv::session().gDBPro->PUT_DATA(l);
        return hv::session().gDBPro->Status() == 1;
    }
};

// A cell as the engine's recordsets hold it.
QVariant cellValue(sqlite3_stmt* s, int c)
{
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(s, c)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, c));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c)));
    }
}

Copy& copy()
{
    static Copy c;
    return c;
}

bool runOnce(benchmark::State& state)
{
    const stock::FifoOutcome out = stock::RunFifoValuation({});
    if (!out.readError.isEmpty() || !out.failedProducts.isEmpty()) {
        state.SkipWithError(qPrintable(out.notice(QStringLiteral("재고평가하기")).text));
        return false;
    }
    state.counters["products"] = static_cast<double>(out.products);
    state.counters["issues"] = static_cast<double>(out.issues);
    state.counters["written"] = static_cast<double>(out.issuesWritten);
    return true;
}

void Stock_FifoFirstRun100k(benchmark::State& state)
{
    copy().open();
    for (auto _ : state) {
        if (!runOnce(state))
            break;
    }
    copy().valued = true;
    hv::session().gDBPro.reset();
}

void Stock_FifoRun100k(benchmark::State& state)
{
    copy().open();
    if (!copy().valued) {
        stock::RunFifoValuation({});
        copy().valued = true;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!Copy::exec(Sql(QStringLiteral("UPDATE IV SET IV_SLQTY = 0, IV_SLUP = 0, IV_SLAMT = 0 "
                                           "WHERE IV_DATE >= ? AND IV_IO = '2'"),
                            {QString::fromLatin1(kLastMonth)}))) {
            state.SkipWithError(qPrintable(hv::session().gDBPro->Description()));
            break;
        }
        state.ResumeTiming();
        if (!runOnce(state))
            break;
    }
    hv::session().gDBPro.reset();
}

void Stock_FifoRead100k(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(copy().file.toUtf8().constData(), &db);
    sqlite3_exec(db, copy().pragmas.constData(), nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    const QByteArray text = stock::FifoMovementsQuery().toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), -1, &s, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    for (auto _ : state) {
        std::vector<QVariant> cells;
        const int rows = RawReadAll(s, &cells, cellValue);
        if (rows < 0)
            state.SkipWithError(sqlite3_errmsg(db));
        benchmark::DoNotOptimize(cells.data());
        state.counters["rows"] = rows;
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
}

void stockOnHand(benchmark::State& state, int vouchers)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(GeneratedBookFile(vouchers))) {
        state.SkipWithError(qPrintable(hv::session().gDBPro->Description()));
        return;
    }
    const Sql sql(QStringLiteral("SELECT IVA.IVA_PRCODE, PR.PR_NAME, IVA.IVA_HCTCODE, IVA.IVA_QTY, PR.PR_OP0, "
                                 "IVA.IVA_QTY * PR.PR_OP0 FROM IVA INNER JOIN PR ON PR.PR_CODE = IVA.IVA_PRCODE "
                                 "ORDER BY IVA.IVA_PRCODE, IVA.IVA_HCTCODE"));
    for (auto _ : state) {
        const hv::ReadRows r = hv::readRows(sql);
        if (!r.ok) {
            state.SkipWithError(qPrintable(r.error));
            break;
        }
        state.counters["rows"] = r.rows;
    }
    hv::session().gDBPro.reset();
}

}  // namespace

void PrepareBenchmarks()
{
    copy();
    GeneratedBookFile(10000);
    // The first run goes first: the repeated run starts from a valued book.
    benchmark::RegisterBenchmark("Stock_FifoFirstRun100k", Stock_FifoFirstRun100k)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
    benchmark::RegisterBenchmark("Stock_FifoRun100k", Stock_FifoRun100k)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stock_FifoRead100k", Stock_FifoRead100k)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stock_OnHand10k", [](benchmark::State& s) { stockOnHand(s, 10000); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stock_OnHand100k", [](benchmark::State& s) { stockOnHand(s, 100000); })
        ->Unit(benchmark::kMillisecond);
}
