/*
 * Shared builders for the code windows: a dark title band, a button strip with an optional status
 * label, a status-clearing timer and the grid setup. Each builder parents its widgets on the
 * parent given and adds its frame to the layout passed in, so the call order decides the stacking
 * order.
 */
#include "basecodes/ui/CodeDialogParts.h"

#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "widgets/GridExport.h"
#include "widgets/StatusTimer.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace basecodes {

using hv::px;

namespace codeparts {

QLabel* addTitleBand(QBoxLayout* outer, QWidget* parent, const QString& title, const QString& labelName)
{
    auto* band = new QFrame(parent);
    band->setObjectName(QStringLiteral("Picture1"));
    band->setStyleSheet(QStringLiteral("QFrame#Picture1 { background: #404080; }"));
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(px(240), px(120), px(240), px(120));
    auto* label = new QLabel(title, band);
    label->setObjectName(labelName);
    label->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 12pt;"));
    layout->addWidget(label);
    outer->addWidget(band);
    return label;
}

// Buttons are named Command1_0, Command1_1 and so on, in the order of the captions. With status
// set, the label takes the spare width; without it, a stretch pushes the buttons to the right.
ButtonStrip addButtonStrip(QBoxLayout* outer, QWidget* parent, std::initializer_list<QString> captions, bool status)
{
    ButtonStrip strip;
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("Picture2"));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(px(240), px(90), px(240), px(90));
    if (status) {
        frame->setFrameShape(QFrame::StyledPanel);
        strip.status = new QLabel(frame);
        strip.status->setObjectName(QStringLiteral("LBL_MSG"));
        strip.status->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
        strip.status->setWordWrap(true);
        layout->addWidget(strip.status, 1);
    } else {
        layout->addStretch(1);
    }
    for (const QString& caption : captions) {
        auto* b = new QPushButton(caption, frame);
        b->setObjectName(QStringLiteral("Command1_%1").arg(strip.buttons.size()));
        // Keeps a button from becoming a dialog's default button when it gets focus, so Enter does
        // not press it.
        b->setAutoDefault(false);
        b->setMinimumSize(px(1100), px(420));
        layout->addWidget(b);
        strip.buttons.push_back(b);
    }
    outer->addWidget(frame);
    return strip;
}

QTimer* clearingTimer(QLabel* status)
{
    QTimer* timer = hv::clearingTimer(status, status);
    // The status text is cleared 5000 ms, that is five seconds, after the timer starts.
    timer->setInterval(5000);
    return timer;
}

void setUpGrid(hv::GridView* view, const std::vector<GridColumn>& columns)
{
    // Sets the columns and adds export on F12 to the view.
    SetGridColumns(*view->grid(), columns);
    ExportOnF12(view);
}

}  // namespace codeparts

}  // namespace basecodes
