// Start-up to the main window: opening the database, the splash steps (settings, grid columns,
// contract-price recordset, own company, schema upgrade) and the main window with its option values
// and display formats, on the generated 100,000-voucher book against a new company database.
// The log-in's password hashing is left out: it costs the same on both and would hide the rest.
#include "BenchMain.h"
#include "DataGenerator.h"

#include "data/Globals.h"
#include "data/Schema.h"
#include "data/VornDBPro.h"
#include "platform/ui/MessageService.h"
#include "platform/Settings.h"
#include "app/MainWindow.h"
#include "app/Startup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Books {
    QTemporaryDir dir;
    QString empty, full;
    Books()
    {
        hv::Settings::useFile(dir.filePath("settings.ini"));
        QString error;
        if (!CreateCompanyDatabase(dir.filePath("empty"), "ADM", "관리자", "admin", &error))
            qFatal("%s", qPrintable(error));
        empty = dir.filePath("empty");
        full = GeneratedBook(GeneratorSizes(), &error);
        if (full.isEmpty())
            qFatal("%s", qPrintable(error));
    }
};

Books& books()
{
    static Books b;
    return b;
}

void startUp(benchmark::State& state, const QString& folder)
{
    for (auto _ : state) {
        gDBPath = folder;
        gDBPro = std::make_unique<VornDBPro>();
        if (!gDBPro->DBOpen(MainDbFile(folder)))
            state.SkipWithError("open failed");
        gUserCode = "ADM";
        gUserName = "관리자";
        gWorkLevel = "0";
        gMenuRights = gToolRights = "1111111111";
        for (const auto& step : SplashSteps())
            step();
        FrmMain* main = OpenMainWindow();
        QApplication::processEvents();
        state.PauseTiming();
        delete main;
        CloseStartupResources();
        state.ResumeTiming();
    }
}

void Startup_100k(benchmark::State& s) { startUp(s, books().full); }
void Startup_Empty(benchmark::State& s) { startUp(s, books().empty); }

}  // namespace

BENCHMARK(Startup_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(Startup_Empty)->Unit(benchmark::kMillisecond);

void PrepareBenchmarks()
{
    books();
}
