#pragma once
// The main() of the benchmark programs: an offscreen application, messages answered with their
// default button, then PrepareBenchmarks() (each program's own set-up, before any timing) and
// the registered benchmarks. A program with a main() of its own calls RunBenchmarkProgram().

// Defined by each benchmark program.
void PrepareBenchmarks();

int RunBenchmarkProgram(int argc, char** argv);
