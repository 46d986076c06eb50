#include "PeakMemory.h"

#include <QFile>

#include <malloc.h>

namespace {

// A "VmRSS:   1234 kB" line of /proc/self/status, in kB; -1 without it.
long statusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(static_cast<qsizetype>(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

}  // namespace

PeakMemory MeasurePeak(const std::function<void()>& step)
{
    // Memory freed before and still resident would serve the step unseen: it goes back first.
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    const bool counted = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
    reset.close();
    const long before = statusKb("VmRSS:");
    step();
    const long peak = statusKb("VmHWM:");
    if (!counted || before < 0 || peak < 0)
        return {};
    return {peak / 1024.0, (peak - before) / 1024.0};
}
