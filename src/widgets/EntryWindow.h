#pragma once
// Routines that every document-entry window (trade voucher, order document, stock move) does
// alike with its header captions and its line grid.
#include "widgets/WidgetForwards.h"

#include <QString>

class QEvent;
class QObject;

// A caption of the header: right-aligned and vertically centred, so that it stands next to its box.
QLabel* CaptionLabel(const QString& text, QWidget* parent);

// Header box i of the window ("txBox_i") and its date picker i ("DTPicker1_i", a calendar pop-up
// showing `format`); the window's event filter sees their keys and focus.
QLineEdit* HeaderBox(QWidget* window, int i);
QDateTimeEdit* HeaderDate(QWidget* window, int i, const QString& format);

// A header box that gets the focus selects its text once the focus has settled, so that typing
// replaces it. True when `event` is a focus-in (of any control), which the filter lets pass.
bool SelectAllOnFocusIn(QObject* watched, QEvent* event);

// Makes (row, col) current when row is one of the lines (1 .. rows - 1); else nothing.
void MoveCursorTo(hv::Grid& grid, int row, int col);
// The same once the event loop runs again: after an edit the view is still closing the editor.
void MoveCursorAfterEdit(hv::GridView& view, int row, int col);
// Gives the view the focus, makes (row, col) current and opens the cell's editor.
void OpenCellEditor(hv::GridView& view, int row, int col);

// The cell the cursor last stood on: the grid tells only where the cursor went, and an entry
// window finishes and repaints the cell it came from.
class CursorTrail {
public:
    struct Step {
        int oldRow = 0;
        int oldCol = 0;
        bool moved = false;  // false: the cursor stays on the cell it stood on
    };
    void reset(const hv::Grid& grid);  // the trail starts at the grid's current cell
    Step step(int row, int col);       // the cursor went to (row, col)

private:
    int row_ = 0;
    int col_ = 0;
};

// Two keys of the line grid: F8 gives `headBox` the focus and puts the cursor on the first
// line's `col`, F9 opens the editor of that cell.
void AddLineKeys(QWidget* window, QWidget* headBox, hv::GridView& view, int col);

// The arrow keys, which leave a cell's editor for the neighbouring cell.
bool IsArrowKey(int key);

// A key typed into a number cell's editor that the cell drops: a printable character other than
// a digit or '.' ('-' too when `minusAllowed`). Keys without a printable text pass.
bool RefusesNumberKey(const QString& text, bool minusAllowed);
