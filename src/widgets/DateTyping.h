#pragma once
// A date typed into a date box as people type one, whatever the box had selected (nothing after
// a click, the first section after Tab, everything after Ctrl+A, one section after a
// double-click). The digits typed first go into the section chosen: the one clicked into or
// selected; the first one when the whole box, no single section or a day's name was. A third
// digit in a row there is more than a month or a day takes: the digits are then a whole date,
// filled from its first section on, so that "20261130", "2026-11-30" and "2026/11/30" all give
// 30 November 2026 wherever the cursor stood, while "31" over the day gives the 31st. A separator
// typed right after a section filled itself (the box moves on by itself then) is passed over;
// one typed after a section left short moves on as the box always does. Keys that move the
// cursor keep their place: digits typed after them go into the section they chose.
#include "widgets/WidgetForwards.h"

namespace hv {

// Gives the box this typing; a second call for the same box does nothing. A box whose first
// section is no date section (a time box) is left alone.
void TakeTypedDates(QDateTimeEdit* box);

}  // namespace hv
