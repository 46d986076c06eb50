#pragma once
// A long job run on a thread of its own while the caller's event loop goes on: the windows keep
// painting and can be moved while it works. The job touches no widget and no connection of
// another thread (it opens its own); what it has to say it hands back when it has ended.
#include <QString>
#include <functional>

namespace hv {

// Runs the job on a new thread with the hourglass pointer and returns when it has ended. Its
// caller waits on the stack meanwhile, so the windows open when the job starts hold still as they
// would for a job on their own thread: they paint and take their timers, but no click, key or
// close reaches them, and nothing can start the job a second time or delete a window the caller
// still works in. A close they refuse shows `refusal` over its window, unless it is empty. A
// window opened while the job runs (a message) takes its input as usual.
void RunOffThread(const std::function<void()>& job, const QString& refusal);

}  // namespace hv
