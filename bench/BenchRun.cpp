/*
 * Runs the benchmarks inside an offscreen application whose messages get their default answer.
 */
#include "BenchMain.h"

#include "platform/ui/MessageService.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int RunBenchmarkProgram(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    hv::MessageService::setResponder(hv::answerDefault);
    benchmark::Initialize(&argc, argv);
    PrepareBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
