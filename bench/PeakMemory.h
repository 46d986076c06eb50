#pragma once
// The memory a step takes at its peak, from the kernel's own count: the memory the process has
// freed goes back to the system, the high-water mark of its resident memory is reset to what it
// holds now, the step runs, and the mark is read. Run once in a process for a figure of its own.
#include <functional>

struct PeakMemory {
    double peakMb = -1;    // the resident memory at its highest during the step
    double growthMb = -1;  // the same over what was resident when the step began
};

// -1 in both where the system does not tell.
PeakMemory MeasurePeak(const std::function<void()>& step);
