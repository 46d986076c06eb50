#pragma once
// The timer that empties a window's status line a while after a text was shown in it.
#include "widgets/WidgetForwards.h"

class QObject;

namespace hv {

// A single-shot timer, child of `owner`, that empties `status` when it runs out; the window starts
// it with its delay whenever it shows a text.
QTimer* clearingTimer(QLabel* status, QObject* owner);

}  // namespace hv
