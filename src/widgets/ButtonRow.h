#pragma once
// Rows of buttons and the period boxes the report and ledger windows share.
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QString>
#include <initializer_list>

namespace hv {

// Adds to `row` the button of each index of `order`, left to right; buttons[i] gets the button
// with captions[i].
void addButtons(QBoxLayout* row, QWidget* parent, QPushButton* buttons[], const char* const captions[],
                std::initializer_list<int> order);

// A period picker as the ledgers show it: "   yyyy-MM-dd" with a calendar; and its date as
// "YYYY-MM-DD".
QDateEdit* periodPicker(QWidget* parent);
QString periodText(const QDateEdit* picker);
// The period from the first of the month of `today` up to `today`.
void setCurrentMonth(QDateEdit* from, QDateEdit* to, QDate today);

}  // namespace hv
