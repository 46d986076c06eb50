// The calls a window makes on every line or keystroke, and the ledgers' reads of one customer's
// year, on the generated books of 10,000 and 100,000 vouchers (one company: the same customers,
// products and depots and the same 2025 documents; the larger book is the nine years before as
// well, its opening balances and stock in 2016 only). Each call runs over a cycle of inputs:
// customers across the book, products of the customer's own set (those it buys: its last price
// is found among its recent vouchers) and the five depots.
//   Lookup/<call>/warm_10k, warm_100k   ours, pages in the connection's cache
//   Lookup/<call>/raw_100k              raw SQLite running the statements our call ran (texts
//                                       and values captured from the engine), see RawReplay.h
//   Lookup/<call>/cold_10k, cold_100k   the first call after opening the book
#include "BenchMain.h"
#include "DataGenerator.h"
#include "RawReplay.h"

#include "common/Balances.h"
#include "common/NextNumbers.h"
#include "data/Session.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "lookup/LookupQueries.h"
#include "lookup/Prices.h"
#include "lookup/StockQty.h"
#include "common/DbRead.h"
#include "vouchers/LedgerCard.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

namespace {

constexpr int kInputs = 200;
constexpr int kDepots = 5;

struct Books {
    QString small = GeneratedBookFile(10000);
    QString large = GeneratedBookFile(100000);
};

Books& books()
{
    static Books b;
    return b;
}

int customerIndex(int i)
{
    return kDepots + (i * 37) % (GeneratorSizes().customers - kDepots);
}
QString customer(int i)
{
    return GeneratedCustomer(customerIndex(i));
}
QString ownProduct(int i)
{
    return GeneratedBasketProduct(customerIndex(i), i % 40);
}
QString anyProduct(int i)
{
    return GeneratedProduct((i * 7919) % GeneratorSizes().products);
}
QString depot(int i)
{
    return GeneratedCustomer(i % kDepots);
}
// A day of the last year of both books.
QString day(int i)
{
    return QStringLiteral("2025-%1-%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'));
}

// The customer ledger of 2025 as its window reads it: the balance of both sides at the end of the
// year before, then the customer's confirmed voucher lines and settlement lines of the year, by
// date, document and line. The vouchers are narrowed by their own date as the ledger card does.
bool customerLedgerYear(const QString& code)
{
    bool ok = false;
    benchmark::DoNotOptimize(CT_BALANCE_AT(QStringLiteral("2024-12-31"), code, QString(), &ok));
    const QString first = QStringLiteral("2025-01-01"), last = QStringLiteral("2025-12-31~");
    const hv::ReadRows r = hv::readRows(Sql(
        QStringLiteral(
            "SELECT SUBSTR(PS.PS_DATE, 1, 10) AS D, PE.PE_GU, PS.PR_NAME, PS.PR_STD, PS.PS_SQTY, PS.PS_UP, PS.PS_AMT, "
            "PS.PS_TAX, PE.PE_CTCODE, PE.PE_ID AS K, PE.PE_DC, PS.PS_NO AS N, PS.PS_MEMO "
            "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID "
            "WHERE PE.PE_GU IN ('13', '23') AND PE.PE_CK > '0' AND PE.PE_CTCODE = ? AND PE.PE_PDATE >= ? "
            "AND PE.PE_PDATE < ? AND PS.PS_DATE >= ? AND PS.PS_DATE < ? "
            "UNION ALL "
            "SELECT SUBSTR(AC.AC_PDATE, 1, 10), AC.AC_GU, FN.FN_NAME, AC.AC_REM1, 0, 0, 0, 0, AC.AC_CTCODE, AC.AC_ID, 0, "
            "AC.AC_NO, '' FROM AC INNER JOIN FN ON COALESCE(AC.AC_FNCD1, '') || COALESCE(AC.AC_FNCD2, '') = FN.FN_KEY "
            "WHERE (AC.AC_FNCD1 IN ('111050', '211060', '211010', '113010') OR AC.AC_GU IN ('15', '25')) "
            "AND AC.AC_CTCODE = ? AND AC.AC_PDATE >= ? AND AC.AC_PDATE < ? ORDER BY 1, 10, 12"),
        {code, first, last, first, last, code, first, last}));
    return ok && r.ok;
}

// One call of a window with input i; false when it reports a failed read.
using Call = std::function<bool(int)>;

struct Figure {
    const char* key;
    Call call;
};

const std::vector<Figure>& figures()
{
    static const std::vector<Figure> list = {
        {"GET_STOCK_QTY_product_depot",
         [](int i) {
             bool ok = false;
             benchmark::DoNotOptimize(lookup::GET_STOCK_QTY(depot(i), ownProduct(i), QStringLiteral("IVA_PRCODE"), &ok));
             return ok;
         }},
        {"GET_STOCK_QTY_product",
         [](int i) {
             bool ok = false;
             benchmark::DoNotOptimize(lookup::GET_STOCK_QTY(QString(), ownProduct(i), QStringLiteral("IVA_PRCODE"), &ok));
             return ok;
         }},
        {"GET_STOCK_QTY_depot",
         [](int i) {
             bool ok = false;
             benchmark::DoNotOptimize(lookup::GET_STOCK_QTY(QString(), depot(i), QStringLiteral("IVA_HCTCODE"), &ok));
             return ok;
         }},
        {"GET_BOX_STOCK_QTY",
         [](int i) {
             bool ok = false;
             benchmark::DoNotOptimize(lookup::GET_BOX_STOCK_QTY(depot(i), anyProduct(i), QStringLiteral("IVA_PRCODE"), &ok));
             return ok;
         }},
        {"GET_PRICE",
         [](int i) {
             bool ok = false;
             benchmark::DoNotOptimize(lookup::GET_PRICE(customer(i), ownProduct(i), QStringLiteral("2025-12-20"), QString(),
                                                QStringLiteral("13"), QStringLiteral("J"), &ok));
             return ok;
         }},
        {"GET_LAST_PRICE",
         [](int i) {
             bool ok = false;
             benchmark::DoNotOptimize(lookup::GET_LAST_PRICE(customer(i), ownProduct(i), QStringLiteral("13"), QString(), &ok));
             return ok;
         }},
        {"GET_LAST_PRICE_new_product",
         [](int i) {
             bool ok = false;
             benchmark::DoNotOptimize(lookup::GET_LAST_PRICE(customer(i), anyProduct(i), QStringLiteral("13"), QString(), &ok));
             return ok;
         }},
        {"GET_LAST_PRICE_ANY",
         [](int i) {
             bool ok = false;
             benchmark::DoNotOptimize(lookup::GET_LAST_PRICE_ANY(anyProduct(i), QStringLiteral("23"), &ok));
             return ok;
         }},
        {"CT_BALANCE_AT",
         [](int i) {
             bool ok = false;
             benchmark::DoNotOptimize(CT_BALANCE_AT(QStringLiteral("2025-12-20"), customer(i), QStringLiteral("13"), &ok));
             return ok;
         }},
        {"customer_ledger_year", [](int i) { return customerLedgerYear(customer(i)); }},
        {"ledger_card_year",
         [](int i) {
             const vouchers::CardView v = vouchers::SHOW_CARD_ROWS(customer(i), QDate(2025, 1, 1), QDate(2025, 12, 31), 1);
             benchmark::DoNotOptimize(v.rows.data());
             return v.ok;
         }},
        {"NEXT_PE_NO",
         [](int i) {
             bool ok = false;
             benchmark::DoNotOptimize(NEXT_PE_NO(day(i), QStringLiteral("13"), QString(), &ok));
             return ok;
         }},
        {"NEXT_AC_SEQ",
         [](int i) {
             bool ok = false;
             benchmark::DoNotOptimize(NEXT_AC_SEQ(day(i), QStringLiteral("15"), QString(), &ok));
             return ok;
         }},
        {"product_search",
         [](int i) { return lookup::LookupQueries::productsByText(anyProduct(i)).ok; }},
        {"customer_search",
         [](int i) { return lookup::LookupQueries::customersByText(customer(i)).ok; }},
    };
    return list;
}

void open(const QString& file)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(file))
        qFatal("open %s: %s", qPrintable(file), qPrintable(hv::session().gDBPro->Description()));
}

void fail(benchmark::State& state)
{
    state.SkipWithError(hv::session().gDBPro ? qPrintable(hv::session().gDBPro->Description()) : "no database");
}

void warm(benchmark::State& state, const Call& call, const QString& file)
{
    open(file);
    for (int i = 0; i < kInputs; ++i)
        call(i);
    int i = 0;
    for (auto _ : state) {
        if (!call(i++ % kInputs)) {
            fail(state);
            break;
        }
    }
    hv::session().gDBPro.reset();
}

void cold(benchmark::State& state, const Call& call, const QString& file)
{
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open(file);
        state.ResumeTiming();
        const bool ok = call(i++ % kInputs);
        state.PauseTiming();
        if (!ok)
            fail(state);
        hv::session().gDBPro.reset();
        state.ResumeTiming();
        if (!ok)
            break;
    }
}

void raw(benchmark::State& state, const Call& call, const QString& file)
{
    open(file);
    std::vector<CapturedCall> calls;
    for (int i = 0; i < kInputs; ++i)
        calls.push_back(CaptureStatements([&] { call(i); }));
    const QByteArray pragmas = EnginePragmas();
    hv::session().gDBPro.reset();
    RawReplay replay(file, pragmas);
    QString error;
    for (const CapturedCall& c : calls)
        replay.run(c, &error);
    int i = 0;
    for (auto _ : state) {
        if (!replay.run(calls[static_cast<size_t>(i++ % kInputs)], &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
}

}  // namespace

void PrepareBenchmarks()
{
    books();
    for (const Figure& f : figures()) {
        const QString base = QStringLiteral("Lookup/%1/").arg(QLatin1String(f.key));
        const Call call = f.call;
        benchmark::RegisterBenchmark(qPrintable(base + "warm_10k"), [call](benchmark::State& s) { warm(s, call, books().small); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(qPrintable(base + "warm_100k"), [call](benchmark::State& s) { warm(s, call, books().large); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(qPrintable(base + "raw_100k"), [call](benchmark::State& s) { raw(s, call, books().large); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(qPrintable(base + "cold_10k"), [call](benchmark::State& s) { cold(s, call, books().small); })
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kInputs);
        benchmark::RegisterBenchmark(qPrintable(base + "cold_100k"), [call](benchmark::State& s) { cold(s, call, books().large); })
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kInputs);
    }
}
