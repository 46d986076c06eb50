// The product upload of a 10,000-row .xlsx, beside raw inserts of the same rows:
//   Masters_UploadProducts10k   the check of every row and the writes through UploadRows, one
//       transaction, automatic codes (the workbook read is timed apart)
//   Masters_ReadUpload10k       reading the workbook into rows
//   Masters_RawInsert10k        the same 17 columns inserted by one statement prepared once, in
//       one transaction, through the sqlite3 C API on a connection with the engine's pragmas,
//       nothing checked: the floor the upload is measured against (at least 0.3 of its speed)
//   Masters_PeakMemory/...      the most memory the upload holds (counters peak_mb, growth_mb):
//       the 10,000-row workbook read, checked and written; a workbook whose one cell expands to
//       400 MB from a few hundred kilobytes, and a sheet of 1,048,576 rows stating no range, both
//       refused by the read
#include "BenchMain.h"
#include "PeakMemory.h"
#include "RawReplay.h"

#include "data/Session.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "masters/ProductUpload.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <minizip/zip.h>
#include <sqlite3.h>

#include <functional>

namespace {

constexpr int kRows = 10000;

struct Fixture {
    QTemporaryDir dir;
    QString workbook;
    std::vector<QStringList> rows;

    Fixture()
    {
        QString error;
        if (!CreateCompanyDatabase(dir.path(), QStringLiteral("ADM"), QStringLiteral("관리자"), QStringLiteral("admin"),
                                   &error))
            qFatal("company: %s", qPrintable(error));
        for (int i = 0; i < kRows; ++i) {
            QStringList r = masters::UploadSampleRow(masters::UploadKind::Products);
            r[1] = QStringLiteral("품목 %1").arg(i);
            r[6] = QString::number(8800000000 + i);
            r[16] = QStringLiteral("1,%1").arg(i % 1000, 3, 10, QLatin1Char('0'));
            rows.push_back(r);
        }
        workbook = dir.filePath(QStringLiteral("upload.xlsx"));
        if (!masters::WriteUploadTemplate(masters::UploadKind::Products, workbook, rows, &error))
            qFatal("workbook: %s", qPrintable(error));
        hv::session().gPRCodeMode = QStringLiteral("자동");
        hv::session().gPRCodeLen = 8;
        hv::session().gWorkLevel = QStringLiteral("0");
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void openEmpty()
{
    hv::session().gDBPro = std::make_unique<VornDBPro>();
    if (!hv::session().gDBPro->DBOpen(MainDbFile(fixture().dir.path())))
        qFatal("open failed");
    StatementList clear;
    clear.add(Sql(QStringLiteral("DELETE FROM PR")));
    hv::session().gDBPro->PUT_DATA(clear);
}

void Masters_ReadUpload10k(benchmark::State& state)
{
    for (auto _ : state) {
        const masters::UploadRead read = masters::ReadUploadSheet(masters::UploadKind::Products, fixture().workbook);
        if (!read.ok || read.rows.size() != kRows) {
            state.SkipWithError("read failed");
            break;
        }
    }
}

void Masters_UploadProducts10k(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        openEmpty();
        state.ResumeTiming();
        const masters::UploadResult up = masters::UploadRows(masters::UploadKind::Products, fixture().rows);
        if (!up.ok) {
            state.SkipWithError(qPrintable(up.notice.text));
            break;
        }
    }
    hv::session().gDBPro.reset();
}

void bindText(sqlite3_stmt* st, int i, const QString& value)
{
    const QByteArray v = value.toUtf8();
    sqlite3_bind_text(st, i, v.constData(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

void Masters_RawInsert10k(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        openEmpty();
        const QByteArray pragmas = EnginePragmas();
        hv::session().gDBPro.reset();
        auto raw = std::make_unique<RawReplay>(MainDbFile(fixture().dir.path()), pragmas);
        sqlite3* db = raw->handle();
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO PR (PR_CODE,PR_NAME,KIND_CODE,PR_GU,PR_PTNO,PR_DATE,PR_BCODE,PR_STD,PR_UNT,PR_MIN,"
                           "PR_CK,PR_TAX,PR_VM,PR_CTCODE,PR_OP0,PR_OP1,PR_OP2) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                           -1, &st, nullptr);
        int code = 10000000;
        bool ok = true;
        for (const QStringList& r : fixture().rows) {
            bindText(st, 1, QString::number(code++));
            for (int c = 1; c <= 8; ++c)
                bindText(st, c + 1, r[c]);
            sqlite3_bind_double(st, 10, 0.0);
            bindText(st, 11, r[10]);
            bindText(st, 12, QStringLiteral("0"));
            bindText(st, 13, r[12]);
            sqlite3_bind_null(st, 14);
            sqlite3_bind_double(st, 15, 0.0);
            sqlite3_bind_double(st, 16, 0.0);
            sqlite3_bind_double(st, 17, 1000.0);
            if (sqlite3_step(st) != SQLITE_DONE) {
                state.SkipWithError(sqlite3_errmsg(db));
                ok = false;
                break;
            }
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        state.PauseTiming();
        raw.reset();
        state.ResumeTiming();
        if (!ok)
            break;
    }
}

// A workbook of one sheet "Sheet4" under the template's titles whose sheet part `rows` writes in
// pieces after them, deflated as they come at `level`, with no stated range: a workbook as
// another program, or one made to do harm, may write it.
QString craftedWorkbook(const QString& name, int level, const std::function<void(const std::function<void(const QByteArray&)>&)>& rows)
{
    const QString file = fixture().dir.filePath(name);
    if (QFile::exists(file))
        return file;
    zipFile zip = zipOpen64(QFile::encodeName(file).constData(), APPEND_STATUS_CREATE);
    const auto part = [zip, level](const char* path, const std::function<void(const std::function<void(const QByteArray&)>&)>& write) {
        zipOpenNewFileInZip64(zip, path, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, level, 0);
        write([zip](const QByteArray& piece) { zipWriteInFileInZip(zip, piece.constData(), static_cast<unsigned>(piece.size())); });
        zipCloseFileInZip(zip);
    };
    part("xl/workbook.xml", [](const auto& put) { put("<workbook><sheets><sheet name=\"Sheet4\" r:id=\"rId1\"/></sheets></workbook>"); });
    part("xl/_rels/workbook.xml.rels", [](const auto& put) {
        put("<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"s.xml\"/></Relationships>");
    });
    part("xl/s.xml", [&rows](const auto& put) {
        QByteArray titles = "<worksheet><sheetData><row r=\"1\">";
        const QStringList& names = masters::UploadTitles(masters::UploadKind::Products);
        for (int c = 0; c < names.size(); ++c)
            titles += "<c r=\"" + QByteArray(1, static_cast<char>('A' + c)) + "1\" t=\"inlineStr\"><is><t>" +
                      names[c].toHtmlEscaped().toUtf8() + "</t></is></c>";
        put(titles + "</row>");
        rows(put);
        put("</sheetData></worksheet>");
    });
    zipClose(zip, nullptr);
    return file;
}

// One product whose name is 400 MB of one letter: a few hundred kilobytes at the best compression.
QString bombWorkbook()
{
    return craftedWorkbook(QStringLiteral("bomb.xlsx"), Z_BEST_COMPRESSION, [](const auto& put) {
        put("<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>");
        const QByteArray megabyte(1 << 20, 'A');
        for (int i = 0; i < 400; ++i)
            put(megabyte);
        put("</t></is></c></row>");
    });
}

// 1,048,575 products under the titles, the most rows a sheet has.
QString millionRowWorkbook()
{
    return craftedWorkbook(QStringLiteral("million.xlsx"), Z_DEFAULT_COMPRESSION, [](const auto& put) {
        QByteArray piece;
        for (int r = 2; r <= 1048576; ++r) {
            const QByteArray n = QByteArray::number(r);
            piece += "<row r=\"" + n + "\"><c r=\"B" + n + "\" t=\"inlineStr\"><is><t>품목 " + n + "</t></is></c></row>";
            if (piece.size() > (1 << 20)) {
                put(piece);
                piece.clear();
            }
        }
        put(piece);
    });
}

void recordPeak(benchmark::State& state, const PeakMemory& peak)
{
    state.counters["peak_mb"] = peak.peakMb;
    state.counters["growth_mb"] = peak.growthMb;
}

void Masters_PeakMemory_Upload10k(benchmark::State& state)
{
    PeakMemory peak;
    for (auto _ : state) {
        state.PauseTiming();
        openEmpty();
        state.ResumeTiming();
        bool ok = false;
        peak = MeasurePeak([&] {
            const masters::UploadRead read = masters::ReadUploadSheet(masters::UploadKind::Products, fixture().workbook);
            ok = read.ok && masters::UploadRows(masters::UploadKind::Products, read.rows, read.sheetRows).ok;
        });
        if (!ok) {
            state.SkipWithError("upload failed");
            break;
        }
    }
    hv::session().gDBPro.reset();
    recordPeak(state, peak);
}

// A read that the workbook's size must refuse, its peak recorded.
void refusedRead(benchmark::State& state, const QString& file)
{
    PeakMemory peak;
    for (auto _ : state) {
        bool refused = false;
        peak = MeasurePeak([&] {
            refused = !masters::ReadUploadSheet(masters::UploadKind::Products, file).ok;
        });
        if (!refused) {
            state.SkipWithError("read, not refused");
            break;
        }
    }
    recordPeak(state, peak);
}

void Masters_PeakMemory_RefusedBomb(benchmark::State& state)
{
    refusedRead(state, bombWorkbook());
}

void Masters_PeakMemory_RefusedMillionRows(benchmark::State& state)
{
    refusedRead(state, millionRowWorkbook());
}

}  // namespace

BENCHMARK(Masters_PeakMemory_Upload10k)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(Masters_PeakMemory_RefusedBomb)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(Masters_PeakMemory_RefusedMillionRows)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(Masters_ReadUpload10k)->Unit(benchmark::kMillisecond);
BENCHMARK(Masters_UploadProducts10k)->Unit(benchmark::kMillisecond);
BENCHMARK(Masters_RawInsert10k)->Unit(benchmark::kMillisecond);

void PrepareBenchmarks()
{
    fixture();
}
