#pragma once
// Rows of buttons and the period boxes the report and ledger windows share.
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QString>
#include <functional>
#include <initializer_list>

namespace hv {

// Adds to `row` the button of each index of `order`, left to right; buttons[i] gets the button
// with captions[i].
void addButtons(QBoxLayout* row, QWidget* parent, QPushButton* buttons[], const char* const captions[],
                std::initializer_list<int> order);

// The report windows' buttons: buttons[0] `viewCaption` ("보기" unless given) runs `view`,
// buttons[1] "닫기" closes `window`, buttons[2] "인쇄" runs `print`; laid out 보기 인쇄 닫기.
void addViewPrintClose(QBoxLayout* row, QWidget* window, QPushButton* buttons[], const std::function<void()>& view,
                       const std::function<void()>& print, const char* viewCaption = "보기");

// A period picker as the ledgers show it: "   yyyy-MM-dd" with a calendar; and its date as
// "YYYY-MM-DD".
QDateEdit* periodPicker(QWidget* parent);
QString periodText(const QDateEdit* picker);
// The first day of the month of `day`.
QDate firstOfMonth(QDate day);
// The period from the first of the month of `today` up to `today`.
void setCurrentMonth(QDateEdit* from, QDateEdit* to, QDate today);

}  // namespace hv
