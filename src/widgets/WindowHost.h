#pragma once
// What a subsystem's windows may ask of the main window that opens them, and the table of
// openers each subsystem's ui hands over: menu item or tool button (by its object name) →
// what it opens. The app layer joins the tables; an item no table lists stays disabled.
#include "platform/ui/MessageService.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>

namespace hv {

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // The main window itself, the parent of modal dialogs.
    virtual QWidget* hostWidget() = 0;
    // Adds `child` to the MDI area (once) and brings it to the front; returns it.
    virtual QWidget* showChild(QWidget* child) = 0;
    // The open child with this object name, or null.
    virtual QWidget* openChild(const QString& objectName) const = 0;
    // Brings the open child named `objectName` to the front, or creates one with `create`,
    // names it and shows it.
    virtual QWidget* showSingle(const QString& objectName, const std::function<QWidget*()>& create) = 0;
};

using MenuOpener = std::function<void(WindowHost& host)>;
using MenuOpeners = std::map<QString, MenuOpener>;

// The opener of a dialog shown modally over the main window, with nothing handed to it.
template <class Dialog>
MenuOpener modalOpener()
{
    return [](WindowHost& host) {
        Dialog dialog(host.hostWidget());
        MessageService::execDialog(&dialog);
    };
}

// The opener of the one child window named `objectName`: brought to the front, or a new `Window`.
template <class Window>
MenuOpener singleOpener(const QString& objectName)
{
    return [objectName](WindowHost& host) { host.showSingle(objectName, [] { return new Window; }); };
}

// The opener of a new `Window` for every command, for the side `gu` ("13" sales, "23" purchases
// and the like) under `caption`.
template <class Window>
MenuOpener sideOpener(const QString& gu, const QString& caption)
{
    return [gu, caption](WindowHost& host) {
        auto* window = new Window;
        window->setWindowTitle(caption);
        window->rPEGU = gu;
        host.showChild(window);
    };
}

// A menu item and the side and caption of the window it opens.
struct SideItem {
    const char* item;
    const char* gu;
    const char* caption;
};

// Adds to `openers` a sideOpener of `Window` for each of `items`.
template <class Window>
void addSideOpeners(MenuOpeners& openers, std::initializer_list<SideItem> items)
{
    for (const SideItem& i : items)
        openers[QString::fromLatin1(i.item)] =
            sideOpener<Window>(QString::fromLatin1(i.gu), QString::fromUtf8(i.caption));
}

}  // namespace hv
