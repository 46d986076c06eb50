#pragma once
// Lunar (Korean lunisolar) dates to solar dates.
#include <QString>

// First and last lunar year the conversion covers.
constexpr int kLunarFirstYear = 1881;
constexpr int kLunarLastYear = 2043;

// Takes year, month and day as a date of the Korean lunar calendar (an ordinary month, never the
// leap month of that number) and replaces them with the solar date; weekday gets "SUN" .. "SAT".
// False, with the arguments left unchanged, for a lunar year outside 1881..2043 or a day that the
// lunar month does not have.
bool LUNAR_CONVERT(int& year, int& month, int& day, QString& weekday);
