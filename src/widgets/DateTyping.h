#pragma once
// A date typed into a date box as people type one: the digits typed first after the box was
// entered or clicked fill the date from its first section on, wherever the cursor stood, so that
// "20261130", "2026-11-30" and "2026/11/30" all give 30 November 2026. A separator typed right
// after a section filled itself (the box moves on by itself then) is passed over; one typed
// after a section left short moves on as the box always does. Keys that move the cursor keep
// their place: digits typed after them go into the section they chose.
#include "widgets/WidgetForwards.h"

namespace hv {

// Gives the box this typing; a second call for the same box does nothing. A box whose first
// section is no date section (a time box) is left alone.
void TakeTypedDates(QDateTimeEdit* box);

}  // namespace hv
