#pragma once
// The frame of a record window (staff, customers): the list at the left beside the tabs of the
// record, the status line and the buttons under both, and the keys that act anywhere in it.
#include "widgets/WidgetForwards.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace hv {

// LBL_MSG, the framed status line stretching over the bar, the single-shot timer that empties it
// (started by the window with its delay), then the buttons, at least 80 wide, in the order of
// their captions. Every part is a child of `parent`; the layout is for the window to place.
struct StatusBar {
    QHBoxLayout* layout = nullptr;
    QLabel* status = nullptr;
    QTimer* timer = nullptr;
    std::vector<QPushButton*> buttons;
};
StatusBar makeStatusBar(QWidget* parent, std::initializer_list<const char*> captions);

// `list` and `tabs` side by side in a splitter, stretching 2 to 5, starting at these widths (the
// list never narrower than listMinimum), over the bar: the whole of `window`.
void placeRecordFrame(QWidget* window, QWidget* list, QWidget* tabs, int listMinimum, int listWidth,
                      int tabsWidth, QHBoxLayout* bar);

// The key runs `action` wherever the focus is in `window`, before the box in focus sees it.
template <class Window, class Action>
QShortcut* addWindowKey(Window* window, int key, Action action)
{
    auto* shortcut = new QShortcut(QKeySequence(key), window);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, action);
    return shortcut;
}

}  // namespace hv
