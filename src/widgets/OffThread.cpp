#include "widgets/OffThread.h"

#include "widgets/BusyCursor.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace hv {

void RunOffThread(const std::function<void()>& job)
{
    const BusyCursor busy;
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(job));
    // A job that ends before the loop starts still ends it: the quit waits in the loop's queue.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();
}

}  // namespace hv
