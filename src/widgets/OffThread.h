#pragma once
// A long job run on a thread of its own while the caller's event loop goes on: the windows keep
// painting and can be moved while it works. The job touches no widget and no connection of
// another thread (it opens its own); what it has to say it hands back when it has ended.
#include <functional>

namespace hv {

// Runs the job on a new thread with the hourglass pointer and returns when it has ended. Events
// go on meanwhile: a window that must not take input while the job runs keeps its own buttons off.
void RunOffThread(const std::function<void()>& job);

}  // namespace hv
