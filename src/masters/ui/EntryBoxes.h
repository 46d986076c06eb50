#pragma once
// The entry boxes of the product windows behave alike: a box in focus is painted orange and
// (where the window asks for it) selects its whole text; Up and Down walk the boxes by index,
// from the first box after the code round to the last and back.
#include "widgets/WidgetForwards.h"

class QEvent;
class QObject;

namespace masters {

// The entry box txBox(index) of the product record's boxes (코드, 품목명, 규격, 파트넘버, 관리번호,
// 적정재고, 주발주처, the three prices, 마진율, 외부연결): limited to what its column takes, its events
// going through `filter`. Box 0 is the code: centred, digits only, its length set with the code
// length.
QLineEdit* MakeEntryBox(QWidget* parent, int index, QObject* filter);

// Paints the box on focus in and back on focus out; other events are left alone.
void MarkBoxFocus(QLineEdit* box, const QEvent* event, bool selectAll = true);

// The index that Up or Down moves to from `index` among boxes 0 .. last (box 0 the code);
// -1 for any other key.
int ArrowTarget(int index, int key, int last);

}  // namespace masters
