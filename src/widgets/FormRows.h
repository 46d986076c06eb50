#pragma once
// Parts that record windows and their small dialogs build alike: a captioned row of a form grid,
// the "..." button of a look-up, and the status line with the buttons 저장 and 닫기.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <initializer_list>

namespace hv {

// A widget of a form row and how many columns it spans.
struct FormCell {
    QWidget* widget = nullptr;
    int span = 1;
};

// The caption in column 0 of `row`, then the cells side by side from column 1.
void addFormRow(QGridLayout* grid, int row, const QString& caption, std::initializer_list<FormCell> cells);

// The "..." button beside a box that opens the box's look-up: narrow, and never taking the focus
// from the box.
QPushButton* pickButton(QWidget* parent);

// The status line "LBL_MSG" and the buttons 저장 ("Command1_0") and 닫기 ("Command1_1") of a small
// dialog, children of it; the dialog places them. A dialog that takes F9 and Esc itself names the
// keys in the captions ("저장[F9]", "닫기[ESC]"), and Enter then presses neither button.
struct SaveCloseRow {
    QLabel* status = nullptr;
    QPushButton* save = nullptr;
    QPushButton* close = nullptr;
    QTimer* timer = nullptr;  // empties the status line

    // F9 presses 저장, Esc 닫기; false for any other key.
    bool pressKey(int key) const;
    // Shows `text` in the status line for five seconds.
    void showForAWhile(const QString& text) const;
};
SaveCloseRow makeSaveCloseRow(QWidget* dialog, bool keyCaptions);

// The message that a save failed: "저장이 실패하였습니다.", two line breaks, " MSG: " and the error.
void showSaveFailed(const QString& error, QWidget* parent);

}  // namespace hv
