#pragma once
// "FRM_POPMENU": a small borderless window drawn as a pop-up menu for one customer group,
// with the entries new, change, delete and cancel and a selection bar that follows the
// pointer. It closes itself as soon as it loses the focus. The group menu of MNU_POP is
// the one the windows use; this one serves a caller that wants the menu as a window.
#include "widgets/WidgetForwards.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>

namespace lookup {

class CustomerGroupMenu : public QWidget {
    Q_OBJECT
public:
    enum Entry { New = 0, Change, Delete, Cancel, EntryCount };

    explicit CustomerGroupMenu(QWidget* parent = nullptr);

    // The customer group (a code-book code of group "A0") that change and delete act on. New
    // and change show the group editor through windowOpeners().codeDialogAt (not modal);
    // without that opener they do nothing.
    QString groupCode;

    // The entry's caption as written, "&" before its access key.
    static QString entryCaption(int entry);
    QLabel* laPOPMenu(int entry) const { return entries_.at(static_cast<size_t>(entry)); }
    QFrame* SelBarLine() const { return bar_; }

    // The pointer over entry i: the bar moves behind it, its text turns white, the others black.
    void hoverEntry(int entry);
    // A click on entry i (an index above 3 does nothing).
    void clickEntry(int entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QLabel*, EntryCount> entries_{};
    QFrame* bar_ = nullptr;
    bool wasActive_ = false;
    bool messageShowing_ = false;
};
// Its form name, kept so that a search for it lands here.
using CtGroupPopup = CustomerGroupMenu;

}  // namespace lookup
