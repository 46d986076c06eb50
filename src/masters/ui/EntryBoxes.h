#pragma once
// The entry boxes of the product windows behave alike: a box in focus is painted orange and
// (where the window asks for it) selects its whole text; Up and Down walk the boxes by index,
// from the first box after the code round to the last and back.
class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace masters {

// The entry box txBox(index): limited to maxLength characters (0: no limit), its events going
// through `filter`. Box 0 is the code: centred, digits only.
QLineEdit* MakeEntryBox(QWidget* parent, int index, int maxLength, QObject* filter);

// Paints the box on focus in and back on focus out; other events are left alone.
void MarkBoxFocus(QLineEdit* box, const QEvent* event, bool selectAll = true);

// The index that Up or Down moves to from `index` among boxes 0 .. last (box 0 the code);
// -1 for any other key.
int ArrowTarget(int index, int key, int last);

}  // namespace masters
