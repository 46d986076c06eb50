#pragma once
// The controls the vouchers' list and listing windows make alike, named and placed in twips as
// their forms have them: the labels Label2, the period RDATE(0..1), the code box txBox, the
// button panel PicBTN of Command1, and the period row along which they stand.
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

namespace vouchers::listcontrols {

// Labels named Label2_<i> with these texts, centred.
std::vector<QLabel*> makeLabels(QWidget* parent, std::initializer_list<QString> texts);
// RDATE(0) and RDATE(1): the report pickers, shown "yyyy-MM-dd" and placed by twips, both on
// `today` where one is given.
std::array<QDateEdit*, 2> makePeriod(QWidget* parent, QDate today = QDate());
// txBox: a code box of at most 32 characters in "굴림체" 9.75.
QLineEdit* makeCodeBox(QWidget* parent);

struct Button {
    int index;  // in the window's control array Command1
    const char* caption;
};
// PicBTN: the buttons left to right, 1000 by 420 twips with 60 between; buttons[index] receives
// each (the vector is sized to the highest index + 1).
QFrame* makeButtonPanel(QWidget* parent, std::initializer_list<Button> order, std::vector<QPushButton*>& buttons);

// Along the row at y: "일자" labels[1], the period with "-" labels[0] between its dates,
// labels[2] and the code box (boxWidth twips wide) with its pick button.
void placePeriodRow(const std::vector<QLabel*>& labels, const std::array<QDateEdit*, 2>& dates, QLineEdit* box,
                    QPushButton* lookup, int y, int boxWidth);

}  // namespace vouchers::listcontrols
