// The database-access object against raw SQLite on the same work, on a copy of the generated
// 10,000-voucher book (about 155,000 lines); the raw side opens it with the pragmas of the
// engine's connection and prepares its statements once:
//   PutData/*  : one 20-statement voucher batch (1 header + 19 lines) in one transaction
//   GetData/*  : 100,000 line rows read into the text array, every cell as the engine reads it
#include "BenchMain.h"
#include "DataGenerator.h"
#include "RawReplay.h"

#include "data/Session.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString file;
    QByteArray pragmas;
    Fixture()
    {
        const QString folder = dir.filePath("company");
        QDir().mkpath(folder);
        file = MainDbFile(folder);
        // The copy goes into a new temporary folder in each process. A failure stops every
        // benchmark, since all of them read this file.
        if (!QFile::copy(GeneratedBookFile(10000), file))
            qFatal("copy failed");
        hv::session().gDBPro = std::make_unique<VornDBPro>();
        if (!hv::session().gDBPro->DBOpen(file))
            qFatal("open failed");
        pragmas = EnginePragmas();
        hv::session().gDBPro.reset();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Both sides run this same SQL text: 12 parameters for the header here and 11 for each line in
// kLine.
const char* kHead =
    "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_SDATE, PE_NO, PE_CTCODE, PE_CTNAME, PE_AMT, PE_TAX, PE_TOT) "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)";
const char* kLine =
    "INSERT INTO PS (IV_ID, PE_ID, PS_NO, PS_DATE, PR_CODE, PR_NAME, PS_SQTY, PS_UP, PS_AMT, PS_TAX, PS_HCTCODE) "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?)";

QString voucherId(const char* prefix, int64_t n)
{
    // The prefix is followed by the number zero-padded to 12 digits; voucherId("B", 42) gives
    // "B000000000042". The prefixes "B" and "R" keep the ids of the two PutData benchmarks apart.
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n, 12, 10, QLatin1Char('0'));
}

void PutData_VornDBPro(benchmark::State& state)
{
    VornDBPro db;
    db.DBOpen(fixture().file);
    // A static counter, so ids keep growing across every call of this benchmark function in the
    // process, and inserts into the same file never repeat an id.
    static int64_t n = 0;
    for (auto _ : state) {
        const QString id = voucherId("B", n++);
        StatementList l;
        l.add(Sql(kHead, {id, "13", "J", "0", "2026-12-01", "2026-12-01", 1, GeneratedCustomer(10), "거래처", 1000.0, 100.0, 1100.0}));
        for (int i = 1; i <= 19; ++i)
            l.add(Sql(kLine, {id + QString::number(i), id, i, "2026-12-01", "10000001", "볼트", 2.0, 500.0, 1000.0, 100.0, GeneratedCustomer(0)}));
        db.PUT_DATA(l);
        // Only a Status of 1 counts as success. Any other status skips the benchmark with the
        // object's description.
        if (db.Status() != 1)
            state.SkipWithError(qPrintable(db.Description()));
    }
}

void bindText(sqlite3_stmt* s, int i, const std::string& t)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the temporary strings passed in may be
    // destroyed once the call returns.
    sqlite3_bind_text(s, i, t.c_str(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

void PutData_RawSqlite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(fixture().file.toUtf8().constData(), &db);
    sqlite3_exec(db, fixture().pragmas.constData(), nullptr, nullptr, nullptr);
    sqlite3_stmt* head = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(db, kHead, -1, &head, nullptr);
    sqlite3_prepare_v2(db, kLine, -1, &line, nullptr);
    static int64_t n = 0;
    for (auto _ : state) {
        const std::string id = voucherId("R", n++).toStdString();
        // BEGIN IMMEDIATE takes the write lock at the start, and all 20 inserts commit together,
        // as in PUT_DATA's single transaction.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        bindText(head, 1, id);
        bindText(head, 2, "13");
        bindText(head, 3, "J");
        bindText(head, 4, "0");
        bindText(head, 5, "2026-12-01");
        bindText(head, 6, "2026-12-01");
        sqlite3_bind_int(head, 7, 1);
        bindText(head, 8, GeneratedCustomer(10).toStdString());
        bindText(head, 9, "거래처");
        sqlite3_bind_double(head, 10, 1000.0);
        sqlite3_bind_double(head, 11, 100.0);
        sqlite3_bind_double(head, 12, 1100.0);
        if (sqlite3_step(head) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(db));
        // The reset readies the statement for its next step. The old bindings stay until the next
        // iteration overwrites them.
        sqlite3_reset(head);
        for (int i = 1; i <= 19; ++i) {
            bindText(line, 1, id + std::to_string(i));
            bindText(line, 2, id);
            sqlite3_bind_int(line, 3, i);
            bindText(line, 4, "2026-12-01");
            bindText(line, 5, "10000001");
            bindText(line, 6, "볼트");
            sqlite3_bind_double(line, 7, 2.0);
            sqlite3_bind_double(line, 8, 500.0);
            sqlite3_bind_double(line, 9, 1000.0);
            sqlite3_bind_double(line, 10, 100.0);
            bindText(line, 11, GeneratedCustomer(0).toStdString());
            if (sqlite3_step(line) != SQLITE_DONE)
                state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(line);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
    }
    sqlite3_finalize(head);
    sqlite3_finalize(line);
    sqlite3_close(db);
}

// The book has about 155,000 lines, so the limit gives both sides exactly 100,000 rows.
const char* kRead = "SELECT IV_ID, PE_ID, PS_NO, PS_DATE, PR_CODE, PS_SQTY, PS_UP, PS_AMT FROM PS LIMIT 100000";

void GetData_VornDBPro(benchmark::State& state)
{
    VornDBPro db;
    db.DBOpen(fixture().file);
    for (auto _ : state) {
        DataArray a;
        int rows = 0, cols = 0;
        db.GET_DATA(Sql(kRead), a, rows, cols);
        benchmark::DoNotOptimize(rows);
        state.counters["rows"] = rows;
    }
}

void GetData_RawSqlite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(fixture().file.toUtf8().constData(), &db);
    sqlite3_exec(db, fixture().pragmas.constData(), nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    // The statement is prepared once, outside the loop, matching the engine side's reuse. A
    // failure closes the connection and skips the benchmark.
    if (sqlite3_prepare_v2(db, kRead, -1, &s, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    for (auto _ : state) {
        std::vector<QString> cells;
        // RawCellText turns each cell into text as the engine does. A negative count means the
        // read failed.
        const int rows = RawReadAll(s, &cells, RawCellText);
        if (rows < 0)
            state.SkipWithError(sqlite3_errmsg(db));
        benchmark::DoNotOptimize(cells.data());
        state.counters["rows"] = rows;
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(PutData_VornDBPro)->Unit(benchmark::kMicrosecond);
BENCHMARK(PutData_RawSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(GetData_VornDBPro)->Unit(benchmark::kMillisecond);
BENCHMARK(GetData_RawSqlite)->Unit(benchmark::kMillisecond);

void PrepareBenchmarks()
{
    // Builds the fixture before any benchmark runs, so the copy and the open are never timed.
    fixture();
}
