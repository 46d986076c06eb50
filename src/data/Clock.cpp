#include "data/Clock.h"

#include <atomic>
#include <limits>

namespace {

// Milliseconds since the epoch of the fixed moment; the lowest value while the clock runs.
constexpr qint64 kRunning = std::numeric_limits<qint64>::min();
std::atomic<qint64> fixedAt{kRunning};

}  // namespace

namespace hv::clock {

QDateTime now()
{
    const qint64 at = fixedAt.load(std::memory_order_relaxed);
    return at == kRunning ? QDateTime::currentDateTime() : QDateTime::fromMSecsSinceEpoch(at);
}

QDate today()
{
    return now().date();
}

void fix(const QDateTime& moment)
{
    fixedAt.store(moment.isValid() ? moment.toMSecsSinceEpoch() : kRunning, std::memory_order_relaxed);
}

}  // namespace hv::clock
