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
//
// Typed digits never turn into another date than the one they make. A digit, or a separator that
// ends a section, after which no further typing can make a date the box takes is refused: the box
// beeps and goes back to the date (and time) and the selection it had before the typing began,
// ready for it anew. The same happens when the typing stops (another key, which is then refused
// too, a click, leaving the box) on digits that make no date as they stand: "2026-0", or "2" over
// the month of the 31st. Digits that may still make a date are let be: "3" as a day may yet be the
// 30th, and over a month or a day alone the first digit, or two that are no month or day at all
// ("20"), may yet begin a whole date. Two there that name a day the month lacks ("31" over the day
// of November) or a month the day cannot fall in ("02" over the month of the 31st) are refused at
// once.
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QString>
#include <array>

namespace hv {

// Gives the box this typing; a second call for the same box does nothing. A box whose first
// section is no date section (a time box) is left alone.
void TakeTypedDates(QDateTimeEdit* box);

// A field of a date being typed: the digits typed into it so far, none for any value it can take,
// and whether more may follow up to its width (four digits for the year, two for the others).
struct TypedField {
    QString digits;
    bool open = true;
};
// Year, month and day.
using TypedDate = std::array<TypedField, 3>;

// True when the fields can still make a date from `first` to `last`.
bool CanMakeDate(const TypedDate& date, QDate first, QDate last);

// Two digits typed over the month (field 1) or the day (field 2) alone, where a third would make
// them the first digits of a whole date: true when they are to be refused, that is when they make
// no date with the other fields and either name a month or a day all the same ("31" over the day
// of November) or begin no year from `first` to `last`.
bool RefusedOverField(const TypedDate& date, int field, QDate first, QDate last);

}  // namespace hv
