/*
 * Gives each benchmark program the shared main(), passing its arguments to RunBenchmarkProgram().
 */
#include "BenchMain.h"

int main(int argc, char** argv)
{
    return RunBenchmarkProgram(argc, argv);
}
