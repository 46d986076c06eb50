// The first-in-first-out valuation, the stock on hand and the stock figures at a date, on the
// generated books.
//   Stock_FifoRun100k     the valuation of every product over a copy of the 100,000-voucher book
//                         (about 1,000,000 issues and 500,000 receipts, all from the opening year
//                         2016), as the user repeats it: the book was valued once before, and
//                         before each run the costs of the last month's issues are cleared, as
//                         new vouchers leave them, so that each run writes those again (one
//                         transaction per product with such an issue) and compares the rest.
//   Stock_FifoRead100k    raw SQLite reading the movements the run reads, in the run's order,
//                         every cell kept as the run's recordset keeps it (a number as a number,
//                         a text as a QString): the ratio of the two has its goal.
//   Stock_FifoFirstRun10k, Stock_FifoFirstRun100k   the first run on a copy of each book that no
//                         run has valued, every issue's cost written (recorded); a copy valued
//                         before reports an error instead of a time.
//   Stock_OnHand10k, Stock_OnHand100k   stock on hand of every product and depot with its value
//                         at the list purchase price (IVA joined with PR, IVA_QTY x PR_OP0), read
//                         through GET_DATA (recorded).
//   Stock/<question>/<year>_<book>   the questions a user asks of a date, in 2016 and in 2025 on
//                         the 100,000-voucher book (2016 to 2025) and in 2025 on the 10,000-voucher
//                         book (2025 alone): the stock of every product at 2016-06-16 / 2025-06-16
//                         (at_date), one product's ledger of June (ledger: its brought-forward
//                         quantity and the month's movements; the product with most movements in
//                         the 10,000-voucher book), the receipts and issues of the day (daily).
//                         Each call is made once before the timing, so pages are in the cache.
//   Books_Size            the size of each book's main database file (counters, no time).
// The books themselves are only read.
#include "BenchMain.h"
#include "DataGenerator.h"
#include "RawReplay.h"

#include "common/DbRead.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "stock/DailyMovements.h"
#include "stock/FifoValuation.h"
#include "stock/ProductLedger.h"
#include "stock/StockAtDate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <functional>
#include <vector>

namespace {

// The issues whose costs each repeated run finds cleared.
const char* const kLastMonth = "2025-12-01";

struct Copy {
    QTemporaryDir dir;
    QString file;
    QByteArray pragmas;
    bool valued = false;

    explicit Copy(int vouchers)
    {
        const QString folder = dir.filePath(QStringLiteral("company"));
        QDir().mkpath(folder);
        file = MainDbFile(folder);
        if (!QFile::copy(GeneratedBookFile(vouchers), file))
            qFatal("copy failed");
        open();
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

Copy& copy(int vouchers = 100000)
{
    static Copy large(100000);
    if (vouchers == 100000)
        return large;
    static Copy small(vouchers);
    return small;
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

void fifoFirstRun(benchmark::State& state, int vouchers)
{
    Copy& c = copy(vouchers);
    if (c.valued) {
        state.SkipWithError("the copy was valued before: not a first run");
        return;
    }
    c.open();
    c.valued = true;
    for (auto _ : state) {
        if (!runOnce(state))
            break;
    }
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
        if (r.rows == 0) {
            state.SkipWithError("no stock");
            break;
        }
    }
    hv::session().gDBPro.reset();
}

// A question of a date asked of a book: opened, asked once to warm the cache, then timed.
void question(benchmark::State& state, int vouchers, const std::function<QString()>& ask)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(GeneratedBookFile(vouchers))) {
        state.SkipWithError(qPrintable(hv::session().gDBPro->Description()));
        return;
    }
    QString error = ask();
    for (auto _ : state) {
        if (!error.isEmpty())
            break;
        error = ask();
    }
    if (!error.isEmpty())
        state.SkipWithError(qPrintable(error));
    hv::session().gDBPro.reset();
}

QString atDate(int year)
{
    stock::DateStock out;
    QString error;
    stock::DateStockFilter f;
    f.date = QStringLiteral("%1-06-16").arg(year);
    if (!stock::DateStockRows(f, &out, &error))
        return error.isEmpty() ? QStringLiteral("failed") : error;
    benchmark::DoNotOptimize(out.rows.data());
    return out.rows.empty() ? QStringLiteral("no rows") : QString();
}

QString daily(int year)
{
    std::vector<stock::DailyRow> rows;
    QString error;
    if (!stock::DailyRows({QStringLiteral("%1-06-16").arg(year), false, QString()}, &rows, &error))
        return error.isEmpty() ? QStringLiteral("failed") : error;
    benchmark::DoNotOptimize(rows.data());
    return rows.empty() ? QStringLiteral("no rows") : QString();
}

// The product with most movements in 2025 (the same on both books).
const QString& busyProduct()
{
    static const QString code = [] {
        sqlite3* db = nullptr;
        QString out;
        if (sqlite3_open_v2(GeneratedBookFile(10000).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT IV_PRCODE FROM IV GROUP BY IV_PRCODE ORDER BY COUNT(*) DESC, IV_PRCODE LIMIT 1",
                                   -1, &s, nullptr) == SQLITE_OK &&
                sqlite3_step(s) == SQLITE_ROW)
                out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
        if (out.isEmpty())
            qFatal("no product with movements");
        return out;
    }();
    return code;
}

QString ledger(int year)
{
    const stock::LedgerListing out =
        stock::ListProductLedger({QDate(year, 6, 1), QDate(year, 6, 30), busyProduct(), QString()});
    if (!out.ok)
        return out.error.isEmpty() ? QStringLiteral("failed") : out.error;
    benchmark::DoNotOptimize(out.rows.data());
    return QString();
}

void bookSizes(benchmark::State& state)
{
    for (auto _ : state) {
    }
    state.counters["bytes_10k"] = static_cast<double>(QFileInfo(GeneratedBookFile(10000)).size());
    state.counters["bytes_100k"] = static_cast<double>(QFileInfo(GeneratedBookFile(100000)).size());
}

}  // namespace

void PrepareBenchmarks()
{
    copy(100000);
    copy(10000);
    busyProduct();
    benchmark::RegisterBenchmark("Books_Size", bookSizes)->Iterations(1)->Repetitions(1);
    // The first runs go first: the repeated run starts from a valued book.
    for (int vouchers : {10000, 100000})
        benchmark::RegisterBenchmark(vouchers == 10000 ? "Stock_FifoFirstRun10k" : "Stock_FifoFirstRun100k",
                                     [vouchers](benchmark::State& s) { fifoFirstRun(s, vouchers); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(1);
    benchmark::RegisterBenchmark("Stock_FifoRun100k", Stock_FifoRun100k)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stock_FifoRead100k", Stock_FifoRead100k)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stock_OnHand10k", [](benchmark::State& s) { stockOnHand(s, 10000); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stock_OnHand100k", [](benchmark::State& s) { stockOnHand(s, 100000); })
        ->Unit(benchmark::kMillisecond);
    const struct {
        const char* name;
        QString (*ask)(int year);
    } questions[] = {{"at_date", atDate}, {"ledger", ledger}, {"daily", daily}};
    for (const auto& q : questions) {
        for (const auto& [year, vouchers] : {std::pair{2016, 100000}, std::pair{2025, 100000}, std::pair{2025, 10000}}) {
            const std::string name = std::string("Stock/") + q.name + "/y" + std::to_string(year) + "_" +
                                     (vouchers == 10000 ? "10k" : "100k");
            auto ask = q.ask;
            const int y = year, v = vouchers;
            benchmark::RegisterBenchmark(name.c_str(), [ask, y, v](benchmark::State& s) {
                question(s, v, [ask, y] { return ask(y); });
            })->Unit(benchmark::kMillisecond);
        }
    }
}
