#pragma once
// The entry boxes of the product windows behave alike: a box in focus is painted orange and
// (where the window asks for it) selects its whole text; Up and Down walk the boxes by index,
// from the first box after the code round to the last and back.
class QEvent;
class QLineEdit;

// Paints the box on focus in and back on focus out; other events are left alone.
void MarkBoxFocus(QLineEdit* box, const QEvent* event, bool selectAll = true);

// The index that Up or Down moves to from `index` among boxes 0 .. last (box 0 the code);
// -1 for any other key.
int ArrowTarget(int index, int key, int last);
