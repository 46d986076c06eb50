#pragma once
// The main() of the benchmark programs: an offscreen application, messages answered with their
// default button, then PrepareBenchmarks() (each program's own set-up, before any timing) and
// the registered benchmarks.

// Defined by each benchmark program.
void PrepareBenchmarks();
