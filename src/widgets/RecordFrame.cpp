/*
 * Builds the shared parts of a record window. makeStatusBar makes the framed status label, its
 * clearing timer and the captioned buttons in a horizontal layout. placeRecordFrame sets the list
 * and the tabs in a splitter over that layout as the window's main layout, so the bar has to exist
 * before the frame is placed.
 */
#include "widgets/RecordFrame.h"

#include "widgets/StatusTimer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QString>
#include <QTimer>
#include <QVBoxLayout>

namespace hv {

StatusBar makeStatusBar(QWidget* parent, std::initializer_list<const char*> captions)
{
    StatusBar bar;
    bar.status = new QLabel(parent);
    bar.status->setObjectName(QStringLiteral("LBL_MSG"));
    bar.status->setMinimumHeight(34);
    bar.status->setStyleSheet(QStringLiteral("QLabel { border: 1px solid gray; padding: 2px; }"));
    bar.timer = clearingTimer(bar.status, parent);
    bar.layout = new QHBoxLayout;
    // Stretch 1 lets the status line take all the width the buttons leave.
    bar.layout->addWidget(bar.status, 1);
    for (const char* caption : captions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), parent);
        button->setMinimumWidth(80);
        bar.layout->addWidget(button);
        bar.buttons.push_back(button);
    }
    return bar;
}

void placeRecordFrame(QWidget* window, QWidget* list, QWidget* tabs, int listMinimum, int listWidth,
                      int tabsWidth, QHBoxLayout* bar)
{
    auto* split = new QSplitter(Qt::Horizontal, window);
    split->addWidget(list);
    split->addWidget(tabs);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 5);
    list->setMinimumWidth(listMinimum);
    // These are only the starting widths; later resizing is shared by the 2 to 5 stretch factors.
    split->setSizes({listWidth, tabsWidth});
    // Built with the window as parent, this becomes the window's layout, so the window must not
    // have one already.
    auto* main = new QVBoxLayout(window);
    main->addWidget(split, 1);
    main->addLayout(bar);
}

}  // namespace hv
