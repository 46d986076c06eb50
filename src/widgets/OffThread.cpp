#include "widgets/OffThread.h"

#include "platform/ui/MessageService.h"
#include "widgets/BusyCursor.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace hv {

namespace {

// The windows there when a job starts, held for its length: their input is dropped rather than
// kept for later, as a click kept would start the job again once it has ended.
class HeldWindows : public QObject {
public:
    explicit HeldWindows(QString refusal) : refusal_(std::move(refusal))
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            held_.emplace_back(w);
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            return refuseClose(watched, event);
        case QEvent::ShortcutOverride:
            if (!holds(watched))
                return false;
            event->accept();  // the key stays with the window, which drops it: no shortcut runs
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return holds(watched);
        default:
            return false;
        }
    }

private:
    bool holds(QObject* watched) const
    {
        if (!watched->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        return std::any_of(held_.begin(), held_.end(), [window](const QPointer<QWidget>& w) { return w == window; });
    }

    bool refuseClose(QObject* watched, QEvent* event)
    {
        if (!holds(watched) || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        event->ignore();
        auto* window = static_cast<QWidget*>(watched);
        if (!refusal_.isEmpty())
            MessageService::show(refusal_, window->windowTitle(), MsgIcon::Exclamation, MsgButtons::Ok, window);
        return true;
    }

    QString refusal_;
    std::vector<QPointer<QWidget>> held_;
};

}  // namespace

void RunOffThread(const std::function<void()>& job, const QString& refusal)
{
    const BusyCursor busy;
    const HeldWindows held(refusal);
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(job));
    // A job that ends before the loop starts still ends it: the quit waits in the loop's queue.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();
}

}  // namespace hv
