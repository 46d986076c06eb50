// Balances by customer for every customer at one date on the generated book of 100,000 vouchers
// (2,000 customers, opening balances of 2016, ten years of vouchers and settlements), beside the
// same balances read one customer at a time through CT_BALANCE_AT, as a report that asked per
// customer would:
//   Receivables_BalancesByCustomer100k      the report's read: one grouped pass over the opening
//                                           balances, the kept months and the two months' rows
//   Receivables_BalanceAtEachCustomer100k   CT_BALANCE_AT for each of the 2,000 customers
// Before timing, every customer's balance in the report is checked against its CT_BALANCE_AT.
// Recorded (Release, shared machine under load): the report 46.0 ms, the 2,000 calls 144 ms, a
// ratio of about 3. Both read the same kept months (CBK, about 130,000 rows from 2016 on): the
// report scans them once (about 20 ms of its time), each call seeks its customer's; what the
// report saves is the calls' own cost, about 60 us each.
#include "BenchMain.h"
#include "DataGenerator.h"

#include "common/Balances.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/Decimal.h"
#include "receivables/CustomerBalances.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

const QString kDate = QStringLiteral("2025-06-15");

QString& largeBook()
{
    static QString f = GeneratedBookFile(100000);
    return f;
}

QStringList& customers()
{
    static QStringList codes;
    return codes;
}

bool openBook(benchmark::State& state)
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(largeBook())) {
        state.SkipWithError(qPrintable(hv::session().gDBPro->Description()));
        return false;
    }
    return true;
}

void balancesByCustomer(benchmark::State& state)
{
    if (!openBook(state))
        return;
    std::vector<receivables::CustomerBalance> rows;
    QString error;
    if (!receivables::customerBalances(kDate, false, &rows, &error) || rows.empty()) {
        state.SkipWithError(rows.empty() && error.isEmpty() ? "no balance listed" : qPrintable(error));
        return;
    }
    // Every customer's balance is the one CT_BALANCE_AT gives (checked once, not timed).
    std::map<QString, hv::Decimal> listed;
    for (const receivables::CustomerBalance& row : rows)
        listed[row.code] = row.balance;
    for (const QString& code : customers()) {
        const hv::Decimal single = hv::Decimal::value(CT_BALANCE_AT(kDate, code, QString()));
        if ((listed.count(code) ? listed[code] : hv::Decimal()) != single) {
            state.SkipWithError(qPrintable(QStringLiteral("customer %1: the report and CT_BALANCE_AT differ").arg(code)));
            return;
        }
    }
    for (auto _ : state) {
        receivables::customerBalances(kDate, false, &rows, &error);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    hv::session().gDBPro.reset();
}

void balanceAtEachCustomer(benchmark::State& state)
{
    if (!openBook(state))
        return;
    for (auto _ : state) {
        hv::Decimal total;
        for (const QString& code : customers())
            total += hv::Decimal::value(CT_BALANCE_AT(kDate, code, QString()));
        benchmark::DoNotOptimize(total);
    }
    state.counters["calls"] = static_cast<double>(customers().size());
    hv::session().gDBPro.reset();
}

}  // namespace

void PrepareBenchmarks()
{
    largeBook();
    const GeneratorSizes sizes;
    for (int i = 0; i < sizes.customers; ++i)
        customers() << GeneratedCustomer(i);
    benchmark::RegisterBenchmark("Receivables_BalancesByCustomer100k", balancesByCustomer)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Receivables_BalanceAtEachCustomer100k", balanceAtEachCustomer)
        ->Unit(benchmark::kMillisecond);
}
