// The customer upload against raw inserts of the same rows:
//   Customers_Upload10k    reading 10,000 customers from an .xlsx (sheet "Sheet4" under the
//                          template's titles), checking them and inserting them in one
//                          transaction through the upload rules, into a new company
//   Customers_RawInsert10k the same 10,000 rows as one INSERT prepared once, in one transaction,
//                          through the sqlite3 C API on a connection with the engine's pragmas
//                          (journal mode, synchronous, cache size, foreign keys), into a new
//                          company (the baseline)
//   Customers_ReadOnly     the workbook's reading alone
//   Customers_InsertOnly   the check and the insert of the rows already read
//   Customers_PeakMemory_Upload10k  the most memory reading, checking and inserting the 10,000
//                          customers holds (counters peak_mb, growth_mb)
// The upload should reach at least 0.3 of the raw rate.
#include "BenchMain.h"
#include "PeakMemory.h"
#include "RawReplay.h"

#include "data/Session.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "masters/CustomerUpload.h"
#include "platform/SpreadsheetWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kRows = 10000;

// Built once, on the first call to fixture(). It holds three things: an empty company for every
// run to copy, the workbook the upload reads, and the same customers in memory for the raw insert
// and the insert-only runs.
struct Fixture {
    QTemporaryDir dir;
    QString empty;      // a new company, copied before every run
    QString workbook;   // the 10,000 customers
    // The rows written to the workbook, in the same order. Customers_RawInsert10k binds them
    // column by column, and Customers_InsertOnly hands them to Upload without reading the
    // workbook.
    std::vector<masters::upload::Row> rows;

    Fixture()
    {
        QString error;
        QDir().mkpath(dir.filePath("empty"));
        // The company is created once so that each run only copies a file. qFatal stops the whole
        // process, since no benchmark here can run without it.
        if (!CreateCompanyDatabase(dir.filePath("empty"), "ADM", "관리자", "admin", &error))
            qFatal("company: %s", qPrintable(error));
        empty = MainDbFile(dir.filePath("empty"));
        workbook = dir.filePath("customers.xlsx");
        hv::SpreadsheetWriter w(workbook);
        w.addSheet(masters::upload::kSheetName);
        for (int c = 0; c < masters::upload::kColumns; ++c)
            w.writeText(0, c, masters::upload::Titles().at(c));
        for (int r = 0; r < kRows; ++r) {
            masters::upload::Row row;
            // Codes run from 20000 to 29999, each distinct and five digits long; for example r = 7
            // gives "20007". Five digits is the code length the upload benchmarks set in
            // gCTCodeLen.
            row[masters::upload::Code] = QString::number(20000 + r).rightJustified(5, '0');
            row[masters::upload::Name] = QStringLiteral("거래처%1").arg(r);
            row[masters::upload::Group] = QStringLiteral("A002");
            // Columns 5, 9 and 13 are filled by index. The other fields go through the named
            // column constants.
            row[5] = QStringLiteral("대표%1").arg(r % 97);
            row[9] = QStringLiteral("서울시 중구 %1번지").arg(r);
            row[13] = QStringLiteral("02-%1").arg(1000000 + r);
            // The credit limit cycles in steps of 100,000, from 0 at r = 0 to 4,900,000 at r = 49,
            // and starts again at r = 50.
            row[masters::upload::CreditLimit] = QString::number((r % 50) * 100000);
            row[masters::upload::PriceType] = QStringLiteral("1");
            row[masters::upload::Grade] = QStringLiteral("0");
            row[masters::upload::Status] = QStringLiteral("0");
            for (int c = 0; c < masters::upload::kColumns; ++c) {
                // Empty fields get no cell, so the sheet carries only filled values. The in-memory
                // row keeps them as empty strings.
                if (!row[static_cast<size_t>(c)].isEmpty())
                    w.writeText(r + 1, c, row[static_cast<size_t>(c)]);
            }
            rows.push_back(row);
        }
        // The workbook is only written out on close. A failure stops the process, because every
        // upload run reads this file.
        if (!w.close())
            qFatal("workbook: %s", qPrintable(w.errorText()));
    }
};

Fixture& fixture()
{
    // A function-local static, so it is built once. PrepareBenchmarks calls it so the build
    // happens before any timing starts.
    static Fixture f;
    return f;
}

// A fresh copy of the new company for one run.
QString freshCompany(int run)
{
    // Each run gets its own folder, named after its run number. Any leftover folder of that name
    // is removed first, so the copy always starts from the empty company. The callers add
    // different offsets to their run counters.
    const QString folder = fixture().dir.filePath(QStringLiteral("run%1").arg(run));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString file = MainDbFile(folder);
    QFile::copy(fixture().empty, file);
    return file;
}

// Opens a fresh copy of the new company as gDBPro, outside the timing.
void openFresh(benchmark::State& state, int run)
{
    // The copy and the open are paused, so the timing covers only the work that follows.
    state.PauseTiming();
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(freshCompany(run)))
        qFatal("open failed");
    state.ResumeTiming();
}

void closeDb(benchmark::State& state)
{
    state.PauseTiming();
    // The connection is dropped after each run so the next run opens its own fresh copy. Timing is
    // paused, so closing is not counted.
    hv::session().gDBPro.reset();
    state.ResumeTiming();
}

void Customers_Upload10k(benchmark::State& state)
{
    // The upload reads these session values: a five-digit code length, plus the code mode and work
    // level. They are set before the loop so every run sees the same rules.
    hv::session().gCTCodeLen = 5;
    hv::session().gCTCodeMode = QStringLiteral("수동");
    hv::session().gWorkLevel = QStringLiteral("0");
    int run = 0;
    for (auto _ : state) {
        openFresh(state, run++);
        const masters::upload::ReadResult read = masters::upload::ReadWorkbook(fixture().workbook);
        const masters::upload::UploadResult r = masters::upload::Upload(read.rows, read.sheetRows);
        // A run counts only when the upload is Done and returned exactly 10,000 codes. Anything
        // else stops the benchmark with the upload's own notice.
        if (r.outcome != masters::upload::UploadResult::Outcome::Done || r.codes.size() != kRows) {
            state.SkipWithError(qPrintable(r.notice.text));
            break;
        }
        closeDb(state);
    }
    // Items are iterations times 10,000, so the rate compares directly with
    // Customers_RawInsert10k.
    state.SetItemsProcessed(state.iterations() * kRows);
}

void Customers_RawInsert10k(benchmark::State& state)
{
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = freshCompany(100 + run++);
        hv::session().gDBPro = std::make_unique<VornDBPro>();
        if (!hv::session().gDBPro->DBOpen(file))
            qFatal("open failed");
        const QByteArray pragmas = EnginePragmas();
        hv::session().gDBPro.reset();
        auto raw = std::make_unique<RawReplay>(file, pragmas);
        sqlite3* db = raw->handle();
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        // Parameter c + 1 takes column c of the row, so the column list here must follow the Row's
        // column order.
        sqlite3_prepare_v2(db,
                           "INSERT INTO CT (CT_CODE,CT_NAME,GP_CODE,CT_NO,CT_JN,CT_CEO,CT_CEOPHONE,CT_MAIL,CT_ZIP,"
                           "CT_ADDR1,CT_ADDR2,CT_ST,CT_KD,CT_PHONE,CT_FAX,CT_WEB,CT_CL,CT_FMAN,CT_TMAN,CT_TPHONE,"
                           "CT_TMAIL,CT_DANCK,CT_DANLE,CT_DMZIP,CT_DMADDR1,CT_DMADDR2,CT_CK,CT_MSG,CT_LINK) VALUES "
                           "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                           -1, &st, nullptr);
        for (const masters::upload::Row& row : fixture().rows) {
            for (int c = 0; c < masters::upload::kColumns; ++c) {
                const QByteArray v = row[static_cast<size_t>(c)].toUtf8();
                // The credit limit is bound as a number. Every other field is bound as text, empty
                // fields included.
                if (c == masters::upload::CreditLimit)
                    sqlite3_bind_double(st, c + 1, v.toDouble());
                else
                    sqlite3_bind_text(st, c + 1, v.constData(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            }
            // The first failed step ends the loop, and the remaining rows are not inserted.
            if (sqlite3_step(st) != SQLITE_DONE) {
                state.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            // The reset lets the one prepared statement run again with the next row's bindings.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        raw.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void Customers_ReadOnly(benchmark::State& state)
{
    // No database is opened here, so only the reading of the workbook is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(masters::upload::ReadWorkbook(fixture().workbook).rows.size());
}

void Customers_InsertOnly(benchmark::State& state)
{
    hv::session().gCTCodeLen = 5;
    hv::session().gCTCodeMode = QStringLiteral("수동");
    hv::session().gWorkLevel = QStringLiteral("0");
    int run = 0;
    for (auto _ : state) {
        openFresh(state, 500 + run++);
        // Upload receives the rows as already read, with empty sheet rows. Its code count is kept
        // only so the call is not optimised away.
        benchmark::DoNotOptimize(masters::upload::Upload(fixture().rows, {}).codes.size());
        closeDb(state);
    }
}

void Customers_PeakMemory_Upload10k(benchmark::State& state)
{
    hv::session().gCTCodeLen = 5;
    hv::session().gCTCodeMode = QStringLiteral("수동");
    hv::session().gWorkLevel = QStringLiteral("0");
    // The peak is declared outside the loop, so the counters report the last run's measurement.
    PeakMemory peak;
    int run = 0;
    for (auto _ : state) {
        openFresh(state, 900 + run++);
        bool done = false;
        // Only the reading and the upload are measured. Opening and closing the company stay
        // outside the measurement.
        peak = MeasurePeak([&] {
            const masters::upload::ReadResult read = masters::upload::ReadWorkbook(fixture().workbook);
            done = masters::upload::Upload(read.rows, read.sheetRows).outcome == masters::upload::UploadResult::Outcome::Done;
        });
        // The database is closed before the result is checked, so a failed run does not leave the
        // connection open.
        closeDb(state);
        if (!done) {
            state.SkipWithError("upload failed");
            break;
        }
    }
    state.counters["peak_mb"] = peak.peakMb;
    state.counters["growth_mb"] = peak.growthMb;
}

}  // namespace

// One iteration and one repetition give a single measured upload.
BENCHMARK(Customers_PeakMemory_Upload10k)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(Customers_Upload10k)->Unit(benchmark::kMillisecond);
BENCHMARK(Customers_RawInsert10k)->Unit(benchmark::kMillisecond);
BENCHMARK(Customers_ReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(Customers_InsertOnly)->Unit(benchmark::kMillisecond);

void PrepareBenchmarks()
{
    fixture();
}
