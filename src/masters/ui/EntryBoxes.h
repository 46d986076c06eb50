#pragma once
// The entry boxes of the product windows behave alike: a box in focus is painted orange and
// (where the window asks for it) selects its whole text; Up and Down walk the boxes by index,
// from the first box after the code round to the last and back. The product window and the quick
// product dialog build their boxes, choices and "..." buttons here and read them the same way.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QStringList>

class QEvent;
class QObject;

namespace masters {

// The entry box txBox(index) of the product record's boxes (코드, 품목명, 규격, 파트넘버, 관리번호,
// 적정재고, 주발주처, the three prices, 마진율, 외부연결): limited to what its column takes, its events
// going through `filter`. Box 0 is the code: centred, digits only, its length set with the code
// length.
QLineEdit* MakeEntryBox(QWidget* parent, int index, QObject* filter);
QString EntryBoxLabel(int index);

// The choice Combo1(index) of the record ("Combo1_<index>"), its events going through `filter`:
// 기본단위, 과세구분, 재고구분, 재고평가, 재고취급, 단위모듈, 관리구분; its caption, and its list
// from the code book.
QComboBox* MakeEntryCombo(QWidget* parent, int index, QObject* filter);
QString EntryComboLabel(int index);
void FillEntryCombo(QComboBox* combo, int index);

// The "..." button of a box's look-up.
QPushButton* EntryPickButton(QWidget* parent);

// A box with what stands to its right: a label or button, and a note.
QHBoxLayout* EntryRow(QWidget* input, QWidget* extra, const QString& note = QString());

// How product codes are made, as the label beside the code box says it: "(5자리 코드 자동 생성)".
QString CodeInfoText();

// The product columns that boxes 0 .. 9 and choices 0 .. 4 hold, with today as the date; the
// product group and the rest are the caller's.
void PutEntryValues(QStringList& values, const QLineEdit* const* boxes, const QComboBox* const* combos);

// Paints the box on focus in and back on focus out; other events are left alone.
void MarkBoxFocus(QLineEdit* box, const QEvent* event, bool selectAll = true);

// The index that Up or Down moves to from `index` among boxes 0 .. last (box 0 the code);
// -1 for any other key.
int ArrowTarget(int index, int key, int last);

}  // namespace masters
