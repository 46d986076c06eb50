// The product upload of a 10,000-row .xlsx, beside raw inserts of the same rows:
//   Masters_UploadProducts10k   the check of every row and the writes through UploadRows, one
//       transaction, automatic codes (the workbook read is timed apart)
//   Masters_ReadUpload10k       reading the workbook into rows
//   Masters_RawInsert10k        the same 17 columns inserted by one prepared statement in one
//       transaction, nothing checked: the floor the upload is measured against (at least 0.3 of
//       its speed)
#include "BenchMain.h"

#include "data/Globals.h"
#include "data/Schema.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "masters/ProductUpload.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
            QStringList r = UploadSampleRow(UploadKind::Products);
            r[1] = QStringLiteral("품목 %1").arg(i);
            r[6] = QString::number(8800000000 + i);
            r[16] = QStringLiteral("1,%1").arg(i % 1000, 3, 10, QLatin1Char('0'));
            rows.push_back(r);
        }
        workbook = dir.filePath(QStringLiteral("upload.xlsx"));
        if (!WriteUploadTemplate(UploadKind::Products, workbook, rows, &error))
            qFatal("workbook: %s", qPrintable(error));
        gPRCodeMode = QStringLiteral("자동");
        gPRCodeLen = 8;
        gWorkLevel = QStringLiteral("0");
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void openEmpty()
{
    gDBPro = std::make_unique<VornDBPro>();
    if (!gDBPro->DBOpen(MainDbFile(fixture().dir.path())))
        qFatal("open failed");
    StatementList clear;
    clear.add(Sql(QStringLiteral("DELETE FROM PR")));
    gDBPro->PUT_DATA(clear);
}

void Masters_ReadUpload10k(benchmark::State& state)
{
    for (auto _ : state) {
        const UploadRead read = ReadUploadSheet(UploadKind::Products, fixture().workbook);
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
        const UploadResult up = UploadRows(UploadKind::Products, fixture().rows);
        if (!up.ok) {
            state.SkipWithError(qPrintable(up.notice.text));
            break;
        }
    }
    gDBPro.reset();
}

void Masters_RawInsert10k(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        openEmpty();
        state.ResumeTiming();
        Transaction tx(*gDBPro);
        const QString insert = QStringLiteral(
            "INSERT INTO PR (PR_CODE,PR_NAME,KIND_CODE,PR_GU,PR_PTNO,PR_DATE,PR_BCODE,PR_STD,PR_UNT,PR_MIN,PR_CK,PR_TAX,"
            "PR_VM,PR_CTCODE,PR_OP0,PR_OP1,PR_OP2) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        int code = 10000000;
        for (const QStringList& r : fixture().rows) {
            tx.exec(Sql(insert, {QString::number(code++), r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], 0.0, r[10],
                                 QStringLiteral("0"), r[12], QString(), 0.0, 0.0, 1000.0}));
        }
        if (!tx.commit()) {
            state.SkipWithError("insert failed");
            break;
        }
    }
    gDBPro.reset();
}

}  // namespace

BENCHMARK(Masters_ReadUpload10k)->Unit(benchmark::kMillisecond);
BENCHMARK(Masters_UploadProducts10k)->Unit(benchmark::kMillisecond);
BENCHMARK(Masters_RawInsert10k)->Unit(benchmark::kMillisecond);

void PrepareBenchmarks()
{
    fixture();
}
