/*
 * Makes a single-shot timer owned by owner whose timeout clears the status label.
 */
#include "widgets/StatusTimer.h"

#include <QLabel>
#include <QTimer>

namespace hv {

QTimer* clearingTimer(QLabel* status, QObject* owner)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, status, &QLabel::clear);
    return timer;
}

}  // namespace hv
