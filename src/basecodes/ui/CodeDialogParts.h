#pragma once
// The parts the windows of the code book, the own company and the address labels share: the
// dark title band of the dialogs, the bottom strip with the status line and the buttons, the
// timer that empties a status line, and a grid of one caption row that F12 exports.
#include "widgets/GridColumns.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <initializer_list>
#include <vector>

namespace hv {
}

namespace basecodes {

namespace codeparts {

// The band across the top of a dialog with its title in white; returns the title label.
QLabel* addTitleBand(QBoxLayout* outer, QWidget* parent, const QString& title, const QString& labelName);

// The strip at the bottom: the status line LBL_MSG on the left (none without `status`), then the
// buttons Command1_0, Command1_1, ... in the order of their captions.
struct ButtonStrip {
    QLabel* status = nullptr;
    std::vector<QPushButton*> buttons;
};
ButtonStrip addButtonStrip(QBoxLayout* outer, QWidget* parent, std::initializer_list<QString> captions,
                           bool status = true);

// A single-shot timer of 5000 ms that empties the status line.
QTimer* clearingTimer(QLabel* status);

// One caption row and these columns (SetGridColumns); F12 in the grid exports it to a spreadsheet.
void setUpGrid(hv::GridView* view, const std::vector<GridColumn>& columns);

}  // namespace codeparts

}  // namespace basecodes
